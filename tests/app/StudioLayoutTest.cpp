// The running program in its smallest window, 800 x 450, and in other narrow views, with a
// captured frame, used with the mouse and keys: every tab of the 3D view's strip lies inside the
// view and takes a click, the colour bars end above the tabs and the pixel read-out stays clear of
// the information button, the depth-range popup refuses what cannot be drawn and tells why, the
// long error of a settings file without acquisitions is shown inside the window with OK in view,
// and the camera is disconnected from its menu without a warning. Screenshots go to the build
// folder.
#include "qt/camera/Camera.h"
#include "qt/settings/BoolValue.h"
#include "qt/views/DepthViewSettings.h"
#include "qt/views/FrameView3D.h"
#include "tests/support/SanitizerSlowdown.h"
#include "tests/support/StudioInput.h"
#include "tests/support/StudioTestMain.h"
#include "tests/support/StudioWindow.h"
#include "tests/support/TemporaryFolder.h"

#include <QFile>
#include <QQuickItem>
#include <QQuickWindow>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>
#include <QUrl>

#include <gtest/gtest.h>

#include <vector>

namespace
{
    // Each timeout is multiplied by YarvoTest::sanitizerSlowdown, so a slower instrumented build
    // gets proportionally longer waits. The start timeout covers connecting to the camera, the
    // capture timeout a whole acquisition, and the UI timeout any single change of the interface.
    constexpr int startTimeoutMs = 60000 * YarvoTest::sanitizerSlowdown;
    constexpr int captureTimeoutMs = 30000 * YarvoTest::sanitizerSlowdown;
    constexpr int uiTimeoutMs = 20000 * YarvoTest::sanitizerSlowdown;
    // The gap, in scene pixels, that the error popup's frame must keep from each edge of the 800 x
    // 450 window.
    constexpr int popupMargin = 16;

    using YarvoTest::findInStudio;
    using YarvoTest::studioWindow;
    using YarvoTest::yarvoObject;

    // Writes the grabbed window to YARVO_TEST_OUTPUT_DIR as layout-<name>.png. An ASSERT here only
    // returns from this helper, so the calling test still runs on, with the failure recorded.
    void saveScreenshot(const char *name)
    {
        const QImage screenshot = YarvoTest::grabStudio();
        ASSERT_FALSE(screenshot.isNull()) << name;
        ASSERT_TRUE(screenshot.save(QStringLiteral(YARVO_TEST_OUTPUT_DIR "/layout-%1.png").arg(QLatin1String(name))));
    }

    using YarvoTest::sceneRect;

    ::testing::AssertionResult inside(const QRectF &inner, const QRectF &outer, qreal margin)
    {
        // Shrinks the outer rectangle by the margin on every side. For example, with margin 16 the
        // window 0, 0, 800 x 450 becomes 16, 16, 768 x 418, and the inner rectangle must lie
        // wholly within that.
        if(outer.adjusted(margin, margin, -margin, -margin).contains(inner))
        {
            return ::testing::AssertionSuccess();
        }
        // Prints both rectangles and the margin, so a failing log shows how far the item reaches
        // out.
        return ::testing::AssertionFailure() << "(" << inner.x() << ", " << inner.y() << ", " << inner.width() << " x "
                                             << inner.height() << ") is not inside (" << outer.x() << ", " << outer.y()
                                             << ", " << outer.width() << " x " << outer.height() << ") less " << margin;
    }

    // Moves the pointer to the item's scene centre before pressing, so that items reacting to
    // hover see the pointer arrive first. Unlike YarvoTest::click, this returns nothing, so a
    // caller cannot tell whether the click landed.
    void click(const QQuickItem *item)
    {
        const QPoint centre = sceneRect(item).center().toPoint();
        QTest::mouseMove(studioWindow(), centre);
        QTest::mouseClick(studioWindow(), Qt::LeftButton, Qt::NoModifier, centre);
    }

    // Each test starts with a connected studio, the window at 800 x 450, a frame in the 3D view
    // and no capture running. State such as the open panel or the chosen view carries over between
    // tests, so tests put back what they change.
    class StudioSmallestWindow : public ::testing::Test
    {
    protected:
        void SetUp() override
        {
            ASSERT_TRUE(YarvoTest::waitForConnectedStudio(startTimeoutMs));
            QQuickWindow *window = studioWindow();
            // showNormal comes first so that a maximized or full-screen window can take the new
            // geometry. The window system applies the geometry later, hence the wait that follows.
            window->showNormal();
            window->setGeometry(0, 0, 800, 450);
            ASSERT_TRUE(QTest::qWaitFor([window] { return window->width() == 800 && window->height() == 450; }, uiTimeoutMs));
            YarvoQt::FrameView3D *view = yarvoObject()->frameView3D();
            // A capture is taken only when no frame exists yet, so later tests reuse the frame of
            // the first one.
            if(view->currentFrame() == nullptr)
            {
                QSignalSpy frames{ view, &YarvoQt::FrameViewBase::currentFrameChanged };
                // Invoked by name through the meta-object system; the wait below then polls
                // currentFrame until a frame arrives.
                QMetaObject::invokeMethod(yarvoObject()->primaryCamera(), "capture");
                ASSERT_TRUE(QTest::qWaitFor([view] { return view->currentFrame() != nullptr; }, captureTimeoutMs));
            }
            // Waited for even when a frame already existed, so that no test starts while an
            // acquisition is still running.
            ASSERT_TRUE(QTest::qWaitFor([] { return !yarvoObject()->primaryCamera()->capturing(); }, captureTimeoutMs));
        }

        void TearDown() override
        {
            YarvoTest::saveWindowIfFailed(YARVO_TEST_OUTPUT_DIR, "layout");
            QStringList warnings = YarvoTest::unexpectedStudioWarnings();
            // The program logs the error it shows.
            warnings = warnings.filter(QRegularExpression{ "^(?!Application error occurred: At least 1 acquisition)" });
            EXPECT_TRUE(warnings.isEmpty()) << warnings.join('\n').toStdString();
        }
    };

    TEST_F(StudioSmallestWindow, EveryViewTabIsInsideTheViewAndTakesAClick)
    {
        QQuickItem *view = findInStudio("frame3DView");
        QQuickItem *selector = findInStudio("frameViewModeSelector");
        ASSERT_NE(view, nullptr);
        ASSERT_NE(selector, nullptr);
        // The tab geometry is only meaningful once the selector is shown.
        ASSERT_TRUE(QTest::qWaitFor([selector] { return selector->isVisible(); }, uiTimeoutMs));
        // The sweep runs twice because the open information panel narrows the 3D view, which
        // leaves the tabs less room.
        for(bool informationPanel : { false, true })
        {
            // Set directly as a property here, whereas showNarrowView uses the keyboard shortcut.
            findInStudio("mainView")->setProperty("frameInfoSidePanelEnabled", informationPanel);
            QTest::qWait(300); // the panels animate their width
            // The last tab first, so each click changes the state.
            for(const char *key : { "normal", "snr", "depth", "color", "pointCloud" })
            {
                // Builds object names such as "tab_depth".
                QQuickItem *tab = findInStudio((std::string{ "tab_" } + key).c_str());
                ASSERT_NE(tab, nullptr) << key;
                // With margin 0, the tab's whole scene rectangle must lie within the view's.
                EXPECT_TRUE(inside(sceneRect(tab), sceneRect(view), 0)) << key << (informationPanel ? " beside the panel" : "");
                click(tab);
                // The selector's state must become the tab's key; clicking tab_snr, for example,
                // must lead to the state "snr".
                EXPECT_TRUE(QTest::qWaitFor([selector, key] { return selector->property("state").toString() == key; }, uiTimeoutMs))
                    << key << (informationPanel ? " beside the panel" : "");
            }
            saveScreenshot(informationPanel ? "smallest-tabs-information" : "smallest-tabs");
        }
        // Closes the panel again so that the following tests start with it closed.
        findInStudio("mainView")->setProperty("frameInfoSidePanelEnabled", false);
    }

    /// Resizes the window and opens or closes the information panel with its shortcut, as a user
    /// would, then waits until the 3D view has its new width (the panels animate theirs).
    void showNarrowView(int width, int height, bool informationPanel)
    {
        QQuickWindow *window = studioWindow();
        window->setGeometry(0, 0, width, height);
        ASSERT_TRUE(QTest::qWaitFor([=] { return window->width() == width && window->height() == height; }, uiTimeoutMs));
        QObject *mainView = findInStudio("mainView");
        // The shortcut is pressed only when the panel is not already in the wanted state, and the
        // wait confirms it ends there.
        if(mainView->property("frameInfoSidePanelEnabled").toBool() != informationPanel)
        {
            ASSERT_NO_FATAL_FAILURE(YarvoTest::press(Qt::Key_I, Qt::ShiftModifier));
            ASSERT_TRUE(QTest::qWaitFor(
                [=] { return mainView->property("frameInfoSidePanelEnabled").toBool() == informationPanel; }, uiTimeoutMs));
        }
        QQuickItem *view = findInStudio("frame3DView");
        // The width must read the same on consecutive polls. Starting from last = -1, readings
        // 640, 640, 640, 640, 640, 640 take steady from 0 up to 5, so it takes six equal readings
        // in a row, and any change in between resets the count.
        qreal last = -1;
        int steady = 0;
        ASSERT_TRUE(QTest::qWaitFor(
            [&] {
                steady = view->width() == last ? steady + 1 : 0;
                last = view->width();
                return steady >= 5;
            },
            uiTimeoutMs));
    }

    /// The colour bar's lowest label, its tick and its text.
    QQuickItem *lowestLabel(QQuickItem *bar)
    {
        // Returns null when the labels item is missing or no child has a position property.
        QQuickItem *labels = YarvoTest::findInVisualTree(bar, "colorBarLabels");
        QQuickItem *lowest = nullptr;
        for(QQuickItem *label : labels != nullptr ? labels->childItems() : QList<QQuickItem *>{})
        {
            const QVariant position = label->property("position");
            // Children without a valid position are skipped. The greatest position counts as the
            // lowest label, and the strict comparison keeps the first of several equal ones.
            if(position.isValid() && (lowest == nullptr || position.toInt() > lowest->property("position").toInt()))
            {
                lowest = label;
            }
        }
        return lowest;
    }

    /// Where the text's letters are drawn.
    QRectF textRect(const QQuickItem *text)
    {
        // Uses contentWidth rather than the item's width, because a Text item can be wider than
        // its letters; the height is the item's own.
        return text->mapRectToScene(QRectF{ 0, 0, text->property("contentWidth").toReal(), text->height() });
    }

    /// The texts that the footer shows beside its information button.
    std::vector<QQuickItem *> footerTexts()
    {
        QQuickItem *button = findInStudio("frameInfoFooterButton");
        std::vector<QQuickItem *> texts;
        // Keeps visible QQuickText items with non-empty text that are not inside the information
        // button. The test reads back() of the result as the last text the footer shows.
        YarvoTest::collect(
            findInStudio("footer"),
            [button](QQuickItem *item) {
                return item->inherits("QQuickText") && item->isVisible() && !item->property("text").toString().isEmpty()
                       && !button->isAncestorOf(item);
            },
            texts);
        return texts;
    }

    std::string footerTextsShown()
    {
        QStringList shown;
        for(QQuickItem *text : footerTexts())
        {
            // Each text is quoted and joined only to explain a failure.
            shown << "\"" + text->property("text").toString() + "\"";
        }
        return shown.join(", ").toStdString();
    }

    ::testing::AssertionResult apart(const QRectF &a, const QRectF &b)
    {
        // Succeeds only when the two scene rectangles do not intersect, and otherwise prints both
        // of them.
        if(!a.intersects(b))
        {
            return ::testing::AssertionSuccess();
        }
        return ::testing::AssertionFailure() << "(" << a.x() << ", " << a.y() << ", " << a.width() << " x " << a.height()
                                             << ") overlaps (" << b.x() << ", " << b.y() << ", " << b.width() << " x "
                                             << b.height() << ")";
    }

    // Narrow views, where the tab strip reaches under the colour bar and the footer has little
    // room: the bar with its lowest label ends above the tabs, and the read-out of the pixel under
    // the pointer is shown in full, clear of the information button.
    TEST_F(StudioSmallestWindow, ColourBarsAndReadOutStayClearOfTabsAndButtonInNarrowViews)
    {
        struct Size
        {
            int width;
            int height;
            bool informationPanel;
        };
        struct State
        {
            Qt::Key key;
            const char *name;
            const char *bar;
            const char *image;
        };
        // 800 x 450 is tested without the panel, and the two larger sizes with it, since the panel
        // makes the 3D view narrower.
        for(const Size &size : { Size{ 800, 450, false }, Size{ 1024, 600, true }, Size{ 1280, 720, true } })
        {
            ASSERT_NO_FATAL_FAILURE(showNarrowView(size.width, size.height, size.informationPanel));
            // Key 3 shows the depth view and key 4 the SNR view, each with its own colour bar and
            // image.
            for(const State &state : { State{ Qt::Key_3, "depth", "depthColorBar", "depthImage" },
                                       State{ Qt::Key_4, "snr", "snrColorBar", "snrImage" } })
            {
                // Labels each failure, for example "1024x600 with the panel, depth".
                const std::string where = std::to_string(size.width) + "x" + std::to_string(size.height)
                                          + (size.informationPanel ? " with the panel, " : ", ") + state.name;
                ASSERT_NO_FATAL_FAILURE(YarvoTest::showFrame3DView(state.key, state.name));
                QQuickItem *bar = findInStudio(state.bar);
                QQuickItem *tabs = findInStudio("modeSelectorTabs");
                ASSERT_NE(bar, nullptr);
                ASSERT_NE(tabs, nullptr);
                ASSERT_TRUE(QTest::qWaitFor([bar] { return bar->isVisible(); }, uiTimeoutMs)) << where;
                QQuickItem *label = lowestLabel(bar);
                ASSERT_NE(label, nullptr) << where;
                // The bar and its lowest label must each clear the tab strip, and the label must
                // still lie within its bar.
                EXPECT_TRUE(apart(sceneRect(bar), sceneRect(tabs))) << where << ": the bar and the tabs";
                EXPECT_TRUE(apart(sceneRect(label), sceneRect(tabs))) << where << ": the lowest label and the tabs";
                EXPECT_TRUE(inside(sceneRect(label), sceneRect(bar), 0)) << where << ": the lowest label on its bar";

                // The pointer over the image: the read-out names its pixel, SNR last.
                QQuickItem *image = findInStudio(state.image);
                // The pixel read-out needs the image fitted to the view before the pointer is
                // moved over it.
                ASSERT_TRUE(YarvoTest::waitUntilClickable(image)) << where << ": the image is fitted to the view";
                const QPoint centre = sceneRect(image).center().toPoint();
                // Moving to a neighbouring pixel first makes the move to the centre a real change
                // of position, even when the pointer already rests at the centre from the previous
                // state.
                QTest::mouseMove(studioWindow(), centre + QPoint{ 1, 1 });
                QTest::mouseMove(studioWindow(), centre);
                ASSERT_TRUE(QTest::qWaitFor(
                    [] {
                        const std::vector<QQuickItem *> texts = footerTexts();
                        // Ready once the footer's last text starts with "SNR: ", which means the
                        // read-out is complete.
                        return !texts.empty() && texts.back()->property("text").toString().startsWith("SNR: ");
                    },
                    uiTimeoutMs))
                    << where << ": " << footerTextsShown();
                const QRectF button = sceneRect(findInStudio("frameInfoFooterButton"));
                // Each footer text must keep its drawn letters clear of the button and must not be
                // truncated.
                for(QQuickItem *text : footerTexts())
                {
                    const std::string shown = text->property("text").toString().toStdString();
                    EXPECT_TRUE(apart(textRect(text), button)) << where << ": \"" << shown << "\" and the button";
                    EXPECT_FALSE(text->property("truncated").toBool()) << where << ": \"" << shown << "\" in full";
                }
                // Gives files such as layout-narrow-1024-depth.png.
                saveScreenshot((std::string{ "narrow-" } + std::to_string(size.width) + "-" + state.name).c_str());
            }
        }
        // Restores the smallest window without the panel, and the point cloud view, for the tests
        // that follow.
        ASSERT_NO_FATAL_FAILURE(showNarrowView(800, 450, false));
        ASSERT_NO_FATAL_FAILURE(YarvoTest::showFrame3DView(Qt::Key_1, "pointCloud"));
    }

    /// The popup of the depth-range button, opened by a click.
    QObject *openZRangePopup()
    {
        QQuickItem *button = findInStudio("zRangeButton");
        auto *popup = button != nullptr ? button->findChild<QObject *>("panelMenuButtonPopup") : nullptr;
        // Returns null when the button or its popup is missing, or when the click fails.
        if(popup == nullptr || !YarvoTest::click(button))
        {
            return nullptr;
        }
        // Also returns null when the popup does not open in time, so callers only need to check
        // for null.
        return QTest::qWaitFor([popup] { return YarvoTest::isOpened(popup); }, uiTimeoutMs) ? popup : nullptr;
    }

    /// Types into a number field of the popup as a user does: a click, all selected, the keys.
    void typeInto(QQuickItem *field, const QString &text)
    {
        // Waits for focus so that the keys reach this field.
        ASSERT_TRUE(YarvoTest::click(field));
        ASSERT_TRUE(QTest::qWaitFor([field] { return field->hasActiveFocus(); }, uiTimeoutMs));
        // Ctrl+A selects the text already in the field, so the typed keys replace it instead of
        // being added to it.
        QTest::keyClick(studioWindow(), Qt::Key_A, Qt::ControlModifier);
        for(const QChar character : text)
        {
            // Each character is sent as a single Latin-1 key click.
            QTest::keyClick(studioWindow(), character.toLatin1());
        }
    }

    // Bounds typed into the popup that cannot be drawn are refused with the reason, in the popup
    // and over the depth image; a wide range widens the colour bar, and it narrows again with the
    // labels of the frame's own range.
    TEST_F(StudioSmallestWindow, ZRangePopupRefusesWhatCannotBeDrawnAndTheBarNarrowsAgain)
    {
        ASSERT_NO_FATAL_FAILURE(YarvoTest::showFrame3DView(Qt::Key_3, "depth"));
        YarvoQt::FrameView3D *view = yarvoObject()->frameView3D();
        YarvoQt::DepthViewSettings &depth = view->depthViewSettingsObject();
        QQuickItem *bar = findInStudio("depthColorBar");
        ASSERT_NE(bar, nullptr);
        ASSERT_TRUE(QTest::qWaitFor([bar] { return bar->isVisible() && bar->width() > 0; }, uiTimeoutMs));
        // The bar's width with the frame's own range, compared again after the reset.
        const qreal frameRangeWidth = bar->width();

        QObject *popup = openZRangePopup();
        ASSERT_NE(popup, nullptr);
        auto *content = popup->property("contentItem").value<QQuickItem *>();
        ASSERT_TRUE(YarvoTest::click(YarvoTest::findIn(content, "switch")));
        // The switch's effect is confirmed through the settings object, not the switch's look.
        ASSERT_TRUE(QTest::qWaitFor([&depth] { return depth.fixedZRangeEnabled().value(); }, uiTimeoutMs));
        std::vector<QQuickItem *> fields;
        // The two fields show only after the switch is on, so they are collected afresh on each
        // poll until exactly two are shown.
        ASSERT_TRUE(QTest::qWaitFor(
            [&] {
                fields.clear();
                YarvoTest::collect(
                    content, [](QQuickItem *item) { return item->objectName() == "textField" && YarvoTest::shown(item); }, fields);
                return fields.size() == 2;
            },
            uiTimeoutMs));
        // Returns the problem text only while it is visible, and an empty string otherwise, so ""
        // means that no problem is shown.
        const auto message = [content] {
            QQuickItem *text = YarvoTest::findIn(content, "zRangeProblem");
            return text != nullptr && text->isVisible() ? text->property("text").toString().toStdString() : std::string{};
        };

        const struct
        {
            const char *min;
            const char *max;
            const char *problem;
        } refused[] = {
            { "-1e30", "1e39", "The specified Z-Range is invalid! Minimum and Maximum must lie between -100000 and 100000 mm." },
            { "1094.6", "1094.60046", "The specified Z-Range is invalid! Maximum must be at least 0.01 mm greater than Minimum." },
            { "900", "900", "The specified Z-Range is invalid! Maximum must be greater than Minimum." },
        };
        // The three pairs cover bounds beyond the allowed span, a gap too small (1094.60046 -
        // 1094.6 = 0.00046 mm, below the 0.01 mm named) and equal bounds.
        for(const auto &bounds : refused)
        {
            const std::string typed = std::string{ bounds.min } + " to " + bounds.max;
            ASSERT_NO_FATAL_FAILURE(typeInto(fields[0], QString::fromLatin1(bounds.min)));
            ASSERT_NO_FATAL_FAILURE(typeInto(fields[1], QString::fromLatin1(bounds.max)));
            EXPECT_TRUE(QTest::qWaitFor([&] { return message() == bounds.problem; }, uiTimeoutMs))
                << typed << ": \"" << message() << "\"";
            // The same reason must also appear over the depth view, while the bar and the image
            // are hidden.
            EXPECT_EQ(findInStudio("centerMessage")->property("text").toString().toStdString(), bounds.problem) << typed;
            EXPECT_FALSE(bar->isVisible()) << typed;
            EXPECT_FALSE(findInStudio("depthImage")->isVisible()) << typed;
        }
        saveScreenshot("z-range-refused");

        // Nor does text that no number stands for stay in a field, unexplained: its letters are refused.
        for(const char *typed : { "nan", "-inf" })
        {
            ASSERT_NO_FATAL_FAILURE(typeInto(fields[1], QString::fromLatin1(typed)));
            const QString standing = fields[1]->property("text").toString();
            // Only digits, '.', 'e', 'E', '+' and '-' may remain; for example, a field holding "-"
            // passes, while one holding "inf" fails.
            EXPECT_FALSE(standing.contains(QRegularExpression{ "[^0-9.eE+-]" }))
                << typed << " stands in the field as " << standing.toStdString();
        }

        // The widest labels a drawable range has.
        ASSERT_NO_FATAL_FAILURE(typeInto(fields[0], "-99999.99"));
        // These bounds lie just inside the allowed span, so they are drawable and give the bar its
        // longest labels.
        ASSERT_NO_FATAL_FAILURE(typeInto(fields[1], "99999.99"));
        ASSERT_TRUE(QTest::qWaitFor([bar] { return bar->isVisible(); }, uiTimeoutMs));
        EXPECT_EQ(message(), "");
        // Longer labels need a wider bar than the frame's own range did.
        EXPECT_TRUE(QTest::qWaitFor([&] { return bar->width() > frameRangeWidth; }, uiTimeoutMs)) << bar->width();
        saveScreenshot("z-range-widest");
        ASSERT_TRUE(YarvoTest::click(YarvoTest::findIn(content, "resetZRange")));
        // After the reset, the bar must return to exactly the width recorded before the fixed
        // range was switched on.
        EXPECT_TRUE(QTest::qWaitFor([&] { return bar->width() == frameRangeWidth; }, uiTimeoutMs))
            << bar->width() << " instead of " << frameRangeWidth;
        saveScreenshot("z-range-reset");

        // Turns the fixed range off again, closes the popup and goes back to the point cloud view,
        // leaving the state as the other tests expect.
        ASSERT_TRUE(YarvoTest::click(YarvoTest::findIn(content, "switch")));
        ASSERT_TRUE(QTest::qWaitFor([&depth] { return !depth.fixedZRangeEnabled().value(); }, uiTimeoutMs));
        QMetaObject::invokeMethod(popup, "close");
        ASSERT_TRUE(QTest::qWaitFor([popup] { return !popup->property("visible").toBool(); }, uiTimeoutMs));
        ASSERT_NO_FATAL_FAILURE(YarvoTest::showFrame3DView(Qt::Key_1, "pointCloud"));
    }

    TEST_F(StudioSmallestWindow, LongErrorOfASettingsImportKeepsOkInView)
    {
        const YarvoTest::TemporaryFolder folder;
        const QString path = QString::fromStdString(folder.path("no-acquisitions.yml"));
        QFile file{ path };
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // A settings file whose acquisition list is empty, which the program rejects with its long
        // error.
        file.write("Settings:\n  Acquisitions: []\n");
        file.close();

        auto *popup = findInStudio<QObject>("errorPopup");
        ASSERT_NE(popup, nullptr);
        // Loads the settings through the camera's invokable method, given a file URL.
        QMetaObject::invokeMethod(yarvoObject()->primaryCamera(), "loadSettingsFromFile", Q_ARG(QUrl, QUrl::fromLocalFile(path)));
        ASSERT_TRUE(QTest::qWaitFor([popup] { return popup->property("opened").toBool(); }, uiTimeoutMs));
        // Gives the popup time to settle before its geometry is read.
        QTest::qWait(300);
        // The same error is logged, and TearDown filters out exactly that log line.
        ASSERT_TRUE(popup->property("informativeText").toString().startsWith("At least 1 acquisition must be provided"));
        // The window rectangle in scene coordinates, as sized by SetUp.
        const QRectF window{ 0, 0, 800, 450 };
        auto *frame = popup->property("contentItem").value<QQuickItem *>();
        ASSERT_NE(frame, nullptr);
        // The popup's frame must keep popupMargin from every window edge, and OK must lie within
        // the frame.
        EXPECT_TRUE(inside(sceneRect(frame), window, popupMargin));
        auto *ok = frame->findChild<QQuickItem *>("informationPopupOkButton");
        ASSERT_NE(ok, nullptr);
        EXPECT_TRUE(ok->isVisible());
        EXPECT_TRUE(inside(sceneRect(ok), sceneRect(frame), 0));
        saveScreenshot("smallest-long-error");
        // Closing with OK must hide the popup, so the next test is not covered by it.
        click(ok);
        EXPECT_TRUE(QTest::qWaitFor([popup] { return !popup->property("visible").toBool(); }, uiTimeoutMs));
    }

    // The entry hides under the pointer, with the focus, once the camera is disconnected: Qt
    // warns on standard error if the menu takes its focus away too early.
    TEST_F(StudioSmallestWindow, DisconnectFromTheCamerasMenuWithoutAWarning)
    {
        QQuickItem *section = findInStudio("cameras");
        ASSERT_NE(section, nullptr);
        QQuickItem *menuButton = YarvoTest::findInVisualTree(section, "sidePanelMoreMenuButton");
        ASSERT_NE(menuButton, nullptr);
        // The menu is looked up by object name after it has been opened from its button.
        click(menuButton);
        auto *menu = section->findChild<QObject *>("sidePanelMoreMenu");
        ASSERT_NE(menu, nullptr);
        ASSERT_TRUE(QTest::qWaitFor([menu] { return menu->property("opened").toBool(); }, uiTimeoutMs));
        QQuickItem *disconnect = findInStudio("disconnectMenuItem");
        ASSERT_NE(disconnect, nullptr);
        click(disconnect);
        YarvoQt::Camera *camera = yarvoObject()->primaryCamera();
        // After disconnecting, the camera must report Available.
        EXPECT_TRUE(QTest::qWaitFor([camera] { return camera->cameraStatus() == YarvoQt::Camera::Available; }, uiTimeoutMs));
        EXPECT_TRUE(QTest::qWaitFor([menu] { return !menu->property("visible").toBool(); }, uiTimeoutMs));
        // Any warning that arrives in this time is still caught by the check in TearDown.
        QTest::qWait(300); // the focus moves on after the menu closed
    }
} // namespace
