.pragma library

// The objects of the lists, each once, in the order first met: the people a drag of the selected
// communications and contacts carries.
function union(lists) {
    var result = []
    for (var l = 0; l < lists.length; ++l) {
        for (var i = 0; i < lists[l].length; ++i) {
            if (result.indexOf(lists[l][i]) < 0)
                result.push(lists[l][i])
        }
    }
    return result
}
