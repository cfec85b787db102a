// What the user reads in the side panel of the started program: rows of settings that must tell
// themselves apart, and menus that must open inside the window. Each case grabs the window to a
// PNG in the build folder.
#include "qt/camera/Camera.h"
#include "qt/settings/BoolValue.h"
#include "qt/settings/EnablableContainer.h"
#include "qt/settings/SettingsModel.h"
#include "qt/views/FrameViewBase.h"
#include "tests/support/StudioTestMain.h"
#include "tests/support/StudioWindow.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <vector>

namespace
{
    constexpr int startTimeoutMs = 60000; // the machine running the suite may be loaded
    constexpr int uiTimeoutMs = 20000;
    constexpr int captureTimeoutMs = 30000;

    using YarvoTest::collect;
    using YarvoTest::studioWindow;

    // Stops the test fatally if the grab is empty or cannot be written. The file goes to
    // YARVO_TEST_OUTPUT_DIR as panel-<name>.png, so "cameras-menu" becomes panel-cameras-menu.png.
    // Callers wrap this in ASSERT_NO_FATAL_FAILURE so that a failure here also ends them.
    void saveScreenshot(const QImage &screenshot, const char *name)
    {
        ASSERT_FALSE(screenshot.isNull()) << name;
        ASSERT_TRUE(screenshot.save(QStringLiteral(YARVO_TEST_OUTPUT_DIR "/panel-%1.png").arg(QLatin1String(name))));
    }

    /// The settings node's label that an item shows, or an empty text.
    QString nodeLabel(QQuickItem *item)
    {
        // Follows the item's "model" property to its node, then the node's "meta" object, then
        // that object's "label". If any link is missing, the result is an empty string, so such an
        // item never matches a startsWith("Point") filter.
        auto *node = item->property("model").value<QObject *>();
        auto *meta = node != nullptr ? node->property("meta").value<QObject *>() : nullptr;
        return meta != nullptr ? meta->property("label").toString() : QString{};
    }

    /// The named item of the window, in its object tree or its visual tree (repeated items).
    QQuickItem *find(const QString &name)
    {
        // findChild searches only QObject children. Repeated items can sit only in the visual
        // tree, so the fallback walks the window's content item with collect and takes the first
        // match, or nullptr if none matches.
        if(auto *found = studioWindow()->findChild<QQuickItem *>(name))
        {
            return found;
        }
        std::vector<QQuickItem *> found;
        collect(studioWindow()->contentItem(), [&name](QQuickItem *item) { return item->objectName() == name; }, found);
        return found.empty() ? nullptr : found.front();
    }

    QRect sceneRect(QQuickItem *item)
    {
        // Maps the item's own rectangle to scene coordinates. toAlignedRect rounds outward, so the
        // integer rectangle always covers the whole item.
        return item->mapRectToScene(QRectF{ 0, 0, item->width(), item->height() }).toAlignedRect();
    }

    /// Scrolls the flickable that holds the item until the item is inside it.
    void scrollIntoView(QQuickItem *item)
    {
        // Only the nearest Flickable above the item is scrolled, and the loop returns right after
        // it. An item with no Flickable ancestor is left as it is.
        for(QQuickItem *ancestor = item->parentItem(); ancestor != nullptr; ancestor = ancestor->parentItem())
        {
            if(ancestor->inherits("QQuickFlickable"))
            {
                auto *content = ancestor->property("contentItem").value<QQuickItem *>();
                // Sets the item's top a third of the view below the view's top edge, clamped to
                // 0..contentHeight-height. For example, top 900 and height 600 give 700; with
                // contentHeight 1200, maxY is 600, so contentY becomes 600. When the content is
                // shorter than the view, maxY is 0.
                const qreal top = item->mapToItem(content, QPointF{ 0, 0 }).y();
                const qreal maxY = std::max<qreal>(0, ancestor->property("contentHeight").toReal() - ancestor->height());
                ancestor->setProperty("contentY", std::clamp<qreal>(top - ancestor->height() / 3, 0, maxY));
                return;
            }
        }
    }

    class StudioPanelText : public ::testing::Test
    {
    protected:
        void SetUp() override
        {
            // The window must be connected before it is grown, and active before the tests send
            // mouse clicks to it.
            ASSERT_TRUE(YarvoTest::waitForConnectedStudio(startTimeoutMs));
            QQuickWindow *window = studioWindow();
            ASSERT_TRUE(YarvoTest::growStudioWindowTo(1400, 1000, uiTimeoutMs));
            window->requestActivate();
            ASSERT_TRUE(QTest::qWaitForWindowActive(window, startTimeoutMs));
        }

        void TearDown() override
        {
            // Fails the case if the program logged any warning outside the expected set, even when
            // every check passed.
            const QStringList warnings = YarvoTest::unexpectedStudioWarnings();
            EXPECT_TRUE(warnings.isEmpty()) << warnings.join('\n').toStdString();
        }
    };

    /// The labels of the region-of-interest box's three points, once the section shows them.
    std::vector<QQuickItem *> pointLabels()
    {
        std::vector<QQuickItem *> labels;
        QQuickItem *section = nullptr;
        // qWaitFor calls the lambda again until it returns true or the timeout passes. Each call
        // looks up the section again, forces it open and clears the earlier results, so counts
        // never add up across calls. The lambda succeeds only with exactly three visible labels
        // whose node label starts with "Point".
        const bool shown = QTest::qWaitFor(
            [&] {
                section = find("regionOfInterestSection");
                if(section == nullptr)
                {
                    return false;
                }
                section->setProperty("collapsed", false);
                labels.clear();
                collect(
                    section,
                    [](QQuickItem *item) {
                        return item->inherits("QQuickLabel") && item->isVisible() && nodeLabel(item).startsWith("Point");
                    },
                    labels);
                return labels.size() == 3;
            },
            uiTimeoutMs);
        EXPECT_TRUE(shown) << labels.size() << " point labels";
        // On a timeout the function returns an empty vector, so the caller's size check fails
        // instead of working on partial labels.
        if(shown)
        {
            scrollIntoView(labels.front());
            QTest::qWait(500); // the section opens with an animation
        }
        return shown ? labels : std::vector<QQuickItem *>{};
    }

    /// Each label shows its text in full, and no two of them are drawn alike.
    void expectDistinctPointLabels(const char *screenshotName)
    {
        const std::vector<QQuickItem *> labels = pointLabels();
        ASSERT_EQ(labels.size(), 3U);
        const QImage screenshot = YarvoTest::grabStudio();
        ASSERT_NO_FATAL_FAILURE(saveScreenshot(screenshot, screenshotName));
        // Scene rectangles are in logical pixels, while the grab is in device pixels. With a ratio
        // of 2, a label at (10, 20) sized 100 x 15 is cut from (20, 40) sized 200 x 30.
        const qreal ratio = screenshot.devicePixelRatio();
        std::vector<QImage> drawn;
        for(QQuickItem *label : labels)
        {
            EXPECT_FALSE(label->property("truncated").toBool()) << nodeLabel(label).toStdString() << " is cut short";
            const QRect rect = sceneRect(label);
            drawn.push_back(screenshot.copy(QRect{ rect.topLeft() * ratio, rect.size() * ratio }));
        }
        // Compares each pair once, which is three comparisons for three labels. QImage inequality
        // compares pixels, so rows that differ only in text but render the same would still fail.
        for(std::size_t i = 0; i < drawn.size(); ++i)
        {
            for(std::size_t j = i + 1; j < drawn.size(); ++j)
            {
                EXPECT_TRUE(drawn[i] != drawn[j]) << nodeLabel(labels[i]).toStdString() << " and "
                                                  << nodeLabel(labels[j]).toStdString() << " are drawn alike";
            }
        }
    }

    TEST_F(StudioPanelText, RegionOfInterestPointRowsShowLabelsThatTellThemApart)
    {
        YarvoQt::Camera *camera = YarvoTest::yarvoObject()->primaryCamera();
        // The box's points show while the box is on.
        auto *globalSettings = qobject_cast<YarvoQt::Settings::Container *>(camera->settings3D().globalSettings());
        auto *box = qobject_cast<YarvoQt::Settings::EnablableContainer *>(
            globalSettings->childNodeByPathOrThrow({ "regionOfInterest", "box" }));
        ASSERT_NE(box, nullptr);
        // Switching the box on makes its point rows appear. The last line of the test switches it
        // off again.
        box->enabledSwitch()->setValue(true);
        ASSERT_NO_FATAL_FAILURE(expectDistinctPointLabels("region-of-interest"));

        // With a frame shown, each point row also offers its point picker, beside the label.
        YarvoQt::FrameViewBase *view = YarvoTest::yarvoObject()->frameView3D();
        // Capture is started by its method name. The check waits for a frame to reach the 3D view,
        // then for a visible picker, before comparing the labels again with pickers beside them.
        QMetaObject::invokeMethod(camera, "capture");
        ASSERT_TRUE(QTest::qWaitFor([view] { return view->currentFrame() != nullptr; }, captureTimeoutMs));
        ASSERT_TRUE(QTest::qWaitFor([] { return find("picker") != nullptr && find("picker")->isVisible(); }, uiTimeoutMs));
        ASSERT_NO_FATAL_FAILURE(expectDistinctPointLabels("region-of-interest-with-frame"));
        box->enabledSwitch()->setValue(false);
    }

    TEST_F(StudioPanelText, TheCamerasMenuOpensInsideTheWindow)
    {
        QQuickItem *cameras = find("cameras");
        ASSERT_NE(cameras, nullptr);
        auto *button = cameras->findChild<QQuickItem *>("sidePanelMoreMenuButton");
        ASSERT_NE(button, nullptr);
        auto *menu = cameras->findChild<QObject *>("sidePanelMoreMenu");
        ASSERT_NE(menu, nullptr);
        // Clicks the centre of the more-menu button in scene coordinates, after moving the pointer
        // there.
        const QPoint centre = sceneRect(button).center();
        QTest::mouseMove(studioWindow(), centre);
        QTest::mouseClick(studioWindow(), Qt::LeftButton, Qt::NoModifier, centre);
        ASSERT_TRUE(QTest::qWaitFor([menu] { return menu->property("opened").toBool(); }, uiTimeoutMs));
        auto *item = cameras->findChild<QQuickItem *>("disconnectMenuItem");
        ASSERT_NE(item, nullptr);
        ASSERT_TRUE(item->isVisible());

        const QImage screenshot = YarvoTest::grabStudio();
        ASSERT_NO_FATAL_FAILURE(saveScreenshot(screenshot, "cameras-menu"));
        // Both the menu's background and the disconnect entry must lie wholly inside the window's
        // own rectangle, which starts at (0, 0) in logical pixels.
        const QRect window{ QPoint{ 0, 0 }, studioWindow()->size() };
        const QRect menuRect = sceneRect(menu->property("background").value<QQuickItem *>());
        EXPECT_TRUE(window.contains(menuRect)) << "menu at (" << menuRect.x() << ", " << menuRect.y() << ") "
                                               << menuRect.width() << " x " << menuRect.height() << " in "
                                               << window.width() << " x " << window.height();
        EXPECT_TRUE(window.contains(sceneRect(item)));
        std::vector<QQuickItem *> texts;
        // Exactly one descendant of the entry must carry that text, and it must not be cut short.
        collect(item, [](QQuickItem *child) { return child->property("text").toString() == "Disconnect from active camera"; }, texts);
        ASSERT_EQ(texts.size(), 1U);
        EXPECT_FALSE(texts.front()->property("truncated").toBool()) << "the entry's text is cut short";
        // The menu is closed, and the test waits until it is hidden, so it is not left open when
        // the case ends.
        QMetaObject::invokeMethod(menu, "close");
        ASSERT_TRUE(QTest::qWaitFor([menu] { return !menu->property("visible").toBool(); }, uiTimeoutMs));
    }
} // namespace
