import QtQuick 2.5
import QtQuick.Controls 1.4
import QtQuick.Controls.Styles 1.4
import Kelvandor 2.0

// The "Upload logs" window (rootWindow: QML::LogsUploaderDialog): a description and Upload, then
// how the upload went.
Rectangle {
    id: root

    readonly property int margin: sizeHelper.getSize(SizeHelper.LargeMargin)
    readonly property bool editing: rootWindow.state === LogsUploaderDialog.None && !rootWindow.isTaskRunning

    width: sizeHelper.getSize(SizeHelper.UploadLogsDialogWidth)
    height: content.height + 2 * margin
    color: newZorvStyle.getColor("conferenceRoomBackground")
    border.width: 1
    border.color: newZorvStyle.getColor("conferenceRoomScrollBar")

    function statusText() {
        if (rootWindow.isTaskRunning)
            return qsTr("Log upload is in progress.")
        if (rootWindow.state === LogsUploaderDialog.Success)
            return qsTr("Logs successfully uploaded.")
        return qsTr("Log upload failed.") + " (" + rootWindow.state + ")"
    }

    Connections {
        target: rootWindow
        function onVisibleChanged() {
            if (!rootWindow.visible)
                description.text = ""
            else if (root.editing)
                description.forceActiveFocus()
        }
    }

    Keys.onEscapePressed: rootWindow.close()

    Column {
        id: content
        x: root.margin
        y: root.margin
        width: root.width - 2 * root.margin
        spacing: sizeHelper.getSize(SizeHelper.MediumMargin)

        Text {
            objectName: "uploadLogsHeading"
            width: parent.width
            textFormat: Text.PlainText
            text: qsTr("Upload logs") + rootWindow.languageChangeProperty
            font.family: newZorvStyle.fontFamily
            font.pixelSize: sizeHelper.getSize(SizeHelper.MainViewLargeTextFontSize)
            color: newZorvStyle.getColor("conferenceRoomWhiteText")
        }

        Text {
            id: descriptionLabel
            objectName: "uploadLogsDescriptionLabel"
            visible: root.editing
            width: parent.width
            wrapMode: Text.Wrap
            textFormat: Text.PlainText
            text: qsTr("Describe the problem:") + rootWindow.languageChangeProperty
            font.family: newZorvStyle.fontFamily
            font.pixelSize: sizeHelper.getSize(SizeHelper.MainViewNormalTextFontSize)
            color: newZorvStyle.getColor("conferenceRoomWhiteText")
        }

        TextArea {
            id: description
            objectName: "uploadLogsDescription"
            visible: root.editing
            Accessible.name: descriptionLabel.text
            width: parent.width
            height: sizeHelper.getSize(SizeHelper.MainViewDialpadWidth) / 2
            textFormat: TextEdit.PlainText
            wrapMode: TextEdit.Wrap
            focus: true
            font.family: newZorvStyle.fontFamily
            font.pixelSize: sizeHelper.getSize(SizeHelper.MainViewNormalTextFontSize)
            KeyNavigation.priority: KeyNavigation.BeforeItem
            KeyNavigation.tab: uploadButton
            style: TextAreaStyle {
                textColor: newZorvStyle.getColor("conferenceRoomWhiteText")
                selectionColor: newZorvStyle.getColor("conferenceRoomTextSelection")
                backgroundColor: newZorvStyle.getColor("conferenceRoomDialpadButtonNormal")
            }
        }

        Text {
            objectName: "uploadLogsStatus"
            visible: !root.editing
            width: parent.width
            wrapMode: Text.Wrap
            textFormat: Text.PlainText
            text: root.statusText() + rootWindow.languageChangeProperty
            font.family: newZorvStyle.fontFamily
            font.pixelSize: sizeHelper.getSize(SizeHelper.MainViewNormalTextFontSize)
            color: rootWindow.state === LogsUploaderDialog.Success || rootWindow.isTaskRunning
                   ? newZorvStyle.getColor("conferenceRoomWhiteText")
                   : newZorvStyle.getColor("conferenceRoomErrorText")
        }

        Row {
            id: buttons

            // The room's wide buttons side by side can be wider than the box: they share its width.
            readonly property real fitWidth: root.editing ? (content.width - spacing) / 2 : content.width

            anchors.right: parent.right
            spacing: sizeHelper.getSize(SizeHelper.MediumMargin)

            CRTextButton {
                id: uploadButton
                objectName: "uploadLogsUploadButton"
                visible: root.editing
                width: Math.min(implicitWidth, buttons.fitWidth)
                primary: true
                text: qsTr("Upload") + rootWindow.languageChangeProperty
                KeyNavigation.tab: closeButton
                onClicked: rootWindow.uploadLogs(description.text)
            }

            CRTextButton {
                id: closeButton
                objectName: "uploadLogsCloseButton"
                width: Math.min(implicitWidth, buttons.fitWidth)
                text: (root.editing ? qsTr("Cancel") : qsTr("Close")) + rootWindow.languageChangeProperty
                KeyNavigation.tab: description
                onClicked: rootWindow.close()
            }
        }
    }
}
