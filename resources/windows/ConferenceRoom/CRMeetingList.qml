import QtQuick 2.5
import Kelvandor 2.0

// What the room's calendar holds for today: each meeting's time, subject and organiser, the one
// running now marked; a meeting with a dial-in number is joined by touching it.
Column {
    id: root

    spacing: sizeHelper.getSize(SizeHelper.EventBoxSpacing)

    Item {
        width: parent.width
        height: sizeHelper.getSize(SizeHelper.TinyMargin)
    }

    Text {
        width: parent.width
        textFormat: Text.PlainText
        text: qsTr("Today's meetings") + rootWindow.languageChangeProperty
        font.family: newZorvStyle.fontFamily
        font.pixelSize: sizeHelper.getSize(SizeHelper.EventHeadingFontSize)
        font.bold: true
        color: newZorvStyle.getColor("conferenceRoomRecentsLabel")
    }

    Text {
        objectName: "noMeetings"
        visible: meetings.count === 0 && rootWindow.calendarEventModel !== null && rootWindow.calendarEventModel.loaded
        width: parent.width
        textFormat: Text.PlainText
        text: qsTr("Nothing is booked in this room today.") + rootWindow.languageChangeProperty
        font.family: newZorvStyle.fontFamily
        font.pixelSize: sizeHelper.getSize(SizeHelper.EventDetailsFontSize)
        color: newZorvStyle.getColor("conferenceRoomWhiteText")
    }

    Repeater {
        id: meetings
        model: rootWindow.calendarEventModel

        Rectangle {
            objectName: "meeting" + index
            width: root.width
            height: details.implicitHeight + 2 * sizeHelper.getSize(SizeHelper.SmallMargin)
            radius: sizeHelper.getSize(SizeHelper.TinyMargin)
            color: newZorvStyle.getColor("conferenceRoomDialpadButtonNormal")
            border.width: model.inProgress ? sizeHelper.getSize(SizeHelper.FocusIndicatorWidth) : 0
            border.color: newZorvStyle.getColor("conferenceRoomHighlightText")

            Accessible.role: model.dialInNumber !== "" ? Accessible.Button : Accessible.StaticText
            Accessible.name: model.subject

            // A meeting with a number to call is joined with one touch.
            MouseArea {
                objectName: "meetingTouch" + index
                anchors.fill: parent
                enabled: model.dialInNumber !== ""
                onClicked: rootWindow.joinMeeting(index)
            }

            Column {
                id: details
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                anchors.leftMargin: sizeHelper.getSize(SizeHelper.MediumMargin)
                anchors.rightMargin: sizeHelper.getSize(SizeHelper.MediumMargin)

                Text {
                    objectName: "meetingTime" + index
                    width: parent.width
                    elide: Text.ElideRight
                    textFormat: Text.PlainText
                    readonly property string span: qmlHelper.formatCalendarEventDateTime(model.startTime, model.endTime)
                    text: (model.inProgress ? qsTr("Now: %1").arg(span) : span) + rootWindow.languageChangeProperty
                    font.family: newZorvStyle.fontFamily
                    font.pixelSize: sizeHelper.getSize(SizeHelper.EventDetailsFontSize)
                    color: newZorvStyle.getColor("conferenceRoomHighlightText")
                }

                Text {
                    objectName: "meetingSubject" + index
                    width: parent.width
                    elide: Text.ElideRight
                    textFormat: Text.PlainText
                    text: model.subject
                    font.family: newZorvStyle.fontFamily
                    font.pixelSize: sizeHelper.getSize(SizeHelper.EventHeadingFontSize)
                    font.bold: true
                    color: newZorvStyle.getColor("conferenceRoomWhiteText")
                }

                Text {
                    objectName: "meeting" + index + "Join"
                    visible: model.dialInNumber !== ""
                    width: parent.width
                    elide: Text.ElideRight
                    textFormat: Text.PlainText
                    text: qsTr("Touch to join") + rootWindow.languageChangeProperty
                    font.family: newZorvStyle.fontFamily
                    font.pixelSize: sizeHelper.getSize(SizeHelper.EventDetailsFontSize)
                    color: newZorvStyle.getColor("conferenceRoomHighlightText")
                }

                Text {
                    objectName: "meetingOrganizer" + index
                    width: parent.width
                    elide: Text.ElideRight
                    textFormat: Text.PlainText
                    text: (model.accessCode !== "" ? qsTr("%1, access code %2").arg(model.organizer).arg(model.accessCode)
                                                   : model.organizer) + rootWindow.languageChangeProperty
                    font.family: newZorvStyle.fontFamily
                    font.pixelSize: sizeHelper.getSize(SizeHelper.EventDetailsFontSize)
                    color: newZorvStyle.getColor("conferenceRoomRecentsLabel")
                }
            }
        }
    }
}
