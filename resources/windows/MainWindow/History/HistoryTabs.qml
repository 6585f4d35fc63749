import QtQuick 2.5
import Kelvandor 2.0
import Kelvandor.Controls 2.0

// The tabs above the call history: one per list the service offers (calls, voicemail), each with
// the count of its new entries. Left and Right move between them while the bar has the focus.
FocusScope {
    id: root

    property var tabs: rootWindow.timelinetabsSorted
    property var tabsModel: rootWindow.timelinetabsModel
    property var timeline: timelineModel
    // The voice messages the service says are waiting.
    property int voiceMailCount: 0
    readonly property int count: tabRepeater.count

    height: visible ? 36 : 0
    activeFocusOnTab: true
    Accessible.role: Accessible.PageTabList

    function badgeText(count) {
        return count >= 100 ? "99+" : String(count)
    }

    function activeIndex() {
        for (var i = 0; i < tabRepeater.count; ++i) {
            var tab = tabRepeater.itemAt(i)
            if (tab !== null && tab.active)
                return i
        }
        return -1
    }

    function select(index) {
        if (index >= 0 && index < tabRepeater.count)
            rootWindow.setFilterForTimelineTab(index)
    }

    Keys.onPressed: {
        var current = activeIndex()
        switch (event.key) {
        case Qt.Key_Left: select(Math.max(0, current - 1)); break
        case Qt.Key_Right: select(Math.min(tabRepeater.count - 1, current + 1)); break
        case Qt.Key_Home: select(0); break
        case Qt.Key_End: select(tabRepeater.count - 1); break
        default: return
        }
        event.accepted = true
    }

    ToolTip {
        id: tabToolTip
        objectName: "historyTabToolTip"
    }

    Row {
        anchors.fill: parent

        Repeater {
            id: tabRepeater
            model: root.tabs

            delegate: Item {
                id: tab
                objectName: "historyTab" + model.filterType
                width: root.width / Math.max(1, tabRepeater.count)
                height: root.height

                readonly property bool active: rootWindow.timelinefilterflag === model.filterType
                readonly property int newCount: root.timeline === null ? 0
                    : model.filterType === TimelineFilter.Call ? root.timeline.missedCallsCount
                    : model.filterType === TimelineFilter.VoiceMail ? root.voiceMailCount : 0
                readonly property string toolTip: root.tabsModel !== null
                                                  ? root.tabsModel.getToolTip(index) + rootWindow.languageChangeProperty
                                                  : ""

                Accessible.role: Accessible.PageTab
                Accessible.name: toolTip
                Accessible.description: toolTip
                Accessible.selected: active

                Rectangle {
                    anchors.fill: parent
                    color: newZorvStyle.getColor(tab.active ? "ContentBackground" : "UnselectedTabBackground")
                }

                Rectangle {
                    anchors.left: parent.left
                    anchors.right: parent.right
                    anchors.bottom: parent.bottom
                    height: tab.active ? 2 : 1
                    color: newZorvStyle.getColor(tab.active ? "SelectedTab" : "UnselectedTabSeparators")
                }

                FocusRing {
                    theme: newZorvStyle
                    spread: -2
                    visible: root.activeFocus && tab.active
                }

                Image {
                    id: icon
                    anchors.centerIn: parent
                    width: 22
                    height: 22
                    sourceSize.width: 44
                    sourceSize.height: 44
                    smooth: true
                    source: model.display.length === 0 ? ""
                            : model.display + (tab.active ? (tabMouse.containsMouse ? "_active_hover" : "_active")
                                                          : (tabMouse.containsMouse ? "_hover" : "_normal")) + ".png"
                }

                Rectangle {
                    objectName: "historyTabBadge"
                    anchors.left: icon.right
                    anchors.bottom: icon.verticalCenter
                    anchors.leftMargin: -6
                    width: Math.max(height, badgeLabel.implicitWidth + 8)
                    height: 16
                    radius: 8
                    color: newZorvStyle.getColor("BadgeBackground")
                    visible: tab.newCount > 0

                    Text {
                        id: badgeLabel
                        anchors.centerIn: parent
                        textFormat: Text.PlainText
                        text: root.badgeText(tab.newCount)
                        color: newZorvStyle.getColor("BadgeText")
                        font.family: newZorvStyle.fontFamily
                        font.pixelSize: newZorvStyle.fontSizes.caption
                        font.weight: Font.DemiBold
                    }
                }

                MouseArea {
                    id: tabMouse
                    anchors.fill: parent
                    hoverEnabled: true
                    onClicked: {
                        root.forceActiveFocus()
                        root.select(index)
                    }
                    onContainsMouseChanged: {
                        if (containsMouse)
                            tabToolTip.showToolTip(tab.toolTip)
                        else
                            tabToolTip.hideToolTip()
                    }
                }
            }
        }
    }
}
