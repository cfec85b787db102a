// Keys and the footer's read-out act on what the user sees, in the started program: Escape goes to
// an open menu or a focused selection before the capture panel, a menu closed by it leaves the menu
// bar as a click outside does, a tooltip takes no key and reads what its control does now, a modal
// popup holds the keyboard, and the pixel read-out follows the picture under a pointer that stands
// still.
#include "qt/settings/BoolValue.h"
#include "qt/settings/EnablableContainer.h"
#include "qt/views/FrameView3D.h"
#include "tests/support/StudioInput.h"
#include "tests/support/StudioTestMain.h"
#include "tests/support/StudioWindow.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

namespace
{
    constexpr int captureTimeoutMs = YarvoTest::studioCaptureTimeoutMs;
    constexpr int uiTimeoutMs = YarvoTest::studioUiTimeoutMs;
    // How long a key that must change nothing is given to change something.
    constexpr int settleMs = 500;

    using YarvoTest::camera;
    using YarvoTest::centreOf;
    using YarvoTest::captureIdle;
    using YarvoTest::click;
    using YarvoTest::find;
    using YarvoTest::frame3DViewState;
    using YarvoTest::findIn;
    using YarvoTest::isOpened;
    using YarvoTest::itemAt;
    using YarvoTest::press;
    using YarvoTest::shown;
    using YarvoTest::studioWindow;
    using YarvoTest::yarvoObject;

    /// The menu of the main menu bar with this title.
    QObject *mainMenu(const QString &title)
    {
        for(QObject *object : studioWindow()->findChildren<QObject *>())
        {
            if(object->inherits("QQuickMenu") && object->property("title").toString() == title)
            {
                return object;
            }
        }
        return nullptr;
    }

    bool isVisible(QObject *popup)
    {
        return popup != nullptr && popup->property("visible").toBool();
    }

    /// The text of the tooltip the window shows; empty while it shows none. Shown popups are the
    /// items of the window's overlay, each owned by its popup.
    QString shownToolTip()
    {
        for(QQuickItem *layer : studioWindow()->contentItem()->childItems())
        {
            if(!layer->inherits("QQuickOverlay"))
            {
                continue;
            }
            for(QQuickItem *shown : layer->childItems())
            {
                if(shown->isVisible() && shown->parent() != nullptr && shown->parent()->inherits("QQuickToolTip"))
                {
                    return shown->parent()->property("text").toString();
                }
            }
        }
        return {};
    }

    /// Whether the item lies inside the popup's own items.
    bool isInside(QQuickItem *item, QObject *popup)
    {
        auto *content = popup->property("contentItem").value<QQuickItem *>();
        return item != nullptr && content != nullptr && content->parentItem() != nullptr
               && (item == content->parentItem() || content->parentItem()->isAncestorOf(item));
    }

    class StudioKeys : public ::testing::Test
    {
    protected:
        // Each case starts from the started program with its first camera connected, in the
        // 3D screen, not capturing, with no popup open.
        void SetUp() override
        {
            ASSERT_NO_FATAL_FAILURE(YarvoTest::beginInTheManual3DScreen(1400, 1000));
        }

        void TearDown() override
        {
            YarvoTest::saveWindowIfFailed(YARVO_TEST_OUTPUT_DIR, "keys");
            if(camera() != nullptr && camera()->liveModeOn())
            {
                camera()->stopLive();
                EXPECT_TRUE(QTest::qWaitFor(captureIdle, captureTimeoutMs));
            }
            YarvoTest::endWithoutDialogsOrWarnings();
        }

        static void startLive()
        {
            ASSERT_NO_FATAL_FAILURE(press(Qt::Key_F5, Qt::ShiftModifier));
            ASSERT_TRUE(QTest::qWaitFor([] { return camera()->liveModeOn(); }, captureTimeoutMs));
        }

        /// The region-of-interest box switched on shows its points, each with a point picker:
        /// the first picker, ready for the pointer, of a captured frame. The pointer rests on the
        /// picture, away from every tooltip.
        static void showThePointPickers(QQuickItem *&picker)
        {
            ASSERT_NO_FATAL_FAILURE(YarvoTest::captureWithF5());
            QTest::mouseMove(studioWindow(), centreOf(find("mainView")));
            ASSERT_TRUE(QTest::qWaitFor([] { return shownToolTip().isEmpty(); }, uiTimeoutMs));
            ASSERT_NO_FATAL_FAILURE(setTheRegionOfInterestBoxShown(true));
            ASSERT_TRUE(QTest::qWaitFor([&] { return shown(picker = find("picker")); }, uiTimeoutMs));
            ASSERT_TRUE(YarvoTest::waitUntilClickable(picker));
        }

        static void setTheRegionOfInterestBoxShown(bool boxShown)
        {
            auto *globalSettings = qobject_cast<YarvoQt::Settings::Container *>(camera()->settings3D().globalSettings());
            auto *box = qobject_cast<YarvoQt::Settings::EnablableContainer *>(
                globalSettings->childNodeByPathOrThrow({ "regionOfInterest", "box" }));
            ASSERT_NE(box, nullptr);
            box->enabledSwitch()->setValue(boxShown);
            QQuickItem *section = find("regionOfInterestSection");
            ASSERT_NE(section, nullptr);
            section->setProperty("collapsed", !boxShown);
        }
    };

    struct MenuOpening
    {
        const char *name;
        std::function<void()> open;
    };

    // Live capture runs, so the capture panel's Escape has work to do: the open menu must still get
    // the first press, and a menu closed by Escape opens again at the next click on its title.
    TEST_F(StudioKeys, EscapeClosesAnOpenMenuAtOnceAndItsTitleOpensItAgain)
    {
        ASSERT_NO_FATAL_FAILURE(startLive());
        QObject *fileMenu = mainMenu("File");
        ASSERT_NE(fileMenu, nullptr);
        QQuickItem *fileTitle = itemAt(find("mainMenuBar"), 0);
        ASSERT_NE(fileTitle, nullptr);
        const MenuOpening openings[] = {
            { "Alt+F", [] { press(Qt::Key_F, Qt::AltModifier); } },
            { "a click on its title", [fileTitle] { ASSERT_TRUE(click(fileTitle)); } },
        };
        for(const MenuOpening &opening : openings)
        {
            SCOPED_TRACE(opening.name);
            for(int round = 0; round < 2; ++round)
            {
                ASSERT_NO_FATAL_FAILURE(opening.open());
                ASSERT_TRUE(QTest::qWaitFor([fileMenu] { return isOpened(fileMenu); }, uiTimeoutMs)) << "round " << round;
                ASSERT_NO_FATAL_FAILURE(press(Qt::Key_Escape));
                EXPECT_TRUE(QTest::qWaitFor([fileMenu] { return !isVisible(fileMenu); }, settleMs)) << "one Escape closes it";
                ASSERT_TRUE(QTest::qWaitFor([fileMenu] { return !isVisible(fileMenu); }, uiTimeoutMs));
                EXPECT_TRUE(camera()->liveModeOn()) << "the Escape was the menu's";
            }
        }
        // A click on the open menu's title still closes it.
        ASSERT_TRUE(click(fileTitle));
        ASSERT_TRUE(QTest::qWaitFor([fileMenu] { return isOpened(fileMenu); }, uiTimeoutMs));
        ASSERT_TRUE(click(fileTitle));
        QTest::qWait(settleMs);
        EXPECT_FALSE(isVisible(fileMenu));

        // With nothing open, Escape is the capture panel's again.
        ASSERT_NO_FATAL_FAILURE(press(Qt::Key_Escape));
        EXPECT_TRUE(QTest::qWaitFor([] { return !camera()->liveModeOn(); }, captureTimeoutMs));
    }

    // The pointer rests on the title of the menu that Escape closes: the bar is left as a click
    // outside leaves it. A hovered title is highlighted and opens nothing, also once the pointer
    // has been away; one click opens its menu, and a click on the open menu's title closes it.
    TEST_F(StudioKeys, AMenuClosedByEscapeUnderThePointerLeavesNoTitleOpeningOnHover)
    {
        QQuickItem *bar = find("mainMenuBar");
        ASSERT_NE(bar, nullptr);
        QQuickItem *fileTitle = itemAt(bar, 0);
        QQuickItem *viewTitle = itemAt(bar, 1);
        QQuickItem *toolsTitle = itemAt(bar, 2);
        QObject *fileMenu = mainMenu("File");
        QObject *viewMenu = mainMenu("View");
        QObject *toolsMenu = mainMenu("Tools");
        ASSERT_TRUE(fileTitle != nullptr && viewTitle != nullptr && toolsTitle != nullptr);
        ASSERT_TRUE(fileMenu != nullptr && viewMenu != nullptr && toolsMenu != nullptr);
        const auto hover = [](QQuickItem *title) {
            QTest::mouseMove(studioWindow(), centreOf(title));
            return QTest::qWaitFor([title] { return title->property("highlighted").toBool(); }, uiTimeoutMs);
        };
        QQuickItem *focusBefore = studioWindow()->activeFocusItem();
        ASSERT_NE(focusBefore, nullptr);
        const MenuOpening openings[] = {
            { "a click on its title",
              [fileTitle] { QTest::mouseClick(studioWindow(), Qt::LeftButton, Qt::NoModifier, centreOf(fileTitle)); } },
            { "Alt+F", [] { press(Qt::Key_F, Qt::AltModifier); } },
        };
        for(const MenuOpening &opening : openings)
        {
            SCOPED_TRACE(opening.name);
            ASSERT_TRUE(hover(fileTitle));
            ASSERT_NO_FATAL_FAILURE(opening.open());
            ASSERT_TRUE(QTest::qWaitFor([fileMenu] { return isOpened(fileMenu); }, uiTimeoutMs));
            ASSERT_NO_FATAL_FAILURE(press(Qt::Key_Escape));
            ASSERT_TRUE(QTest::qWaitFor([fileMenu] { return !isVisible(fileMenu); }, uiTimeoutMs));
            EXPECT_TRUE(QTest::qWaitFor([focusBefore] { return studioWindow()->activeFocusItem() == focusBefore; }, uiTimeoutMs))
                << "the keyboard is back where it was";

            EXPECT_TRUE(hover(viewTitle));
            QTest::qWait(settleMs);
            EXPECT_FALSE(isVisible(viewMenu)) << "hovering a title opened its menu";
            // Away from the bar for a while, and back onto another title.
            QTest::mouseMove(studioWindow(), centreOf(find("mainView")));
            QTest::qWait(settleMs);
            EXPECT_TRUE(hover(toolsTitle));
            QTest::qWait(settleMs);
            EXPECT_FALSE(isVisible(toolsMenu)) << "hovering a title opened its menu";

            ASSERT_TRUE(hover(viewTitle));
            QTest::mouseClick(studioWindow(), Qt::LeftButton, Qt::NoModifier, centreOf(viewTitle));
            EXPECT_TRUE(QTest::qWaitFor([viewMenu] { return isOpened(viewMenu); }, uiTimeoutMs)) << "one click opens the menu";
            QTest::mouseClick(studioWindow(), Qt::LeftButton, Qt::NoModifier, centreOf(viewTitle));
            EXPECT_TRUE(QTest::qWaitFor([viewMenu] { return !isVisible(viewMenu); }, uiTimeoutMs)) << "a second click closes it";
            EXPECT_TRUE(QTest::qWaitFor([focusBefore] { return studioWindow()->activeFocusItem() == focusBefore; }, uiTimeoutMs))
                << "the keyboard is back where it was";
        }
    }

    // The pointer rests on File's title: each Alt+F opens File, and while Alt is held the titles
    // show their mnemonics.
    TEST_F(StudioKeys, AltLetterOpensAMenuAgainAfterEscapeClosedItUnderThePointer)
    {
        QQuickItem *fileTitle = itemAt(find("mainMenuBar"), 0);
        ASSERT_NE(fileTitle, nullptr);
        QObject *fileMenu = mainMenu("File");
        ASSERT_NE(fileMenu, nullptr);
        QTest::mouseMove(studioWindow(), centreOf(fileTitle));
        ASSERT_TRUE(QTest::qWaitFor([fileTitle] { return fileTitle->property("highlighted").toBool(); }, uiTimeoutMs));
        for(int round = 0; round < 3; ++round)
        {
            SCOPED_TRACE(round);
            QTest::keyPress(studioWindow(), Qt::Key_Alt);
            EXPECT_TRUE(QTest::qWaitFor([fileTitle] { return fileTitle->property("text").toString().contains("<u>"); }, settleMs))
                << "the mnemonics show while Alt is held: " << fileTitle->property("text").toString().toStdString();
            QTest::keyClick(studioWindow(), Qt::Key_F, Qt::AltModifier);
            QTest::keyRelease(studioWindow(), Qt::Key_Alt);
            ASSERT_TRUE(QTest::qWaitFor([fileMenu] { return isOpened(fileMenu); }, uiTimeoutMs)) << "Alt+F opens File";
            ASSERT_NO_FATAL_FAILURE(press(Qt::Key_Escape));
            ASSERT_TRUE(QTest::qWaitFor([fileMenu] { return !isVisible(fileMenu); }, uiTimeoutMs));
        }
    }

    TEST_F(StudioKeys, EscapeClearsAHistogramSelectionBeforeItStopsLiveCapture)
    {
        ASSERT_NO_FATAL_FAILURE(YarvoTest::captureWithF5());
        ASSERT_NO_FATAL_FAILURE(press(Qt::Key_H));
        QQuickItem *area = nullptr;
        ASSERT_TRUE(QTest::qWaitFor([&] { return shown(area = find("histogramSelectionArea")); }, uiTimeoutMs));
        ASSERT_NO_FATAL_FAILURE(startLive());

        // A drag across the middle of the bars.
        const auto at = [area](qreal share) {
            return area->mapToScene(QPointF{ area->width() * share, area->height() / 2 }).toPoint();
        };
        QTest::mouseMove(studioWindow(), at(0.40));
        QTest::mousePress(studioWindow(), Qt::LeftButton, Qt::NoModifier, at(0.40));
        for(const qreal share : { 0.45, 0.50, 0.55, 0.60 })
        {
            QTest::mouseMove(studioWindow(), at(share));
        }
        QTest::mouseRelease(studioWindow(), Qt::LeftButton, Qt::NoModifier, at(0.60));
        QQuickItem *panel = find("histogramPanel");
        ASSERT_TRUE(QTest::qWaitFor([panel] { return panel->property("firstSelectedBin").toInt() != -1; }, uiTimeoutMs));
        ASSERT_TRUE(QTest::qWaitFor([] { return shown(find("histogramSelection")); }, uiTimeoutMs));

        ASSERT_NO_FATAL_FAILURE(press(Qt::Key_Escape));
        EXPECT_TRUE(QTest::qWaitFor([panel] { return panel->property("firstSelectedBin").toInt() == -1; }, uiTimeoutMs));
        EXPECT_FALSE(shown(find("histogramSelection")));
        EXPECT_TRUE(camera()->liveModeOn()) << "the selection took the Escape";

        ASSERT_NO_FATAL_FAILURE(press(Qt::Key_Escape));
        EXPECT_TRUE(QTest::qWaitFor([] { return !camera()->liveModeOn(); }, captureTimeoutMs));
        ASSERT_NO_FATAL_FAILURE(press(Qt::Key_H));
    }

    /// Waits until the pointer resting on the control shows its tooltip, with this text in it.
    ::testing::AssertionResult toolTipShows(const QString &text)
    {
        if(QTest::qWaitFor([&text] { return shownToolTip().contains(text); }, uiTimeoutMs))
        {
            return ::testing::AssertionSuccess();
        }
        return ::testing::AssertionFailure() << "the tooltip reads \"" << shownToolTip().toStdString() << "\"";
    }

    // The pointer rests on the Stop button, whose tooltip names the Escape that stops live capture:
    // the tooltip takes no key, and the first Escape stops it.
    TEST_F(StudioKeys, EscapeStopsLiveCaptureWhileTheStopButtonShowsItsTooltip)
    {
        ASSERT_TRUE(click("liveButton"));
        ASSERT_TRUE(QTest::qWaitFor([] { return camera()->liveModeOn(); }, captureTimeoutMs));
        ASSERT_TRUE(toolTipShows("Stop live capture"));
        ASSERT_NO_FATAL_FAILURE(press(Qt::Key_Escape));
        EXPECT_TRUE(QTest::qWaitFor([] { return !camera()->liveModeOn(); }, captureTimeoutMs)) << "live capture goes on";
    }

    // The same with the point picker's "Stop point picker".
    TEST_F(StudioKeys, EscapeEndsPointPickingWhileThePickerShowsItsTooltip)
    {
        QQuickItem *picker = nullptr;
        ASSERT_NO_FATAL_FAILURE(showThePointPickers(picker));

        // The user reads the tooltip before clicking.
        QTest::mouseMove(studioWindow(), centreOf(picker));
        ASSERT_TRUE(toolTipShows("Pick a point"));
        QTest::mouseClick(studioWindow(), Qt::LeftButton, Qt::NoModifier, centreOf(picker));
        ASSERT_TRUE(QTest::qWaitFor([picker] { return picker->property("active").toBool(); }, uiTimeoutMs));
        ASSERT_TRUE(toolTipShows("Stop point picker"));
        ASSERT_NO_FATAL_FAILURE(press(Qt::Key_Escape));
        EXPECT_TRUE(QTest::qWaitFor([picker] { return !picker->property("active").toBool(); }, uiTimeoutMs))
            << "picking goes on";

        ASSERT_NO_FATAL_FAILURE(setTheRegionOfInterestBoxShown(false));
    }

    // A click at once turns picking on while the tooltip still waits to show: it opens with what the
    // picker does now, and follows it when Escape ends picking under the resting pointer.
    TEST_F(StudioKeys, PointPickerClickedAtOnceShowsTheTooltipOfWhatItDoesNow)
    {
        QQuickItem *picker = nullptr;
        ASSERT_NO_FATAL_FAILURE(showThePointPickers(picker));

        QTest::mouseMove(studioWindow(), centreOf(picker));
        // A press right after the pointer arrived can get lost on a loaded machine; the picker shows
        // it is under the pointer at once, well before its tooltip's delay runs out.
        ASSERT_TRUE(QTest::qWaitFor([picker] { return picker->opacity() == 1; }, uiTimeoutMs));
        ASSERT_TRUE(shownToolTip().isEmpty()) << "clicked before the tooltip shows";
        QTest::mouseClick(studioWindow(), Qt::LeftButton, Qt::NoModifier, centreOf(picker));
        ASSERT_TRUE(QTest::qWaitFor([picker] { return picker->property("active").toBool(); }, uiTimeoutMs));
        EXPECT_TRUE(toolTipShows("Stop point picker"));
        ASSERT_NO_FATAL_FAILURE(press(Qt::Key_Escape));
        ASSERT_TRUE(QTest::qWaitFor([picker] { return !picker->property("active").toBool(); }, uiTimeoutMs));
        EXPECT_TRUE(toolTipShows("Pick a point"));

        ASSERT_NO_FATAL_FAILURE(setTheRegionOfInterestBoxShown(false));
    }

    struct ModalPopupCase
    {
        const char *name;
        const char *objectName;
        std::function<void()> open;
    };

    void openAboutFromTheHelpMenu()
    {
        press(Qt::Key_H, Qt::AltModifier);
        ASSERT_TRUE(QTest::qWaitFor([] { return isOpened(mainMenu("Help")); }, uiTimeoutMs));
        ASSERT_TRUE(click("menuAbout"));
    }

    void showAnError()
    {
        QMetaObject::invokeMethod(studioWindow(), "showError", Q_ARG(QVariant, QVariant{ "Something went wrong." }));
    }

    // The histogram panel has the focus behind the popup: neither its keys nor the view shortcuts
    // ("5") nor Tab reach the window while the popup is open; the popup's own buttons work by
    // keyboard, and the focus comes back after.
    TEST_F(StudioKeys, AModalPopupHoldsTheKeyboardAndGivesTheFocusBack)
    {
        ASSERT_NO_FATAL_FAILURE(YarvoTest::captureWithF5());
        ASSERT_NO_FATAL_FAILURE(YarvoTest::showFrame3DView(Qt::Key_3, "depth"));
        ASSERT_NO_FATAL_FAILURE(press(Qt::Key_H));
        QQuickItem *panel = find("histogramPanel");
        QQuickItem *area = nullptr;
        ASSERT_TRUE(QTest::qWaitFor([&] { return shown(area = find("histogramSelectionArea")); }, uiTimeoutMs));
        const QPoint inArea = area->mapToScene(QPointF{ area->width() / 2, area->height() / 2 }).toPoint();
        QTest::mouseClick(studioWindow(), Qt::LeftButton, Qt::NoModifier, inArea);
        ASSERT_TRUE(QTest::qWaitFor([panel] { return panel->hasActiveFocus(); }, uiTimeoutMs));

        const ModalPopupCase popups[] = {
            { "About", "aboutPopup", openAboutFromTheHelpMenu },
            { "the error popup", "errorPopup", showAnError },
        };
        for(const ModalPopupCase &popupCase : popups)
        {
            SCOPED_TRACE(popupCase.name);
            auto *popup = studioWindow()->findChild<QObject *>(popupCase.objectName);
            ASSERT_NE(popup, nullptr);
            ASSERT_NO_FATAL_FAILURE(popupCase.open());
            ASSERT_TRUE(QTest::qWaitFor([popup] { return isOpened(popup); }, uiTimeoutMs));
            EXPECT_TRUE(QTest::qWaitFor([popup] { return isInside(studioWindow()->activeFocusItem(), popup); }, uiTimeoutMs))
                << "the popup takes the focus";

            for(const Qt::Key key : { Qt::Key_5, Qt::Key_2, Qt::Key_M })
            {
                ASSERT_NO_FATAL_FAILURE(press(key));
            }
            QTest::qWait(settleMs);
            EXPECT_EQ(frame3DViewState(), "depth") << "no view shortcut acted behind the popup";
            EXPECT_FALSE(isVisible(find("histogramModeButton")->findChild<QObject *>("panelMenuButtonMenu")))
                << "the histogram's menu stays closed";
            // The keyboard starts on OK.
            ASSERT_NO_FATAL_FAILURE(press(Qt::Key_Return));
            ASSERT_TRUE(QTest::qWaitFor([popup] { return !isVisible(popup); }, uiTimeoutMs));
            EXPECT_TRUE(QTest::qWaitFor([panel] { return panel->hasActiveFocus(); }, uiTimeoutMs)) << "the focus is back";

            // Tab moves only among the popup's own controls, and Escape closes it.
            ASSERT_NO_FATAL_FAILURE(popupCase.open());
            ASSERT_TRUE(QTest::qWaitFor([popup] { return isOpened(popup); }, uiTimeoutMs));
            for(int tab = 0; tab < 4; ++tab)
            {
                ASSERT_NO_FATAL_FAILURE(press(Qt::Key_Tab));
                EXPECT_TRUE(isInside(studioWindow()->activeFocusItem(), popup)) << "Tab " << tab;
            }
            ASSERT_NO_FATAL_FAILURE(press(Qt::Key_Escape));
            ASSERT_TRUE(QTest::qWaitFor([popup] { return !isVisible(popup); }, uiTimeoutMs));
            EXPECT_TRUE(QTest::qWaitFor([panel] { return panel->hasActiveFocus(); }, uiTimeoutMs)) << "the focus is back";
        }
        ASSERT_NO_FATAL_FAILURE(YarvoTest::showFrame3DView(Qt::Key_5, "normal"));
        ASSERT_NO_FATAL_FAILURE(press(Qt::Key_H));
    }

    /// The footer's read-out of the position, and the one the pointer at the scene point is over.
    QString readOutPosition()
    {
        QQuickItem *position = findIn(find("footer"), "position");
        return position != nullptr ? position->property("text").toString() : QString{};
    }

    QString positionUnder(const QPoint &scenePoint)
    {
        QQuickItem *container = findIn(find("frame3DCameraImageView"), "moveAndZoomContainer");
        const QPointF pixel = container->mapFromScene(QPointF{ scenePoint });
        return QStringLiteral("(%1, %2)").arg(std::floor(pixel.x())).arg(std::floor(pixel.y()));
    }

    // The pointer stands still while the picture under it changes: the read-out follows the picture.
    TEST_F(StudioKeys, ThePixelReadOutNamesThePixelUnderAStillPointer)
    {
        ASSERT_NO_FATAL_FAILURE(YarvoTest::captureWithF5());
        ASSERT_NO_FATAL_FAILURE(YarvoTest::showFrame3DView(Qt::Key_3, "depth"));
        QQuickItem *view = find("frame3DCameraImageView");
        const auto at = [view](qreal x, qreal y) {
            return view->mapToScene(QPointF{ view->width() * x, view->height() * y }).toPoint();
        };
        QTest::mouseMove(studioWindow(), at(0.40, 0.45));
        ASSERT_TRUE(QTest::qWaitFor([&] { return readOutPosition() == positionUnder(at(0.40, 0.45)); }, uiTimeoutMs))
            << readOutPosition().toStdString();

        // Away to the 3D view, the pointer moves there, and back to an image by key.
        ASSERT_NO_FATAL_FAILURE(YarvoTest::showFrame3DView(Qt::Key_1, "pointCloud"));
        const QPoint still = at(0.60, 0.55);
        QTest::mouseMove(studioWindow(), still);
        ASSERT_NO_FATAL_FAILURE(YarvoTest::showFrame3DView(Qt::Key_4, "snr"));
        EXPECT_TRUE(QTest::qWaitFor([&] { return readOutPosition() == positionUnder(still); }, uiTimeoutMs))
            << readOutPosition().toStdString() << " instead of " << positionUnder(still).toStdString();

        // The image is dragged away, and then refitted under the pointer by Backspace.
        QTest::mousePress(studioWindow(), Qt::LeftButton, Qt::NoModifier, still);
        for(int step = 1; step <= 5; ++step)
        {
            QTest::mouseMove(studioWindow(), still + QPoint{ 20 * step, 12 * step });
        }
        QTest::mouseRelease(studioWindow(), Qt::LeftButton, Qt::NoModifier, still + QPoint{ 100, 60 });
        QTest::mouseMove(studioWindow(), still);
        ASSERT_TRUE(QTest::qWaitFor([&] { return readOutPosition() == positionUnder(still); }, uiTimeoutMs));
        const QString beforeRefit = readOutPosition();
        ASSERT_NO_FATAL_FAILURE(press(Qt::Key_Backspace));
        ASSERT_TRUE(QTest::qWaitFor([&] { return positionUnder(still) != beforeRefit; }, uiTimeoutMs)) << "refitted";
        EXPECT_TRUE(QTest::qWaitFor([&] { return readOutPosition() == positionUnder(still); }, uiTimeoutMs))
            << readOutPosition().toStdString() << " instead of " << positionUnder(still).toStdString();
    }
} // namespace
