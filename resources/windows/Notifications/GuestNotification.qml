import QtQuick 2.5

// The toaster of a guest who asks to join the user's room.
CommunicationNotification {
    id: root

    readonly property var guest: rootWindow.contact
    readonly property string guestName: rootWindow.peerName
    // Names of two letters or fewer are no names to let someone in by.
    readonly property bool acceptable: guestName.length > 2
    readonly property string guestJid: guest ? guest.imAddress : ""

    function answer(accepted) {
        if (session) {
            if (accepted)
                session.handleNewGuestRequestAccepted(guestJid)
            else
                session.handleNewGuestRequestRejected(guestJid)
        }
        rootWindow.close()
    }

    avatar: "guest"
    message: qsTr("%1 (guest) requests to join your room.").arg(acceptable ? guestName : qsTr("Unknown"))
             + rootWindow.languageChangeProperty

    onIgnoreClicked: rootWindow.close()

    ToasterButton {
        objectName: "acceptButton"
        visible: root.acceptable
        text: qsTr("Accept") + rootWindow.languageChangeProperty
        baseColor: newZorvStyle.getColor("SymbolicGreen")
        onClicked: root.answer(true)
    }

    ToasterButton {
        objectName: "declineButton"
        text: qsTr("Decline") + rootWindow.languageChangeProperty
        baseColor: newZorvStyle.getColor("SymbolicRed")
        onClicked: root.answer(false)
    }
}
