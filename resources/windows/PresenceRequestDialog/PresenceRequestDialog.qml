import QtQuick 2.5
import Kelvandor.Controls 2.0

// The people who asked to see the user's availability (rootWindow: QML::PresenceRequestDialog).
// The window sizes itself to the rows; when the screen is too short the list scrolls.
Rectangle {
    id: root

    readonly property int labelTopMargin: 3
    readonly property int labelHeight: 26
    readonly property int listTopMargin: 4
    readonly property int listBottomMargin: 3
    readonly property int rowHeight: 50

    width: 475
    height: 80
    color: newZorvStyle.getColor("ContentBackground")

    Component.onCompleted: {
        rootWindow.itemHeight = rowHeight
        rootWindow.heightExtraSpacing = labelTopMargin + labelHeight + listTopMargin + listBottomMargin
    }

    Text {
        id: header
        objectName: "presenceRequestHeader"
        anchors.top: parent.top
        anchors.topMargin: root.labelTopMargin
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.leftMargin: 12
        anchors.rightMargin: 12
        height: root.labelHeight
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
        textFormat: Text.PlainText
        text: (requests.count > 1
               ? qsTr("The following users want to share availability information with you:")
               : qsTr("The following user wants to share availability information with you:"))
              + rootWindow.languageChangeProperty
        color: newZorvStyle.getColor("PrimaryContentText")
        font.family: newZorvStyle.fontFamily
        font.pixelSize: newZorvStyle.fontSizes.body
    }

    ListView {
        id: requests
        objectName: "presenceRequestList"
        anchors.top: header.bottom
        anchors.topMargin: root.listTopMargin
        anchors.bottom: parent.bottom
        anchors.bottomMargin: root.listBottomMargin
        anchors.left: parent.left
        anchors.right: parent.right
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        model: rootWindow.model

        delegate: Item {
            id: request
            objectName: "presenceRequest" + index
            width: requests.width
            height: root.rowHeight

            readonly property QtObject person: model.contact

            Text {
                id: name
                objectName: "presenceRequestName"
                anchors.left: parent.left
                anchors.leftMargin: 12
                anchors.right: acceptButton.left
                anchors.rightMargin: 8
                anchors.top: parent.top
                anchors.topMargin: 8
                elide: Text.ElideRight
                textFormat: Text.PlainText
                text: model.displayName
                color: newZorvStyle.getColor("PrimaryContentText")
                font.family: newZorvStyle.fontFamily
                font.pixelSize: newZorvStyle.fontSizes.body
                font.weight: Font.Medium
            }

            Text {
                anchors.left: name.left
                anchors.right: name.right
                anchors.top: name.bottom
                anchors.topMargin: 2
                elide: Text.ElideRight
                textFormat: Text.PlainText
                text: model.imAddress
                color: newZorvStyle.getColor("SecondaryContentText")
                font.family: newZorvStyle.fontFamily
                font.pixelSize: newZorvStyle.fontSizes.small
            }

            Button {
                id: acceptButton
                objectName: "acceptButton"
                anchors.right: declineButton.left
                anchors.rightMargin: 8
                anchors.verticalCenter: parent.verticalCenter
                height: 30
                theme: newZorvStyle
                text: qsTr("Accept") + rootWindow.languageChangeProperty
                onClicked: rootWindow.add(request.person)
            }

            Button {
                id: declineButton
                objectName: "declineButton"
                anchors.right: parent.right
                anchors.rightMargin: requestsScroll.overflows ? 16 : 12
                anchors.verticalCenter: parent.verticalCenter
                height: 30
                primary: false
                theme: newZorvStyle
                text: qsTr("Decline") + rootWindow.languageChangeProperty
                onClicked: rootWindow.decline(request.person)
            }

            Rectangle {
                anchors.bottom: parent.bottom
                anchors.left: parent.left
                anchors.right: parent.right
                height: 1
                color: newZorvStyle.getColor("Separators")
                visible: index < requests.count - 1
            }
        }
    }

    ScrollBar {
        id: requestsScroll
        objectName: "presenceRequestScrollBar"
        anchors.right: parent.right
        anchors.top: requests.top
        anchors.bottom: requests.bottom
        flickable: requests
        theme: newZorvStyle
    }
}
