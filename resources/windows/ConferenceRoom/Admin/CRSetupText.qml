import QtQuick 2.5
import Kelvandor 2.0

// A paragraph of a setup page.
Text {
    property bool error: false

    textFormat: Text.PlainText
    wrapMode: Text.Wrap
    font.family: newZorvStyle.fontFamily
    font.pixelSize: sizeHelper.getSize(SizeHelper.SetupSmallTextFontSize)
    color: error ? newZorvStyle.getColor("conferenceRoomErrorText") : newZorvStyle.getColor("conferenceRoomWhiteText")
}
