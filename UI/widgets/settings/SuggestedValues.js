.pragma library

// The position of the suggested value nearest to value: the first of two equally near ones, and
// 0 for an empty list.
function nearestIndex(suggestedValues, value) {
    var best = 0;
    var bestDistance = Infinity;
    for (var i = 0; i < suggestedValues.length; ++i) {
        var distance = Math.abs(suggestedValues[i] - value);
        if (distance < bestDistance) {
            best = i;
            bestDistance = distance;
        }
    }
    return best;
}
