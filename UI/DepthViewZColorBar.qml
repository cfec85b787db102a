import QtQuick 2.11
import com.yarvo 1.0

// The depth colour bar: the view's z range on the depth colour map.
ImageViewColorBar {
    id: root

    readonly property real rangeMin: frameView ? frameView.zRange.min : 0
    readonly property real rangeMax: frameView ? frameView.zRange.max : 0
    readonly property int numDecimalPlaces: {
        var range = rangeMax - rangeMin;
        return range <= 0 ? 0 : Math.max(0, 2 - Math.floor(Math.log(range) / Math.LN10));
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
