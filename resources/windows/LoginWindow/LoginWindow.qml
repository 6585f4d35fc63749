import QtQuick 2.5
import Kelvandor 2.0
import Kelvandor.Controls 2.0

// The sign-in form. rootWindow (QML::LoginWindow) keeps the state: the form writes what the user
// types into it and reads back what it changes (stored user, password, the two choices).
Rectangle {
    id: root

    width: 285
    height: 445
    color: newZorvStyle.getColor("LoginBackground")

    // A var, so that the controls see the theme again whenever its colours change.
    readonly property var theme: newZorvStyle
    readonly property string fontFamily: newZorvStyle.fontFamily

    readonly property int loginState: rootWindow.loginState
    readonly property bool signedOut: loginState === LoginWindow.SignedOut
    readonly property bool cancellable: loginState === LoginWindow.DetectingProxy
                                        || loginState === LoginWindow.SigningIn
    readonly property bool canSignIn: signedOut && usernameBox.editText.trim().length > 0
                                      && passwordField.text.length > 0

    // The window's values reach the fields only when they differ from what is typed, so that a
    // binding never fights the user's typing.
    readonly property string windowUsername: rootWindow.username
    readonly property string windowPassword: rootWindow.password
    readonly property string windowVekAddress: rootWindow.vekAddress
    onWindowUsernameChanged: {
        if (usernameBox.editText.trim() === windowUsername)
            return
        usernameBox.editText = windowUsername
        // A stored user filled in: the password is what is left to type. The window may not have the
        // keys yet (filled in before it shows), so the field's focus counts, not its active focus.
        if (windowUsername.length > 0 && usernameBox.focus)
            passwordField.forceActiveFocus()
    }
    onWindowPasswordChanged: {
        if (passwordField.text !== windowPassword)
            passwordField.text = windowPassword
    }
    onWindowVekAddressChanged: {
        if (addressField.text.trim() !== windowVekAddress)
            addressField.text = windowVekAddress
    }

    function signIn() {
        if (!canSignIn)
            return
        rootWindow.username = usernameBox.editText
        if (rootWindow.showVekField)
            rootWindow.vekAddress = addressField.text
        rootWindow.password = passwordField.text
        rootWindow.signin()
    }

    function stateText(state) {
        switch (state) {
        case LoginWindow.DetectingProxy:
            return qsTr("Checking the network\u2026") + rootWindow.languageChangeProperty
        case LoginWindow.SigningIn:
            return qsTr("Signing in\u2026") + rootWindow.languageChangeProperty
        case LoginWindow.SignedIn:
            return qsTr("Signed in") + rootWindow.languageChangeProperty
        case LoginWindow.SigningOut:
            return qsTr("Signing out\u2026") + rootWindow.languageChangeProperty
        }
        return ""
    }

    // The Sign In and Cancel Sign In entries of the menu bar follow the form.
    readonly property QtObject signInVoter: menuBarHandler.getVoterObject(MenuBarActionId.ESignIn, rootWindow)
    readonly property QtObject cancelSignInVoter: menuBarHandler.getVoterObject(MenuBarActionId.ECancelSignIn,
                                                                                rootWindow)
    Binding { target: root.signInVoter; property: "enabled"; value: root.canSignIn }
    Binding { target: root.signInVoter; property: "visible"; value: root.signedOut }
    Binding { target: root.cancelSignInVoter; property: "enabled"; value: root.cancellable }
    Binding { target: root.cancelSignInVoter; property: "visible"; value: !root.signedOut }
    // Languages with taller lines need a taller form than the window's own height.
    Binding {
        target: rootWindow
        property: "formHeight"
        value: Math.ceil(content.y + form.y + form.height + 16 + footer.height)
    }

    // A user name kept from the last start, or back after a session or a failed sign-in, leaves the password to
    // type, where Return signs in.
    function focusForm() {
        (usernameBox.editText.trim().length > 0 ? passwordField : usernameBox).forceActiveFocus()
    }
    Component.onCompleted: focusForm()
    onSignedOutChanged: {
        if (signedOut)
            focusForm()
    }

    // Keys that no item took reach the menu bar, which watches Alt.
    Keys.onPressed: menuBar.windowKeyPressed(event)

    WindowMenuBar {
        id: menuBar
        objectName: "menuBar"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        theme: root.theme
        hostWindow: rootWindow
        separatorVisible: true
        menuModel: menuBarHandler.menuModel
        windowContext: menuBarHandler.windowContext
    }

    Item {
        id: content
        anchors.top: menuBar.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: footer.top
        anchors.leftMargin: 24
        anchors.rightMargin: 24

        Column {
            id: header
            anchors.top: parent.top
            anchors.topMargin: 18
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 6

            Image {
                anchors.horizontalCenter: parent.horizontalCenter
                source: "image://appicon/64"
                sourceSize.width: 44
                sourceSize.height: 44
                width: 44
                height: 44
                smooth: true
            }

            Text {
                anchors.horizontalCenter: parent.horizontalCenter
                text: qsTr("Sign in to your account") + rootWindow.languageChangeProperty
                font.family: root.fontFamily
                font.pixelSize: newZorvStyle.fontSizes.subtitle
                font.weight: Font.Medium
                color: newZorvStyle.getColor("PrimaryContentText")
            }
        }

        Column {
            id: form
            objectName: "form"
            anchors.top: header.bottom
            anchors.topMargin: 18
            anchors.left: parent.left
            anchors.right: parent.right
            spacing: 10
            visible: root.signedOut

            ComboBox {
                id: usernameBox
                objectName: "usernameBox"
                width: parent.width
                theme: root.theme
                actionsHandler: textFieldActionsHandler
                model: rootWindow.usernames
                placeholderText: qsTr("User name") + rootWindow.languageChangeProperty
                onEditTextChanged: rootWindow.username = editText
                onAccepted: passwordField.forceActiveFocus()
            }

            PasswordField {
                id: passwordField
                objectName: "passwordField"
                width: parent.width
                theme: root.theme
                actionsHandler: textFieldActionsHandler
                placeholderText: qsTr("Password") + rootWindow.languageChangeProperty
                onTextChanged: rootWindow.password = text
                onAccepted: root.signIn()
            }

            TextField {
                id: addressField
                objectName: "addressField"
                width: parent.width
                visible: rootWindow.showVekField
                theme: root.theme
                actionsHandler: textFieldActionsHandler
                placeholderText: qsTr("Server address") + rootWindow.languageChangeProperty
                inputMethodHints: Qt.ImhUrlCharactersOnly | Qt.ImhNoAutoUppercase
                onTextChanged: rootWindow.vekAddress = text
                onAccepted: root.signIn()
            }

            Column {
                width: parent.width
                spacing: 8

                CheckBox {
                    id: rememberPasswordBox
                    objectName: "rememberPasswordBox"
                    width: parent.width
                    theme: root.theme
                    text: qsTr("Remember password") + rootWindow.languageChangeProperty
                    checked: rootWindow.rememberPasswordChecked
                    onToggled: rootWindow.rememberPasswordChecked = checked
                }

                CheckBox {
                    id: autologinBox
                    objectName: "autologinBox"
                    width: parent.width
                    theme: root.theme
                    text: qsTr("Sign in automatically") + rootWindow.languageChangeProperty
                    checked: rootWindow.autologinChecked
                    onToggled: rootWindow.autologinChecked = checked
                }
            }

            Item {
                width: parent.width
                height: 4
            }

            Button {
                id: signInButton
                objectName: "signInButton"
                width: parent.width
                theme: root.theme
                text: qsTr("Sign In") + rootWindow.languageChangeProperty
                enabled: root.canSignIn
                onClicked: root.signIn()
            }

            Link {
                objectName: "forgotPasswordLink"
                anchors.horizontalCenter: parent.horizontalCenter
                visible: rootWindow.showPwHelpLink
                theme: root.theme
                text: qsTr("Forgot your password?") + rootWindow.languageChangeProperty
                onClicked: rootWindow.showPwHelp()
            }
        }

        Column {
            id: progress
            objectName: "progress"
            anchors.top: header.bottom
            anchors.topMargin: 48
            anchors.left: parent.left
            anchors.right: parent.right
            spacing: 14
            visible: !root.signedOut

            // Signed in, nothing is in progress any more.
            BusyIndicator {
                anchors.horizontalCenter: parent.horizontalCenter
                visible: root.loginState !== LoginWindow.SignedIn
                theme: root.theme
                running: progress.visible && visible
            }

            Text {
                objectName: "stateText"
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                textFormat: Text.PlainText
                text: root.stateText(root.loginState)
                font.family: root.fontFamily
                font.pixelSize: newZorvStyle.fontSizes.subtitle
                font.weight: Font.Medium
                color: newZorvStyle.getColor("PrimaryContentText")
            }

            Text {
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                elide: Text.ElideMiddle
                textFormat: Text.PlainText
                text: rootWindow.username
                font.family: root.fontFamily
                font.pixelSize: newZorvStyle.fontSizes.body
                color: newZorvStyle.getColor("SecondaryContentText")
            }

            Item {
                width: parent.width
                height: 8
            }

            // The window shows a session only where it has no main window: its one way out.
            Button {
                objectName: "cancelButton"
                anchors.horizontalCenter: parent.horizontalCenter
                primary: false
                visible: root.cancellable || root.loginState === LoginWindow.SignedIn
                theme: root.theme
                text: (root.cancellable ? qsTr("Cancel") : qsTr("Sign Out")) + rootWindow.languageChangeProperty
                onClicked: rootWindow.signoutClicked()
            }
        }
    }

    Column {
        id: footer
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        spacing: 2

        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 18
            visible: root.signedOut

            Link {
                objectName: "helpLink"
                visible: rootWindow.showHelpLink
                theme: root.theme
                text: qsTr("Help") + rootWindow.languageChangeProperty
                onClicked: rootWindow.showHelpClicked()
            }

            Link {
                objectName: "optionsLink"
                visible: rootWindow.showPreferencesLink
                theme: root.theme
                text: qsTr("Options") + rootWindow.languageChangeProperty
                onClicked: rootWindow.triggerPreferencesAction()
            }
        }

        VersionInfo {
            width: parent.width
            text: rootWindow.versionInfo + rootWindow.languageChangeProperty
            textColor: newZorvStyle.getColor("LoginBottomText")
            fontFamily: root.fontFamily
        }
    }

    // The options of the signed-out state, over the form while open.
    Rectangle {
        id: settingsPanel
        objectName: "settingsPanel"
        anchors.top: menuBar.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        visible: rootWindow.settingsVisible
        color: newZorvStyle.getColor("LoginBackground")

        // Keeps clicks from reaching the form underneath.
        MouseArea {
            anchors.fill: parent
        }

        Rectangle {
            id: settingsHeader
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.top: parent.top
            height: 40
            color: newZorvStyle.getColor("SettingsHeaderBackground")

            Text {
                anchors.left: parent.left
                anchors.leftMargin: 16
                anchors.verticalCenter: parent.verticalCenter
                text: qsTr("Options") + rootWindow.languageChangeProperty
                font.family: root.fontFamily
                font.pixelSize: newZorvStyle.fontSizes.subtitle
                font.weight: Font.Medium
                color: newZorvStyle.getColor("SettingsHeaderText")
            }
        }

        // Made while the panel is open: the pages hear when the preferences come and go.
        Loader {
            id: preferences
            objectName: "preferencesLoader"
            anchors.top: settingsHeader.bottom
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: closeSettings.top
            anchors.bottomMargin: 8
            active: rootWindow.settingsVisible
            onLoaded: item.forceActiveFocus()
            sourceComponent: PreferencesView {
                objectName: "preferencesView"
                focus: true
                model: rootWindow.settingsModel
                theme: root.theme
            }
        }

        Button {
            id: closeSettings
            objectName: "closeSettingsButton"
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 16
            primary: false
            theme: root.theme
            text: qsTr("Close") + rootWindow.languageChangeProperty
            onClicked: rootWindow.hideSettings()
        }
    }

    // The context menus that rootWindow.openMenu hands over, drawn like the menu bar's.
    ModelContextMenu {
        id: contextMenu
        objectName: "contextMenuHost"
        window: rootWindow
        backgroundColor: newZorvStyle.getColor("DropdownBackground")
        borderColor: newZorvStyle.getColor("Separators")
        textColor: newZorvStyle.getColor("DropdownText")
        highlightColor: newZorvStyle.getColor("HighlightBackground")
        highlightTextColor: newZorvStyle.getColor("HighlightText")
        disabledTextColor: newZorvStyle.getColor("DimmedText")
        font.family: root.fontFamily
        font.pixelSize: newZorvStyle.fontSizes.body
    }
}
