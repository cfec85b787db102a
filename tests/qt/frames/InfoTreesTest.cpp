/*
 * Builds frames from a simulated camera, renders their settings, frame and file information trees
 * as indented text lines, and compares them with the expected display. describe walks a tree
 * depth-first into lines, lines tolerates a missing tree, and text joins the lines so that
 * failures print readably. The InfoTreesTest fixture pins the time zone to UTC once for the suite.
 * It creates each 3D frame from a fresh capture with optional settings, file path and capture
 * time, and these decide which trees exist and which rows they hold. Rows whose setting is unset
 * read N/A.
 */
#include "qt/frames/FrameInfoTrees.h"
#include "qt/frames/MakeFrames.h"
#include "qt/treemodel/Container.h"
#include "qt/treemodel/Leaf.h"
#include "sdk/datamodel/CameraInfo.h"
#include "tests/qt/frames/FrameFixtures.h"
#include "tests/support/RecordingApplication.h"

#include <gtest/gtest.h>

#include <QRegularExpression>
#include <QSignalSpy>
#include <Yarvo/Version.h>
#include <QTemporaryDir>

#include <cstdlib>
#include <ctime>

using namespace YarvoQt;
using S = Yarvo::Settings;
using namespace std::chrono_literals;

namespace
{
    /// The tree as shown: one line per node in display order, indented two spaces per level;
    /// a leaf reads "label: value", with " |" appended when its value goes on a line of its own.
    void describe(const TreeModel::Container &container, const QString &indent, QStringList &lines)
    {
        // A child is printed as one row if it is a Leaf; otherwise it must be a Container, since
        // the cast result is dereferenced, and is printed by label and then recursed into two
        // spaces deeper.
        for(QObject *child : container.childNodes())
        {
            if(const auto *leaf = qobject_cast<const TreeModel::Leaf *>(child))
            {
                lines << indent + leaf->label() + ": " + leaf->value() + (leaf->displayOnOneLine() ? "" : " |");
            }
            else
            {
                const auto &group = *qobject_cast<const TreeModel::Container *>(child);
                lines << indent + group.label();
                describe(group, indent + "  ", lines);
            }
        }
    }

    QStringList lines(const TreeModel::Container *root)
    {
        QStringList lines;
        // A missing tree yields no lines, so absent trees compare as empty text.
        if(root != nullptr)
        {
            describe(*root, {}, lines);
        }
        return lines;
    }

    /// Lines joined, so that a failure prints them readably.
    std::string text(const QStringList &lines)
    {
        return lines.join('\n').toStdString();
    }

    std::string describe(const TreeModel::Container *root)
    {
        return text(lines(root));
    }

    // An acquisition with all four values set, built through chained set calls on a temporary.
    S::Acquisition acquisition(double aperture, double brightness, std::chrono::microseconds exposure, double gain)
    {
        return S::Acquisition{}
            .set(S::Acquisition::Aperture{ aperture })
            .set(S::Acquisition::Brightness{ brightness })
            .set(S::Acquisition::ExposureTime{ exposure })
            .set(S::Acquisition::Gain{ gain });
    }

    /// Two acquisitions, every gated group on, the box's PointO unset and the colour mode unset.
    S enabledSettings()
    {
        using F = S::Processing::Filters;
        using Roi = S::RegionOfInterest;
        // Green balance and gamma are neutral at 1.0, yet the expected tree still lists them as
        // 1.00.
        S settings;
        settings.acquisitions().emplaceBack(acquisition(5.66, 1.8, 10000us, 1.0));
        settings.acquisitions().emplaceBack(acquisition(2.1, 2.5, 1677us, 16.0));
        settings.set(S::Diagnostics::Enabled{ false })
            .set(S::Experimental::Engine{ Yarvo::Detail::SettingsEnums::Engine::phase })
            .set(S::Processing::Color::Balance::Blue{ 1.5 })
            .set(S::Processing::Color::Balance::Green{ 1.0 })
            .set(S::Processing::Color::Balance::Red{ 2.25 })
            .set(S::Processing::Color::Gamma{ 1.0 })
            .set(F::Cluster::Removal::Enabled{ true })
            .set(F::Cluster::Removal::MaxNeighborDistance{ 3.0 })
            .set(F::Cluster::Removal::MinArea{ 200.0 })
            .set(F::Experimental::ContrastDistortion::Correction::Enabled{ true })
            .set(F::Experimental::ContrastDistortion::Correction::Strength{ 0.4 })
            .set(F::Experimental::ContrastDistortion::Removal::Enabled{ true })
            .set(F::Experimental::ContrastDistortion::Removal::Threshold{ 0.5 })
            .set(F::Experimental::HoleFilling::Enabled{ true })
            .set(F::Experimental::HoleFilling::HoleSize{ 0.2 })
            .set(F::Experimental::HoleFilling::Strictness{ 2 })
            .set(F::Noise::Removal::Enabled{ true })
            .set(F::Noise::Removal::Threshold{ 7.0 })
            .set(F::Noise::Repair::Enabled{ true })
            .set(F::Noise::Suppression::Enabled{ true })
            .set(F::Outlier::Removal::Enabled{ true })
            .set(F::Outlier::Removal::Threshold{ 5.0 })
            .set(F::Reflection::Removal::Enabled{ true })
            .set(F::Reflection::Removal::Experimental::Mode{ Yarvo::Detail::SettingsEnums::ReflectionMode::local })
            .set(F::Smoothing::Gaussian::Enabled{ true })
            .set(F::Smoothing::Gaussian::Sigma{ 1.5 })
            .set(Roi::Box::Enabled{ true })
            .set(Roi::Box::Extents{ Yarvo::Range<double>{ -10.0, 100.0 } })
            .set(Roi::Box::PointA{ Yarvo::PointXYZ{ -100.F, 300.F, 1200.F } })
            .set(Roi::Box::PointB{ Yarvo::PointXYZ{ 0.25F, -0.04F, 1000.F } })
            .set(Roi::Depth::Enabled{ true })
            .set(Roi::Depth::Range{ Yarvo::Range<double>{ 200.0, 1500.0 } })
            .set(S::Sampling::Color{ Yarvo::Detail::SettingsEnums::SamplingColor::rgb })
            .set(S::Sampling::Pixel{ Yarvo::Detail::SettingsEnums::SamplingPixel::blueSubsample2x2 });
        return settings;
    }

    // Code point 0x03BC, the Greek small letter mu, forms the microsecond unit in exposure rows.
    const QString mu = QString{ QChar{ 0x03BC } };

    class InfoTreesTest : public ::testing::Test
    {
    protected:
        // Runs once before the suite's tests; setenv changes TZ and tzset makes the C library read
        // it again.
        static void SetUpTestSuite()
        {
            // Fixed, so that time stamps read the same on every machine.
            setenv("TZ", "UTC", 1);
            tzset();
        }

        // Captures a new 3D frame on every call and passes the optional settings, file path and
        // capture time to Frame3D; a file path makes the frame count as opened from a file, and a
        // capture time adds a capture-time row.
        ApiWrapperPtr<Frame3D> makeFrame3D(std::optional<S> settings,
                                           std::optional<QString> filePath,
                                           std::optional<std::chrono::microseconds> captureTime)
        {
            const Yarvo::Frame frame = camera.capture3D();
            const Yarvo::PointCloud cloud = frame.pointCloud();
            return { manager, new Frame3D{ manager, frame, std::move(settings), cloud, std::move(filePath), captureTime } };
        }

        ExecutionContextManager manager;
        YarvoTest::SimulatedCamera camera;
    };
} // namespace

TEST_F(InfoTreesTest, SettingsTreeOfACaptured3DFrameWithEveryGroupOn)
{
    const auto frame = makeFrame3D(enabledSettings(), std::nullopt, 87654us);
    // The tree is parented to the frame, built on first request, returned again afterwards and
    // also reachable as the settingsInfoModel Qt property.
    TreeModel::Container *root = frame->settingsInfoModel();
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->label(), "Frame Settings");
    EXPECT_EQ(root->parent(), frame.get());
    EXPECT_EQ(frame->settingsInfoModel(), root) << "built once";
    EXPECT_EQ(frame->property("settingsInfoModel").value<TreeModel::Container *>(), root);

    // Groups follow a fixed display order rather than the order set in enabledSettings, so Noise
    // lists Removal, Suppression and Repair. Doubles show two decimals, apertures add f/ and
    // exposure is in whole microseconds. Points show one decimal, so 0.25 reads 0.2 and -0.04
    // reads -0.0, and ranges show whole numbers. The unset colour mode and PointO read N/A.
    const QStringList expected{
        "Acquisitions",
        "  Acquisition",
        "    Exposure Time: 10000 " + mu + "s",
        "    Aperture: f/5.66",
        "    Brightness: 1.80",
        "    Gain: 1.00",
        "  Acquisition",
        "    Exposure Time: 1677 " + mu + "s",
        "    Aperture: f/2.10",
        "    Brightness: 2.50",
        "    Gain: 16.00",
        "Processing",
        "  Color",
        "    Balance",
        "      Blue: 1.50",
        "      Green: 1.00",
        "      Red: 2.25",
        "    Gamma: 1.00",
        "    Experimental",
        "      Mode: N/A",
        "  Filters",
        "    Cluster",
        "      Removal",
        "        Enabled: Yes",
        "        MaxNeighborDistance: 3.00",
        "        MinArea: 200.00",
        "    Noise",
        "      Removal",
        "        Enabled: Yes",
        "        Threshold: 7.00",
        "      Suppression",
        "        Enabled: Yes",
        "      Repair",
        "        Enabled: Yes",
        "    Outlier",
        "      Removal",
        "        Enabled: Yes",
        "        Threshold: 5.00",
        "    Reflection",
        "      Removal",
        "        Enabled: Yes",
        "        Experimental",
        "          Mode: Local",
        "    Smoothing",
        "      Gaussian",
        "        Enabled: Yes",
        "        Sigma: 1.50",
        "    Experimental",
        "      ContrastDistortion",
        "        Correction",
        "          Enabled: Yes",
        "          Strength: 0.40",
        "        Removal",
        "          Enabled: Yes",
        "          Threshold: 0.50",
        "      HoleFilling",
        "        Enabled: Yes",
        "        HoleSize: 0.20",
        "        Strictness: 2",
        "RegionOfInterest",
        "  Box",
        "    Enabled: Yes",
        "    PointO: N/A",
        "    PointA: [-100.0, 300.0, 1200.0]",
        "    PointB: [0.2, -0.0, 1000.0]",
        "    Extents: [-10, 100]",
        "  Depth",
        "    Enabled: Yes",
        "    Range: [200, 1500]",
        "Sampling",
        "  Color: Rgb",
        "  Pixel: BlueSubsample2x2",
        "Diagnostics",
        "  Enabled: No",
        "Experimental",
        "  Engine: Phase",
    };
    EXPECT_EQ(describe(root), text(expected));
}

TEST_F(InfoTreesTest, GatedGroupsShowOnlyEnabledWhileOffOrUnset)
{
    using F = S::Processing::Filters;
    // Runs once with the gate set to false and once with it unset, showing that both hide the rest
    // of the group.
    for(const std::optional<bool> enabled : { std::optional<bool>{ false }, std::optional<bool>{} })
    {
        SCOPED_TRACE(enabled ? "off" : "unset");
        S settings = enabledSettings();
        // Builds the node type of the given setting with the loop's value, or default-constructs
        // it so the setting is left unset.
        const auto set = [&](auto node) {
            using Node = decltype(node);
            settings.set(enabled ? Node{ *enabled } : Node{});
        };
        set(F::Cluster::Removal::Enabled{});
        set(F::Reflection::Removal::Enabled{});
        set(S::RegionOfInterest::Box::Enabled{});
        const auto frame = makeFrame3D(settings, std::nullopt, std::nullopt);
        const QStringList shownLines = lines(frame->settingsInfoModel());
        // An off gate reads No and an unset one reads N/A.
        const QString shown = enabled ? "No" : "N/A";

        // Takes the three lines after a group header: with the gate not on, only its Enabled row
        // is listed and the next sibling group follows at once.
        const auto after = [&shownLines](const QString &line) { return text(shownLines.mid(shownLines.indexOf(line) + 1, 3)); };
        EXPECT_EQ(after("    Cluster"), text(QStringList{ "      Removal", "        Enabled: " + shown, "    Noise" }));
        EXPECT_EQ(after("    Reflection"), text(QStringList{ "      Removal", "        Enabled: " + shown, "    Smoothing" }));
        EXPECT_EQ(after("  Box"), text(QStringList{ "    Enabled: " + shown, "  Depth", "    Enabled: Yes" }));
    }
}

TEST_F(InfoTreesTest, FrameWithoutSettingsHasNoSettingsTree)
{
    // A frame without settings gives null on the first request and on a repeated one.
    const auto frame = makeFrame3D(std::nullopt, std::nullopt, std::nullopt);
    EXPECT_EQ(frame->settingsInfoModel(), nullptr);
    EXPECT_EQ(frame->settingsInfoModel(), nullptr);
}

TEST_F(InfoTreesTest, SettingsTreeOfA2DFrameHasAcquisitionsAndColourOnly)
{
    using S2 = Yarvo::Settings2D;
    S2 settings;
    settings.acquisitions().emplaceBack(S2::Acquisition{}
                                            .set(S2::Acquisition::Aperture{ 2.38 })
                                            .set(S2::Acquisition::ExposureTime{ 20000us }));
    settings.set(S2::Processing::Color::Gamma{ 0.25 }).set(S2::Processing::Color::Balance::Blue{ 1.125 });
    const Yarvo::Frame2D sdkFrame = camera.capture2D();
    // Frame2D takes the SDK frame with its RGBA and sRGB images, the settings, no file path and a
    // capture time of 87654 microseconds.
    const ApiWrapperPtr<Frame2D> frame{ manager,
                                        new Frame2D{ manager, sdkFrame, sdkFrame.imageRGBA(), sdkFrame.imageSRGB(),
                                                     settings, std::nullopt, 87654us } };
    // 2D settings hold only acquisitions and colour; 1.125 prints as 1.12 because two-decimal
    // formatting rounds the exact half to even, and unset Brightness, Gain, Green and Red read
    // N/A.
    EXPECT_EQ(describe(frame->settingsInfoModel()),
              text(QStringList{ "Acquisitions",
                            "  Acquisition",
                            "    Exposure Time: 20000 " + mu + "s",
                            "    Aperture: f/2.38",
                            "    Brightness: N/A",
                            "    Gain: N/A",
                            "Processing",
                            "  Color",
                            "    Balance",
                            "      Blue: 1.12",
                            "      Green: N/A",
                            "      Red: N/A",
                            "    Gamma: 0.25" }));
    // Capture time is shown in milliseconds, so 87654 microseconds rounds to 88 ms.
    EXPECT_EQ(describe(frame->frameInfoModel()), text(QStringList{ "Capture Time: 88 ms |", "Image Size: 64 x 40 |" }));
    EXPECT_EQ(frame->frameInfoModel()->label(), "Frame Info");
    // Without a file path there is no file tree.
    EXPECT_EQ(frame->fileInfoModel(), nullptr);
}

TEST_F(InfoTreesTest, CapturedAndOpened3DFrameInformation)
{
    const auto captured = makeFrame3D(enabledSettings(), std::nullopt, 1234567us);
    // 1234567 microseconds rounds to 1235 ms; a 3D frame reports its point cloud size where a 2D
    // frame reports its image size.
    EXPECT_EQ(describe(captured->frameInfoModel()), text(QStringList{ "Capture Time: 1235 ms |", "Point Cloud Size: 64 x 40 |" }));
    EXPECT_EQ(captured->fileInfoModel(), nullptr) << "a fresh capture has no file";

    const auto opened = makeFrame3D(enabledSettings(), QString{ "/data/scan.ydf" }, std::nullopt);
    // An opened frame has no capture time, so only the size row remains.
    EXPECT_EQ(describe(opened->frameInfoModel()), text(QStringList{ "Point Cloud Size: 64 x 40 |" }));
    TreeModel::Container *fileTree = opened->fileInfoModel();
    ASSERT_NE(fileTree, nullptr);
    EXPECT_EQ(fileTree->label(), "File Info");
    QStringList fileLines = lines(fileTree);
    // Five rows: file name, capture stamp, camera model, serial number and SDK version.
    ASSERT_EQ(fileLines.size(), 5);
    // The capture stamp comes from the frame rather than from the test, so only its format is
    // matched before the row is dropped from the comparison.
    EXPECT_TRUE(QRegularExpression{ R"(^Captured: \d{4}-\d\d-\d\d \d\d:\d\d:\d\d UTC \|$)" }.match(fileLines[1]).hasMatch()) << fileLines[1].toStdString();
    fileLines.removeAt(1);
    EXPECT_EQ(text(fileLines),
              text(QStringList{ "File Name: scan.ydf |", "Camera Model: Yarvo Beta |", "Camera Serial Number: F1-TEST |",
                            "Yarvo SDK Version: " + QString::fromStdString(Yarvo::Version::sdkVersion()) + " |" }));
    // The file tree is also built once and handed out again on later requests.
    EXPECT_EQ(opened->fileInfoModel(), fileTree);

    const auto withoutSettings = makeFrame3D(std::nullopt, QString{ "/data/scan.ydf" }, std::nullopt);
    // Without settings the SDK version row is left out, giving four rows.
    EXPECT_EQ(lines(withoutSettings->fileInfoModel()).size(), 4) << "no SDK version without settings";
}

TEST_F(InfoTreesTest, SavingAsAFrameFileRebuildsTheFileTree)
{
    QTemporaryDir folder;
    // Wraps a fresh capture with a 10 microsecond capture time and no file; the spy counts
    // fileInfoModelChanged emissions across both saves.
    const auto frame = makeApiWrapperPtr(manager, camera.capture3D(), 10us);
    QSignalSpy changes{ frame.get(), &FrameBase::fileInfoModelChanged };
    for(int save = 1; save <= 2; ++save)
    {
        // Saving with the frame-file filter appends the .ydf extension, so first is stored as
        // first.ydf.
        frame->save(QUrl::fromLocalFile(folder.filePath("first")), "Yarvo Data File (*.ydf)");
        // The save runs on the API thread, so the tree and the signal are updated only once that
        // thread has drained.
        YarvoTest::drainApiThread(manager);
        // Each save emits the change once, even when the second save writes the same name.
        EXPECT_EQ(changes.count(), save) << "also when the name stays the same";
        ASSERT_NE(frame->fileInfoModel(), nullptr);
        EXPECT_EQ(lines(frame->fileInfoModel()).value(0), "File Name: first.ydf |");
    }

    // The file opened again shows the same facts, without a capture time.
    const auto opened = makeApiWrapperPtr(manager, readFrameFile(folder.filePath("first.ydf").toStdString()),
                                          folder.filePath("first.ydf"));
    // Reading the saved file back reproduces the file and settings trees of the saved frame.
    EXPECT_EQ(describe(opened->fileInfoModel()), describe(frame->fileInfoModel()));
    EXPECT_EQ(describe(opened->frameInfoModel()), text(QStringList{ "Point Cloud Size: 64 x 40 |" }));
    EXPECT_EQ(describe(opened->settingsInfoModel()), describe(frame->settingsInfoModel()));
    // Neither the saves nor the reload reported a fatal error.
    EXPECT_TRUE(YarvoTest::RecordingApplication::takeFatalErrors().isEmpty());
}

TEST(CaptureTimestampTextTest, LocalTimeWithZoneAndWholeMilliseconds)
{
    setenv("TZ", "UTC", 1);
    tzset();
    // The stamp is 999 ms past a whole second; the text drops the milliseconds instead of rounding
    // up to the next second.
    const std::chrono::system_clock::time_point stamp{ std::chrono::seconds{ 1709647629 } + 999ms };
    EXPECT_EQ(captureTimestampText(stamp), "2024-03-05 14:07:09 UTC");

    TreeModel::Container container{ nullptr, "c", 0 };
    // 350000 microseconds are 350 ms, and zero prints as 0 ms.
    addCaptureTimeRow(&container, 350000us);
    addCaptureTimeRow(&container, 0us);
    // Fixed notation rounds an exact half to the even neighbour.
    addCaptureTimeRow(&container, 2500us);
    // 3.5 ms rounds up to its even neighbour 4, while 2.5 ms above rounds down to 2.
    addCaptureTimeRow(&container, 3500us);
    EXPECT_EQ(describe(&container), text(QStringList{ "Capture Time: 350 ms |", "Capture Time: 0 ms |",
                                                      "Capture Time: 2 ms |", "Capture Time: 4 ms |" }));
}

TEST(UpperCaseFirstTest, OnlyTheFirstCharacterChanges)
{
    // Builds a file tree for the given camera model and serial, and keeps the rows after the file
    // name and capture stamp; passing false leaves out the SDK version row, so only the camera
    // rows remain.
    const auto frameTree = [](const std::string &model, const std::string &serial) {
        Yarvo::CameraInfo info{ Yarvo::CameraInfo::ModelName{ model }, Yarvo::CameraInfo::SerialNumber{ serial } };
        QObject frame;
        return text(lines(makeFileInfoTree(&frame, "a.ydf", Yarvo::FrameInfo{}, info, false).get()).mid(2));
    };
    // Only the first character is upper-cased; the rest keeps its case, as with beta and ab.
    EXPECT_EQ(frameTree("yarvo beta", "2ab"), text(QStringList{ "Camera Model: Yarvo beta |", "Camera Serial Number: 2ab |" }));
    // The expected text shows the first character of a non-ASCII model name upper-cased as one
    // whole character, and the serial x becoming X.
    EXPECT_EQ(frameTree("\xc3\xa9t\xc3\xa9", "x"), text(QStringList{ "Camera Model: \u00c9t\u00e9 |", "Camera Serial Number: X |" }));
    // An empty model still keeps its row, with an empty value.
    EXPECT_EQ(frameTree("", "x"), text(QStringList{ "Camera Model:  |", "Camera Serial Number: X |" }));
    EXPECT_EQ(frameTree("yarvo beta", ""), "") << "no camera rows without a serial number";
}
