import QtQuick 2.5
import Kelvandor 2.0
import Kelvandor.Controls 2.0

// One add-in of the list: its name, its details and the user's decision about it.
Rectangle {
    id: row

    property bool acceptanceMode: true
    property bool expanded: false

    readonly property var theme: newZorvStyle
    readonly property string fontFamily: newZorvStyle.fontFamily
    readonly property color detailText: newZorvStyle.getColor("SecondaryContentText")
    readonly property bool detailsShown: acceptanceMode || expanded
    readonly property bool accepted: model.state === ConnectorData.Accepted
    readonly property real contentOpacity: !acceptanceMode && !accepted ? 0.5 : 1.0

    function decide(accept) {
        model.connector.state = accept ? ConnectorData.Accepted : ConnectorData.Rejected
    }

    height: content.height + 20
    color: index % 2 === 1 ? newZorvStyle.getColor("ContentBackground") : "transparent"

    Column {
        id: content
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.topMargin: 10
        anchors.leftMargin: 16
        anchors.rightMargin: 20
        spacing: 6

        Item {
            width: parent.width
            height: Math.max(decision.height, nameLabel.implicitHeight)

            Rectangle {
                id: toggle
                objectName: "detailsToggle"
                anchors.verticalCenter: parent.verticalCenter
                width: 14
                height: 14
                radius: 2
                color: "transparent"
                border.width: 1
                border.color: row.detailText

                Text {
                    anchors.centerIn: parent
                    textFormat: Text.PlainText
                    text: row.detailsShown ? "-" : "+"
                    font.family: row.fontFamily
                    font.pixelSize: newZorvStyle.fontSizes.body
                    color: row.detailText
                }

                // Deciding shows the details anyway.
                MouseArea {
                    anchors.fill: parent
                    anchors.margins: -3
                    enabled: !row.acceptanceMode
                    cursorShape: Qt.PointingHandCursor
                    onClicked: row.expanded = !row.expanded
                }
            }

            Text {
                id: nameLabel
                objectName: "addinName"
                anchors.left: toggle.right
                anchors.leftMargin: 10
                anchors.right: decision.left
                anchors.rightMargin: 12
                anchors.verticalCenter: parent.verticalCenter
                elide: Text.ElideRight
                textFormat: Text.PlainText
                text: model.name
                opacity: row.contentOpacity
                font.family: row.fontFamily
                font.pixelSize: newZorvStyle.fontSizes.bodyLarge
                font.weight: Font.Medium
                color: newZorvStyle.getColor("AppNotificationText")
            }

            Row {
                id: decision
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                spacing: 8

                Button {
                    objectName: "enableButton"
                    visible: row.acceptanceMode
                    height: 28
                    theme: row.theme
                    text: qsTr("Enable") + rootWindow.languageChangeProperty
                    onClicked: row.decide(true)
                }

                Button {
                    objectName: "disableButton"
                    visible: row.acceptanceMode
                    height: 28
                    primary: false
                    theme: row.theme
                    text: qsTr("Disable") + rootWindow.languageChangeProperty
                    onClicked: row.decide(false)
                }

                CheckBox {
                    objectName: "enabledCheckBox"
                    visible: !row.acceptanceMode
                    theme: row.theme
                    text: qsTr("Enabled") + rootWindow.languageChangeProperty
                    checked: row.accepted
                    onToggled: row.decide(checked)
                }
            }
        }

        Column {
            objectName: "details"
            visible: row.detailsShown
            x: toggle.width + 10
            width: parent.width - x
            spacing: 2
            opacity: row.contentOpacity

            Text {
                objectName: "connectedDetail"
                visible: !row.acceptanceMode
                textFormat: Text.PlainText
                text: qsTr("Connected: %1").arg(model.connected ? qsTr("Yes") : qsTr("No"))
                      + rootWindow.languageChangeProperty
                font.family: row.fontFamily
                font.pixelSize: newZorvStyle.fontSizes.body
                color: row.detailText
            }
            Text {
                width: parent.width
                elide: Text.ElideRight
                textFormat: Text.PlainText
                text: qsTr("Vendor Name: %1").arg(model.vendor) + rootWindow.languageChangeProperty
                font.family: row.fontFamily
                font.pixelSize: newZorvStyle.fontSizes.body
                color: row.detailText
            }
            Text {
                width: parent.width
                wrapMode: Text.WordWrap
                textFormat: Text.PlainText
                text: qsTr("Description: %1").arg(model.description) + rootWindow.languageChangeProperty
                font.family: row.fontFamily
                font.pixelSize: newZorvStyle.fontSizes.body
                color: row.detailText
            }
            Text {
                textFormat: Text.PlainText
                text: qsTr("Version: %1").arg(model.version) + rootWindow.languageChangeProperty
                font.family: row.fontFamily
                font.pixelSize: newZorvStyle.fontSizes.body
                color: row.detailText
            }
        }
    }
}
