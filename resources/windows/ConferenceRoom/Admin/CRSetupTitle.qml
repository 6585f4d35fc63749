import QtQuick 2.5
import Kelvandor 2.0

// The heading of a setup page.
Text {
    textFormat: Text.PlainText
    wrapMode: Text.Wrap
    font.family: newZorvStyle.fontFamily
    font.pixelSize: sizeHelper.getSize(SizeHelper.MainViewLargeTextFontSize)
    color: newZorvStyle.getColor("conferenceRoomWhiteText")
}
