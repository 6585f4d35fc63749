import QtQuick 2.5
import Kelvandor.Controls 2.0

// The About window. rootWindow (QML::About) supplies the texts and runs the developer shortcuts,
// whose links a Ctrl+click on the product name reveals.
Rectangle {
    id: root

    width: 490
    height: 300
    color: newZorvStyle.getColor("ContentBackground")

    // A var, so that the controls see the theme again whenever its colours change.
    readonly property var theme: newZorvStyle
    readonly property string fontFamily: newZorvStyle.fontFamily
    readonly property color primaryText: newZorvStyle.getColor("PrimaryContentText")
    readonly property color secondaryText: newZorvStyle.getColor("SecondaryContentText")

    property bool shortcutsShown: false
    property var shortcuts: rootWindow.activeShortcuts()

    Connections {
        target: rootWindow
        function onShortcutsChanged() { root.shortcuts = rootWindow.activeShortcuts() }
    }

    function shortcutText(name) {
        switch (name) {
        case "showSessionDebugWindow":
            return qsTr("Show session debug") + rootWindow.languageChangeProperty
        case "showStyleView":
            return qsTr("Show style view") + rootWindow.languageChangeProperty
        case "showXmppDebugConsole":
            return qsTr("Show XMPP debug console") + rootWindow.languageChangeProperty
        case "crash":
            return qsTr("Crash client") + rootWindow.languageChangeProperty
        }
        return ""
    }

    Column {
        id: header
        anchors.top: parent.top
        anchors.topMargin: 28
        anchors.left: parent.left
        anchors.right: parent.right
        spacing: 6

        Text {
            id: productName
            objectName: "productName"
            anchors.horizontalCenter: parent.horizontalCenter
            textFormat: Text.PlainText
            text: rootWindow.productName
            font.family: root.fontFamily
            font.pixelSize: newZorvStyle.fontSizes.body
            font.weight: Font.Medium
            color: root.primaryText

            MouseArea {
                anchors.fill: parent
                onClicked: {
                    if (mouse.modifiers & Qt.ControlModifier)
                        root.shortcutsShown = true
                }
            }
        }

        Text {
            objectName: "versionInfo"
            anchors.horizontalCenter: parent.horizontalCenter
            textFormat: Text.PlainText
            text: rootWindow.versionInfo
            font.family: root.fontFamily
            font.pixelSize: newZorvStyle.fontSizes.body
            color: root.secondaryText
        }
    }

    Rectangle {
        id: separator
        anchors.top: header.bottom
        anchors.topMargin: 18
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.leftMargin: 32
        anchors.rightMargin: 32
        height: 1
        color: newZorvStyle.getColor("Separators")
    }

    Column {
        id: notices
        anchors.top: separator.bottom
        anchors.topMargin: 16
        anchors.left: separator.left
        anchors.right: separator.right
        spacing: 8

        Text {
            objectName: "copyright"
            width: parent.width
            wrapMode: Text.WordWrap
            textFormat: Text.PlainText
            text: qsTr("Copyright \u00a9 %1 %2. All rights reserved.").arg(rootWindow.buildYear)
                  .arg(rootWindow.organizationName) + rootWindow.languageChangeProperty
            font.family: root.fontFamily
            font.pixelSize: newZorvStyle.fontSizes.body
            color: root.secondaryText
        }

        Text {
            objectName: "qtNotice"
            width: parent.width
            wrapMode: Text.WordWrap
            textFormat: Text.PlainText
            text: qsTr("This program uses the Qt toolkit, %1, under the GNU Lesser General Public License version 3.")
                  .arg(rootWindow.qtversionInfo) + rootWindow.languageChangeProperty
            font.family: root.fontFamily
            font.pixelSize: newZorvStyle.fontSizes.body
            color: root.secondaryText
        }

        Link {
            objectName: "licenceLink"
            theme: root.theme
            text: qsTr("GNU Lesser General Public License") + rootWindow.languageChangeProperty
            onClicked: rootWindow.openLicence()
        }

        Flow {
            objectName: "shortcutLinks"
            width: parent.width
            spacing: 16
            visible: root.shortcutsShown

            Repeater {
                model: root.shortcuts
                Link {
                    theme: root.theme
                    text: root.shortcutText(modelData)
                    onClicked: rootWindow.shortcutLinkClicked(modelData)
                }
            }
        }
    }

    Button {
        objectName: "okButton"
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.rightMargin: 24
        anchors.bottomMargin: 20
        width: Math.max(100, implicitWidth)
        height: Math.max(30, implicitHeight)
        theme: root.theme
        text: qsTr("OK") + rootWindow.languageChangeProperty
        onClicked: rootWindow.close()
    }
}
