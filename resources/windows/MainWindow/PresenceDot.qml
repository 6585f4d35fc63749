import QtQuick 2.5

// The coloured dot of a presence state code: green available, orange away, red busy, grey otherwise.
Rectangle {
    id: root

    property int presenceState: 0
    property color ringColor: "transparent"

    radius: width / 2
    border.width: Math.max(2, Math.round(width / 6))
    border.color: ringColor
    color: newZorvStyle.getColor(colorName(presenceState))

    function colorName(code) {
        switch (code) {
        case 9: case 12:
            return "SymbolicGreen"
        case 4: case 7: case 8:
            return "SymbolicOrange"
        case 6: case 13: case 14: case 15: case 16: case 17: case 18: case 19: case 20: case 21:
            return "SymbolicRed"
        }
        return "SymbolicGray"
    }
}
