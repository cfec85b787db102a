/*
 * Wraps an SDK 2D frame for QML and keeps its linear and sRGB colour images, its settings and an
 * optional capture time. The info trees are built on first read and then kept. Settings and image
 * saves are handed to postSaveTask as lambdas that read from the SDK frame on the API thread, not
 * from this object's copies. Both frame-file filter lists are empty, so canSave and canExport are
 * false for a 2D frame.
 */
#include "qt/frames/Frame2D.h"

#include "qt/frames/FileSaving.h"
#include "qt/frames/FrameInfoTrees.h"
#include "qt/frames/SaveTask.h"
#include "qt/frames/SettingsInfoTree.h"

#include <Yarvo/Settings2D.h>

namespace YarvoQt
{
    // Base classes are built before members whatever the list order, so FrameBase reads
    // imageRGBA's width and height before imageRGBA is moved into m_imageRGBA.
    Frame2D::Frame2D(ExecutionContextManager &manager,
                     Yarvo::Frame2D frame,
                     Yarvo::Array2D<Yarvo::ColorRGBA> imageRGBA,
                     Yarvo::Array2D<Yarvo::ColorSRGB> imageSRGB,
                     Yarvo::Settings2D settings,
                     std::optional<QString> filePath,
                     std::optional<std::chrono::microseconds> captureTime)
        : FrameBase{ imageRGBA.width(), imageRGBA.height(), std::move(filePath) }
        , ApiWrapper<Yarvo::Frame2D>{ manager, std::move(frame) }
        , m_manager{ &manager }
        , m_imageRGBA{ std::move(imageRGBA) }
        , m_imageSRGB{ std::move(imageSRGB) }
        , m_settings{ std::make_unique<const Yarvo::Settings2D>(std::move(settings)) }
        , m_captureTime{ captureTime }
    {}

    Frame2D::~Frame2D() = default;

    FrameBase::Type Frame2D::type() const
    {
        return Type2D;
    }

    void Frame2D::saveSettings(const QUrl &fileUrl)
    {
        // fileUrl is captured by value because the lambda runs later on the API thread; the
        // settings written come from the SDK frame, not from m_settings.
        postSaveTask(*this, *m_manager, fileUrl, [fileUrl](Yarvo::Frame2D &frame) {
            saveSettingsToUrl(frame.settings(), fileUrl);
        });
    }

    TreeModel::Container *Frame2D::settingsInfoModel()
    {
        // Built once; later reads return the same pointer, which matches the CONSTANT property on
        // FrameBase.
        if(!m_settingsTree)
        {
            m_settingsTree = makeSettingsInfoTree(this, *m_settings);
        }
        return m_settingsTree.get();
    }

    TreeModel::Container *Frame2D::frameInfoModel()
    {
        if(!m_frameTree)
        {
            // The image the frame already holds has the SDK image's size; nothing is copied.
            m_frameTree = makeFrameInfoTree(this, m_captureTime, "Image Size", m_imageRGBA.width(), m_imageRGBA.height());
        }
        return m_frameTree.get();
    }

    TreeModel::Container *Frame2D::fileInfoModel()
    {
        // A 2D frame has no file info tree, so QML always gets null here.
        return nullptr;
    }

    QStringList Frame2D::saveFrameNameFilters() const
    {
        // An empty list makes canSave false; the same holds for canExport below.
        return {};
    }

    QStringList Frame2D::exportFrameNameFilters() const
    {
        return {};
    }

    const Yarvo::Array2D<Yarvo::ColorRGBA> &Frame2D::colorImageRGBA() const
    {
        // Returns the same image as imageRGBA(), so the histograms count the linear colours.
        return m_imageRGBA;
    }

    const Yarvo::Array2D<Yarvo::ColorRGBA> &Frame2D::imageRGBA() const
    {
        return m_imageRGBA;
    }

    const Yarvo::Array2D<Yarvo::ColorSRGB> &Frame2D::imageSRGB() const
    {
        return m_imageSRGB;
    }

    Yarvo::Settings2D Frame2D::apiSettings() const
    {
        // Returns a copy of the stored settings; the stored object is const and never replaced.
        return *m_settings;
    }

    const std::optional<std::chrono::microseconds> &Frame2D::captureTime() const
    {
        return m_captureTime;
    }

    Yarvo::ColorRGBA Frame2D::colorAt(int row, int col) const
    {
        // Runs before indexing, so an out-of-range pixel throws std::out_of_range instead of
        // reading outside the array; colorAtPixel catches this through callFromQml.
        checkFramePixel(row, col, m_imageRGBA.width(), m_imageRGBA.height());
        return m_imageRGBA(static_cast<std::size_t>(row), static_cast<std::size_t>(col));
    }

    void Frame2D::postColorImageSave(const QUrl &fileUrl, const Image2DFileFormat &format)
    {
        // format is copied into the lambda, so it stays valid after the caller's format object is
        // gone.
        postSaveTask(*this, *m_manager, fileUrl, [fileUrl, format](Yarvo::Frame2D &frame) {
            // sRGB save formats get the sRGB image from the SDK frame; every other format gets the
            // linear RGBA image.
            if(isSrgbColorImageFormat(format.saveFormat))
            {
                saveColorImageToUrl(frame.imageSRGB(), format, fileUrl);
            }
            else
            {
                saveColorImageToUrl(frame.imageRGBA(), format, fileUrl);
            }
        });
    }
} // namespace YarvoQt
