/*
 * Declares Frame2D, which joins the QML-facing FrameBase with ApiWrapper over the SDK 2D frame.
 * The images, settings and capture time are set once by the constructor, and only the lazily built
 * tree members change afterwards.
 */
#pragma once

#include "qt/application/ApiWrapper.h"
#include "qt/frames/FrameBase.h"

#include <Yarvo/Frame2D.h>

#include <chrono>
#include <memory>
#include <optional>

namespace Yarvo
{
    // A declaration is enough here: the constructor and apiSettings use it only in declarations,
    // and the member holds it through a pointer.
    class Settings2D;
}

namespace YarvoQt
{
    /// The result of a 2D capture: a colour image in linear and sRGB colours with its settings.
    class Frame2D
        : public FrameBase
        , public ApiWrapper<Yarvo::Frame2D>
    {
        Q_OBJECT

    public:
        Frame2D(ExecutionContextManager &manager,
                Yarvo::Frame2D frame,
                Yarvo::Array2D<Yarvo::ColorRGBA> imageRGBA,
                Yarvo::Array2D<Yarvo::ColorSRGB> imageSRGB,
                Yarvo::Settings2D settings,
                std::optional<QString> filePath,
                std::optional<std::chrono::microseconds> captureTime);
        ~Frame2D() override;

        Type type() const override;
        void saveSettings(const QUrl &fileUrl) override;
        TreeModel::Container *settingsInfoModel() override;
        TreeModel::Container *frameInfoModel() override;
        TreeModel::Container *fileInfoModel() override;
        QStringList saveFrameNameFilters() const override;
        QStringList exportFrameNameFilters() const override;
        // Returns the same array as imageRGBA().
        const Yarvo::Array2D<Yarvo::ColorRGBA> &colorImageRGBA() const override;

        const Yarvo::Array2D<Yarvo::ColorRGBA> &imageRGBA() const;
        const Yarvo::Array2D<Yarvo::ColorSRGB> &imageSRGB() const;
        Yarvo::Settings2D apiSettings() const;
        const std::optional<std::chrono::microseconds> &captureTime() const;

    protected:
        // Throws std::out_of_range through checkFramePixel for a pixel outside the image.
        Yarvo::ColorRGBA colorAt(int row, int col) const override;
        void postColorImageSave(const QUrl &fileUrl, const Image2DFileFormat &format) override;

    private:
        // Not owned; it is dereferenced whenever a save is posted, so the manager must outlive the
        // frame.
        ExecutionContextManager *m_manager;
        Yarvo::Array2D<Yarvo::ColorRGBA> m_imageRGBA;
        Yarvo::Array2D<Yarvo::ColorSRGB> m_imageSRGB;
        // Held through a pointer, so that this header does not need the settings types.
        std::unique_ptr<const Yarvo::Settings2D> m_settings;
        std::optional<std::chrono::microseconds> m_captureTime;
        // Null until settingsInfoModel() is first read, then kept for the frame's lifetime; the
        // same holds for m_frameTree.
        std::unique_ptr<TreeModel::Container> m_settingsTree;
        std::unique_ptr<TreeModel::Container> m_frameTree;
    };
} // namespace YarvoQt
