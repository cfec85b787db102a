import QtQuick 2.11
import com.yarvo 1.0

// The depth colour bar: the view's z range on the depth colour map.
ImageViewColorBar {
    id: root

    readonly property real rangeMin: frameView ? floatDecimal(frameView.zRange.min) : 0
    readonly property real rangeMax: frameView ? floatDecimal(frameView.zRange.max) : 0
    readonly property int numDecimalPlaces: {
        var range = rangeMax - rangeMin;
        return range <= 0 ? 0 : Math.max(0, 2 - Math.floor(Math.log(range) / Math.LN10));
    }

    // The shortest decimal that a float bound stands for: 1094.6 for the float nearest to it,
    // 1094.5999755859375, so labels with many decimals show no digits that the float does not hold.
    function floatDecimal(value) {
        for (var digits = 1; digits < 9 && isFinite(value); ++digits) {
            var shorter = Number(value.toPrecision(digits));
            if (Math.fround(shorter) === value)
                return shorter;
        }
        return value;
    }

    labelFunction: function(t) {
        return (rangeMin + (rangeMax - rangeMin) * t).toFixed(numDecimalPlaces) + " mm";
    }
    fragmentShader: "uniform lowp float qt_Opacity;
varying highp vec2 qt_TexCoord0;
" + GLSLFunctions.jet() + "void main() {
    gl_FragColor = vec4(jet(1.0 - qt_TexCoord0.y), 1) * qt_Opacity;
}
"
}
