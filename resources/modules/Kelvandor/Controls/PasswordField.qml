import QtQuick 2.5

// A text field that hides what is typed and never lets it be copied.
TextField {
    echoMode: TextInput.Password
    shareSelection: false
    inputMethodHints: Qt.ImhHiddenText | Qt.ImhSensitiveData | Qt.ImhNoPredictiveText | Qt.ImhNoAutoUppercase
}
