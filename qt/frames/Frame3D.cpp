/*
 * Wraps an SDK frame for QML around a render point cloud, which is copied from the SDK point
 * cloud, and statistics computed once at construction. The settings and the file path are
 * optional. Pixel read-outs from QML go through callFromQml. Save and export look up a
 * SaveFrameFileFormat by its name filter and post the write to the API thread. A successful
 * frame-file save goes back to the owner thread to take on the new file name and drop the old
 * file-info tree.
 */
#include "qt/frames/Frame3D.h"

#include "qt/frames/FileSaving.h"
#include "qt/frames/FrameInfoTrees.h"
#include "qt/frames/QmlBoundary.h"
#include "qt/frames/SaveTask.h"
#include "qt/frames/SettingsInfoTree.h"

#include <Yarvo/Settings.h>

#include "sdk/datamodel/CameraInfo.h"

#include <cstdint>
#include <stdexcept>

namespace
{
    /// The view is centred on the optical axis unless the region-of-interest box is known to be on.
    bool centerOnOpticalAxis(const std::optional<Yarvo::Settings> &settings)
    {
        // Without settings nothing says the region-of-interest box is on, so the view centres on
        // the axis.
        if(!settings)
        {
            return true;
        }
        // Centring is turned off only when the value is present and true; an unset value counts as
        // off. For example, unset gives !(false) = true.
        const auto &enabled = settings->get<Yarvo::Settings::RegionOfInterest::Box::Enabled>();
        return !(enabled.hasValue() && enabled.value());
    }

    /// Widened with the sign, so a negative index is a huge unsigned one that the check rejects.
    std::size_t pixelIndex(int index)
    {
        // For example, -1 becomes int64 -1 and then the largest size_t, so the point cloud's range
        // check fails instead of reading a wrapped index.
        return static_cast<std::size_t>(static_cast<std::int64_t>(index));
    }
} // namespace

namespace YarvoQt
{
    // Members initialise in header order (m_renderPointCloud, then m_statistics, then m_settings).
    // The statistics read the render cloud after it exists, and centerOnOpticalAxis reads settings
    // before m_settings moves it out.
    Frame3D::Frame3D(ExecutionContextManager &manager,
                     Yarvo::Frame frame,
                     std::optional<Yarvo::Settings> settings,
                     const Yarvo::PointCloud &pointCloud,
                     std::optional<QString> filePath,
                     std::optional<std::chrono::microseconds> captureTime)
        : FrameBase{ pointCloud.width(), pointCloud.height(), std::move(filePath) }
        , ApiWrapper<Yarvo::Frame>{ manager, std::move(frame) }
        , m_manager{ &manager }
        , m_renderPointCloud{ std::make_shared<Yarvo::RenderGL::PointCloud>(pointCloud) }
        , m_statistics{ std::make_unique<Yarvo::RenderGL::PointCloudStatistics>(*m_renderPointCloud,
                                                                                 centerOnOpticalAxis(settings)) }
        , m_settings{ settings ? std::make_unique<const Yarvo::Settings>(std::move(*settings)) : nullptr }
        , m_captureTime{ captureTime }
        , m_formats{ makeSaveFrameFileFormats() }
    {}

    Frame3D::~Frame3D() = default;

    QVector3D Frame3D::pointAtPixel(int row, int col) const
    {
        return callFromQml(
            [&] {
                // A bad index throws inside callFromQml, which sends it to the fatal path instead
                // of unwinding into QML.
                const auto point = m_renderPointCloud->pointAt(pixelIndex(row), pixelIndex(col));
                return QVector3D{ point.x, point.y, point.z };
            },
            QVector3D{});
    }

    QVector3D Frame3D::normalAtPixel(int row, int col) const
    {
        return callFromQml(
            [&] {
                const auto normal = m_renderPointCloud->normalAt(pixelIndex(row), pixelIndex(col));
                return QVector3D{ normal.x, normal.y, normal.z };
            },
            QVector3D{});
    }

    float Frame3D::snrAtPixel(int row, int col) const
    {
        // 0.0f is what callFromQml has as a fallback value; normalAtPixel and pointAtPixel use an
        // empty QVector3D in the same way.
        return callFromQml([&] { return m_renderPointCloud->snrAt(pixelIndex(row), pixelIndex(col)); }, 0.0f);
    }

    void Frame3D::save(const QUrl &fileUrl, const QString &saveFormat)
    {
        callFromQml([&] {
            // The lookup runs on the GUI thread. The format is copied into the lambda, so the API
            // thread never reads m_formats.
            const SaveFrameFileFormat &format = findFileFormatByNameFilter(saveFormat, m_formats);
            postSaveTask(*this, *m_manager, fileUrl, [this, fileUrl, format](Yarvo::Frame &frame) {
                // A name without suffix gets the format's extension, for example "scan" becomes
                // "scan" followed by format.extension. A URL that is not a local file throws.
                const QString path = localFilePathWithExtension(fileUrl, format.extension);
                // The check runs before the saver, so it comes before anything is written.
                checkFileExtensionMatchesFormat(path, format);
                // The saver takes the path in the local 8-bit encoding.
                format.saver(toLocal8BitStdString(path), frame);
                // Export formats have save false and leave the frame's file unchanged. The
                // file-name update is sent back to the owner thread because it emits signals and
                // touches GUI-thread trees.
                if(format.save)
                {
                    // Only a file that was written becomes the frame's file.
                    runInOwnerThread([this, path] { onSavedAsFrameFile(path); });
                }
            });
        });
    }

    RangeF Frame3D::zRange() const
    {
        // Reads the statistics computed at construction; nothing is recomputed here.
        const auto range = m_statistics->zRange();
        return { range.min, range.max };
    }

    bool Frame3D::hasValidPoints() const
    {
        return m_statistics->hasValidPoints();
    }

    FrameBase::Type Frame3D::type() const
    {
        return Type3D;
    }

    void Frame3D::saveSettings(const QUrl &fileUrl)
    {
        // The settings never change after construction, so the API thread may read them.
        postSaveTask(*this, *m_manager, fileUrl, [this, fileUrl](Yarvo::Frame &) {
            // Checked on the API thread, so a frame without settings is reported as a failed save
            // through the error signal, not through the fatal path.
            if(!m_settings)
            {
                throw std::runtime_error{ "No settings are available for this frame." };
            }
            saveSettingsToUrl(*m_settings, fileUrl);
        });
    }

    TreeModel::Container *Frame3D::settingsInfoModel()
    {
        // With no settings the tree stays null, and every read returns nullptr.
        if(!m_settingsTree && m_settings)
        {
            m_settingsTree = makeSettingsInfoTree(this, *m_settings);
        }
        return m_settingsTree.get();
    }

    TreeModel::Container *Frame3D::frameInfoModel()
    {
        if(!m_frameTree)
        {
            // The frame was built from the SDK point cloud, so its size is the cloud's; nothing is copied.
            m_frameTree = makeFrameInfoTree(this, m_captureTime, "Point Cloud Size", m_renderPointCloud->width(),
                                            m_renderPointCloud->height());
        }
        return m_frameTree.get();
    }

    TreeModel::Container *Frame3D::fileInfoModel()
    {
        // Built only while the frame has a file. onSavedAsFrameFile clears it, so the next read
        // rebuilds it with the new name.
        if(!m_fileTree && filePath())
        {
            // info() and cameraInfo() query the SDK frame directly on the GUI thread.
            m_fileTree = makeFileInfoTree(this, fileName(), info(), cameraInfo(), hasSettings());
        }
        return m_fileTree.get();
    }

    QStringList Frame3D::saveFrameNameFilters() const
    {
        // true lists the frame-file formats and false the export formats; canSave and canExport
        // follow from whether these lists are empty.
        return nameFilters(true);
    }

    QStringList Frame3D::exportFrameNameFilters() const
    {
        return nameFilters(false);
    }

    const Yarvo::Array2D<Yarvo::ColorRGBA> &Frame3D::colorImageRGBA() const
    {
        // The render cloud's colours are what the histograms in FrameBase count.
        return m_renderPointCloud->colorsRGBA();
    }

    std::shared_ptr<Yarvo::RenderGL::PointCloud> Frame3D::renderPointCloud() const
    {
        return m_renderPointCloud;
    }

    Eigen::Vector3f Frame3D::pointCloudCenter() const
    {
        return m_statistics->center();
    }

    bool Frame3D::hasSettings() const
    {
        return m_settings != nullptr;
    }

    Yarvo::Settings Frame3D::apiSettings() const
    {
        // Throws here instead of dereferencing null, matching the header's contract.
        if(!m_settings)
        {
            throw std::runtime_error{ "Called apiSettings(), but this frame does not contain settings" };
        }
        return *m_settings;
    }

    Yarvo::FrameInfo Frame3D::info() const
    {
        // The SDK frame is immutable and safe to read here; this copies no point data.
        return apiObject().info();
    }

    Yarvo::CameraInfo Frame3D::cameraInfo() const
    {
        return apiObject().cameraInfo();
    }

    const std::optional<std::chrono::microseconds> &Frame3D::captureTime() const
    {
        return m_captureTime;
    }

    Yarvo::ColorRGBA Frame3D::colorAt(int row, int col) const
    {
        // No checkFramePixel call here; pixelIndex turns a negative index into a huge one that the
        // render cloud's range check handles.
        return m_renderPointCloud->colorRGBAAt(pixelIndex(row), pixelIndex(col));
    }

    void Frame3D::postColorImageSave(const QUrl &fileUrl, const Image2DFileFormat &format)
    {
        postSaveTask(*this, *m_manager, fileUrl, [fileUrl, format](Yarvo::Frame &frame) {
            // Colours are copied from the SDK point cloud on the API thread at save time, not
            // taken from the render cloud.
            const Yarvo::PointCloud pointCloud = frame.pointCloud();
            if(isSrgbColorImageFormat(format.saveFormat))
            {
                saveColorImageToUrl(pointCloud.copyImageSRGB(), format, fileUrl);
            }
            else
            {
                saveColorImageToUrl(pointCloud.copyImageRGBA(), format, fileUrl);
            }
        });
    }

    QStringList Frame3D::nameFilters(bool save) const
    {
        QStringList filters;
        // The filters keep the order of m_formats.
        for(const SaveFrameFileFormat &format : m_formats)
        {
            if(format.save == save)
            {
                filters << fileFormatNameFilter(format);
            }
        }
        return filters;
    }

    void Frame3D::onSavedAsFrameFile(const QString &path)
    {
        // Emits fileNameChanged only if the path differs from the current one.
        setFileName(path);
        // The file tree describes the old file; QML lets go of it on the signal before it is deleted.
        const std::unique_ptr<TreeModel::Container> oldFileTree = std::move(m_fileTree);
        // m_fileTree is now null, so the next read of fileInfoModel builds a tree for the new
        // file; the old tree is destroyed when this function returns, after the emit.
        emit fileInfoModelChanged();
    }
} // namespace YarvoQt
