.pragma library

// How long a running call has lasted, from its start to now (both in milliseconds since the
// epoch): "m:ss", or "h:mm:ss" from an hour on.
function elapsed(start, now) {
    var seconds = Math.max(0, Math.floor((now - start) / 1000))
    var h = Math.floor(seconds / 3600)
    var m = Math.floor((seconds % 3600) / 60)
    var s = seconds % 60
    var two = function (n) { return n < 10 ? "0" + n : "" + n }
    return (h > 0 ? h + ":" + two(m) : "" + m) + ":" + two(s)
}
