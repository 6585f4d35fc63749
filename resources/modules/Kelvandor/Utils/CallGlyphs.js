.pragma library

// The glyphs of the call controls, drawn in a 24 by 24 box with the context's current ink, so that
// they take the theme's colours and every size of button shows the same picture: "mic", "hold",
// "dialpad", "hangup", "answer", "add", "transfer", "park", "more", "share" or "speaker". A
// crossed microphone or speaker is a muted one.

// A receiver lying flat, ear and mouth pieces down; the answer glyph tilts it up.
function handset(ctx, down) {
    ctx.save()
    ctx.translate(12, 12)
    if (!down)
        ctx.rotate(-Math.PI * 0.75)
    ctx.translate(-12, -12)
    ctx.beginPath()
    ctx.moveTo(1.5, 13.5)
    ctx.bezierCurveTo(6.5, 6.5, 17.5, 6.5, 22.5, 13.5)
    ctx.lineTo(22.5, 15.8)
    ctx.quadraticCurveTo(22.3, 17, 21, 17)
    ctx.lineTo(17.8, 16.6)
    ctx.quadraticCurveTo(16.8, 16.4, 16.6, 15.4)
    ctx.lineTo(16.3, 13.4)
    ctx.bezierCurveTo(13.5, 12.2, 10.5, 12.2, 7.7, 13.4)
    ctx.lineTo(7.4, 15.4)
    ctx.quadraticCurveTo(7.2, 16.4, 6.2, 16.6)
    ctx.lineTo(3, 17)
    ctx.quadraticCurveTo(1.7, 17, 1.5, 15.8)
    ctx.closePath()
    ctx.fill()
    ctx.restore()
}

function draw(ctx, glyph, crossed) {
    ctx.lineWidth = 2
    ctx.lineCap = "round"
    if (glyph === "mic") {
        ctx.beginPath()
        ctx.moveTo(9, 5)
        ctx.arc(12, 5, 3, Math.PI, 0, false)
        ctx.lineTo(15, 12)
        ctx.arc(12, 12, 3, 0, Math.PI, false)
        ctx.closePath()
        ctx.fill()
        ctx.beginPath()
        ctx.arc(12, 11.5, 6, 0, Math.PI, false)
        ctx.stroke()
        ctx.beginPath()
        ctx.moveTo(12, 17.5)
        ctx.lineTo(12, 21)
        ctx.moveTo(8.5, 21)
        ctx.lineTo(15.5, 21)
        ctx.stroke()
        if (crossed) {
            ctx.lineWidth = 2.4
            ctx.beginPath()
            ctx.moveTo(4, 3)
            ctx.lineTo(20, 21)
            ctx.stroke()
        }
    } else if (glyph === "hold") {
        ctx.fillRect(6.5, 5, 4, 14)
        ctx.fillRect(13.5, 5, 4, 14)
    } else if (glyph === "dialpad") {
        for (var row = 0; row < 4; ++row) {
            for (var col = 0; col < 3; ++col) {
                if (row === 3 && col !== 1)
                    continue
                ctx.beginPath()
                ctx.arc(6 + col * 6, 3.5 + row * 5.6, 1.9, 0, Math.PI * 2, false)
                ctx.fill()
            }
        }
    } else if (glyph === "hangup") {
        handset(ctx, true)
    } else if (glyph === "answer") {
        handset(ctx, false)
    } else if (glyph === "add") {
        // A person with a plus beside.
        ctx.beginPath()
        ctx.arc(9, 8, 3.5, 0, Math.PI * 2, false)
        ctx.fill()
        ctx.beginPath()
        ctx.moveTo(2.5, 20)
        ctx.quadraticCurveTo(2.5, 13, 9, 13)
        ctx.quadraticCurveTo(15.5, 13, 15.5, 20)
        ctx.closePath()
        ctx.fill()
        ctx.beginPath()
        ctx.moveTo(19, 6)
        ctx.lineTo(19, 14)
        ctx.moveTo(15, 10)
        ctx.lineTo(23, 10)
        ctx.stroke()
    } else if (glyph === "transfer") {
        // An arrow handing on to the right.
        ctx.beginPath()
        ctx.moveTo(3, 15)
        ctx.lineTo(3, 11)
        ctx.quadraticCurveTo(3, 8, 6, 8)
        ctx.lineTo(19, 8)
        ctx.moveTo(15, 4)
        ctx.lineTo(19.5, 8)
        ctx.lineTo(15, 12)
        ctx.stroke()
        ctx.beginPath()
        ctx.moveTo(21, 16)
        ctx.lineTo(21, 20)
        ctx.moveTo(11, 18)
        ctx.lineTo(21, 18)
        ctx.stroke()
    } else if (glyph === "park") {
        // The P of a parking sign.
        ctx.beginPath()
        ctx.moveTo(9, 19)
        ctx.lineTo(9, 5)
        ctx.lineTo(13, 5)
        ctx.arc(13, 9, 4, -Math.PI / 2, Math.PI / 2, false)
        ctx.lineTo(9, 13)
        ctx.stroke()
    } else if (glyph === "more") {
        // Three dots in a row.
        for (var dot = 0; dot < 3; ++dot) {
            ctx.beginPath()
            ctx.arc(6 + dot * 6, 12, 1.6, 0, 2 * Math.PI)
            ctx.fill()
        }
    } else if (glyph === "speaker") {
        // A loudspeaker with its sound waves; a muted one has a cross where the waves were.
        ctx.beginPath()
        ctx.moveTo(3, 9)
        ctx.lineTo(7, 9)
        ctx.lineTo(12, 4.5)
        ctx.lineTo(12, 19.5)
        ctx.lineTo(7, 15)
        ctx.lineTo(3, 15)
        ctx.closePath()
        ctx.fill()
        ctx.beginPath()
        if (crossed) {
            ctx.moveTo(15.5, 9)
            ctx.lineTo(21.5, 15)
            ctx.moveTo(21.5, 9)
            ctx.lineTo(15.5, 15)
        } else {
            ctx.arc(12, 12, 4.5, -Math.PI / 4, Math.PI / 4, false)
            ctx.moveTo(12 + 8.5 * Math.cos(-Math.PI / 4), 12 + 8.5 * Math.sin(-Math.PI / 4))
            ctx.arc(12, 12, 8.5, -Math.PI / 4, Math.PI / 4, false)
        }
        ctx.stroke()
    } else if (glyph === "share") {
        // A screen on its stand with an arrow rising out of it.
        ctx.strokeRect(3, 5, 18, 12)
        ctx.beginPath()
        ctx.moveTo(12, 17)
        ctx.lineTo(12, 21)
        ctx.moveTo(8, 21)
        ctx.lineTo(16, 21)
        ctx.moveTo(12, 14)
        ctx.lineTo(12, 8)
        ctx.moveTo(9, 10.5)
        ctx.lineTo(12, 7.5)
        ctx.lineTo(15, 10.5)
        ctx.stroke()
    }
}
