/*
 * Saves settings and 2D images to URLs picked in dialogs. The URL must name a local file, a
 * default extension is added only when the path has none, and the path reaches the SDK in the
 * local 8-bit encoding. Settings get '.yml' as their default; images get the chosen format's
 * extension and must then match it.
 */
#include "qt/frames/FileSaving.h"

#include <Yarvo/FileFormat.h>
#include <Yarvo/Settings.h>
#include <Yarvo/Settings2D.h>

#include <QFileInfo>

#include <cstring>
#include <stdexcept>

namespace
{
    template<typename Settings>
    void saveSettings(const Settings &settings, const QUrl &url)
    {
        settings.save(YarvoQt::toLocal8BitStdString(YarvoQt::localFilePathWithExtension(url, ".yml")));
    }

    template<typename Image>
    void saveImage(const Image &image, const YarvoQt::Image2DFileFormat &format, const QUrl &url)
    {
        const QString path = YarvoQt::localFilePathWithExtension(url, format.extension);
        // The extension is only added when missing, so a typed 'photo.jpg' with a PNG format is
        // refused here, before anything is written.
        YarvoQt::checkFileExtensionMatchesFormat(path, format);
        Yarvo::Detail::saveImageImpl(image, YarvoQt::toLocal8BitStdString(path));
    }
} // namespace

namespace YarvoQt
{
    QString localFilePathWithExtension(const QUrl &url, const QString &extension)
    {
        if(!url.isLocalFile())
        {
            throw std::runtime_error{ "Cannot use '" + url.toDisplayString().toStdString()
                                      + "': only local files are supported." };
        }
        QString path = url.toLocalFile();
        // For settings, '/data/scan' becomes '/data/scan.yml', while '/data/scan.txt' is kept as
        // typed.
        if(QFileInfo{ path }.suffix().isEmpty())
        {
            path += extension;
        }
        return path;
    }

    std::string toLocal8BitStdString(const QString &text)
    {
        const QByteArray bytes = text.toLocal8Bit();
        // strnlen stops at the first zero byte, so the string ends there even if the encoded text
        // held one.
        return std::string{ bytes.constData(), ::strnlen(bytes.constData(), static_cast<std::size_t>(bytes.size())) };
    }

    void saveSettingsToUrl(const Yarvo::Settings &settings, const QUrl &url)
    {
        saveSettings(settings, url);
    }

    void saveSettingsToUrl(const Yarvo::Settings2D &settings, const QUrl &url)
    {
        saveSettings(settings, url);
    }

    void saveColorImageToUrl(const Yarvo::Array2D<Yarvo::ColorRGBA> &image, const Image2DFileFormat &format, const QUrl &url)
    {
        saveImage(image, format, url);
    }

    void saveColorImageToUrl(const Yarvo::Array2D<Yarvo::ColorSRGB> &image, const Image2DFileFormat &format, const QUrl &url)
    {
        saveImage(image, format, url);
    }
} // namespace YarvoQt
