/*
 * Holds the state and QML entry points shared by 2D and 3D frames: size, optional file path, and
 * histogram data built on first use from the subclass's linear colour image. QML calls are wrapped
 * in callFromQml and dispatch to the subclass's colorAt and postColorImageSave. checkFramePixel is
 * the range check a subclass can use before indexing an image.
 */
#include "qt/frames/FrameBase.h"

#include "qt/frames/QmlBoundary.h"

#include <QFileInfo>

#include <stdexcept>
#include <string>

namespace YarvoQt
{
    FrameBase::FrameBase(std::size_t width, std::size_t height, std::optional<QString> filePath)
        : m_width{ width }
        , m_height{ height }
        , m_filePath{ std::move(filePath) }
    {}

    FrameBase::~FrameBase() = default;

    QColor FrameBase::colorAtPixel(int row, int col) const
    {
        // colorAt may throw std::out_of_range; callFromQml keeps that from unwinding into QML.
        return callFromQml(
            [&] {
                const Yarvo::ColorRGBA color = colorAt(row, col);
                // Alpha is always set to 255, whatever the pixel's own alpha is.
                return QColor{ color.r, color.g, color.b, 255 };
            },
            QColor{});
    }

    void FrameBase::saveColorImage(const QUrl &fileUrl, const QString &saveFormat)
    {
        // The format is looked up by its name filter among the colour-image formats before the
        // subclass posts the save.
        callFromQml([&] { postColorImageSave(fileUrl, findFileFormatByNameFilter(saveFormat, colorImageSaveFormats())); });
    }

    QStringList FrameBase::saveColorImageNameFilters() const
    {
        QStringList filters;
        // The filters follow the order of colorImageSaveFormats(), so the filter list and the
        // format lookup agree.
        for(const Image2DFileFormat &format : colorImageSaveFormats())
        {
            filters << fileFormatNameFilter(format);
        }
        return filters;
    }

    int FrameBase::width() const
    {
        return static_cast<int>(m_width);
    }

    int FrameBase::height() const
    {
        return static_cast<int>(m_height);
    }

    float FrameBase::aspectRatio() const
    {
        return static_cast<float>(m_width) / static_cast<float>(m_height);
    }

    bool FrameBase::canSave() const
    {
        // CONSTANT is correct only because a subclass's filter lists never change; canExport
        // relies on the same rule.
        return !saveFrameNameFilters().isEmpty();
    }

    bool FrameBase::canExport() const
    {
        return !exportFrameNameFilters().isEmpty();
    }

    QString FrameBase::fileName() const
    {
        // Only the last path part is kept, so "/a/b/name.ext" gives "name.ext"; with no path the
        // result is an empty string.
        return m_filePath ? QFileInfo{ *m_filePath }.fileName() : QString{};
    }

    Histogram *FrameBase::linearHistogram()
    {
        // Both histograms are built from the one shared HistogramData, so the image is scanned
        // once for both.
        if(!m_linearHistogram)
        {
            m_linearHistogram.emplace(histogramData());
        }
        return &*m_linearHistogram;
    }

    Histogram *FrameBase::logarithmicHistogram()
    {
        if(!m_logarithmicHistogram)
        {
            m_logarithmicHistogram.emplace(histogramData());
        }
        return &*m_logarithmicHistogram;
    }

    float FrameBase::averageIntensity()
    {
        return histogramData().averageIntensity();
    }

    const std::optional<QString> &FrameBase::filePath() const
    {
        return m_filePath;
    }

    void FrameBase::setFileName(std::optional<QString> filePath)
    {
        // Two empty optionals compare equal, so clearing an already empty path emits nothing.
        if(filePath != m_filePath)
        {
            m_filePath = std::move(filePath);
            emit fileNameChanged();
        }
    }

    const HistogramData &FrameBase::histogramData()
    {
        // Computed from colorImageRGBA() on first use and never refreshed; this relies on the
        // frame's colour image never changing.
        if(!m_histogramData)
        {
            m_histogramData.emplace(colorImageRGBA());
        }
        return *m_histogramData;
    }

    void checkFramePixel(int row, int col, std::size_t width, std::size_t height)
    {
        // Widened with the sign, so a negative index is a huge unsigned one.
        const auto unsignedRow = static_cast<std::uint64_t>(static_cast<std::int64_t>(row));
        const auto unsignedCol = static_cast<std::uint64_t>(static_cast<std::int64_t>(col));
        // Rows are checked before columns, so when both are outside only the row is reported. For
        // example, row 5 with height 5 fails because 5 >= 5.
        if(unsignedRow >= height)
        {
            throw std::out_of_range{ "Row outside of valid range! " + std::to_string(unsignedRow) + " is >= "
                                     + std::to_string(height) };
        }
        if(unsignedCol >= width)
        {
            throw std::out_of_range{ "Col outside of valid range! " + std::to_string(unsignedCol) + " is >= "
                                     + std::to_string(width) };
        }
    }
} // namespace YarvoQt
