#pragma once

#include "qt/frames/Image2DFileFormat.h"

#include <Yarvo/Array2D.h>
#include <Yarvo/Color.h>

#include <QString>
#include <QUrl>

#include <string>

namespace Yarvo
{
    class Settings;
    class Settings2D;
} // namespace Yarvo

namespace YarvoQt
{
    /// The URL's local path, with `extension` (dot included) appended when the file name has no
    /// suffix. Throws std::runtime_error for a URL that is not a local file, which would otherwise
    /// become a hidden file named after the extension in the working directory.
    QString localFilePathWithExtension(const QUrl &url, const QString &extension);

    /// The text in the local 8-bit encoding, up to its first NUL: the form the SDK takes paths in.
    std::string toLocal8BitStdString(const QString &text);

    /// API thread. Writes a settings file; a name without suffix gets ".yml", any other is kept.
    void saveSettingsToUrl(const Yarvo::Settings &settings, const QUrl &url);
    void saveSettingsToUrl(const Yarvo::Settings2D &settings, const QUrl &url);

    /// API thread. Writes the image in the entry's format; throws if the file's suffix names another.
    void saveColorImageToUrl(const Yarvo::Array2D<Yarvo::ColorRGBA> &image, const Image2DFileFormat &format, const QUrl &url);
    void saveColorImageToUrl(const Yarvo::Array2D<Yarvo::ColorSRGB> &image, const Image2DFileFormat &format, const QUrl &url);
} // namespace YarvoQt
