import QtQuick 2.5
import Kelvandor 2.0

// The language the room speaks.
Item {
    id: root

    CRSetupTitle {
        id: title
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        text: qsTr("Choose the language") + rootWindow.languageChangeProperty
    }

    ListView {
        id: list
        objectName: "setupLanguages"
        anchors.top: title.bottom
        anchors.topMargin: sizeHelper.getSize(SizeHelper.MediumMargin)
        anchors.bottom: parent.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        spacing: sizeHelper.getSize(SizeHelper.TinyMargin)
        model: rootWindow.languageNames

        delegate: CRSetupChoice {
            objectName: "setupLanguage" + index
            width: list.width - sizeHelper.getSize(SizeHelper.ScrollBarWidth)
            text: modelData
            chosen: rootWindow.currentLanguage === modelData
            onClicked: rootWindow.languageSelected(modelData)
        }
    }

    Rectangle {
        anchors.right: list.right
        y: list.y + list.visibleArea.yPosition * list.height
        width: sizeHelper.getSize(SizeHelper.ScrollBarWidth) / 2
        height: list.visibleArea.heightRatio * list.height
        visible: list.visibleArea.heightRatio < 1
        color: newZorvStyle.getColor("conferenceRoomScrollBar")
    }
}
