/*
 * Tests the current CameraInfo record: its static names, paths, descriptions, version and binary
 * id, the numbering of its Model enumerators, the text each leaf path gives by default and after
 * setFromString, the refusal of paths that do not name a leaf, member-wise equality, and the
 * guards that reject numbers outside the Model list. Most tests start from sampleInfo and address
 * leaves by their slash-separated path from the root through getString and setFromString.
 */
#include "sdk/datamodel/CameraInfo.h"
#include "tests/sdk/datamodel/RecordTables.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <stdexcept>
#include <vector>

namespace
{
    using Yarvo::CameraInfo;
    using YarvoTest::PathInput;

    // Every leaf differs from its default here, so a test that reads a path back or changes one
    // member sees a value it can tell apart from the default record.
    CameraInfo sampleInfo()
    {
        return CameraInfo{ CameraInfo::FirmwareVersion{ "2.11.0" },
                           CameraInfo::Model::yarvoBeta,
                           CameraInfo::ModelName{ "Yarvo Beta" },
                           CameraInfo::Revision::Major{ 7 },
                           CameraInfo::Revision::Minor{ 3 },
                           CameraInfo::SerialNumber{ "22AB0001" },
                           CameraInfo::UserData::MaxSizeBytes{ 4096 } };
    }
} // namespace

TEST(CameraInfo, StaticsOfTheRootAndItsNodes)
{
    EXPECT_STREQ(CameraInfo::name, "CameraInfo");
    // The root has an empty path and node type 0, and groups such as Revision share type 0 while
    // leaves carry type 2. binaryId is compared as exactly three characters, not as a terminated
    // string.
    EXPECT_STREQ(CameraInfo::path, "");
    EXPECT_STREQ(CameraInfo::description, "Information about camera model, serial number etc.");
    EXPECT_EQ(CameraInfo::nodeType, 0);
    EXPECT_EQ(CameraInfo::version, 4u);
    EXPECT_EQ(std::string(CameraInfo::binaryId, 3), "nfo");

    EXPECT_STREQ(CameraInfo::Revision::Major::name, "Major");
    EXPECT_STREQ(CameraInfo::Revision::Major::path, "Revision/Major");
    EXPECT_EQ(CameraInfo::Revision::Major::nodeType, 2);
    EXPECT_EQ(CameraInfo::Revision::nodeType, 0);
    EXPECT_STREQ(CameraInfo::UserData::MaxSizeBytes::description,
                 "The maximum number of bytes of user data that can be stored in the camera");
    // The description is compared whole, embedded and trailing newlines included, so any rewording
    // of the text breaks this check.
    EXPECT_STREQ(CameraInfo::ModelName::description,
                 "The model name of the camera. This is a user-friendly display name that may contain spaces and "
                 "special\ncharacters. We recommend to use `Model` instead if you want to programmatically check for "
                 "camera model.\n");
}

TEST(CameraInfo, ModelEnumeratorsAreNumberedAsTheSdkFillsThem)
{
    // The list is in numeric order: index i is the enumerator whose value is i. The loop therefore
    // checks the name-to-number mapping in both directions for each of the eight values.
    const std::vector<std::string> expected{ "yarvoAlphaSmall", "yarvoAlphaMedium", "yarvoAlphaLarge",
                                             "yarvoBeta",       "yarvoBetaL",       "yarvoGammaM",
                                             "yarvoGammaS",     "yarvoGammaL" };
    // Asserted rather than expected, so the test stops before the loop builds a Model from a
    // number the list may not have.
    ASSERT_EQ(CameraInfo::Model::valueNames.size(), expected.size());
    for(std::size_t i = 0; i < expected.size(); ++i)
    {
        // Constructing from a raw number goes through the value guard, so this also proves that
        // each index from 0 to 7 is accepted.
        const CameraInfo::Model model{ static_cast<CameraInfo::Model::ValueType>(i) };
        EXPECT_EQ(model.toString(), expected[i]);
        CameraInfo::Model parsed;
        parsed.setFromString(expected[i]);
        EXPECT_EQ(static_cast<std::size_t>(parsed.value()), i);
    }
    EXPECT_EQ(CameraInfo::Model::yarvoGammaL.value(), CameraInfo::Model::ValueType::yarvoGammaL);
    // yarvoBeta is the fourth name in the list above, so its value is 3.
    EXPECT_EQ(static_cast<int>(CameraInfo::Model::yarvoBeta.value()), 3);
}

TEST(CameraInfo, DefaultTextsOfEveryPath)
{
    // In a default record, Model falls back to its first enumerator, numbers read as 0, and
    // strings read as empty text.
    const CameraInfo info;
    const std::vector<std::pair<std::string, std::string>> expected{
        { "FirmwareVersion", "" }, { "Model", "yarvoAlphaSmall" }, { "ModelName", "" },
        { "Revision/Major", "0" }, { "Revision/Minor", "0" },      { "SerialNumber", "" },
        { "UserData/MaxSizeBytes", "0" },
    };
    for(const auto &[path, text] : expected)
    {
        EXPECT_EQ(info.getString(path), text) << path;
    }
}

TEST(CameraInfo, SettingLeavesByPath)
{
    // Each row gives the path, the text to set, the text getString should give back, and the
    // expected error, empty when the set must succeed. String leaves keep their text verbatim,
    // including whitespace and the newline. Model matches names exactly, so a lower-case or empty
    // name is refused. Revision numbers are 32-bit: 4294967296 parses but fails the range check,
    // and " 42abc" reads as 42 because the parse skips leading spaces and stops at the first
    // non-digit. Texts that stoull itself rejects, such as abc or a value past 64 bits, add a
    // nested "+ stoull" line.
    const std::vector<PathInput> rows{
        { "FirmwareVersion", " any text\n", " any text\n", "" },
        { "Model", "yarvoGammaL", "yarvoGammaL", "" },
        { "Model", "yarvogammal", "", "Invalid value for CameraInfo::Model { value: yarvogammal }" },
        { "Model", "", "", "Invalid value for CameraInfo::Model { value:  }" },
        { "ModelName", "", "", "" },
        { "Revision/Major", "4294967295", "4294967295", "" },
        { "Revision/Major", " 42abc", "42", "" },
        { "Revision/Major", "4294967296", "", "Value out of range [0, 4294967295] { value: 4294967296 }" },
        { "Revision/Minor", "abc", "", "Value out of range [0, 4294967295] { value: abc }\n    + stoull" },
        { "SerialNumber", "X1", "X1", "" },
        { "UserData/MaxSizeBytes", "18446744073709551615", "18446744073709551615", "" },
        { "UserData/MaxSizeBytes",
          "18446744073709551616",
          "",
          "Value out of range [0, 18446744073709551615] { value: 18446744073709551616 }\n    + stoull" },
    };
    for(const auto &row : rows)
    {
        // A fresh sampleInfo per row means the outcome of one set cannot affect the next row.
        YarvoTest::checkPathInput(sampleInfo(), row);
    }
}

TEST(CameraInfo, InvalidPathsAreRefusedByRootAndGroups)
{
    const CameraInfo info = sampleInfo();
    // Group names, the empty path, a leading or trailing slash, wrong case and a leaf name without
    // its group are all refused; only the full slash path of a leaf is accepted.
    for(const std::string path : { "Revision", "", "Revision/Major/", "revision/major", "UserData", "Major", "/Model" })
    {
        EXPECT_EQ(YarvoTest::thrownText<Yarvo::Exceptions::ArgumentInvalid>([&] { info.getString(path); }),
                  "Invalid path { fullPath: " + path + " }");
        CameraInfo copy = info;
        EXPECT_THROW(copy.setFromString(path, "1"), Yarvo::Exceptions::ArgumentInvalid) << path;
        // The equality check shows that a refused set leaves the record exactly as it was.
        EXPECT_TRUE(copy == info);
    }
    // A group looked up with get still resolves paths from the root. Revision/Minor works on it,
    // while the relative Minor and a path outside the group are refused.
    const auto &revision = info.get<CameraInfo::Revision>();
    EXPECT_EQ(revision.getString("Revision/Minor"), "3");
    EXPECT_THROW(revision.getString("Minor"), Yarvo::Exceptions::ArgumentInvalid);
    EXPECT_THROW(revision.getString("SerialNumber"), Yarvo::Exceptions::ArgumentInvalid);
}

TEST(CameraInfo, EqualityComparesEveryMember)
{
    const CameraInfo info = sampleInfo();
    const CameraInfo copy = info;
    EXPECT_TRUE(copy == info);
    EXPECT_FALSE(copy != info);
    // Each string leaf is changed on its own, so each inequality proves that member takes part in
    // operator==.
    for(const char *path : { "FirmwareVersion", "ModelName", "SerialNumber" })
    {
        CameraInfo other = info;
        other.setFromString(path, "different");
        EXPECT_TRUE(other != info) << path;
    }
    CameraInfo other = info;
    // Assigning through the reference that get returns changes the stored leaf, so the records
    // differ afterwards.
    other.get<CameraInfo::UserData::MaxSizeBytes>() = CameraInfo::UserData::MaxSizeBytes{ 1 };
    EXPECT_TRUE(other != info);
    // Comparing the groups shows where the difference lies: Revision is untouched, and UserData
    // holds the changed member.
    EXPECT_TRUE(other.get<CameraInfo::Revision>() == info.get<CameraInfo::Revision>());
    EXPECT_TRUE(other.get<CameraInfo::UserData>() != info.get<CameraInfo::UserData>());
}

TEST(CameraInfo, ModelGuardsAgainstNumbersThatNameNoEnumerator)
{
    using ValueType = CameraInfo::Model::ValueType;
    // Model has eight enumerators numbered 0 to 7, so 8 and 9 name none. Both the constructor and
    // verifyValue throw std::invalid_argument with the number in the text, and verifyValue returns
    // a valid value unchanged.
    EXPECT_EQ(YarvoTest::thrownText<std::invalid_argument>([] { CameraInfo::Model{ static_cast<ValueType>(9) }; }),
              "Invalid value: Model{ 9 }");
    EXPECT_EQ(YarvoTest::thrownText<std::invalid_argument>([] { CameraInfo::Model::verifyValue(static_cast<ValueType>(8)); }),
              "Invalid value: Model{ 8 }");
    EXPECT_EQ(CameraInfo::Model::verifyValue(ValueType::yarvoBetaL), ValueType::yarvoBetaL);

    // forcedLeaf puts 9 into the leaf past the guard; printing it then throws EnumOutOfRange with
    // the fully qualified enum type name.
    const auto forced = YarvoTest::forcedLeaf<CameraInfo::Model>(std::int32_t{ 9 });
    EXPECT_EQ(YarvoTest::thrownText<Yarvo::Exceptions::EnumOutOfRange>([&] { forced.toString(); }),
              "Invalid enum value: Yarvo::CameraInfo::Model::ValueType: 9");
}
