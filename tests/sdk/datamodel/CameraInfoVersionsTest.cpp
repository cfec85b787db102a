/*
 * Tests the earlier CameraInfo record versions under Yarvo::Detail and how documents written in
 * those versions load into newer classes. Each version class accepts only its own Model names.
 * Loading a document of an older version upgrades it one version at a time and reports each step
 * as a progress line, which CapturingHooks collects for comparison. The tests also pin the refusal
 * of versions newer than the loading class, failed loads that leave the target untouched, the
 * default taken by a missing Model, and saving and reloading with earlier classes.
 */
#include "sdk/common/DataModelFiles.h"
#include "sdk/datamodel/CameraInfoVersions.h"
#include "tests/sdk/datamodel/DocumentSupport.h"
#include "tests/sdk/datamodel/RecordTables.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace
{
    namespace Version1 = Yarvo::Detail::CameraInfo::Version1;
    namespace Version2 = Yarvo::Detail::CameraInfo::Version2;
    namespace Version3 = Yarvo::Detail::CameraInfo::Version3;
    using Current = Yarvo::CameraInfo;
    using YarvoTest::CapturingHooks;
    using YarvoTest::progressLines;
    using YarvoTest::loadedFrom;
    using YarvoTest::thrownText;

    /// The Model text that setFromString leaves, or the refusal's text.
    template<typename Record>
    std::string modelFrom(const std::string &name)
    {
        typename Record::Model model;
        try
        {
            model.setFromString(name);
        }
        catch(const std::exception &e)
        {
            // Yarvo::toString turns the caught exception into the text that the refusal rows build
            // from the refused prefix.
            return Yarvo::toString(e);
        }
        // The number rather than the name is returned, so the rows can show which value each
        // version gives the same name.
        return std::to_string(static_cast<int>(model.value()));
    }

    // Builds the text of one progress line per upgrade step; for example, upgradeLine(2) gives the
    // step from version 2 to version 3.
    std::string upgradeLine(int from)
    {
        return "Upgrading 'CameraInfo' from version " + std::to_string(from) + " to version " + std::to_string(from + 1);
    }
} // namespace

TEST(CameraInfoVersions, EachVersionAcceptsOnlyItsOwnModelNames)
{
    const std::string refused = "Invalid value for CameraInfo::Model { value: ";
    struct Row
    {
        std::string name;
        std::vector<std::string> byVersion;
    };
    // The columns are Version1, Version2, Version3 and the current class. yarvoAlphaSmall and
    // yarvoBetaL keep 0 and 4 throughout. Number 5 is yarvoGammaMTwo only in Version2 and
    // yarvoGammaM from Version3 on, while yarvoGammaS and yarvoGammaL exist only in the current
    // class. Matching is exact, so a capital letter, a leading space or a bare number is refused
    // by every version.
    const std::vector<Row> rows{
        { "yarvoAlphaSmall", { "0", "0", "0", "0" } },
        { "yarvoBetaL", { "4", "4", "4", "4" } },
        { "yarvoGammaMTwo", { refused + "yarvoGammaMTwo }", "5", refused + "yarvoGammaMTwo }", refused + "yarvoGammaMTwo }" } },
        { "yarvoGammaM", { refused + "yarvoGammaM }", refused + "yarvoGammaM }", "5", "5" } },
        { "yarvoGammaS", { refused + "yarvoGammaS }", refused + "yarvoGammaS }", refused + "yarvoGammaS }", "6" } },
        { "yarvoGammaL", { refused + "yarvoGammaL }", refused + "yarvoGammaL }", refused + "yarvoGammaL }", "7" } },
        { "YarvoBeta", { refused + "YarvoBeta }", refused + "YarvoBeta }", refused + "YarvoBeta }", refused + "YarvoBeta }" } },
        { " yarvoBeta", { refused + " yarvoBeta }", refused + " yarvoBeta }", refused + " yarvoBeta }", refused + " yarvoBeta }" } },
        { "3", { refused + "3 }", refused + "3 }", refused + "3 }", refused + "3 }" } },
    };
    for(const Row &row : rows)
    {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(modelFrom<Version1::CameraInfo>(row.name), row.byVersion[0]);
        EXPECT_EQ(modelFrom<Version2::CameraInfo>(row.name), row.byVersion[1]);
        EXPECT_EQ(modelFrom<Version3::CameraInfo>(row.name), row.byVersion[2]);
        EXPECT_EQ(modelFrom<Current>(row.name), row.byVersion[3]);
    }
}

TEST(CameraInfoVersions, StaticsAndTextsOfTheEarlierVersions)
{
    EXPECT_EQ(Version1::CameraInfo::version, 1u);
    EXPECT_EQ(Version3::CameraInfo::version, 3u);
    EXPECT_EQ(std::string(Version2::CameraInfo::binaryId, 3), "nfo");
    // Version2 still has the short ModelName description, while Version3 already matches the
    // current text.
    EXPECT_STREQ(Version2::CameraInfo::ModelName::description, "The model name of the camera");
    EXPECT_STREQ(Version3::CameraInfo::ModelName::description, Current::ModelName::description);
    EXPECT_STREQ(Version1::CameraInfo::UserData::MaxSizeBytes::path, "UserData/MaxSizeBytes");

    // Version1 has no enumerator at 5, so printing a forced 5 throws. Version2 and Version3 print
    // different names for the same number.
    const auto v1Five = YarvoTest::forcedLeaf<Version1::CameraInfo::Model>(std::int32_t{ 5 });
    EXPECT_EQ(thrownText<Yarvo::Exceptions::EnumOutOfRange>([&] { v1Five.toString(); }),
              "Invalid enum value: Yarvo::Detail::CameraInfo::Version1::CameraInfo::Model::ValueType: 5");
    EXPECT_EQ(YarvoTest::forcedLeaf<Version2::CameraInfo::Model>(std::int32_t{ 5 }).toString(), "yarvoGammaMTwo");
    EXPECT_EQ(YarvoTest::forcedLeaf<Version3::CameraInfo::Model>(std::int32_t{ 5 }).toString(), "yarvoGammaM");
    // 6, which the current class names yarvoGammaS, has no Version3 enumerator and fails the
    // guard.
    EXPECT_THROW(Version3::CameraInfo::Model::verifyValue(static_cast<Version3::CameraInfo::Model::ValueType>(6)),
                 std::invalid_argument);

    const Version2::CameraInfo v2;
    EXPECT_EQ(v2.getString("Model"), "yarvoAlphaSmall");
    EXPECT_EQ(v2.getString("UserData/MaxSizeBytes"), "0");
    // Version2 handles paths as the current record does: groups are not leaf paths, a group
    // resolves full paths, and Revision/Minor is 32-bit, so 4294967296 is out of range.
    EXPECT_EQ(thrownText<Yarvo::Exceptions::ArgumentInvalid>([&] { v2.getString("Revision"); }),
              "Invalid path { fullPath: Revision }");
    EXPECT_EQ(v2.get<Version2::CameraInfo::Revision>().getString("Revision/Major"), "0");
    YarvoTest::checkPathInput(v2,
                              { "Revision/Minor", "4294967296", "",
                                "Value out of range [0, 4294967295] { value: 4294967296 }" });
    EXPECT_NE(v2, Version2::CameraInfo{ Version2::CameraInfo::SerialNumber{ "1" } });
}

TEST(CameraInfoVersions, EarlierDocumentsAreUpgradedStepByStep)
{
    struct Case
    {
        std::string fixture;
        Current::Model model;
        int firstStep;
    };
    // The version 2 and 3 fixtures are expected to end as yarvoGammaM and the version 1 fixture as
    // yarvoBetaL. firstStep is the version each upgrade chain starts from.
    const std::vector<Case> cases{ { "camerainfo-v3.yml", Current::Model::yarvoGammaM, 3 },
                                   { "camerainfo-v2.yml", Current::Model::yarvoGammaM, 2 },
                                   { "camerainfo-v1.yml", Current::Model::yarvoBetaL, 1 } };
    for(const Case &row : cases)
    {
        SCOPED_TRACE(row.fixture);
        // The expected record is the version 4 fixture with only Model replaced, so every other
        // field of each older fixture must survive the upgrades unchanged. It is loaded under its
        // own CapturingHooks, which is gone before hooks is created, so its progress lines are not
        // mixed with the lines compared below.
        Current expected = [] {
            CapturingHooks quiet;
            return loadedFrom<Current>(YarvoTest::documentText("camerainfo-v4.yml"));
        }();
        expected.set(row.model);
        CapturingHooks hooks;
        EXPECT_EQ(loadedFrom<Current>(YarvoTest::documentText(row.fixture)), expected);
        // One loading line comes first, then one line per step up to 4. For firstStep 1 these are
        // the steps 1 to 2, 2 to 3 and 3 to 4.
        std::vector<std::string> lines{ "Loading 'CameraInfo' from stream" };
        for(int step = row.firstStep; step < 4; ++step)
        {
            lines.push_back(upgradeLine(step));
        }
        EXPECT_EQ(progressLines(hooks), lines);
    }
}

TEST(CameraInfoVersions, AFailedUpgradeLeavesTheRecordUnchanged)
{
    CapturingHooks hooks;
    // A non-default start makes it visible if a failed load resets the record to defaults.
    const Current start{ Current::SerialNumber{ "kept" } };
    // The assertion checks that the edited text contains "data: 1" before it is used. Loading this
    // document fails on the model name yarvoGammaM, as the last check of the test shows.
    const std::string v1WithNewName = YarvoTest::documentText("camerainfo-v3.yml").replace(37, 1, "1");
    ASSERT_NE(v1WithNewName.find("data: 1"), std::string::npos);
    // Three failures at different stages: a model name the document's version does not accept, an
    // extra key appended to the version 2 fixture, and a non-numeric Revision/Major.
    const std::vector<std::string> documents{
        v1WithNewName,
        YarvoTest::documentText("camerainfo-v2.yml") + "  Extra: 1\n",
        "__version__: 2\nCameraInfo:\n  Revision:\n    Major: x\n",
    };
    for(const std::string &document : documents)
    {
        SCOPED_TRACE(document);
        Current record = start;
        std::istringstream stream{ document };
        // The document loads straight into record, and the equality check after it shows that a
        // throw at any of these stages leaves the record exactly as it started.
        EXPECT_ANY_THROW(Yarvo::Detail::load(record, stream));
        EXPECT_EQ(record, start);
    }
    EXPECT_EQ(thrownText<Yarvo::Exception>([&] { loadedFrom<Current>(v1WithNewName); }),
              "Invalid value for CameraInfo::Model { value: yarvoGammaM }");
}

TEST(CameraInfoVersions, UnknownVersionsAreRefusedBeforeAnyUpgrade)
{
    // Version 0 and anything above 4, up to the largest 64-bit value, is refused with
    // InvalidVersion. The progress holds only the loading line, so no upgrade step ran.
    for(const std::string version : { "0", "5", "255", "18446744073709551615" })
    {
        SCOPED_TRACE(version);
        CapturingHooks hooks;
        EXPECT_EQ(thrownText<Yarvo::Exceptions::InvalidVersion>(
                      [&] { loadedFrom<Current>("__version__: " + version + "\nCameraInfo: {}\n"); }),
                  "Invalid CameraInfo version. Found version " + version
                      + ", required version is 4 or older. To read this data, a newer version of the software is "
                        "required.");
        EXPECT_EQ(progressLines(hooks), std::vector<std::string>{ "Loading 'CameraInfo' from stream" });
    }
}

TEST(CameraInfoVersions, AMissingModelTakesTheDefaultOfTheDocumentsVersion)
{
    CapturingHooks hooks;
    // The target starts with yarvoGammaL, yet the result is the default model with only
    // SerialNumber set. A Model absent from the document therefore takes the default instead of
    // keeping the value already in the record.
    const Current record = loadedFrom<Current>("__version__: 3\nCameraInfo:\n  SerialNumber: \"S\"\n",
                                                Current{ Current::Model::yarvoGammaL });
    EXPECT_EQ(record, Current{ Current::SerialNumber{ "S" } });
}

TEST(CameraInfoVersions, EarlierClassesLoadUpToTheirOwnVersion)
{
    CapturingHooks hooks;
    // Version2 reads a version 1 document by upgrading once, so the last progress line is the step
    // from 1 to 2.
    const auto v2 = loadedFrom<Version2::CameraInfo>(YarvoTest::documentText("camerainfo-v1.yml"));
    EXPECT_EQ(v2.getString("Model"), "yarvoBetaL");
    EXPECT_EQ(v2.getString("SerialNumber"), "A1B2C3");
    EXPECT_EQ(progressLines(hooks).back(), upgradeLine(1));

    // Each class refuses documents newer than itself and quotes its own version as the highest it
    // reads.
    EXPECT_EQ(thrownText<Yarvo::Exceptions::InvalidVersion>(
                  [&] { loadedFrom<Version1::CameraInfo>(YarvoTest::documentText("camerainfo-v2.yml")); }),
              "Invalid CameraInfo version. Found version 2, required version is 1 or older. To read this data, a "
              "newer version of the software is required.");
    EXPECT_EQ(thrownText<Yarvo::Exceptions::InvalidVersion>(
                  [&] { loadedFrom<Version3::CameraInfo>(YarvoTest::documentText("camerainfo-v4.yml")); }),
              "Invalid CameraInfo version. Found version 4, required version is 3 or older. To read this data, a "
              "newer version of the software is required.");

    std::ostringstream stream;
    Yarvo::Detail::save(v2, stream);
    // The saved text differs from the version 1 fixture in one character only, so the upgrade from
    // 1 to 2 carried every value across.
    EXPECT_EQ(stream.str(), YarvoTest::documentText("camerainfo-v1.yml").replace(37, 1, "2"));

    const std::string fileName = YarvoTest::temporaryFolder("camerainfo-v3") + "/v3.yml";
    // A file saved by Version3 loads both in Version3 and in the current class, which upgrades it;
    // yarvoGammaM keeps its name across the step from 3 to 4.
    Version3::CameraInfo{ Version3::CameraInfo::Model::yarvoGammaM }.save(fileName);
    EXPECT_EQ(Version3::CameraInfo{ fileName }.getString("Model"), "yarvoGammaM");
    EXPECT_EQ(Current{ fileName }.getString("Model"), "yarvoGammaM");
}
