pragma Singleton
import QtQuick 2.11

// The colour-map functions with the program's signatures, in simpler bodies.
QtObject {
    function jet() { return "vec3 jet(float t) {\n    return vec3(t);\n}\n"; }
    function redToGreen() { return "vec3 redToGreen(float t) {\n    return vec3(1.0 - t, t, 0.0);\n}\n"; }
}
