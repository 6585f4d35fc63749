import QtQuick 2.5
import Kelvandor 2.0

// The end of the setup.
Column {
    spacing: sizeHelper.getSize(SizeHelper.MediumMargin)

    CRSetupTitle {
        width: parent.width
        text: qsTr("The room is ready") + rootWindow.languageChangeProperty
    }

    CRSetupText {
        width: parent.width
        text: qsTr("Press Finish to start the room.")
              + rootWindow.languageChangeProperty
    }
}
