import QtQuick 2.5
import Kelvandor.Controls 2.0

// The round picture at the left of a toaster: a handset, a speech bubble or a person.
Item {
    id: avatar

    property string kind: "chat"
    // A person's initials replace the picture of the kind, on the colour their avatar has everywhere.
    property string initials: ""
    property string name: ""
    // A person's profile photo replaces both; empty when they have none.
    property string avatarId: ""
    readonly property color fill: newZorvStyle.getColor("PrimaryBackground")
    readonly property color glyph: newZorvStyle.getColor("PrimaryText")

    width: 76
    height: 76

    onKindChanged: picture.requestPaint()
    onFillChanged: picture.requestPaint()
    onGlyphChanged: picture.requestPaint()

    Rectangle {
        anchors.fill: parent
        radius: width / 2
        color: newZorvStyle.getColor("ToasterBackground")
        border.color: newZorvStyle.getColor("Separators")
        border.width: 1
    }

    Rectangle {
        anchors.centerIn: parent
        objectName: "toasterAvatarFill"
        width: 68
        height: 68
        radius: width / 2
        color: avatar.initials !== ""
               ? newZorvStyle.getColor(qmlHelper.avatarColorName(avatar.name.length > 0 ? avatar.name : avatar.initials))
               : avatar.fill
    }

    RoundPhoto {
        id: photo
        objectName: "toasterPhoto"
        anchors.centerIn: parent
        width: 68
        height: 68
        source: avatar.avatarId !== "" ? "image://avatars/" + avatar.avatarId : ""
        visible: ready
    }

    Text {
        anchors.centerIn: parent
        visible: avatar.initials !== "" && !photo.visible
        textFormat: Text.PlainText
        text: avatar.initials
        font.family: newZorvStyle.fontFamily
        font.pixelSize: newZorvStyle.fontSizes.displayLarge
        font.weight: Font.Medium
        color: avatar.glyph
    }

    Canvas {
        id: picture
        visible: avatar.initials === "" && !photo.visible
        anchors.centerIn: parent
        width: 36
        height: 36

        function roundedRect(ctx, x, y, w, h, r) {
            ctx.beginPath()
            ctx.moveTo(x + r, y)
            ctx.arcTo(x + w, y, x + w, y + h, r)
            ctx.arcTo(x + w, y + h, x, y + h, r)
            ctx.arcTo(x, y + h, x, y, r)
            ctx.arcTo(x, y, x + w, y, r)
            ctx.closePath()
            ctx.fill()
        }

        function handset(ctx) {
            // A receiver: a handle bowed towards the lower left, ear and mouth pieces turned inwards.
            ctx.translate(18, 18)
            ctx.scale(1.25, 1.25)
            ctx.translate(-20.5, -15.5)
            ctx.lineWidth = 5
            ctx.beginPath()
            ctx.arc(28, 8, 16, Math.PI / 2, Math.PI, false)
            ctx.stroke()
            roundedRect(ctx, 9, 4, 13, 10, 3)
            roundedRect(ctx, 22, 14, 10, 13, 3)
        }

        function bubble(ctx) {
            ctx.beginPath()
            ctx.moveTo(8, 5)
            ctx.lineTo(28, 5)
            ctx.arcTo(33, 5, 33, 10, 5)
            ctx.lineTo(33, 22)
            ctx.arcTo(33, 27, 28, 27, 5)
            ctx.lineTo(15, 27)
            ctx.lineTo(8, 33)
            ctx.lineTo(9, 27)
            ctx.lineTo(8, 27)
            ctx.arcTo(3, 27, 3, 22, 5)
            ctx.lineTo(3, 10)
            ctx.arcTo(3, 5, 8, 5, 5)
            ctx.closePath()
            ctx.fill()
            ctx.fillStyle = avatar.fill
            for (var i = 0; i < 3; ++i) {
                ctx.beginPath()
                ctx.arc(11 + i * 7, 16, 2, 0, Math.PI * 2, false)
                ctx.fill()
            }
        }

        function person(ctx) {
            ctx.beginPath()
            ctx.arc(18, 11, 7, 0, Math.PI * 2, false)
            ctx.fill()
            ctx.beginPath()
            ctx.moveTo(4, 34)
            ctx.bezierCurveTo(4, 20, 32, 20, 32, 34)
            ctx.closePath()
            ctx.fill()
        }

        onPaint: {
            var ctx = getContext("2d")
            ctx.reset()
            ctx.fillStyle = avatar.glyph
            ctx.strokeStyle = avatar.glyph
            if (avatar.kind === "call")
                handset(ctx)
            else if (avatar.kind === "guest")
                person(ctx)
            else
                bubble(ctx)
        }
    }
}
