import QtQuick 2.5

// The toaster of a guest who asks to join the user's room.
CommunicationNotification {
    id: root

    width: implicitWidth + 10
    avatar: "guest"
    message: qsTr("%1 (guest) requests to join your room.").arg(qsTr("Unknown")) + rootWindow.languageChangeProperty

    onIgnoreClicked: rootWindow.close()
}
