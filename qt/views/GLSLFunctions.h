#pragma once

#include <QObject>
#include <QString>

namespace YarvoQt
{
    /// QML singleton "GLSLFunctions": the GLSL source of the renderer's colour maps, so that QML
    /// shader effects (the colour bars) show exactly the colours of the images.
    class GLSLFunctions : public QObject
    {
        Q_OBJECT

    public:
        using QObject::QObject;

        /// Defines vec3 jet(float t), the depth colour map.
        Q_INVOKABLE QString jet() const;
        /// Defines linearstep and vec3 redToGreen(float t), the signal-to-noise colour map.
        Q_INVOKABLE QString redToGreen() const;
    };
} // namespace YarvoQt
