// The user's answer to a dialog of the started program is acted on, or refused with a message,
// also when the window changed while the dialog was open; and a modal popup holds dropped files as
// it holds keys.
#include "qt/frames/Frame2D.h"
#include "qt/frames/Frame3D.h"
#include "qt/views/FrameView2D.h"
#include "qt/views/FrameView3D.h"
#include "tests/support/StudioChoices.h"
#include "tests/support/StudioErrorPopup.h"
#include "tests/support/StudioInput.h"
#include "tests/support/StudioTestMain.h"
#include "tests/support/StudioWidgetDialogs.h"
#include "tests/support/StudioWindow.h"

#include <QComboBox>
#include <QFile>
#include <QFileDialog>
#include <QMimeData>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>
#include <qpa/qplatformdrag.h>
#include <qpa/qwindowsysteminterface.h>

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>

namespace
{
    constexpr int captureTimeoutMs = YarvoTest::studioCaptureTimeoutMs;
    constexpr int uiTimeoutMs = YarvoTest::studioUiTimeoutMs;

    using YarvoTest::acceptFileDialog;
    using YarvoTest::camera;
    using YarvoTest::captureWithF5;
    using YarvoTest::chooseMenuItem;
    using YarvoTest::chooseSectionMenuItem;
    using YarvoTest::click;
    using YarvoTest::enterInFileDialog;
    using YarvoTest::errorPopupOpen;
    using YarvoTest::errorPopupText;
    using YarvoTest::find;
    using YarvoTest::press;
    using YarvoTest::studioWindow;
    using YarvoTest::typeInFileDialog;
    using YarvoTest::visibleTopLevel;
    using YarvoTest::waitForTopLevel;
    using YarvoTest::yarvoObject;

    const QString frameGone =
        QStringLiteral("The frame shown when the dialog was opened is no longer available. Nothing was saved.");

    YarvoQt::FrameView2D *view2D()
    {
        return yarvoObject()->frameView2D();
    }

    YarvoQt::FrameView3D *view3D()
    {
        return yarvoObject()->frameView3D();
    }

    bool shows(YarvoQt::FrameViewBase *view)
    {
        return yarvoObject()->currentFrameView() == view;
    }

    void show2DWithShift2()
    {
        ASSERT_NO_FATAL_FAILURE(press(Qt::Key_2, Qt::ShiftModifier));
        ASSERT_TRUE(QTest::qWaitFor([] { return shows(view2D()); }, uiTimeoutMs));
    }

    void show3DWithShift3()
    {
        ASSERT_NO_FATAL_FAILURE(press(Qt::Key_3, Qt::ShiftModifier));
        ASSERT_TRUE(QTest::qWaitFor([] { return shows(view3D()); }, uiTimeoutMs));
    }

    QByteArray contents(const QString &path)
    {
        QFile file{ path };
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray{};
    }

    /// Waits until the file is written whole: as long as the reference, written from the same
    /// frame by the program itself, and the same.
    ::testing::AssertionResult sameFileAs(const QString &path, const QString &reference)
    {
        if(QTest::qWaitFor([&] { return !contents(reference).isEmpty() && contents(path) == contents(reference); },
                           captureTimeoutMs))
        {
            return ::testing::AssertionSuccess();
        }
        return ::testing::AssertionFailure() << qPrintable(path) << " (" << contents(path).size() << " bytes) is not "
                                             << qPrintable(reference) << " (" << contents(reference).size() << " bytes)";
    }

    ::testing::AssertionResult errorShown(const QString &message)
    {
        if(QTest::qWaitFor([&message] { return errorPopupOpen() && errorPopupText() == message; }, uiTimeoutMs))
        {
            return ::testing::AssertionSuccess();
        }
        return ::testing::AssertionFailure() << "the error popup " << (errorPopupOpen() ? "reads: " : "is closed: ")
                                             << errorPopupText().toStdString();
    }

    class StudioDialogAnswer : public ::testing::Test
    {
    protected:
        void SetUp() override
        {
            ASSERT_NO_FATAL_FAILURE(YarvoTest::beginInTheManual3DScreen(1400, 1000));
            ASSERT_TRUE(folder.isValid());
        }

        void TearDown() override
        {
            YarvoTest::saveWindowIfFailed(YARVO_TEST_OUTPUT_DIR, "dialog-answer");
            if(errorPopupOpen())
            {
                EXPECT_TRUE(YarvoTest::closeErrorPopup(uiTimeoutMs));
            }
            if(camera()->liveModeOn())
            {
                camera()->stopLive();
                EXPECT_TRUE(QTest::qWaitFor(YarvoTest::captureIdle, captureTimeoutMs));
            }
            YarvoTest::endWithoutDialogsOrWarnings();
        }

        QString path(const char *name) const
        {
            return folder.filePath(QLatin1String(name));
        }

        /// The 3D screen with a 3D frame, after a 2D frame was captured in the 2D screen.
        static void captureA2DFrameThenA3DFrame()
        {
            ASSERT_NO_FATAL_FAILURE(show2DWithShift2());
            ASSERT_NO_FATAL_FAILURE(captureWithF5());
            ASSERT_NO_FATAL_FAILURE(show3DWithShift3());
            ASSERT_NO_FATAL_FAILURE(captureWithF5());
        }

        QTemporaryDir folder;
    };

    /// A frame dialog of the File menu: how the user opens it, and how the program writes the same
    /// file from a frame itself.
    struct FrameDialog
    {
        const char *name;
        std::function<void()> open;
        std::function<void(YarvoQt::Frame3D &, const QUrl &)> write;
        // What the writer adds to a name typed without it, for the type the dialog offers first.
        const char *extension;
    };

    /// What the user does in the main window while the dialog is open.
    struct WindowChange
    {
        const char *name;
        std::function<void()> change;
        // A 2D frame is captured before the 3D frame that the dialog is opened for.
        bool with2DFrame = false;
    };

    struct DialogAndChange
    {
        FrameDialog dialog;
        WindowChange change;
    };

    void PrintTo(const DialogAndChange &param, std::ostream *out)
    {
        *out << param.dialog.name << "/" << param.change.name;
    }

    const FrameDialog exportDialog{
        "Export", [] { ASSERT_NO_FATAL_FAILURE(press(Qt::Key_E, Qt::ControlModifier)); },
        [](YarvoQt::Frame3D &frame, const QUrl &url) { frame.save(url, frame.exportFrameNameFilters().front()); }, ".ply"
    };
    const FrameDialog colorImageDialog{
        "SaveColorImage", [] { ASSERT_TRUE(chooseMenuItem(0, "menuSaveColorImage")); },
        [](YarvoQt::Frame3D &frame, const QUrl &url) { frame.saveColorImage(url, frame.saveColorImageNameFilters().front()); },
        ".png"
    };

    const WindowChange toTheEmpty2DView{ "TheEmpty2DView", show2DWithShift2 };
    const WindowChange toThe2DViewWithAFrame{ "The2DViewWithAFrame", show2DWithShift2, true };
    const WindowChange aNew3DFrame{ "ANew3DFrame", captureWithF5 };

    class FrameDialogAnswer : public StudioDialogAnswer, public ::testing::WithParamInterface<DialogAndChange>
    {
    };

    // The dialog writes the frame it was opened for, whatever the window shows by the time the user
    // saves; where that frame is gone, the user is told that nothing was saved.
    TEST_P(FrameDialogAnswer, SaveWritesTheFrameTheDialogWasOpenedForOrSaysWhyNot)
    {
        const FrameDialog &dialog = GetParam().dialog;
        const WindowChange &change = GetParam().change;
        if(change.with2DFrame)
        {
            ASSERT_NO_FATAL_FAILURE(captureA2DFrameThenA3DFrame());
        }
        else
        {
            ASSERT_NO_FATAL_FAILURE(captureWithF5());
        }
        const QString saved = path("saved");
        const QString reference = path("reference");
        QPointer<YarvoQt::Frame3D> openedFor = view3D()->currentFrame3D();
        ASSERT_FALSE(openedFor.isNull());
        dialog.write(*openedFor, QUrl::fromLocalFile(reference));

        ASSERT_NO_FATAL_FAILURE(dialog.open());
        ASSERT_TRUE(typeInFileDialog(saved));
        ASSERT_NO_FATAL_FAILURE(change.change());
        ASSERT_TRUE(acceptFileDialog());

        const QString written = saved + dialog.extension;
        if(openedFor.isNull())
        {
            EXPECT_TRUE(errorShown(frameGone));
            QTest::qWait(500);
            EXPECT_FALSE(QFile::exists(written));
        }
        else
        {
            EXPECT_TRUE(sameFileAs(written, reference + dialog.extension));
            EXPECT_FALSE(errorPopupOpen()) << errorPopupText().toStdString();
        }
    }

    INSTANTIATE_TEST_SUITE_P(WindowChangedWhileOpen, FrameDialogAnswer,
                             ::testing::Values(DialogAndChange{ exportDialog, toTheEmpty2DView },
                                               DialogAndChange{ exportDialog, toThe2DViewWithAFrame },
                                               DialogAndChange{ exportDialog, aNew3DFrame },
                                               DialogAndChange{ colorImageDialog, toTheEmpty2DView },
                                               DialogAndChange{ colorImageDialog, toThe2DViewWithAFrame },
                                               DialogAndChange{ colorImageDialog, aNew3DFrame }),
                             [](const ::testing::TestParamInfo<DialogAndChange> &info) {
                                 return std::string{ info.param.dialog.name } + "_" + info.param.change.name;
                             });

    /// Chooses the file type whose filter contains the text in the shown file dialog, with the keys
    /// a user presses in its list of types.
    ::testing::AssertionResult chooseFileType(QFileDialog &dialog, const QString &text)
    {
        auto *types = dialog.findChild<QComboBox *>("fileTypeCombo");
        if(types == nullptr)
        {
            return ::testing::AssertionFailure() << "the file dialog has no list of types";
        }
        types->setFocus();
        for(int step = 0; step < types->count() && !types->currentText().contains(text); ++step)
        {
            QTest::keyClick(types, Qt::Key_Down);
        }
        if(dialog.selectedNameFilter().contains(text))
        {
            return ::testing::AssertionSuccess();
        }
        return ::testing::AssertionFailure() << "chose " << qPrintable(dialog.selectedNameFilter());
    }

    QFileDialog *openExportDialog()
    {
        press(Qt::Key_E, Qt::ControlModifier);
        return waitForTopLevel<QFileDialog>();
    }

    // The export dialog is unloaded while the 2D screen shows; it comes back with the type picked last.
    TEST_F(StudioDialogAnswer, TheExportTypePickedLastOutlivesAVisitToThe2DScreen)
    {
        ASSERT_NO_FATAL_FAILURE(captureWithF5());
        QFileDialog *dialog = openExportDialog();
        ASSERT_NE(dialog, nullptr);
        ASSERT_TRUE(chooseFileType(*dialog, "*.pcd"));
        dialog->reject();
        ASSERT_TRUE(QTest::qWaitFor([] { return visibleTopLevel<QFileDialog>() == nullptr; }, uiTimeoutMs));

        ASSERT_NO_FATAL_FAILURE(show2DWithShift2());
        ASSERT_TRUE(QTest::qWaitFor([] { return YarvoTest::findInStudio<QObject>("exportFrameDialog") == nullptr; },
                                    uiTimeoutMs))
            << "the export dialog stays loaded in the 2D screen";
        ASSERT_NO_FATAL_FAILURE(show3DWithShift3());
        dialog = openExportDialog();
        ASSERT_NE(dialog, nullptr);
        EXPECT_TRUE(dialog->selectedNameFilter().contains("*.pcd")) << dialog->selectedNameFilter().toStdString();
        dialog->reject();
    }

    void saveFrameSettingsFromThePanel()
    {
        ASSERT_TRUE(chooseSectionMenuItem(find("frameSettingsSection"), "saveSettingsMenuItem"));
    }

    // Asked for again from the 2D frame's panel while the dialog is open, it saves the 2D frame's
    // settings, which the user asked for last.
    TEST_F(StudioDialogAnswer, FrameSettingsAskedForAgainFromAnotherFrameSaveThatFramesSettings)
    {
        ASSERT_NO_FATAL_FAILURE(captureA2DFrameThenA3DFrame());
        const QString reference2D = path("reference2D.yml");
        const QString reference3D = path("reference3D.yml");
        view2D()->currentFrame2D()->saveSettings(QUrl::fromLocalFile(reference2D));
        view3D()->currentFrame3D()->saveSettings(QUrl::fromLocalFile(reference3D));
        ASSERT_TRUE(QTest::qWaitFor([&] { return !contents(reference2D).isEmpty() && !contents(reference3D).isEmpty(); },
                                    captureTimeoutMs));
        ASSERT_NE(contents(reference2D), contents(reference3D));

        ASSERT_NO_FATAL_FAILURE(press(Qt::Key_I, Qt::ShiftModifier));
        ASSERT_NO_FATAL_FAILURE(saveFrameSettingsFromThePanel());
        const QString saved = path("saved.yml");
        ASSERT_TRUE(typeInFileDialog(saved));
        ASSERT_NO_FATAL_FAILURE(show2DWithShift2());
        ASSERT_NO_FATAL_FAILURE(saveFrameSettingsFromThePanel());
        ASSERT_TRUE(acceptFileDialog());
        EXPECT_TRUE(sameFileAs(saved, reference2D)) << "the 3D frame's settings are " << contents(reference3D).size()
                                                     << " bytes";
    }

    // A frame file chosen after live capture started would be replaced by the next live frame at
    // once: it is refused, and the user is told.
    TEST_F(StudioDialogAnswer, AFrameFileChosenWhileLiveCaptureRunsIsRefusedWithAMessage)
    {
        ASSERT_NO_FATAL_FAILURE(captureWithF5());
        const QString frameFile = path("frame.ydf");
        view3D()->currentFrame3D()->save(QUrl::fromLocalFile(frameFile), "Yarvo Data File (*.ydf)");
        ASSERT_TRUE(QTest::qWaitFor([&] { return !contents(frameFile).isEmpty(); }, captureTimeoutMs));
        bool fileShown = false;
        const QMetaObject::Connection watch =
            QObject::connect(view3D(), &YarvoQt::FrameViewBase::currentFrameChanged, [&fileShown] {
                YarvoQt::Frame3D *frame = view3D()->currentFrame3D();
                fileShown = fileShown || (frame != nullptr && frame->filePath().has_value());
            });

        ASSERT_NO_FATAL_FAILURE(press(Qt::Key_O, Qt::ControlModifier));
        ASSERT_NE(waitForTopLevel<QFileDialog>(), nullptr);
        ASSERT_TRUE(click("liveButton"));
        ASSERT_TRUE(QTest::qWaitFor([] { return camera()->liveModeOn(); }, captureTimeoutMs));
        ASSERT_TRUE(enterInFileDialog(frameFile));
        EXPECT_TRUE(errorShown("Cannot open frame file while capturing"));
        QTest::qWait(500);
        QObject::disconnect(watch);
        EXPECT_FALSE(fileShown) << "the file was shown for a moment";
    }

    /// Drags the file over the middle of the window and drops it there, as the window system hands
    /// the program a drop from a file manager.
    void dropOnTheWindow(const QList<QUrl> &files)
    {
        QMimeData data;
        data.setUrls(files);
        QQuickWindow *window = studioWindow();
        const QPoint middle{ window->width() / 2, window->height() / 2 };
        QWindowSystemInterface::handleDrag(window, &data, middle, Qt::CopyAction, Qt::LeftButton, Qt::NoModifier);
        QWindowSystemInterface::handleDrop(window, &data, middle, Qt::CopyAction, Qt::LeftButton, Qt::NoModifier);
    }

    // While the error popup is shown, a dropped file opens nothing behind it and leaves the popup
    // as it was; once the popup is gone the same drop opens the file.
    TEST_F(StudioDialogAnswer, AModalPopupHoldsDroppedFiles)
    {
        ASSERT_NO_FATAL_FAILURE(captureWithF5());
        const QString frameFile = path("frame.ydf");
        view3D()->currentFrame3D()->save(QUrl::fromLocalFile(frameFile), "Yarvo Data File (*.ydf)");
        ASSERT_TRUE(QTest::qWaitFor([&] { return !contents(frameFile).isEmpty(); }, captureTimeoutMs));
        const QUrl url = QUrl::fromLocalFile(frameFile);
        const QPointer<YarvoQt::FrameBase> captured = view3D()->currentFrame();
        const auto opened = [&captured] { return view3D()->currentFrame() != captured; };

        dropOnTheWindow({ url, url });
        ASSERT_TRUE(errorShown("You can only open one file at once."));
        dropOnTheWindow({ url });
        EXPECT_FALSE(QTest::qWaitFor(opened, 1000)) << "the file opened behind the popup";
        EXPECT_TRUE(errorShown("You can only open one file at once."));
        EXPECT_FALSE(find("fileDropArea")->property("containsDrag").toBool());

        ASSERT_TRUE(YarvoTest::closeErrorPopup(uiTimeoutMs));
        ASSERT_TRUE(QTest::qWaitFor([] { return !YarvoTest::errorPopup()->property("visible").toBool(); }, uiTimeoutMs));
        dropOnTheWindow({ url });
        EXPECT_TRUE(QTest::qWaitFor(opened, captureTimeoutMs));
    }
} // namespace
