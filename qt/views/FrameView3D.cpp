/*
 * Holds the current 3D frame, hands renderers its point-cloud textures, and derives the z-range
 * properties and the region-of-interest box from it. updateZRange runs whenever a frame is set and
 * whenever any fixed-range setting changes. Each run recomputes the range, the fixed range's
 * problem, its validity and whether the frame reaches into it, and emits each signal only when its
 * value changed. The box is read from the frame's settings each time it is needed and drawn only
 * when all its values are set.
 */
#include "qt/views/FrameView3D.h"

#include "qt/application/AssignProperty.h"
#include "qt/settings/BoolValue.h"
#include "qt/settings/DecimalValue.h"
#include "qt/settings/EnablableContainer.h"
#include "qt/views/AutomaticZRange.h"
#include "qt/views/DepthViewSettings.h"
#include "qt/views/FixedZRangeProblem.h"

#include "rendergl/RoiBox.h"

#include <Yarvo/Settings.h>

#include <cmath>
#include <limits>
#include <optional>
#include <stdexcept>

namespace YarvoQt
{
    namespace
    {
        using Box = Yarvo::Settings::RegionOfInterest::Box;

        // A switch without a value counts as off.
        bool roiBoxOn(const Yarvo::Settings &settings)
        {
            const auto &enabled = settings.get<Box::Enabled>();
            return enabled.hasValue() && enabled.value();
        }

        bool roiBoxOn(const Frame3D &frame)
        {
            return frame.hasSettings() && roiBoxOn(frame.apiSettings());
        }

        /// The region-of-interest box of the frame's settings while it is on and there are points
        /// to draw it over. The camera fills unset box values with its own defaults, which the frame
        /// does not record: with any of them unset there is no box known to draw.
        std::optional<Yarvo::RenderGL::RoiBox> drawableRoiBox(const Frame3D &frame)
        {
            if(!frame.hasValidPoints() || !frame.hasSettings())
            {
                return std::nullopt;
            }
            // Copied once, so every box value comes from the same settings.
            const Yarvo::Settings settings = frame.apiSettings();
            if(!roiBoxOn(settings))
            {
                return std::nullopt;
            }
            const auto &pointO = settings.get<Box::PointO>();
            const auto &pointA = settings.get<Box::PointA>();
            const auto &pointB = settings.get<Box::PointB>();
            const auto &extents = settings.get<Box::Extents>();
            if(!pointO.hasValue() || !pointA.hasValue() || !pointB.hasValue() || !extents.hasValue())
            {
                return std::nullopt;
            }
            return Yarvo::RenderGL::RoiBox{ pointO.value(),
                                            pointA.value(),
                                            pointB.value(),
                                            { extents.value().min(), extents.value().max() } };
        }

        /// The float nearest to the value, and beyond the floats' range the infinity of its sign,
        /// where a cast is undefined.
        float toFloat(double value)
        {
            // The comparison is done in doubles: 1e39 gives +infinity and -1e39 gives -infinity.
            // NaN fails the comparison and is cast as NaN.
            constexpr double largest = std::numeric_limits<float>::max();
            constexpr float infinity = std::numeric_limits<float>::infinity();
            if(std::abs(value) > largest)
            {
                return value > 0 ? infinity : -infinity;
            }
            return static_cast<float>(value);
        }
    } // namespace

    QString roiBoxProblem(const Frame3D &frame)
    {
        const std::optional<Yarvo::RenderGL::RoiBox> box = drawableRoiBox(frame);
        if(!box)
        {
            return {};
        }
        try
        {
            // Called only to find out whether it throws; the corners themselves are discarded.
            Yarvo::RenderGL::roiBoxCorners(*box);
        }
        catch(const std::runtime_error &e)
        {
            return QStringLiteral("The frame is shown without its region of interest box: ")
                   + QString::fromStdString(e.what());
        }
        return {};
    }

    FrameView3D::FrameView3D(QObject *parent)
        : FrameViewBase{ parent }
        , m_depthViewSettings{ new DepthViewSettings{ this } }
    {
        // Any change to the switch or either bound recomputes the range.
        connect(&m_depthViewSettings->fixedZRangeContainer(),
                &Settings::Container::anySettingChanged,
                this,
                &FrameView3D::updateZRange);
        // After the depth-view settings' own connection, so a new frame arms their reset first.
        connect(this, &FrameViewBase::currentFrameChanged, this, &FrameView3D::roiProvidedChanged);
    }

    FrameBase *FrameView3D::currentFrame() const
    {
        return m_currentFrame.get();
    }

    Frame3D *FrameView3D::currentFrame3D() const
    {
        return m_currentFrame.get();
    }

    void FrameView3D::setCurrentFrame(ApiWrapperPtr<Frame3D> frame)
    {
        // replaceCurrentFrame emits currentFrameChanged before updateZRange runs, so the depth
        // settings are armed before the range is recomputed. The local keeps the previous frame
        // alive until the function returns.
        const ApiWrapperPtr<Frame3D> previous = replaceCurrentFrame(m_currentFrame, std::move(frame));
        updateZRange();
    }

    FrameTextures FrameView3D::textures()
    {
        if(!m_currentFrame)
        {
            return {};
        }
        // The textures are reused only while a renderer still owns them and the point cloud's size
        // matches.
        auto pointCloud = m_currentFrame->renderPointCloud();
        auto textures = m_textureCache.lock();
        if(textures && textures->width() == pointCloud->width() && textures->height() == pointCloud->height())
        {
            textures->setPointCloud(std::move(pointCloud));
            return textures;
        }
        textures = std::make_shared<Yarvo::RenderGL::PointCloudTextures>(std::move(pointCloud));
        m_textureCache = textures;
        return textures;
    }

    QObject *FrameView3D::depthViewSettings() const
    {
        return m_depthViewSettings;
    }

    DepthViewSettings &FrameView3D::depthViewSettingsObject() const
    {
        return *m_depthViewSettings;
    }

    RangeF FrameView3D::zRange() const
    {
        return m_zRange;
    }

    bool FrameView3D::validZRange() const
    {
        return m_validZRange;
    }

    QString FrameView3D::zRangeProblem() const
    {
        return m_zRangeProblem;
    }

    bool FrameView3D::hasPointsInsideZRange() const
    {
        return m_hasPointsInsideZRange;
    }

    bool FrameView3D::showRoi() const
    {
        return m_showRoi;
    }

    void FrameView3D::setShowRoi(bool show)
    {
        assignProperty(this, m_showRoi, show, &FrameView3D::showRoiChanged);
    }

    bool FrameView3D::roiProvided() const
    {
        // Independent of showRoi: it reports only what the frame's settings hold.
        return m_currentFrame && roiBoxOn(*m_currentFrame);
    }

    Yarvo::RenderGL::PointCloudRenderer::LineSegments FrameView3D::roiBoxLines() const
    {
        // Cheaper checks come first; the settings are read only when a box is wanted.
        if(!m_currentFrame || !m_showRoi)
        {
            return {};
        }
        const std::optional<Yarvo::RenderGL::RoiBox> box = drawableRoiBox(*m_currentFrame);
        if(!box)
        {
            return {};
        }
        try
        {
            return Yarvo::RenderGL::roiBoxLineVertices(*box);
        }
        catch(const std::runtime_error &)
        {
            // The frame is drawn without a box that cannot be formed; roiBoxProblem tells the user.
            return {};
        }
    }

    void FrameView3D::updateZRange()
    {
        const Frame3D *frame = m_currentFrame.get();
        const DepthViewSettings &depth = *m_depthViewSettings;
        // Keeps RangeF's default when the fixed range is off and there is no frame with valid
        // points.
        RangeF range;
        QString problem;
        if(depth.fixedZRangeEnabled().value())
        {
            const double zMin = depth.zMin().value();
            const double zMax = depth.zMax().value();
            // toFloat keeps out-of-range bounds defined (1e40 becomes +infinity), while the
            // problem is judged on the doubles as they were typed.
            range = RangeF{ toFloat(zMin), toFloat(zMax) };
            problem = fixedZRangeProblem(zMin, zMax);
        }
        else if(frame != nullptr && frame->hasValidPoints())
        {
            range = automaticZRange(frame->zRange());
        }
        // Compared with the previous value, so zRangeChanged fires only on a real change.
        if(range != m_zRange)
        {
            m_zRange = range;
            emit zRangeChanged();
        }
        // The problem is empty whenever the range follows the frame.
        assignProperty(this, m_zRangeProblem, problem, &FrameView3D::zRangeProblemChanged);
        // False when either bound is NaN.
        const bool valid = m_zRangeProblem.isEmpty() && m_zRange.min() < m_zRange.max();
        // With a fixed range of 500 to 400 the problem is not empty, so the range is invalid.
        if(valid != m_validZRange)
        {
            m_validZRange = valid;
            emit validZRangeChanged();
        }
        // Checks only whether the frame's depth range and the view's range overlap, ends included:
        // a frame spanning 300 to 800 against a range of 900 to 1000 has no points inside, since
        // 800 is below 900.
        const bool inside = frame != nullptr && frame->zRange().max() >= m_zRange.min()
                            && frame->zRange().min() <= m_zRange.max();
        if(inside != m_hasPointsInsideZRange)
        {
            m_hasPointsInsideZRange = inside;
            emit hasPointsInsideZRangeChanged();
        }
    }
} // namespace YarvoQt
