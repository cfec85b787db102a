// The frame views, their depth-view settings and the items' logic, without GL.
#include "qt/application/QmlTypes.h"
#include "qt/settings/BoolValue.h"
#include "qt/settings/DecimalValue.h"
#include "qt/views/ArcballMouseAdapter.h"
#include "qt/views/AutomaticZRange.h"
#include "qt/views/CameraImageItem.h"
#include "qt/views/DepthViewSettings.h"
#include "qt/views/FixedZRangeProblem.h"
#include "qt/views/FrameTextures.h"
#include "qt/views/FrameView2D.h"
#include "qt/views/FrameView3D.h"
#include "qt/views/PointCloudRendererItem.h"
#include "tests/qt/frames/FrameFixtures.h"
#include "tests/support/QmlSnippet.h"

#include "rendergl/ArcballController.h"
#include "rendergl/ViewCamera.h"

#include <QMouseEvent>
#include <QPointer>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QWheelEvent>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <optional>
#include <vector>

namespace
{
    using namespace YarvoQt;
    using Box = Yarvo::Settings::RegionOfInterest::Box;

    // Points with z from 412.5 at the first pixel to 1033.25 at the last.
    Yarvo::PointCloud sloped(std::size_t width = 4, std::size_t height = 2)
    {
        // t runs in row-major order from 0 at the first pixel to 1 at the last, and x and y are
        // the column and row. For example, in the default 4x2 cloud pixel (row 1, col 0) has index
        // 4, so t = 4/7 and z ≈ 767.2.
        const float first = 412.5F;
        const float last = 1033.25F;
        const std::size_t count = width * height;
        return YarvoTest::makePointCloud(width, height, [=](std::size_t row, std::size_t col) {
            const float t = float(col + row * width) / float(count - 1);
            return Yarvo::PointXYZW{ float(col), float(row), first + (last - first) * t, 1.F };
        });
    }

    // O, A and B all lie at z 500. With degenerate set, A is placed on O, so the box edge OA has
    // zero length while B still lies off that line.
    Yarvo::Settings withBox(bool enabled, bool degenerate = false)
    {
        Yarvo::Settings settings;
        settings.get<Box::Enabled>() = Box::Enabled{ enabled };
        settings.get<Box::PointO>() = Box::PointO{ Yarvo::PointXYZ{ 0.F, 0.F, 500.F } };
        settings.get<Box::PointA>() = Box::PointA{ Yarvo::PointXYZ{ degenerate ? 0.F : 100.F, 0.F, 500.F } };
        settings.get<Box::PointB>() = Box::PointB{ Yarvo::PointXYZ{ 0.F, 100.F, 500.F } };
        settings.get<Box::Extents>() = Box::Extents{ Yarvo::Range<double>{ -10.0, 200.0 } };
        return settings;
    }

    // Each test gets its own manager and its own 3D view, so settings typed and frames shown in
    // one test never reach another.
    class FrameViews : public ::testing::Test
    {
    protected:
        // With nullopt the frame carries no settings at all, which the region-of-interest tests
        // use as the "no settings" case.
        ApiWrapperPtr<Frame3D> frame3D(const Yarvo::PointCloud &cloud, std::optional<Yarvo::Settings> settings = std::nullopt)
        {
            return YarvoTest::makeFrame3D(manager, cloud, std::move(settings));
        }

        // This returns a reference into the view, so values set through it change the very
        // settings the view reads its fixed range from.
        DepthViewSettings &depth()
        {
            return view.depthViewSettingsObject();
        }

        // The two bounds are returned as a pair so that one EXPECT_EQ compares and prints both of
        // them together.
        std::pair<float, float> zRange() const
        {
            return { view.zRange().min(), view.zRange().max() };
        }

        // The manager is declared before the view, so it is built first and destroyed after the
        // view.
        ExecutionContextManager manager;
        FrameView3D view;
    };

    TEST_F(FrameViews, NothingBeforeTheFirstFrame)
    {
        // Before any frame arrives, the range is 0 to 0, counts as invalid, and there is no region
        // of interest or texture to show.
        EXPECT_EQ(zRange(), std::make_pair(0.F, 0.F));
        EXPECT_FALSE(view.validZRange());
        EXPECT_FALSE(view.hasPointsInsideZRange());
        EXPECT_FALSE(view.roiProvided());
        EXPECT_TRUE(view.roiBoxLines().empty());
        EXPECT_FALSE(hasTextures(view.textures()));
    }

    TEST_F(FrameViews, FixedRangeSwitchedOnBeforeAnyFrame)
    {
        // This spy counts every change that the switch-on reset makes to zMin.
        QSignalSpy zMinSpy{ &depth().zMin(), &Settings::Leaf::valueChanged };
        depth().fixedZRangeEnabled().setValue(true);
        // With no frame to copy from, the fixed range shows the settings as they stand, 0 to 1000.
        EXPECT_EQ(zRange(), std::make_pair(0.F, 1000.F));
        EXPECT_TRUE(view.validZRange());
        EXPECT_FALSE(view.hasPointsInsideZRange());
        EXPECT_EQ(zMinSpy.count(), 0); // the reset found the defaults in place
    }

    TEST_F(FrameViews, RangeFollowsTheFrameAndTheFixedRange)
    {
        // The spy is armed before the first frame so that it counts the emission that frame
        // causes.
        QSignalSpy zRangeSpy{ &view, &FrameView3D::zRangeChanged };
        view.setCurrentFrame(frame3D(sloped()));
        // The automatic range is the frame's own minimum and maximum depth, here the first and
        // last pixels of the sloped cloud.
        EXPECT_EQ(zRange(), std::make_pair(412.5F, 1033.25F));
        EXPECT_TRUE(view.validZRange());
        EXPECT_TRUE(view.hasPointsInsideZRange());
        EXPECT_EQ(zRangeSpy.count(), 1);

        // Switching on with the reset armed: the old bounds first, then zMin, then zMax.
        depth().fixedZRangeEnabled().setValue(true);
        // The reset copied the frame's range into zMin and zMax, so switching on leaves the drawn
        // range where it was.
        EXPECT_EQ(zRange(), std::make_pair(412.5F, 1033.25F));
        EXPECT_EQ(depth().zMin().value(), 412.5);

        // The range 1200 to 1500 is valid but lies wholly above the frame's deepest point at
        // 1033.25, so no point falls inside it.
        depth().zMin().setValue(1200.0);
        depth().zMax().setValue(1500.0);
        EXPECT_TRUE(view.validZRange());
        EXPECT_FALSE(view.hasPointsInsideZRange());

        // Equal bounds make an invalid range.
        depth().zMax().setValue(1200.0);
        EXPECT_FALSE(view.validZRange());
    }

    // The reset to the frame's range is armed only by a frame that arrives while the fixed range
    // is off. Toggling off and on with no new frame in between keeps the typed bounds.
    TEST_F(FrameViews, TypedRangeSurvivesFramesWhileOnAndResetsAfterAFrameWhileOff)
    {
        view.setCurrentFrame(frame3D(sloped()));
        depth().fixedZRangeEnabled().setValue(true);
        depth().zMin().setValue(900.0);
        depth().zMax().setValue(950.0);

        // The fixed range is on, so this new frame does not overwrite 900 to 950.
        view.setCurrentFrame(frame3D(sloped()));
        EXPECT_EQ(zRange(), std::make_pair(900.F, 950.F));

        depth().fixedZRangeEnabled().setValue(false);
        depth().fixedZRangeEnabled().setValue(true);
        EXPECT_EQ(zRange(), std::make_pair(900.F, 950.F));

        depth().fixedZRangeEnabled().setValue(false);
        // This frame arrives while the fixed range is off, so it arms the reset that the next
        // switch-on performs.
        view.setCurrentFrame(frame3D(YarvoTest::flatPointCloud(4, 2, 700.F)));
        depth().fixedZRangeEnabled().setValue(true);
        // The flat frame at 700 has a range of no width, which is widened to 699 to 701 before it
        // is copied.
        EXPECT_EQ(zRange(), std::make_pair(699.F, 701.F));
        EXPECT_TRUE(view.validZRange());
    }

    // Points all at one depth (a flat plane, a single point): the range shown and the one the
    // fixed range starts from lie a millimetre either side, so the frame has a colour scale; equal
    // bounds that the user types are still invalid.
    TEST_F(FrameViews, FlatFrameGetsARangeAroundItsDepth)
    {
        // In this 3 by 2 cloud only pixel (row 1, col 2) is valid, at 700. Every other pixel is
        // NaN, so the frame's range is that one depth.
        const auto onePoint = YarvoTest::makePointCloud(3, 2, [](std::size_t row, std::size_t col) {
            return Yarvo::PointXYZW{ 0.F, 0.F, row == 1 && col == 2 ? 700.F : YarvoTest::nan, 1.F };
        });
        // Both clouds pass through the same steps. Each pass starts by switching the fixed range
        // off, so its frame arms a fresh reset.
        for(const auto &[name, cloud] : { std::pair{ "plane", YarvoTest::flatPointCloud(4, 2, 700.F) },
                                          std::pair{ "one point", onePoint } })
        {
            depth().fixedZRangeEnabled().setValue(false);
            view.setCurrentFrame(frame3D(cloud));
            EXPECT_EQ(zRange(), std::make_pair(699.F, 701.F)) << name;
            EXPECT_TRUE(view.validZRange()) << name;
            EXPECT_TRUE(view.hasPointsInsideZRange()) << name;

            depth().fixedZRangeEnabled().setValue(true);
            EXPECT_EQ(depth().zMin().value(), 699.0) << name;
            EXPECT_EQ(depth().zMax().value(), 701.0) << name;
            EXPECT_TRUE(view.validZRange()) << name;

            // The widening applies only to a frame's own range. Typed bounds of 700 and 700 are
            // shown exactly as typed, and they are rejected.
            depth().zMin().setValue(700.0);
            depth().zMax().setValue(700.0);
            EXPECT_EQ(zRange(), std::make_pair(700.F, 700.F)) << name;
            EXPECT_FALSE(view.validZRange()) << name;
        }
    }

    // A fixed range is drawn only with finite bounds within what float depths and the two-decimal
    // bounds can show, the maximum at least a hundredth above the minimum; else the view tells why.
    TEST_F(FrameViews, FixedRangeThatCannotBeDrawnIsRefusedWithItsReason)
    {
        // These are the three messages the view can give for a fixed range, and they are compared
        // character for character.
        const std::string limits =
            "The specified Z-Range is invalid! Minimum and Maximum must lie between -100000 and 100000 mm.";
        const std::string order = "The specified Z-Range is invalid! Maximum must be greater than Minimum.";
        const std::string narrow =
            "The specified Z-Range is invalid! Maximum must be at least 0.01 mm greater than Minimum.";
        constexpr double infinity = std::numeric_limits<double>::infinity();
        constexpr double nan = std::numeric_limits<double>::quiet_NaN();
        // An empty problem marks a pair of bounds that the view draws. Any other text is the
        // reason it refuses them.
        const struct
        {
            double min;
            double max;
            std::string problem;
        } cases[] = {
            { 412.5, 1033.25, {} },
            { 900.0, 900.01, {} }, // one hundredth, a hair less in doubles
            { -100000.0, 100000.0, {} },
            { 99999.98, 99999.99, {} }, // still two floats at the limit
            { -1.0e30, 1.0e39, limits }, // no float is that large
            { -1.0e30, 1.0e30, limits },
            { 0.0, 100000.01, limits },
            { -100000.01, 0.0, limits },
            { -infinity, 0.0, limits },
            { 0.0, infinity, limits },
            { nan, 1000.0, limits },
            { 0.0, nan, limits },
            { 900.0, 900.0, order },
            { 1000.0, 0.0, order },
            { 1094.6, 1094.60046, narrow }, // both read 1094.60
            { 900.0, 900.009, narrow },
        };
        // A frame is shown and the fixed range is switched on first, so every pair typed below
        // drives the view's range.
        view.setCurrentFrame(frame3D(sloped()));
        depth().fixedZRangeEnabled().setValue(true);
        for(const auto &c : cases)
        {
            // The bounds are formatted with QString::arg to label a failing case in the test
            // output.
            const std::string bounds = QStringLiteral("%1 to %2").arg(c.min).arg(c.max).toStdString();
            // The free function and the view must give the same verdict for the same bounds.
            EXPECT_EQ(fixedZRangeProblem(c.min, c.max).toStdString(), c.problem) << bounds;
            // zMin is set before zMax, so an in-between state can briefly be invalid. Only the
            // state after both are set is checked.
            depth().zMin().setValue(c.min);
            depth().zMax().setValue(c.max);
            EXPECT_EQ(view.zRangeProblem().toStdString(), c.problem) << bounds;
            EXPECT_EQ(view.validZRange(), c.problem.empty()) << bounds;
        }
        // Back to the frame's own range, which has no such limits.
        QSignalSpy problemSpy{ &view, &FrameView3D::zRangeProblemChanged };
        depth().fixedZRangeEnabled().setValue(false);
        EXPECT_TRUE(view.zRangeProblem().isEmpty());
        EXPECT_TRUE(view.validZRange());
        // The last case left the narrow-range message in place. Dropping back to the frame's range
        // clears it with exactly one emission.
        EXPECT_EQ(problemSpy.count(), 1);
    }

    // Far away a millimetre is below a float's step: the range still has a width there.
    TEST(AutomaticZRange, WidensOnlyARangeOfNoWidth)
    {
        // Between 2^24 and 2^25 floats lie 2 apart, so at 3e7 a plain offset of one millimetre
        // falls below the float step.
        const float far = 3.0e7F;
        // Half of the largest float checks that widening a range does not overflow into infinity.
        for(const float z : { 0.F, 0.25F, 700.F, far, std::numeric_limits<float>::max() / 2 })
        {
            const RangeF range = automaticZRange(RangeF{ z, z });
            EXPECT_LT(range.min(), z) << z;
            EXPECT_GT(range.max(), z) << z;
            EXPECT_TRUE(std::isfinite(range.min()) && std::isfinite(range.max())) << z;
        }
        // At ordinary depths a range of no width is widened by exactly one millimetre on each
        // side.
        EXPECT_EQ(automaticZRange(RangeF{ 700.F, 700.F }), RangeF(699.F, 701.F));
        // A range that already has width is returned unchanged.
        EXPECT_EQ(automaticZRange(RangeF{ 412.5F, 1033.25F }), RangeF(412.5F, 1033.25F));
        // A range only one float step wide still counts as having width, so it is not widened.
        EXPECT_EQ(automaticZRange(RangeF{ far, std::nextafter(far, 1.0e8F) }), RangeF(far, std::nextafter(far, 1.0e8F)));
    }

    TEST_F(FrameViews, FrameWithoutValidPoints)
    {
        // A cloud made only of NaN depths has no valid point to take a range from.
        view.setCurrentFrame(frame3D(YarvoTest::flatPointCloud(4, 2, YarvoTest::nan)));
        EXPECT_EQ(zRange(), std::make_pair(0.F, 0.F));
        EXPECT_FALSE(view.validZRange());
        EXPECT_FALSE(view.hasPointsInsideZRange());
        // With no valid points, the reset leaves zMax at 1000.
        depth().resetZRangeToMatchPointCloud();
        EXPECT_EQ(depth().zMax().value(), 1000.0);
    }

    TEST_F(FrameViews, RegionOfInterestLines)
    {
        // The spy is armed before the first frame, so it counts an emission for both frames below.
        QSignalSpy providedSpy{ &view, &FrameView3D::roiProvidedChanged };
        view.setCurrentFrame(frame3D(sloped(), withBox(false)));
        EXPECT_FALSE(view.roiProvided());
        EXPECT_TRUE(view.roiBoxLines().empty());

        view.setCurrentFrame(frame3D(sloped(), withBox(true)));
        // There are two frames and two emissions: the signal comes with each new frame, including
        // the first one, whose value stayed false.
        EXPECT_EQ(providedSpy.count(), 2);
        EXPECT_TRUE(view.roiProvided());
        // A formed box is drawn as its 12 edges.
        EXPECT_EQ(view.roiBoxLines().size(), 12U);

        QSignalSpy showSpy{ &view, &FrameView3D::showRoiChanged };
        // showRoi is already true, so setting true again emits nothing. Only the change to false
        // on the next line emits.
        view.setShowRoi(true);
        EXPECT_EQ(showSpy.count(), 0);
        view.setShowRoi(false);
        EXPECT_EQ(showSpy.count(), 1);
        // Hiding the box empties the lines even though the frame still provides a box.
        EXPECT_TRUE(view.roiBoxLines().empty());
        view.setShowRoi(true);

        // A frame with no valid points gets no box lines, even with its box switched on.
        view.setCurrentFrame(frame3D(YarvoTest::flatPointCloud(4, 2, YarvoTest::nan), withBox(true)));
        EXPECT_TRUE(view.roiBoxLines().empty());
    }

    // A frame file may hold any box the camera accepted: one whose points span no parallelogram is
    // left out of the drawing, and the user is told why.
    TEST_F(FrameViews, BoxThatCannotBeFormedDrawsNoLinesAndTellsWhy)
    {
        // This is the exact text that roiBoxProblem returns for a box whose three points span no
        // parallelogram.
        const std::string parallelogramText = "The frame is shown without its region of interest box: The points in the "
                                          "region of interest settings can not form a parallelogram using a "
                                          "zero-valued normal. Ensure that the points A, B, O are non-collinear and "
                                          "non-overlapping.";
        // Both helpers put a point on the x axis at z 500, the same line as O and the unspoiled A
        // at x 100. B therefore either lands on A or becomes collinear with O and A.
        const auto pointA = [](float x) { return Box::PointA{ Yarvo::PointXYZ{ x, 0.F, 500.F } }; };
        const auto pointB = [](float x) { return Box::PointB{ Yarvo::PointXYZ{ x, 0.F, 500.F } }; };
        const std::vector<std::pair<const char *, std::function<void(Yarvo::Settings &)>>> degenerate{
            { "A on O", [&](Yarvo::Settings &s) { s.get<Box::PointA>() = pointA(0.F); } },
            { "B on A", [&](Yarvo::Settings &s) { s.get<Box::PointB>() = pointB(100.F); } },
            { "collinear", [&](Yarvo::Settings &s) { s.get<Box::PointB>() = pointB(300.F); } },
        };
        // Each case spoils a fresh, formable box in one way only.
        for(const auto &[name, spoil] : degenerate)
        {
            Yarvo::Settings settings = withBox(true);
            spoil(settings);
            view.setCurrentFrame(frame3D(sloped(), settings));
            EXPECT_TRUE(view.roiProvided()) << name;
            // The optional stays empty if roiBoxLines throws, so the next check fails whether the
            // call threw or returned lines.
            std::optional<Yarvo::RenderGL::PointCloudRenderer::LineSegments> lines;
            EXPECT_NO_THROW(lines = view.roiBoxLines()) << name;
            EXPECT_TRUE(lines && lines->empty()) << name;
            // The message is taken from the frame that the view is now showing.
            EXPECT_EQ(roiBoxProblem(*view.currentFrame3D()).toStdString(), parallelogramText) << name;
        }

        // Nothing to tell where the box is drawn, or where none would be drawn anyway.
        struct Silent
        {
            const char *name;
            Yarvo::PointCloud cloud;
            std::optional<Yarvo::Settings> settings;
        };
        // Every Silent case must give an empty message. The degenerate boxes here are either
        // switched off or sit on a frame with no valid points, so no box would be drawn.
        const Yarvo::PointCloud noValidPoints = YarvoTest::flatPointCloud(4, 2, YarvoTest::nan);
        for(const Silent &c : { Silent{ "a box that can be formed", sloped(), withBox(true) },
                                Silent{ "a box switched off", sloped(), withBox(false, true) },
                                Silent{ "no settings", sloped(), std::nullopt },
                                Silent{ "no valid points", noValidPoints, withBox(true, true) } })
        {
            // A new frame is built for each case, separate from the view's current frame.
            EXPECT_EQ(roiBoxProblem(*frame3D(c.cloud, c.settings)).toStdString(), "") << c.name;
        }
    }

    // The camera accepts a box with values left unset and fills in its own: the frame's settings
    // then say the box is on without saying where it is.
    TEST_F(FrameViews, IncompleteBoxDrawsNoLines)
    {
        // Each case resets one box value to a default-constructed, unset value while the box stays
        // enabled.
        const std::vector<std::pair<const char *, std::function<void(Yarvo::Settings &)>>> unset{
            { "PointO", [](Yarvo::Settings &s) { s.get<Box::PointO>() = Box::PointO{}; } },
            { "PointA", [](Yarvo::Settings &s) { s.get<Box::PointA>() = Box::PointA{}; } },
            { "PointB", [](Yarvo::Settings &s) { s.get<Box::PointB>() = Box::PointB{}; } },
            { "Extents", [](Yarvo::Settings &s) { s.get<Box::Extents>() = Box::Extents{}; } },
        };
        // A fresh box is built and then cleared in one value per pass, so each pass isolates one
        // missing value.
        for(const auto &[name, clear] : unset)
        {
            Yarvo::Settings settings = withBox(true);
            clear(settings);
            view.setCurrentFrame(frame3D(sloped(), settings));
            EXPECT_TRUE(view.roiProvided()) << name;
            std::optional<Yarvo::RenderGL::PointCloudRenderer::LineSegments> lines;
            // roiBoxLines must return no lines without throwing, even though the box is enabled.
            EXPECT_NO_THROW(lines = view.roiBoxLines()) << name;
            EXPECT_TRUE(lines && lines->empty()) << name;
        }
    }

    TEST_F(FrameViews, TextureCacheIsWeakAndKeyedBySize)
    {
        // Index 0 of FrameTextures holds the point-cloud textures of a 3D frame.
        view.setCurrentFrame(frame3D(sloped()));
        const FrameTextures first = view.textures();
        view.setCurrentFrame(frame3D(sloped()));
        // A new frame of the same size gets back the same texture object from the cache.
        EXPECT_EQ(std::get<0>(view.textures()), std::get<0>(first)) << "same size: the same object";
        view.setCurrentFrame(frame3D(sloped(8, 2)));
        const FrameTextures other = view.textures();
        // A frame of a different size gets a new texture, sized to that frame.
        EXPECT_NE(std::get<0>(other), std::get<0>(first));
        EXPECT_EQ(std::get<0>(other)->width(), 8U);

        // For a 2D view, index 1 holds the colour image texture.
        FrameView2D view2D;
        auto image = [](std::size_t width) {
            return Yarvo::Array2D<Yarvo::ColorRGBA>{ width, 2, std::vector<Yarvo::ColorRGBA>(width * 2) };
        };
        view2D.setCurrentFrame(YarvoTest::makeFrame2D(manager, image(4)));
        // The weak pointer outlives the block below, so it can tell afterwards whether anything
        // still holds the texture.
        std::weak_ptr<Yarvo::RenderGL::ColorImageTexture> released;
        {
            const FrameTextures held = view2D.textures();
            view2D.setCurrentFrame(YarvoTest::makeFrame2D(manager, image(4)));
            // While held is alive, the next frame of the same size gets the same texture back.
            EXPECT_EQ(std::get<1>(view2D.textures()), std::get<1>(held));
            released = std::get<1>(held);
        }
        // Once the last copy outside the view is gone, the texture is destroyed, so the view held
        // it only weakly.
        EXPECT_TRUE(released.expired()) << "the view keeps no texture alive";
        // After the old texture expires, asking the view again still yields a texture.
        EXPECT_NE(std::get<1>(view2D.textures()), nullptr);
    }

    // QML bound to a view's frame must go from one frame straight to the next: a frame deleted
    // before the new one is announced passes every such binding through null, and QML would take
    // down and build again all that shows a frame, for every frame of a live run.
    TEST_F(FrameViews, BindingsGoFromFrameToFrameAndThePreviousFrameIsGoneAfterwards)
    {
        // The QML types are registered before any snippet is built.
        registerQmlTypes();
        FrameView2D view2D;
        const auto image = Yarvo::Array2D<Yarvo::ColorRGBA>{ 4, 2, std::vector<Yarvo::ColorRGBA>(8) };
        // Each entry pairs a view with a lambda that shows a fresh frame in it.
        const std::vector<std::pair<FrameViewBase *, std::function<void()>>> views = {
            { &view, [this] { view.setCurrentFrame(frame3D(sloped())); } },
            { &view2D, [&] { view2D.setCurrentFrame(YarvoTest::makeFrame2D(manager, image)); } },
        };
        for(const auto &[frameView, showNewFrame] : views)
        {
            SCOPED_TRACE(frameView->metaObject()->className());
            // The snippet binds its frame property to the view's currentFrame and counts every
            // time that binding passes through null.
            const YarvoTest::QmlSnippet snippet{ "import QtQml 2.15\n"
                                                 "QtObject {\n"
                                                 "    property QtObject view: null\n"
                                                 "    readonly property QtObject frame: view ? view.currentFrame : null\n"
                                                 "    property int nullFrames: 0\n"
                                                 "    onFrameChanged: if (frame === null) ++nullFrames\n"
                                                 "}\n" };
            ASSERT_NE(snippet.object, nullptr) << snippet.warnings.join('\n').toStdString();
            // A frame is shown before the view is bound, so the binding starts from a frame and
            // not from null.
            showNewFrame();
            snippet.object->setProperty("view", QVariant::fromValue<QObject *>(frameView));
            for(int frame = 0; frame < 3; ++frame)
            {
                // A QPointer turns null once the object it watches is deleted, which shows whether
                // the previous frame is gone after the switch.
                const QPointer<FrameBase> previous = frameView->currentFrame();
                showNewFrame();
                EXPECT_TRUE(previous.isNull()) << "with nothing pending, the previous frame is deleted at once";
                // After each switch the binding holds exactly the view's new frame.
                EXPECT_EQ(snippet.object->property("frame").value<QObject *>(), frameView->currentFrame());
            }
            // All three switches went straight from one frame to the next, never through null.
            EXPECT_EQ(snippet.object->property("nullFrames").toInt(), 0);
            EXPECT_TRUE(snippet.warnings.isEmpty()) << snippet.warnings.join('\n').toStdString();
        }
    }

    // FrameTextures is a variant. Holding only the 2D alternative, asking it for point-cloud
    // textures must throw bad_variant_access with this message.
    TEST(FrameTexturesAccess, ImagesOfA3DFrameFromA2DFrameReadUnexpectedIndex)
    {
        // The texture pointer is empty, so only the variant alternative chosen here matters.
        const FrameTextures textures{ std::shared_ptr<Yarvo::RenderGL::ColorImageTexture>{} };
        try
        {
            pointCloudTextures(textures);
            FAIL() << "no exception";
        }
        catch(const std::bad_variant_access &e)
        {
            EXPECT_STREQ(e.what(), "Unexpected index");
        }
    }

    // In each pair, the first call sets the value already in place and the second sets a new one,
    // so exactly one emission per property shows that setters signal only changes.
    TEST(FrameViewItems, SettersSignalOnlyChanges)
    {
        PointCloudRendererItem item;
        QSignalSpy colorSpy{ &item, &PointCloudRendererItem::colorModeChanged };
        QSignalSpy sizeSpy{ &item, &PointCloudRendererItem::pointSizeChanged };
        QSignalSpy meshSpy{ &item, &PointCloudRendererItem::meshEnabledChanged };
        QSignalSpy backgroundSpy{ &item, &PointCloudRendererItem::backgroundColorChanged };
        item.setColorMode(PointCloudRendererItem::Colors);
        item.setColorMode(PointCloudRendererItem::DepthJet);
        item.setPointSize(PointCloudRendererItem::SizeSmall);
        item.setPointSize(PointCloudRendererItem::SizeLarge);
        item.setMeshEnabled(false);
        item.setMeshEnabled(true);
        item.setBackgroundColor(QColor{ 0, 0, 0, 255 });
        item.setBackgroundColor(QColor{ 7, 7, 7 });
        EXPECT_EQ(colorSpy.count(), 1);
        EXPECT_EQ(sizeSpy.count(), 1);
        EXPECT_EQ(meshSpy.count(), 1);
        EXPECT_EQ(backgroundSpy.count(), 1);

        // For the image type, setting Color emits nothing, so Color is the value in place; the
        // change to Snr emits once.
        CameraImageItem image;
        QSignalSpy typeSpy{ &image, &CameraImageItem::typeChanged };
        image.setType(CameraImageItem::Color);
        image.setType(CameraImageItem::Snr);
        EXPECT_EQ(typeSpy.count(), 1);
    }

    TEST_F(FrameViews, ItemsFollowTheirViewAndItsRepeatedSignals)
    {
        CameraImageItem image;
        QSignalSpy viewSpy{ &image, &FrameViewItem::frameViewChanged };
        QSignalSpy zRangeSpy{ &image, &FrameViewItem::frameViewZRangeChanged };
        QSignalSpy roiSpy{ &image, &FrameViewItem::showRoiChanged };
        // The same view is set twice, and only the first call emits frameViewChanged.
        image.setFrameView(&view);
        image.setFrameView(&view);
        EXPECT_EQ(viewSpy.count(), 1);
        // With no frame in the view, the item reports an implicit size of zero.
        EXPECT_EQ(image.implicitWidth(), 0);

        view.setCurrentFrame(frame3D(sloped(8, 2)));
        // The implicit size follows the frame's pixel size, here 8 by 2.
        EXPECT_EQ(image.implicitWidth(), 8);
        EXPECT_EQ(image.implicitHeight(), 2);
        EXPECT_EQ(zRangeSpy.count(), 2); // the range, and that it turned valid
        view.setShowRoi(false);
        // The item passes on the view's showRoi change as its own signal.
        EXPECT_EQ(roiSpy.count(), 1);

        FrameView2D view2D;
        // After the item is switched to the 2D view, signals from the 3D view must no longer reach
        // it, as the unchanged counts below show.
        image.setFrameView(&view2D);
        // The 2D view has no frame, so the implicit width falls back to zero.
        EXPECT_EQ(image.implicitWidth(), 0);
        view.setShowRoi(true);
        view.setCurrentFrame(frame3D(sloped()));
        EXPECT_EQ(roiSpy.count(), 1);
        EXPECT_EQ(zRangeSpy.count(), 2);
    }

    TEST_F(FrameViews, ResetViewNeedsA3DView)
    {
        PointCloudRendererItem item;
        // The error text arrives as the signal's first argument.
        QSignalSpy errorSpy{ &item, &PointCloudRendererItem::error };
        item.resetView();
        // With no view set, resetView reports an error instead of moving any camera.
        ASSERT_EQ(errorSpy.count(), 1);
        EXPECT_TRUE(errorSpy.at(0).at(0).toString().startsWith(
            "PointCloudRendererItem: Internal error: frameView() is not a FrameView3D object!"));

        item.setFrameView(&view);
        item.resetView(); // no frame: only a repaint
        view.setCurrentFrame(frame3D(sloped()));
        // With a 3D view and a frame, the reset places the eye away from its target.
        item.resetView();
        EXPECT_NE(item.viewCamera().eye(), item.viewCamera().target());
        // Neither call made with a 3D view added an error.
        EXPECT_EQ(errorSpy.count(), 1);
    }

    TEST(ArcballMouseAdapterTest, ButtonsAndWheel)
    {
        using Button = Yarvo::RenderGL::ArcballController::Button;
        // Left and right held together map to Rotate, right alone maps to Pan, and any other
        // buttons map to Other.
        EXPECT_EQ(ArcballMouseAdapter::buttonOf(Qt::LeftButton | Qt::RightButton), Button::Rotate);
        EXPECT_EQ(ArcballMouseAdapter::buttonOf(Qt::RightButton), Button::Pan);
        EXPECT_EQ(ArcballMouseAdapter::buttonOf(Qt::MiddleButton), Button::Other);
        EXPECT_EQ(ArcballMouseAdapter::buttonOf(Qt::NoButton), Button::Other);
        // An angle delta of 120 is one wheel notch.
        const QWheelEvent notch{ QPointF{}, QPointF{}, QPoint{}, QPoint{ 0, 120 }, Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false };
        // One notch of 120 eighths of a degree gives 15 degrees.
        EXPECT_FLOAT_EQ(ArcballMouseAdapter::wheelDegrees(notch), 15.F);
    }

    // Events drive the controller exactly as direct calls with the mapped buttons do.
    TEST(ArcballMouseAdapterTest, EventsMoveTheCameraLikeDirectCalls)
    {
        using Button = Yarvo::RenderGL::ArcballController::Button;
        // pressed is the button in the press and release, held the buttons down during the moves,
        // expected the controller button the adapter must map to, and changes whether the moves
        // should report a camera change.
        struct Case
        {
            Qt::MouseButton pressed;
            Qt::MouseButtons held;
            Button expected;
            bool changes;
        };
        for(const Case &c : { Case{ Qt::LeftButton, Qt::LeftButton | Qt::RightButton, Button::Rotate, true },
                              Case{ Qt::RightButton, Qt::RightButton, Button::Pan, true },
                              Case{ Qt::MiddleButton, Qt::MiddleButton, Button::Other, false } })
        {
            // Two identical cameras are built: one is driven through the adapter and one through
            // direct controller calls, so their eyes can be compared.
            Yarvo::RenderGL::ViewCamera viaEvents;
            Yarvo::RenderGL::ViewCamera direct;
            viaEvents.lookFromOrigin({ 0.F, 0.F, 1000.F });
            direct.lookFromOrigin({ 0.F, 0.F, 1000.F });
            Yarvo::RenderGL::ArcballController eventController{ viaEvents };
            Yarvo::RenderGL::ArcballController directController{ direct };
            ArcballMouseAdapter adapter{ eventController };
            const QSize size{ 400, 300 };
            // The press at (200.4, 150.6) is matched by a direct press at (200, 151), so the
            // adapter rounds positions to the nearest pixel.
            const QMouseEvent press{ QEvent::MouseButtonPress, QPointF{ 200.4, 150.6 }, c.pressed, c.pressed, Qt::NoModifier };
            adapter.press(press, size);
            directController.mousePress(c.expected, 200, 151, 400, 300);
            bool moved = false;
            for(int step = 1; step <= 3; ++step)
            {
                // The three moves go to (220, 160), (240, 170) and (260, 180).
                const QMouseEvent move{ QEvent::MouseMove, QPointF(200 + 20 * step, 150 + 10 * step), Qt::NoButton, c.held, Qt::NoModifier };
                // The move is called before the OR, so every move still reaches the controller
                // once moved is already true.
                moved = adapter.move(move, size) || moved;
                directController.mouseMove(c.expected, 200 + 20 * step, 150 + 10 * step, 400, 300);
            }
            const QMouseEvent release{ QEvent::MouseButtonRelease, QPointF{ 260, 180 }, c.pressed, Qt::NoButton, Qt::NoModifier };
            adapter.release(release);
            directController.mouseRelease(c.expected);
            EXPECT_TRUE(viaEvents.eye().isApprox(direct.eye())) << int(c.expected);
            // Only the Other button leaves every move without a reported change.
            EXPECT_EQ(moved, c.changes) << int(c.expected);

            const QWheelEvent wheel{ QPointF{}, QPointF{}, QPoint{}, QPoint{ 0, 120 }, Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false };
            // The one notch through the adapter must match a direct wheel call of 15 degrees.
            adapter.wheel(wheel);
            directController.wheel(15.F);
            EXPECT_TRUE(viaEvents.eye().isApprox(direct.eye()));
        }
    }

    // A drag whose mouse grab is taken away ends where it got to: the release goes elsewhere, and
    // the wheel, ignored while rotating, zooms again at once.
    TEST_F(FrameViews, PointCloudItemEndsADragWhoseGrabIsTaken)
    {
        // take removes the item's mouse grab in some way while the button is still held. giveBack
        // makes the item visible and enabled again so it can receive the wheel.
        struct Case
        {
            const char *name;
            Qt::MouseButton button;
            std::function<void(QQuickItem &item, QQuickItem &other)> take;
            std::function<void(QQuickItem &item)> giveBack;
        };
        // Hiding and disabling are tried for a rotation, a grab by another item as well, and
        // hiding once for a pan.
        const Case cases[] = {
            { "rotation, item hidden", Qt::LeftButton, [](QQuickItem &item, QQuickItem &) { item.setVisible(false); },
              [](QQuickItem &item) { item.setVisible(true); } },
            { "rotation, item disabled", Qt::LeftButton, [](QQuickItem &item, QQuickItem &) { item.setEnabled(false); },
              [](QQuickItem &item) { item.setEnabled(true); } },
            { "rotation, another item grabs", Qt::LeftButton, [](QQuickItem &, QQuickItem &other) { other.grabMouse(); },
              [](QQuickItem &) {} },
            { "pan, item hidden", Qt::RightButton, [](QQuickItem &item, QQuickItem &) { item.setVisible(false); },
              [](QQuickItem &item) { item.setVisible(true); } },
        };
        view.setCurrentFrame(frame3D(sloped()));
        for(const Case &c : cases)
        {
            SCOPED_TRACE(c.name);
            // Each case gets a fresh window and items, so no grab carries over from one case to
            // the next.
            QQuickWindow window;
            window.resize(400, 300);
            PointCloudRendererItem item{ window.contentItem() };
            item.setSize({ 400, 300 });
            item.setFrameView(&view);
            QQuickItem other{ window.contentItem() };
            // The reset gives the camera a distance between eye and target for the zoom check
            // below.
            item.resetView();
            const auto distance = [&item] { return (item.viewCamera().eye() - item.viewCamera().target()).norm(); };
            const auto send = [&window](QEvent::Type type, QPointF at, Qt::MouseButton button, Qt::MouseButtons held) {
                // The item-local, window and screen positions are all set to the same point.
                QMouseEvent event{ type, at, at, at, button, held, Qt::NoModifier };
                QCoreApplication::sendEvent(&window, &event);
            };
            send(QEvent::MouseButtonPress, { 200, 150 }, c.button, c.button);
            // The press must make the item the mouse grabber, or the rest of the case would test
            // nothing.
            ASSERT_EQ(window.mouseGrabberItem(), &item);
            for(int step = 1; step <= 3; ++step)
            {
                send(QEvent::MouseMove, QPointF(200 + 20 * step, 150 + 10 * step), Qt::NoButton, c.button);
            }
            c.take(item, other);
            // The release is sent after the grab is taken, so it does not reach the item.
            send(QEvent::MouseButtonRelease, { 260, 180 }, c.button, Qt::NoButton);
            c.giveBack(item);

            // After a drag that ended this way, the wheel must zoom at once, in and then back out.
            for(const int notch : { 120, -120 })
            {
                const float from = distance();
                QWheelEvent wheel{ QPointF{ 200, 150 }, QPointF{ 200, 150 }, QPoint{}, QPoint{ 0, notch }, Qt::NoButton,
                                   Qt::NoModifier, Qt::NoScrollPhase, false };
                QCoreApplication::sendEvent(&window, &wheel);
                // One notch forward divides the eye distance by 1.15 and one back multiplies it by
                // 1.15. For example, 1000 becomes about 869.6 and then returns to 1000, within a
                // relative tolerance of 1e-4.
                EXPECT_NEAR(distance(), notch > 0 ? from / 1.15F : from * 1.15F, from * 1e-4F) << "notch " << notch;
            }
            // A move without a press changes nothing: the drag is over.
            const Yarvo::RenderGL::ViewCamera zoomed = item.viewCamera();
            // The button is still reported as held, but no press started a drag, so the camera
            // must stay where the zoom left it.
            send(QEvent::MouseMove, { 100, 100 }, Qt::NoButton, c.button);
            EXPECT_TRUE(item.viewCamera().eye().isApprox(zoomed.eye()));
        }
    }
} // namespace
