// The histogram panel of the started program as drawn at the UI scale the test runs with: its frame
// lines and ticks show, and its bars and a dragged selection lie in the columns the axis gives them,
// in both modes. The side panel's separators, lines as thin, show too. Screenshots go to the build
// folder.
#include "qt/frames/Histogram.h"
#include "tests/support/StudioInput.h"
#include "tests/support/StudioTestMain.h"
#include "tests/support/StudioWindow.h"

#include <QImage>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <string>
#include <vector>

namespace
{
    constexpr int uiTimeoutMs = YarvoTest::studioUiTimeoutMs;

    using YarvoTest::find;
    using YarvoTest::press;
    using YarvoTest::shown;
    using YarvoTest::studioWindow;

    // The chart's grey levels.
    constexpr int borderGrey = 90;
    constexpr int backgroundGrey = 40;
    constexpr int barGrey = 204;
    constexpr int selectedBarGrey = 230;
    constexpr int unselectedBarGrey = 86;
    constexpr int selectedRegionGrey = 68;
    constexpr int selectionLineGrey = 90;
    constexpr int unselectedRegionGrey = 42;
    constexpr int tickGrey = 220;
    constexpr int separatorGrey = 34;
    // Bars shorter than this (logical pixels) are not sampled: at small scales they cover a pixel or less.
    constexpr qreal sampledBarHeight = 6;
    // How far above a bar the space above it is sampled, in logical pixels.
    constexpr qreal aboveBar = 4;

    using YarvoTest::sceneRect;

    /// The window as drawn, read at points of the scene (logical pixels).
    class Drawing
    {
    public:
        explicit Drawing(QImage image)
            : m_image{ std::move(image) }
            , m_ratio{ m_image.devicePixelRatio() }
        {}

        /// The device pixel whose centre is nearest to the scene point.
        QPoint pixelAt(QPointF scenePoint) const
        {
            return QPoint{ static_cast<int>(std::floor(scenePoint.x() * m_ratio)),
                           static_cast<int>(std::floor(scenePoint.y() * m_ratio)) };
        }

        int greyAt(QPoint pixel) const
        {
            if(!m_image.rect().contains(pixel))
            {
                return -1;
            }
            return qGray(m_image.pixel(pixel));
        }

        int greyAt(QPointF scenePoint) const
        {
            return greyAt(pixelAt(scenePoint));
        }

        /// Whether some device pixel of the scene band [from, from + width) across a vertical line
        /// at height y, or across a horizontal line at x (vertical = false), has the grey level.
        bool lineShows(qreal from, qreal width, qreal at, bool vertical, int grey) const
        {
            const int first = static_cast<int>(std::floor(from * m_ratio));
            const int last = std::max(first, static_cast<int>(std::ceil((from + width) * m_ratio)) - 1);
            const int across = static_cast<int>(std::floor(at * m_ratio));
            for(int pixel = first; pixel <= last; ++pixel)
            {
                if(isGrey(greyAt(vertical ? QPoint{ pixel, across } : QPoint{ across, pixel }), grey))
                {
                    return true;
                }
            }
            return false;
        }

        static bool isGrey(int level, int grey)
        {
            return std::abs(level - grey) <= 3;
        }

        /// Between two grey levels, as where a line covers part of a pixel.
        static bool isBetween(int level, int grey, int otherGrey)
        {
            return level >= std::min(grey, otherGrey) - 3 && level <= std::max(grey, otherGrey) + 3;
        }

        const QImage &image() const
        {
            return m_image;
        }

    private:
        QImage m_image;
        qreal m_ratio;
    };

    /// Where the chart is and what it shows, read from its items and its histogram.
    struct Chart
    {
        QRectF frame;
        qreal border = 0;
        QRectF area;
        YarvoQt::Histogram *histogram = nullptr;
        int first = -1;
        int last = -1;
        bool selectionValid = false;

        static Chart read()
        {
            Chart chart;
            QQuickItem *frame = find("histogramFrame");
            QQuickItem *panel = find("histogramPanel");
            chart.frame = sceneRect(frame);
            chart.border = frame->property("border").value<QObject *>()->property("width").toReal();
            chart.area = chart.frame.adjusted(chart.border, chart.border, -chart.border, -chart.border);
            chart.histogram = qobject_cast<YarvoQt::Histogram *>(panel->property("histogram").value<QObject *>());
            chart.first = panel->property("firstSelectedBin").toInt();
            chart.last = panel->property("lastSelectedBin").toInt();
            chart.selectionValid = panel->property("selectionValid").toBool();
            return chart;
        }

        int bins() const
        {
            return histogram->bins();
        }

        /// The middle of the bin's column; a fraction moves that far into the next column.
        qreal columnCentre(qreal bin) const
        {
            return area.left() + (bin + 0.5) * area.width() / bins();
        }

        qreal barHeight(int bin) const
        {
            return std::round(static_cast<double>(histogram->count(bin)) / histogram->maxCount() * area.height());
        }

        bool selected(int bin) const
        {
            return first <= bin && bin <= last;
        }
    };

    /// The mismatches between the drawing and what the chart must show, one line each.
    std::vector<std::string> mismatches(const Drawing &drawing, const Chart &chart)
    {
        std::vector<std::string> found;
        const auto expect = [&found](bool ok, const std::string &what) {
            if(!ok)
            {
                found.push_back(what);
            }
        };

        // The frame's four lines, each at a quarter, half and three quarters of its length.
        const QRectF &frame = chart.frame;
        for(const qreal share : { 0.25, 0.5, 0.75 })
        {
            const qreal y = frame.top() + share * frame.height();
            const qreal x = frame.left() + share * frame.width();
            const std::string at = " at " + std::to_string(share);
            expect(drawing.lineShows(frame.left(), chart.border, y, true, borderGrey), "left frame line" + at);
            expect(drawing.lineShows(frame.right() - chart.border, chart.border, y, true, borderGrey), "right frame line" + at);
            expect(drawing.lineShows(frame.top(), chart.border, x, false, borderGrey), "top frame line" + at);
            expect(drawing.lineShows(frame.bottom() - chart.border, chart.border, x, false, borderGrey), "bottom frame line" + at);
        }

        // The axis ticks, each above its label.
        std::vector<QQuickItem *> labels;
        YarvoTest::collect(find("histogramPanel"), [](QQuickItem *item) { return item->objectName() == "histogramAxisLabel"; },
                           labels);
        expect(!labels.empty(), "axis labels");
        for(QQuickItem *label : labels)
        {
            const QRectF tick = sceneRect(label->parentItem()->childItems().front());
            expect(drawing.lineShows(tick.left(), tick.width(), tick.center().y(), true, tickGrey),
                   "tick above " + label->property("text").toString().toStdString());
        }

        // Each bar in its column, in its grey, and the region above it shaded while it is selected.
        const bool valid = chart.selectionValid;
        for(int bin = 0; bin < chart.bins(); ++bin)
        {
            const bool selected = chart.selected(bin);
            const int bar = selected ? selectedBarGrey : valid ? unselectedBarGrey : barGrey;
            const int space = selected && valid ? selectedRegionGrey : valid ? unselectedRegionGrey : backgroundGrey;
            // The selection's edge lines lie in its end columns and may cover their middles, or part of them.
            const bool edge = valid && chart.first != chart.last && (bin == chart.first || bin == chart.last);
            const qreal x = chart.columnCentre(bin);
            const qreal height = chart.barHeight(bin);
            const std::string at = "bin " + std::to_string(bin) + " (bar " + std::to_string(static_cast<int>(height)) + " high)";
            if(height >= sampledBarHeight)
            {
                const int grey = drawing.greyAt(QPointF{ x, chart.area.bottom() - height / 2 });
                expect(Drawing::isGrey(grey, bar),
                       "bar of " + at + ": grey " + std::to_string(grey) + ", not " + std::to_string(bar));
            }
            if(height + aboveBar + 1 <= chart.area.height())
            {
                const int grey = drawing.greyAt(QPointF{ x, chart.area.bottom() - height - aboveBar });
                expect(Drawing::isGrey(grey, space) || (edge && Drawing::isBetween(grey, space, selectionLineGrey)),
                       "above the bar of " + at + ": grey " + std::to_string(grey) + ", not " + std::to_string(space));
            }
        }
        return found;
    }

    std::string listed(const std::vector<std::string> &lines)
    {
        std::string text = std::to_string(lines.size()) + " mismatches:";
        for(std::size_t i = 0; i < std::min<std::size_t>(lines.size(), 12); ++i)
        {
            text += "\n  " + lines[i];
        }
        return text;
    }

    class StudioScaledHistogram : public ::testing::Test
    {
    protected:
        // Each case starts from the started program with a captured 3D frame and the histogram shown.
        void SetUp() override
        {
            ASSERT_NO_FATAL_FAILURE(YarvoTest::beginInTheManual3DScreen(1200, 800));
            ASSERT_NO_FATAL_FAILURE(YarvoTest::captureUnlessAFrameIsShown());
            if(!shown(find("histogramPanel")))
            {
                ASSERT_NO_FATAL_FAILURE(press(Qt::Key_H));
            }
            ASSERT_TRUE(QTest::qWaitFor([] { return shown(find("histogramFrame")); }, uiTimeoutMs));
        }

        void TearDown() override
        {
            YarvoTest::saveWindowIfFailed(YARVO_TEST_OUTPUT_DIR, "histogram-scale-" + uiScale());
            YarvoTest::endWithoutDialogsOrWarnings();
        }

        static QString uiScale()
        {
            return QString::number(studioWindow()->effectiveDevicePixelRatio());
        }

        static void showMode(int mode)
        {
            QQuickItem *panel = find("histogramPanel");
            if(panel->property("mode").toInt() != mode)
            {
                ASSERT_NO_FATAL_FAILURE(press(Qt::Key_H, Qt::ShiftModifier));
                ASSERT_TRUE(QTest::qWaitFor([panel, mode] { return panel->property("mode").toInt() == mode; }, uiTimeoutMs));
            }
        }

        /// Drags across the bars from one bin's column to another's, as a user does.
        static void dragAcross(const Chart &chart, int fromBin, int toBin)
        {
            const qreal y = chart.area.center().y();
            const auto at = [&chart, y](qreal bin) { return QPointF{ chart.columnCentre(bin), y }.toPoint(); };
            QTest::mouseMove(studioWindow(), at(fromBin));
            QTest::mousePress(studioWindow(), Qt::LeftButton, Qt::NoModifier, at(fromBin));
            for(int step = 1; step <= 4; ++step)
            {
                QTest::mouseMove(studioWindow(), at(fromBin + (toBin - fromBin) * step / 4.0));
            }
            QTest::mouseRelease(studioWindow(), Qt::LeftButton, Qt::NoModifier, at(toBin));
        }

        static void checkDrawing(const char *name)
        {
            const Drawing drawing{ YarvoTest::grabStudio() };
            drawing.image().save(QStringLiteral(YARVO_TEST_OUTPUT_DIR "/histogram-scale-%1-%2.png").arg(uiScale(), QLatin1String(name)));
            const Chart chart = Chart::read();
            ASSERT_NE(chart.histogram, nullptr);
            const std::vector<std::string> found = mismatches(drawing, chart);
            EXPECT_TRUE(found.empty()) << name << ": " << listed(found);
        }
    };

    TEST_F(StudioScaledHistogram, BarsLinesAndADraggedSelectionLieWhereTheAxisSays)
    {
        QQuickItem *panel = find("histogramPanel");
        const struct
        {
            int mode;
            const char *name;
        } modes[] = { { 0, "linear" }, { 1, "logarithmic" } };
        for(const auto &mode : modes)
        {
            SCOPED_TRACE(mode.name);
            ASSERT_NO_FATAL_FAILURE(showMode(mode.mode));
            ASSERT_EQ(panel->property("firstSelectedBin").toInt(), -1);
            ASSERT_NO_FATAL_FAILURE(checkDrawing(mode.name));

            // Across the middle of the axis, away from its ends.
            const Chart before = Chart::read();
            const int fromBin = before.bins() * 3 / 10;
            const int toBin = before.bins() * 6 / 10;
            dragAcross(before, fromBin, toBin);
            ASSERT_TRUE(QTest::qWaitFor([panel] { return panel->property("selectionValid").toBool(); }, uiTimeoutMs));
            const Chart selected = Chart::read();
            // Positions reach the window in device pixels, so the ends may move by a bin.
            EXPECT_NEAR(selected.first, fromBin, 1);
            EXPECT_NEAR(selected.last, toBin, 1);
            EXPECT_EQ(find("histogramSelection")->property("text").toString().section('\n', 0, 0),
                      QStringLiteral("Selected: %1 - %2")
                          .arg(selected.histogram->binRangeBegin(selected.first))
                          .arg(selected.histogram->binRangeEnd(selected.last)));
            ASSERT_NO_FATAL_FAILURE(checkDrawing((std::string{ mode.name } + "-selected").c_str()));
            ASSERT_NO_FATAL_FAILURE(press(Qt::Key_Escape));
            ASSERT_TRUE(QTest::qWaitFor([panel] { return panel->property("firstSelectedBin").toInt() == -1; }, uiTimeoutMs));
        }
        ASSERT_NO_FATAL_FAILURE(showMode(0));
    }

    // Lines of one logical pixel are lost between the pixels below scale 1, unless drawn wider.
    TEST_F(StudioScaledHistogram, SidePanelSeparatorsShow)
    {
        // The pointer away from the side panel, so that no tooltip covers it.
        QTest::mouseMove(studioWindow(), sceneRect(find("frame3DView")).center().toPoint());
        QTest::qWait(1000);
        const Drawing drawing{ YarvoTest::grabStudio() };
        std::vector<QQuickItem *> separators;
        YarvoTest::collect(studioWindow()->contentItem(),
                           [](QQuickItem *item) { return item->objectName() == "sidePanelSeparator" && item->isVisible(); },
                           separators);
        std::vector<std::string> missing;
        int checked = 0;
        for(QQuickItem *separator : separators)
        {
            // Only those in the part of the side panel that is scrolled into view.
            QQuickItem *view = separator->parentItem();
            while(view != nullptr && !view->inherits("QQuickFlickable"))
            {
                view = view->parentItem();
            }
            const QRectF line = sceneRect(separator);
            if(view == nullptr || !sceneRect(view).contains(line))
            {
                continue;
            }
            ++checked;
            // Controls of the next section's header may reach over part of it.
            const auto showsAt = [&drawing, &line](qreal share) {
                return drawing.lineShows(line.top(), line.height(), line.left() + share * line.width(), false, separatorGrey);
            };
            if(!showsAt(0.1) && !showsAt(0.5) && !showsAt(0.9))
            {
                missing.push_back("at y " + std::to_string(line.top()));
            }
        }
        EXPECT_GE(checked, 3);
        EXPECT_TRUE(missing.empty()) << listed(missing);
    }
} // namespace
