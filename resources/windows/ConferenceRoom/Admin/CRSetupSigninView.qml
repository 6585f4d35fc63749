import QtQuick 2.5
import Kelvandor 2.0
import ".."

// The room's account: its user name, password and, where it is not the default, the server.
Item {
    id: root

    function submit() {
        if (userName.text.trim() === "" || password.text === "" || rootWindow.signingIn)
            return
        confRoomHelper.setValue(0, userName.text.trim(), true)
        confRoomHelper.setValue(1, password.text, false)
        confRoomHelper.setValue(2, server.text.trim(), true)
        rootWindow.signInClicked()
    }

    Column {
        anchors.verticalCenter: parent.verticalCenter
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.leftMargin: sizeHelper.getSize(SizeHelper.SetupSigninContentHorizontalMargin)
        anchors.rightMargin: sizeHelper.getSize(SizeHelper.SetupSigninContentHorizontalMargin)
        spacing: sizeHelper.getSize(SizeHelper.MediumMargin)

        CRSetupTitle {
            width: parent.width
            text: qsTr("Sign in with the room's account") + rootWindow.languageChangeProperty
        }

        CRSetupTextField {
            id: userName
            objectName: "setupUserName"
            width: parent.width
            label: qsTr("User name") + rootWindow.languageChangeProperty
            text: confRoomHelper.value(0) || ""
            input.focus: true
            input.enabled: !rootWindow.signingIn
            onAccepted: root.submit()
        }

        CRSetupTextField {
            id: password
            objectName: "setupPassword"
            width: parent.width
            label: qsTr("Password") + rootWindow.languageChangeProperty
            echoMode: TextInput.Password
            input.enabled: !rootWindow.signingIn
            onAccepted: root.submit()
        }

        CRSetupTextField {
            id: server
            objectName: "setupServer"
            width: parent.width
            label: qsTr("Server (leave empty for the default)") + rootWindow.languageChangeProperty
            text: confRoomHelper.value(2) || ""
            input.enabled: !rootWindow.signingIn
            onAccepted: root.submit()
        }

        CRSetupText {
            objectName: "setupLoginError"
            width: parent.width
            visible: text !== ""
            error: true
            text: rootWindow.loginErrorMessage
        }

        CRTextButton {
            id: signInButton
            objectName: "setupSignInButton"
            primary: true
            enabled: !rootWindow.signingIn && userName.text.trim() !== "" && password.text !== ""
            text: (rootWindow.signingIn ? qsTr("Signing in...") : qsTr("Sign In")) + rootWindow.languageChangeProperty
            onClicked: root.submit()
        }
    }
}
