#pragma once

#include "qt/frames/Histogram.h"
#include "qt/frames/HistogramData.h"
#include "qt/frames/Image2DFileFormat.h"
#include "qt/frames/LinearHistogram.h"
#include "qt/frames/LogarithmicHistogram.h"
#include "qt/treemodel/Container.h"

#include <Yarvo/Array2D.h>
#include <Yarvo/Color.h>

#include <QColor>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <cstddef>
#include <optional>

namespace YarvoQt
{
    /// A captured or opened frame as QML sees it ("Frame"): its size, its file, its histograms and
    /// information trees (built on first read), pixel read-outs and its save operations. Lives on
    /// the GUI thread; saving runs on the API thread and failures reach the application's error
    /// signal. Nothing thrown here unwinds into QML: a failure that must not happen goes to the
    /// fatal path.
    class FrameBase : public QObject
    {
        Q_OBJECT
        Q_PROPERTY(int width READ width CONSTANT)
        Q_PROPERTY(int height READ height CONSTANT)
        Q_PROPERTY(float aspectRatio READ aspectRatio CONSTANT)
        Q_PROPERTY(Type type READ type CONSTANT)
        Q_PROPERTY(bool canSave READ canSave CONSTANT)
        Q_PROPERTY(bool canExport READ canExport CONSTANT)
        Q_PROPERTY(QString fileName READ fileName NOTIFY fileNameChanged)
        Q_PROPERTY(YarvoQt::Histogram *linearHistogram READ linearHistogram CONSTANT)
        Q_PROPERTY(YarvoQt::Histogram *logarithmicHistogram READ logarithmicHistogram CONSTANT)
        Q_PROPERTY(float averageIntensity READ averageIntensity CONSTANT)
        Q_PROPERTY(YarvoQt::TreeModel::Container *settingsInfoModel READ settingsInfoModel CONSTANT)
        Q_PROPERTY(YarvoQt::TreeModel::Container *frameInfoModel READ frameInfoModel CONSTANT)
        Q_PROPERTY(YarvoQt::TreeModel::Container *fileInfoModel READ fileInfoModel NOTIFY fileInfoModelChanged)

    public:
        enum Type
        {
            Type2D = 0,
            Type3D = 1,
        };
        Q_ENUM(Type)

        FrameBase(std::size_t width, std::size_t height, std::optional<QString> filePath);
        ~FrameBase() override;

        virtual Type type() const = 0;

        /// The linear colour at the pixel with alpha 255; a pixel outside goes to the fatal path.
        Q_INVOKABLE QColor colorAtPixel(int row, int col) const;

        /// Saves the capture settings as a settings file (".yml" added when the name has no suffix).
        Q_INVOKABLE virtual void saveSettings(const QUrl &fileUrl) = 0;
        /// Saves the colour image in the format whose name filter is `saveFormat`.
        Q_INVOKABLE void saveColorImage(const QUrl &fileUrl, const QString &saveFormat);

        virtual TreeModel::Container *settingsInfoModel() = 0;
        virtual TreeModel::Container *frameInfoModel() = 0;
        virtual TreeModel::Container *fileInfoModel() = 0;

        Q_INVOKABLE virtual QStringList saveFrameNameFilters() const = 0;
        Q_INVOKABLE virtual QStringList exportFrameNameFilters() const = 0;
        Q_INVOKABLE QStringList saveColorImageNameFilters() const;

        /// The linear colour image the histograms count.
        virtual const Yarvo::Array2D<Yarvo::ColorRGBA> &colorImageRGBA() const = 0;

        int width() const;
        int height() const;
        float aspectRatio() const;
        bool canSave() const;
        bool canExport() const;
        /// The file-name part of the frame's file, empty while it has none.
        QString fileName() const;

        Histogram *linearHistogram();
        Histogram *logarithmicHistogram();
        float averageIntensity();

        const std::optional<QString> &filePath() const;
        /// Emits fileNameChanged only when the path changes.
        void setFileName(std::optional<QString> filePath);

    signals:
        void fileNameChanged();
        void fileInfoModelChanged();

    protected:
        /// Throws std::out_of_range for a pixel outside the frame.
        virtual Yarvo::ColorRGBA colorAt(int row, int col) const = 0;

        /// Queues the writing of the colour image to the API thread.
        virtual void postColorImageSave(const QUrl &fileUrl, const Image2DFileFormat &format) = 0;

    private:
        const HistogramData &histogramData();

        std::size_t m_width;
        std::size_t m_height;
        std::optional<QString> m_filePath;
        std::optional<HistogramData> m_histogramData;
        std::optional<LinearHistogram> m_linearHistogram;
        std::optional<LogarithmicHistogram> m_logarithmicHistogram;
    };

    /// Throws std::out_of_range unless 0 <= row < height and 0 <= col < width, row first, naming
    /// the index as its 64-bit unsigned value (so -1 reads 18446744073709551615).
    void checkFramePixel(int row, int col, std::size_t width, std::size_t height);
} // namespace YarvoQt
