import QtQuick 2.11
import com.yarvo 1.0

// The signal-to-noise colour bar, on the base-2 scale of the SNR image.
ImageViewColorBar {
    id: root

    labelFunction: function(t) {
        if (t === 0)
            return "0";
        // Rounded to drop the float noise of t (6 * 5/6 need not be exactly 5).
        var value = String(Number(Math.pow(2, (numTicks - 1) * t - 1).toPrecision(10)));
        return t === 1 ? value + "+" : value;
    }
    fragmentShader: "uniform lowp float qt_Opacity;
varying highp vec2 qt_TexCoord0;
" + GLSLFunctions.redToGreen() + "void main() {
    gl_FragColor = vec4(redToGreen(1.0 - qt_TexCoord0.y), 1) * qt_Opacity;
}
"
}
