.pragma library

// Shades for the states of controls (hovered, pressed, selected), derived from the theme's
// colours so that a changed theme changes them too.

// The colour with the given opacity (0 to 1).
function alpha(color, opacity) {
    return Qt.rgba(color.r, color.g, color.b, opacity)
}

// The colour moved towards another by the given amount (0 keeps it, 1 gives the other).
function mix(color, other, amount) {
    return Qt.rgba(color.r + (other.r - color.r) * amount,
                   color.g + (other.g - color.g) * amount,
                   color.b + (other.b - color.b) * amount,
                   color.a + (other.a - color.a) * amount)
}
