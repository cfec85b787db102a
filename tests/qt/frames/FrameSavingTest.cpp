/*
 * Tests how frames write YDF files, exports, colour images and settings files. The write methods
 * queue their work on the manager's API thread. Failures come back through the manager's error
 * signal, except unknown name filters, which reach the fatal path that RecordingApplication
 * records. Each fixture test calls frame methods, then calls finishSaves to run the queued work
 * and collect the error texts, so any check of files on disk must come after it. The free-function
 * tests check localFilePathWithExtension, toLocal8BitStdString and the colour-format helpers
 * directly.
 */
#include "qt/frames/FileSaving.h"
#include "qt/frames/MakeFrames.h"
#include "tests/qt/frames/FrameFixtures.h"
#include "tests/support/RecordingApplication.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <future>

using namespace YarvoQt;
using YarvoTest::RecordingApplication;

namespace
{
    // Filters are matched as exact text, so these must equal the frame's offered filters;
    // UnknownNameFilterGoesToTheFatalPath shows that "(*.YDF)" is not accepted.
    const QString ydfFilter = "Yarvo Data File (*.ydf)";
    const QString unorderedPlyFilter = "PLY File - Unordered Points (*.ply)";
    const QString orderedPlyFilter = "PLY File - Ordered Points (*.ply)";
    const QString xyzFilter = "ASCII Points File (*.xyz)";
    const QString pcdFilter = "Point Cloud Data File (*.pcd)";

    // Builds the exact text expected for a mismatch, e.g. extension ".txt" with ydfFilter gives
    // "The file extension '.txt' does not match the selected file format 'Yarvo Data File
    // (*.ydf)'. …".
    QString extensionMismatch(const QString &extension, const QString &filter)
    {
        return "The file extension '" + extension + "' does not match the selected file format '" + filter
               + "'. Please change the extension or the selected file format and try again.";
    }

    // Every test gets a fresh temporary folder, manager, error spy and simulated camera; the spy
    // is declared after the manager so the manager exists when the spy connects to it.
    class FrameSavingTest : public ::testing::Test
    {
    protected:
        QString path(const QString &name) const
        {
            return folder.filePath(name);
        }

        QUrl url(const QString &name) const
        {
            return QUrl::fromLocalFile(path(name));
        }

        /// Runs the queued saves and returns the error texts they reported.
        QStringList finishSaves()
        {
            // Without the drain, the queued writes may not have run and their error signals would
            // not yet have reached the spy, so the list would come back empty.
            YarvoTest::drainApiThread(manager);
            QStringList texts;
            for(const QList<QVariant> &arguments : errors)
            {
                texts << arguments.at(0).toString();
            }
            // Clearing makes each call report only the errors since the previous call, so one loop
            // case never sees another's errors.
            errors.clear();
            return texts;
        }

        QStringList filesInFolder() const
        {
            // Hidden files are listed too, so a stray dot-file write is still seen, and sorting by
            // name keeps comparisons with fixed lists independent of creation order.
            return QDir{ folder.path() }.entryList(QDir::Files | QDir::Hidden, QDir::Name);
        }

        QTemporaryDir folder;
        ExecutionContextManager manager;
        QSignalSpy errors{ &manager, &ExecutionContextManager::error };
        // Its constructor installs a one-camera simulated world and its destructor empties it; it
        // is declared last, so it is destroyed first.
        YarvoTest::SimulatedCamera camera;
    };
} // namespace

TEST_F(FrameSavingTest, SaveAndExportByNameFilterAndUrl)
{
    struct Case
    {
        QString filter;
        QString name;
        QString written;  // empty: nothing is written
        QString fileName; // the frame's file name afterwards
        QString error;
    };
    // A name without an extension gets the filter's one ("scan" → "scan.ydf"), and a trailing dot
    // does not count as an extension ("scan." → "scan..ydf"). A matching extension is kept in any
    // case as typed ("SCAN.YDF", "cloud.PLY"), only the last suffix is compared
    // ("cloud.final.pcd"), and a different one is an error that writes nothing. Only YDF saves
    // give the frame a file name; exports leave it empty.
    const std::vector<Case> cases{
        { ydfFilter, "scan", "scan.ydf", "scan.ydf", "" },
        { ydfFilter, "scan.", "scan..ydf", "scan..ydf", "" },
        { ydfFilter, "scan.txt", "", "", extensionMismatch(".txt", ydfFilter) },
        { ydfFilter, "SCAN.YDF", "SCAN.YDF", "SCAN.YDF", "" },
        { orderedPlyFilter, "cloud.PLY", "cloud.PLY", "", "" },
        { unorderedPlyFilter, "cloud", "cloud.ply", "", "" },
        { xyzFilter, "points", "points.xyz", "", "" },
        { pcdFilter, "archive.tar", "", "", extensionMismatch(".tar", pcdFilter) },
        { pcdFilter, "cloud.final.pcd", "cloud.final.pcd", "", "" },
    };
    for(const Case &c : cases)
    {
        SCOPED_TRACE((c.filter + " " + c.name).toStdString());
        // A new frame per case keeps one case's file name and signal counts out of the next.
        const auto frame = makeApiWrapperPtr(manager, camera.capture3D(), std::chrono::microseconds{ 10 });
        QSignalSpy fileNameChanges{ frame.get(), &FrameBase::fileNameChanged };
        QSignalSpy fileInfoChanges{ frame.get(), &FrameBase::fileInfoModelChanged };
        // The folder is shared by all cases, so the new files are found by taking this snapshot
        // away from the listing made afterwards.
        const QStringList before = filesInFolder();

        frame->save(url(c.name), c.filter);
        EXPECT_EQ(frame->fileName(), "") << "the name changes only once the file is written";
        EXPECT_EQ(finishSaves(), c.error.isEmpty() ? QStringList{} : QStringList{ c.error });

        // removeOne drops one entry per earlier file, leaving just what this case wrote.
        QStringList added = filesInFolder();
        for(const QString &name : before)
        {
            added.removeOne(name);
        }
        EXPECT_EQ(added, c.written.isEmpty() ? QStringList{} : QStringList{ c.written });
        EXPECT_EQ(frame->fileName(), c.fileName);
        EXPECT_EQ(frame->filePath(), c.fileName.isEmpty() ? std::nullopt : std::optional<QString>{ path(c.fileName) });
        // A successful YDF save emits each signal exactly once; exports and failed saves emit
        // neither.
        EXPECT_EQ(fileNameChanges.count(), c.fileName.isEmpty() ? 0 : 1);
        EXPECT_EQ(fileInfoChanges.count(), c.fileName.isEmpty() ? 0 : 1);
        EXPECT_TRUE(RecordingApplication::takeFatalErrors().isEmpty());
    }
}

// A YDF file written by save is read back with readFrameFile and wrapped again, and the test
// checks that settings, size, depth range and a sample point match the captured frame.
TEST_F(FrameSavingTest, SavedFrameFileReadsBackAsTheSameCloud)
{
    const Yarvo::Frame captured = camera.capture3D();
    const auto frame = makeApiWrapperPtr(manager, captured, std::chrono::microseconds{ 10 });
    frame->save(url("scan"), ydfFilter);
    ASSERT_EQ(finishSaves(), QStringList{});

    FrameFileContents contents = readFrameFile(toLocal8BitStdString(path("scan.ydf")));
    ASSERT_TRUE(contents.settings.has_value());
    EXPECT_EQ(*contents.settings, captured.settings());
    EXPECT_EQ(contents.pointCloud.width(), captured.pointCloud().width());
    const auto opened = makeApiWrapperPtr(manager, contents, path("scan.ydf"));
    EXPECT_EQ(opened->fileName(), "scan.ydf");
    EXPECT_TRUE(opened->hasSettings());
    // A frame built from file contents has no capture time, unlike a frame wrapped from a capture.
    EXPECT_EQ(opened->captureTime(), std::nullopt);
    EXPECT_EQ(opened->width(), frame->width());
    EXPECT_EQ(opened->zRange(), frame->zRange());
    EXPECT_EQ(opened->pointAtPixel(20, 30), frame->pointAtPixel(20, 30));

    // The frame is built from what was read with the file; the SDK frame is not asked again.
    contents.settings.reset();
    EXPECT_FALSE(makeApiWrapperPtr(manager, std::move(contents), path("scan.ydf"))->hasSettings());
}

// Both unknown filters are reported on the fatal path before finishSaves runs, so the filter
// lookup fails in the call itself and nothing is queued: no errors on the spy and no files.
TEST_F(FrameSavingTest, UnknownNameFilterGoesToTheFatalPath)
{
    const auto frame = makeApiWrapperPtr(manager, camera.capture3D(), std::chrono::microseconds{ 10 });
    frame->save(url("scan"), "Yarvo Data File (*.YDF)");
    frame->saveColorImage(url("image"), "TIFF (*.tif)");
    EXPECT_EQ(RecordingApplication::takeFatalErrors(),
              QStringList({ "Exception: No file format was found with name Yarvo Data File (*.YDF).",
                            "Exception: No file format was found with name TIFF (*.tif)." }));
    EXPECT_EQ(finishSaves(), QStringList{});
    EXPECT_TRUE(filesInFolder().isEmpty());
}

// The working folder is switched to an empty temporary one, so a remote URL path wrongly written
// relative to it would show up there.
TEST_F(FrameSavingTest, NonFileUrlIsAnErrorAndWritesNothing)
{
    QTemporaryDir workingFolder;
    const QString previous = QDir::currentPath();
    QDir::setCurrent(workingFolder.path());

    const auto frame3D = makeApiWrapperPtr(manager, camera.capture3D(), std::chrono::microseconds{ 10 });
    const auto frame2D = makeApiWrapperPtr(manager, camera.capture2D(), std::chrono::microseconds{ 10 });
    const QUrl remote{ "https://example.com/scan" };
    frame3D->save(remote, ydfFilter);
    frame3D->saveSettings(remote);
    frame2D->saveColorImage(remote, "PNG, sRGB color space (*.png)");
    // Save, saveSettings and saveColorImage all report this same text for a non-file URL.
    const QString error = "Cannot use 'https://example.com/scan': only local files are supported.";
    EXPECT_EQ(finishSaves(), QStringList({ error, error, error }));
    EXPECT_TRUE(QDir{ workingFolder.path() }.entryList(QDir::Files | QDir::Hidden).isEmpty());
    EXPECT_EQ(frame3D->fileName(), "");
    // The checks above are EXPECTs, which do not return early, so the working folder is always
    // restored here.
    QDir::setCurrent(previous);
}

// Colour images from both frame kinds: the extension is appended or kept as typed ("two.BMP"), and
// a mismatch writes nothing.
TEST_F(FrameSavingTest, ColourImagesBySaveFormat)
{
    const auto frame3D = makeApiWrapperPtr(manager, camera.capture3D(), std::chrono::microseconds{ 10 });
    const auto frame2D = makeApiWrapperPtr(manager, camera.capture2D(), std::chrono::microseconds{ 10 });
    struct Case
    {
        FrameBase *frame;
        QString filter;
        QString name;
        QString written;
        QString error;
    };
    const std::vector<Case> cases{
        { frame3D.get(), "PNG, linear color space (*.png)", "linear3d", "linear3d.png", "" },
        { frame3D.get(), "JPG, sRGB color space (*.jpg)", "img", "img.jpg", "" },
        { frame2D.get(), "BMP, sRGB color space (*.bmp)", "two.BMP", "two.BMP", "" },
        { frame2D.get(), "PNG, linear color space (*.png)", "two.jpg", "",
          extensionMismatch(".jpg", "PNG, linear color space (*.png)") },
    };
    for(const Case &c : cases)
    {
        SCOPED_TRACE(c.name.toStdString());
        c.frame->saveColorImage(url(c.name), c.filter);
        EXPECT_EQ(finishSaves(), c.error.isEmpty() ? QStringList{} : QStringList{ c.error });
        if(!c.written.isEmpty())
        {
            EXPECT_TRUE(QFile::exists(path(c.written)));
        }
    }
    // The mismatched case wrote nothing, so exactly three files remain, in name order.
    EXPECT_EQ(filesInFolder(), QStringList({ "img.jpg", "linear3d.png", "two.BMP" }));
}

TEST_F(FrameSavingTest, ColourImageFileHoldsTheChosenColourSpace)
{
    // The simulated scene's colours are not all grey, so the linear and sRGB images differ.
    const auto frame = makeApiWrapperPtr(manager, camera.capture2D(), std::chrono::microseconds{ 10 });
    frame->saveColorImage(url("srgb"), "PNG, sRGB color space (*.png)");
    frame->saveColorImage(url("linear"), "PNG, linear color space (*.png)");
    ASSERT_EQ(finishSaves(), QStringList{});
    QFile srgb{ path("srgb.png") };
    QFile linear{ path("linear.png") };
    ASSERT_TRUE(srgb.open(QIODevice::ReadOnly));
    ASSERT_TRUE(linear.open(QIODevice::ReadOnly));
    // Comparing the raw bytes is enough to show that the two colour spaces produced different
    // images.
    EXPECT_NE(srgb.readAll(), linear.readAll());
}

// A settings name without an extension gets ".yml", while an existing one such as ".txt" is kept
// rather than rejected. 2D frames write their 2D settings, and a frame without settings reports an
// error and writes no file.
TEST_F(FrameSavingTest, SettingsFiles)
{
    const auto frame3D = makeApiWrapperPtr(manager, camera.capture3D(), std::chrono::microseconds{ 10 });
    const auto frame2D = makeApiWrapperPtr(manager, camera.capture2D(), std::chrono::microseconds{ 10 });
    const auto withoutSettings = YarvoTest::makeFrame3D(manager, YarvoTest::flatPointCloud(2, 2), std::nullopt);

    frame3D->saveSettings(url("s"));
    frame3D->saveSettings(url("s.txt"));
    frame2D->saveSettings(url("two"));
    withoutSettings->saveSettings(url("none"));
    EXPECT_EQ(finishSaves(), QStringList{ "No settings are available for this frame." });
    EXPECT_EQ(filesInFolder(), QStringList({ "s.txt", "s.yml", "two.yml" }));

    // Reading the files back through the SDK constructors shows that the written text round-trips
    // to equal settings.
    const Yarvo::Settings readBack{ toLocal8BitStdString(path("s.txt")) };
    EXPECT_TRUE(readBack == frame3D->apiSettings());
    const Yarvo::Settings2D readBack2D{ toLocal8BitStdString(path("two.yml")) };
    EXPECT_TRUE(readBack2D == frame2D->apiSettings());
}

TEST_F(FrameSavingTest, SaveQueuedWhenTheFrameIsClosedIsReported)
{
    auto frame = makeApiWrapperPtr(manager, camera.capture3D(), std::chrono::microseconds{ 10 });
    // Hold the API thread so that the saves are still queued when the frame is released.
    std::promise<void> release;
    // A shared_future can be copied into the lambda, which the queued invocation needs.
    std::shared_future<void> released = release.get_future().share();
    // This job sits first in the API thread's queue and blocks it, so both saves below are queued
    // behind it.
    QMetaObject::invokeMethod(
        manager.apiThreadContext(), [released] { released.wait(); }, Qt::QueuedConnection);
    frame->save(url("late"), ydfFilter);
    frame->saveSettings(url("late-settings"));
    // Releasing the frame while its saves are still waiting is the situation under test.
    frame.reset();
    release.set_value();

    // Each report names the path as passed, before any extension is added: ".../late", not
    // ".../late.ydf".
    EXPECT_EQ(finishSaves(), QStringList({ "The frame was closed before it could be saved to " + path("late") + ".",
                                           "The frame was closed before it could be saved to " + path("late-settings") + "." }));
    // Gives anything still queued a chance to run, so an empty folder means no late write
    // happened.
    QCoreApplication::processEvents();
    EXPECT_TRUE(filesInFolder().isEmpty());
}

// An extension is appended only when the file name itself has none, so "dir.d" in the folder part
// does not count and an empty extension leaves the path unchanged. An empty URL throws
// std::runtime_error.
TEST(FileSavingTest, LocalPathsAndTheirExtensions)
{
    struct Case
    {
        QString path;
        QString extension;
        QString result;
    };
    const std::vector<Case> cases{
        { "/home/u/scan", ".ydf", "/home/u/scan.ydf" },
        { "/home/u/scan.", ".ydf", "/home/u/scan..ydf" },
        { "/home/u/scan.txt", ".ydf", "/home/u/scan.txt" },
        { "/home/u/archive.tar", ".pcd", "/home/u/archive.tar" },
        { "/home/u/s", "", "/home/u/s" },
        { "/home/u/dir.d/s", ".yml", "/home/u/dir.d/s.yml" },
    };
    for(const Case &c : cases)
    {
        EXPECT_EQ(localFilePathWithExtension(QUrl::fromLocalFile(c.path), c.extension), c.result);
    }
    EXPECT_THROW(localFilePathWithExtension(QUrl{}, ".yml"), std::runtime_error);
    // Conversion stops at an embedded NUL, so "abc\0def" becomes "abc".
    EXPECT_EQ(toLocal8BitStdString(QString{ "abc" } + QChar{ 0 } + "def"), "abc");
}

// The sRGB check follows the enum value, not the file type, and values outside the enum (6, and -1
// in the constructor) throw EnumOutOfRange.
TEST(FileSavingTest, ColourFormatsByEnumValue)
{
    using SaveFormat = Image2DFileFormat::SaveFormat;
    EXPECT_TRUE(isSrgbColorImageFormat(SaveFormat::pngSrgb));
    EXPECT_FALSE(isSrgbColorImageFormat(SaveFormat::pngLinear));
    EXPECT_TRUE(isSrgbColorImageFormat(SaveFormat::jpgSrgb));
    EXPECT_FALSE(isSrgbColorImageFormat(SaveFormat::jpgLinear));
    EXPECT_THROW(isSrgbColorImageFormat(static_cast<SaveFormat>(6)), Yarvo::Exceptions::EnumOutOfRange);
    EXPECT_THROW(Image2DFileFormat{ static_cast<SaveFormat>(-1) }, Yarvo::Exceptions::EnumOutOfRange);
}
