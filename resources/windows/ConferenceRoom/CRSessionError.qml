import QtQuick 2.5
import Kelvandor 2.0

// One outage banner.
Rectangle {
    id: root

    property alias text: label.text

    height: label.implicitHeight + 2 * sizeHelper.getSize(SizeHelper.SmallMargin)
    color: newZorvStyle.getColor("conferenceRoomErrorText")

    Text {
        id: label
        objectName: "sessionErrorText"
        anchors.verticalCenter: parent.verticalCenter
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.leftMargin: sizeHelper.getSize(SizeHelper.HorizontalSideMargin)
        anchors.rightMargin: sizeHelper.getSize(SizeHelper.HorizontalSideMargin)
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.Wrap
        textFormat: Text.PlainText
        font.family: newZorvStyle.fontFamily
        font.pixelSize: sizeHelper.getSize(SizeHelper.CommsViewLeftPaneFontSize)
        color: newZorvStyle.getColor("conferenceRoomWhiteText")
    }
}
