import QtQuick 2.5

// The banners of service outages above the window's content: one row per entry of errorInfoModel.
Item {
    id: root

    readonly property QtObject bannerModel: errorInfoModel
    readonly property int rowHeight: 28

    clip: true
    height: bannerModel !== null ? list.count * (rowHeight + 1) : 0
    Behavior on height { NumberAnimation { duration: 300 } }

    ListView {
        id: list
        objectName: "errorInfoList"
        anchors.fill: parent
        interactive: false
        model: root.bannerModel

        delegate: Item {
            id: row
            objectName: "errorInfoRow" + index
            width: list.width
            height: root.rowHeight + 1

            readonly property string title: model.display !== undefined ? model.display : ""
            readonly property string detail: model.statusTip !== undefined ? model.statusTip : ""

            Rectangle {
                id: bar
                anchors.left: parent.left
                anchors.top: parent.top
                width: 7
                height: root.rowHeight
                color: newZorvStyle.getColor("AppNotification")
            }

            Text {
                id: titleText
                objectName: "errorInfoTitle"
                anchors.left: bar.right
                anchors.leftMargin: 8
                anchors.right: moreLink.visible ? moreLink.left : (closeButton.visible ? closeButton.left : parent.right)
                anchors.rightMargin: 8
                anchors.verticalCenter: bar.verticalCenter
                textFormat: Text.PlainText
                elide: Text.ElideRight
                text: row.title
                color: newZorvStyle.getColor("PrimaryContentText")
                font.family: newZorvStyle.fontFamily
                font.pixelSize: newZorvStyle.fontSizes.body
            }

            Text {
                id: moreLink
                objectName: "errorInfoMore"
                anchors.right: closeButton.visible ? closeButton.left : parent.right
                anchors.rightMargin: 8
                anchors.verticalCenter: bar.verticalCenter
                visible: row.detail.length > 0
                activeFocusOnTab: visible
                textFormat: Text.PlainText
                text: qsTr("More") + rootWindow.languageChangeProperty
                font.underline: true
                font.family: newZorvStyle.fontFamily
                font.pixelSize: newZorvStyle.fontSizes.body
                color: activeFocus ? newZorvStyle.getColor("HighlightBackground")
                                   : newZorvStyle.getColor("PrimaryContentText")
                Accessible.role: Accessible.Button
                Accessible.name: text
                Accessible.onPressAction: root.bannerModel.showExtendedInfo(index)
                Keys.onReturnPressed: root.bannerModel.showExtendedInfo(index)
                Keys.onEnterPressed: root.bannerModel.showExtendedInfo(index)

                MouseArea {
                    anchors.fill: parent
                    anchors.margins: -4
                    cursorShape: Qt.PointingHandCursor
                    onClicked: root.bannerModel.showExtendedInfo(index)
                }
            }

            MouseArea {
                id: closeButton
                objectName: "errorInfoClose"
                anchors.right: parent.right
                anchors.rightMargin: 6
                anchors.verticalCenter: bar.verticalCenter
                width: 22
                height: 22
                visible: model.allowIgnore === true
                hoverEnabled: true
                cursorShape: Qt.PointingHandCursor
                activeFocusOnTab: visible
                Accessible.role: Accessible.Button
                Accessible.name: qsTr("Click to close this notification") + rootWindow.languageChangeProperty
                Accessible.onPressAction: root.bannerModel.infoIgnored(index)
                Keys.onReturnPressed: root.bannerModel.infoIgnored(index)
                Keys.onEnterPressed: root.bannerModel.infoIgnored(index)
                Keys.onSpacePressed: root.bannerModel.infoIgnored(index)
                onClicked: root.bannerModel.infoIgnored(index)

                Rectangle {
                    anchors.fill: parent
                    radius: width / 2
                    color: newZorvStyle.getColor("HoverBackground")
                    opacity: closeButton.pressed ? 0.16 : (closeButton.containsMouse || closeButton.activeFocus ? 0.08 : 0)
                }

                Repeater {
                    model: [45, -45]
                    Rectangle {
                        anchors.centerIn: parent
                        width: 10
                        height: 1.6
                        radius: 1
                        rotation: modelData
                        antialiasing: true
                        color: newZorvStyle.getColor("SecondaryContentText")
                    }
                }
            }

            Rectangle {
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.bottom: parent.bottom
                height: 1
                color: newZorvStyle.getColor("Separators")
            }
        }
    }
}
