import QtQuick 2.5
import QtQuick.Controls 1.4
import QtQuick.Layouts 1.2
import QtQuick.Window 2.2
import QtGraphicalEffects 1.0

// The baseline: one window of the sign-in window's size, loading the same Qt modules it loads.
Window {
    visible: true
    width: 285
    height: 445
    title: "minimal"

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: 16

        Label { text: "User name" }
        TextField { Layout.fillWidth: true }
        Button { text: "Sign in" }
        Item { Layout.fillHeight: true }
    }
}
