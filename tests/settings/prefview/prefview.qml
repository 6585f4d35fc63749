import QtQuick 2.5
import Kelvandor.Controls 2.0

Rectangle {
    width: 380
    height: 560
    color: newZorvStyle.getColor("LoginBackground")

    PreferencesView {
        objectName: "preferencesView"
        anchors.fill: parent
        model: testSettingsModel
        theme: newZorvStyle
    }
}
