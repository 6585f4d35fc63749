import QtQuick 2.5
import Kelvandor 2.0
import ".."

// The licence agreement, to be accepted once per device.
Item {
    id: root

    CRSetupTitle {
        id: title
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.margins: sizeHelper.getSize(SizeHelper.LargeMargin)
        text: qsTr("License agreement") + rootWindow.languageChangeProperty
    }

    Flickable {
        id: flick
        objectName: "setupEulaText"
        anchors.top: title.bottom
        anchors.bottom: acceptButton.top
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.margins: sizeHelper.getSize(SizeHelper.LargeMargin)
        clip: true
        contentHeight: agreement.height
        boundsBehavior: Flickable.StopAtBounds

        CRSetupText {
            id: agreement
            objectName: "setupEulaAgreement"
            width: flick.width - sizeHelper.getSize(SizeHelper.ScrollBarWidth)
            text: rootWindow.eulaContent !== "" ? rootWindow.eulaContent
                  : qsTr("The license agreement could not be loaded. It is available from your administrator.")
                    + rootWindow.languageChangeProperty
        }
    }

    Rectangle {
        anchors.right: flick.right
        y: flick.y + flick.visibleArea.yPosition * flick.height
        width: sizeHelper.getSize(SizeHelper.ScrollBarWidth) / 2
        height: flick.visibleArea.heightRatio * flick.height
        visible: flick.visibleArea.heightRatio < 1
        color: newZorvStyle.getColor("conferenceRoomScrollBar")
    }

    CRTextButton {
        id: acceptButton
        objectName: "setupAcceptEulaButton"
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: sizeHelper.getSize(SizeHelper.LargeMargin)
        primary: true
        focus: true
        text: qsTr("Accept") + rootWindow.languageChangeProperty
        onClicked: rootWindow.eulaAccepted()
    }
}
