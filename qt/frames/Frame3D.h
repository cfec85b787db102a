#pragma once

#include "qt/application/ApiWrapper.h"
#include "qt/frames/FrameBase.h"
#include "qt/frames/RangeF.h"
#include "qt/frames/SaveFrameFileFormat.h"

#include "rendergl/PointCloud.h"
#include "rendergl/PointCloudStatistics.h"

#include <Yarvo/Frame.h>
#include <Yarvo/PointCloud.h>

#include <QVector3D>

#include <Eigen/Core>

#include <chrono>
#include <memory>
#include <optional>
#include <vector>

namespace Yarvo
{
    class CameraInfo;
    class Settings;
}

namespace YarvoQt
{
    /// The result of a 3D capture or an opened frame file: a point cloud with colours, normals and
    /// signal-to-noise ratios, which can be saved as a frame file or exported.
    class Frame3D
        : public FrameBase
        , public ApiWrapper<Yarvo::Frame>
    {
        Q_OBJECT
        Q_PROPERTY(YarvoQt::RangeF zRange READ zRange CONSTANT)
        Q_PROPERTY(bool hasValidPoints READ hasValidPoints CONSTANT)

    public:
        Frame3D(ExecutionContextManager &manager,
                Yarvo::Frame frame,
                std::optional<Yarvo::Settings> settings,
                const Yarvo::PointCloud &pointCloud,
                std::optional<QString> filePath,
                std::optional<std::chrono::microseconds> captureTime);
        ~Frame3D() override;

        // Read-outs for QML; a pixel outside the frame goes to the fatal path.
        Q_INVOKABLE QVector3D pointAtPixel(int row, int col) const;
        Q_INVOKABLE QVector3D normalAtPixel(int row, int col) const;
        Q_INVOKABLE float snrAtPixel(int row, int col) const;

        /// Saves or exports the frame in the format whose name filter is `saveFormat`, adding the
        /// format's extension to a name without suffix. Saving as a frame file makes that file the
        /// frame's file once it has been written.
        Q_INVOKABLE void save(const QUrl &fileUrl, const QString &saveFormat);

        RangeF zRange() const;
        bool hasValidPoints() const;

        Type type() const override;
        void saveSettings(const QUrl &fileUrl) override;
        TreeModel::Container *settingsInfoModel() override;
        TreeModel::Container *frameInfoModel() override;
        TreeModel::Container *fileInfoModel() override;
        QStringList saveFrameNameFilters() const override;
        QStringList exportFrameNameFilters() const override;
        const Yarvo::Array2D<Yarvo::ColorRGBA> &colorImageRGBA() const override;

        std::shared_ptr<Yarvo::RenderGL::PointCloud> renderPointCloud() const;
        Eigen::Vector3f pointCloudCenter() const;
        bool hasSettings() const;
        /// Throws std::runtime_error when the frame holds no settings.
        Yarvo::Settings apiSettings() const;
        // Read-only queries of the immutable SDK frame, made directly on the GUI thread.
        Yarvo::FrameInfo info() const;
        Yarvo::CameraInfo cameraInfo() const;
        const std::optional<std::chrono::microseconds> &captureTime() const;

    protected:
        Yarvo::ColorRGBA colorAt(int row, int col) const override;
        void postColorImageSave(const QUrl &fileUrl, const Image2DFileFormat &format) override;

    private:
        QStringList nameFilters(bool save) const;
        void onSavedAsFrameFile(const QString &path);

        ExecutionContextManager *m_manager;
        std::shared_ptr<Yarvo::RenderGL::PointCloud> m_renderPointCloud;
        std::unique_ptr<Yarvo::RenderGL::PointCloudStatistics> m_statistics;
        // Held through a pointer (null: none), so that this header does not need the settings types.
        std::unique_ptr<const Yarvo::Settings> m_settings;
        std::optional<std::chrono::microseconds> m_captureTime;
        std::vector<SaveFrameFileFormat> m_formats;
        std::unique_ptr<TreeModel::Container> m_settingsTree;
        std::unique_ptr<TreeModel::Container> m_frameTree;
        std::unique_ptr<TreeModel::Container> m_fileTree;
    };
} // namespace YarvoQt
