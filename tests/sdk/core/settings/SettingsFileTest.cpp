/*
 * Tests saving Settings and Settings2D to YAML files and loading them back. The SettingsFile
 * fixture gives each test its own temporary folder, with helpers that build paths, write raw
 * content and read a file back. loadError turns a failed load into its message text. The tests
 * cover round trips, the exact layout of a saved file, root-key checks, located parse and value
 * errors, missing, non-regular and oversized files, and replacing a file on save.
 */
#include "tests/sdk/core/settings/SettingsTestValues.h"
#include "tests/support/NotRegularFiles.h"
#include "tests/support/TemporaryFolder.h"

#include <Yarvo/Settings.h>
#include <Yarvo/Settings2D.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <yaml-cpp/yaml.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>

namespace
{
    using S = Yarvo::Settings;
    using S2 = Yarvo::Settings2D;
    using testing::HasSubstr;

    class SettingsFile : public testing::Test
    {
    protected:
        std::string path(const std::string &name) const
        {
            return (m_folder / name).string();
        }

        std::string write(const std::string &name, const std::string &content) const
        {
            // Binary mode writes the bytes exactly as given. The temporary stream is flushed and
            // closed at the end of this statement, before the path is returned.
            std::ofstream{ path(name), std::ios::binary } << content;
            return path(name);
        }

        static std::string read(const std::string &file)
        {
            std::ostringstream text;
            // Streams the whole file through its buffer into the string.
            text << std::ifstream{ file }.rdbuf();
            return text.str();
        }

        // m_temporary must stay declared before m_folder, because members initialize in
        // declaration order and m_folder reads m_temporary.path().
        const YarvoTest::TemporaryFolder m_temporary;
        const std::filesystem::path m_folder = m_temporary.path();
    };

    // Only std::runtime_error is turned into text. On success, the fixed "loaded without error"
    // string makes a string comparison fail with a readable value.
    std::string loadError(const std::string &file)
    {
        try
        {
            S{ file };
        }
        catch(const std::runtime_error &e)
        {
            return e.what();
        }
        return "loaded without error";
    }

    TEST_F(SettingsFile, saveThenLoadGivesAnEqualValue)
    {
        S partly;
        // The values are chosen to be hard to round-trip: 0.1 + 0.2 is not exactly 0.3, and the
        // point holds a tiny float and one close to the float maximum. The list holds one
        // acquisition with only Gain set and one with nothing set.
        partly.set(S::Processing::Color::Gamma{ 0.1 + 0.2 })
            .set(S::RegionOfInterest::Box::Enabled{ false })
            .set(S::RegionOfInterest::Box::PointA{ Yarvo::PointXYZ{ 0.1F, 1e-7F, -3.4e38F } });
        S::Acquisition onlyGain;
        onlyGain.set(S::Acquisition::Gain{ 2.0 });
        partly.acquisitions().emplaceBack(onlyGain);
        partly.acquisitions().emplaceBack(S::Acquisition{});

        // Each case overwrites the same file, and on failure the file text is printed.
        for(const S &original : { YarvoTest::fullySetSettings(3), partly, S{} })
        {
            original.save(path("settings.yml"));
            const S loaded{ path("settings.yml") };
            EXPECT_EQ(loaded, original) << read(path("settings.yml"));
        }

        S2 settings2D;
        YarvoTest::setEveryNode(settings2D);
        S2::Acquisition acquisition;
        YarvoTest::setEveryNode(acquisition);
        settings2D.acquisitions().emplaceBack(acquisition);
        settings2D.save(path("2d.yml"));
        EXPECT_EQ(S2{ path("2d.yml") }, settings2D);
    }

    TEST_F(SettingsFile, fileHasTheRootKeyNodeNamesInOrderAndLeavesUnsetNodesOut)
    {
        S settings;
        // The nodes are set out of order, yet the expected file lists them in a fixed order and
        // leaves every unset node out.
        settings.set(S::RegionOfInterest::Box::Extents{ Yarvo::Range<double>{ -10, 100 } })
            .set(S::Sampling::Color{ S::Sampling::Color::ValueType::disabled })
            .set(S::RegionOfInterest::Box::PointO{ Yarvo::PointXYZ{ 0.5F, -1.F, 1000.F } })
            .set(S::Processing::Color::Gamma{ 0.3 });
        S::Acquisition acquisition;
        acquisition.set(S::Acquisition::ExposureTime{ std::chrono::microseconds{ 10000 } });
        settings.acquisitions().emplaceBack(acquisition);
        settings.save(path("settings.yml"));
        // Gamma 0.3 is written with 17 significant digits as 0.29999999999999999, which is enough
        // for the double to read back unchanged.
        EXPECT_EQ(read(path("settings.yml")),
                  "Settings:\n"
                  "  Acquisitions:\n"
                  "    - Acquisition:\n"
                  "        ExposureTime: 10000\n"
                  "  Processing:\n"
                  "    Color:\n"
                  "      Gamma: 0.29999999999999999\n"
                  "  RegionOfInterest:\n"
                  "    Box:\n"
                  "      Extents: [-10, 100]\n"
                  "      PointO: [0.5, -1, 1000]\n"
                  "  Sampling:\n"
                  "    Color: disabled\n");
    }

    TEST_F(SettingsFile, aFileWithAnEmptyAcquisitionListLoads)
    {
        // An empty acquisition list does not stop the rest of the file, here Diagnostics, from
        // loading.
        const S settings{ write("empty.yml", "Settings:\n  Acquisitions: []\n  Diagnostics:\n    Enabled: true\n") };
        EXPECT_TRUE(settings.acquisitions().isEmpty());
        EXPECT_TRUE(settings.get<S::Diagnostics::Enabled>().value());
    }

    TEST_F(SettingsFile, twoDimensionalAndThreeDimensionalFilesAreToldApartByTheirRootKey)
    {
        S2{}.save(path("2d.yml"));
        S{}.save(path("3d.yml"));
        // A 2D file has the root key "Settings2D". Loading it as 3D Settings fails with an
        // unknown-key error, and a 3D file is refused by Settings2D.
        EXPECT_TRUE(YAML::LoadFile(path("2d.yml"))["Settings2D"].IsDefined());
        EXPECT_FALSE(YAML::LoadFile(path("3d.yml"))["Settings2D"].IsDefined());
        EXPECT_THAT(loadError(path("2d.yml")), HasSubstr("Unknown key \"Settings2D\""));
        EXPECT_THROW(S2{ path("3d.yml") }, std::runtime_error);
    }

    TEST_F(SettingsFile, badFilesGiveErrorsThatNameTheFileAndWhere)
    {
        const struct
        {
            const char *content;
            const char *error;
        } cases[] = {
            { "Settings: [unclosed\n", "line 2, column 1: " },
            { "Settings:\n  Processing:\n    Colour: {}\n", "line 3, column 5: Unknown key \"Colour\" in Processing" },
            { "Settings:\n  Acquisitions:\n    - Acquisition:\n        Brightness: 3\n",
              "line 4, column 21: Brightness{ 3.000000 } is not in range [0.000000, 2.500000]" },
            { "Settings:\n  Sampling:\n    Pixel: 5\n", "line 3, column 12: Pixel must be one of: all, blueSubsample2x2" },
            { "Settings:\n  Processing:\n    Color:\n      Gamma: high\n", "line 4, column 14: Gamma must be a number" },
            { "Settings:\n  Processing:\n    Color:\n      Gamma: [1]\n", "line 4, column 14: Gamma must be a number" },
            { "Settings:\n  Diagnostics:\n    Enabled: 2\n", "Enabled must be true or false" },
            { "Settings:\n  Acquisitions:\n    - Acquisition:\n        ExposureTime: 1.5\n",
              "ExposureTime must be an integer" },
            { "Settings:\n  RegionOfInterest:\n    Depth:\n      Range: [5, 1]\n",
              "line 4, column 14: Range is expected to have min <= max" },
            { "Settings:\n  RegionOfInterest:\n    Box:\n      PointO: [1, 2]\n",
              "PointO must be a sequence of 3 numbers" },
            { "Settings:\n  Acquisitions:\n    - Gain: 1\n", "Each element of Acquisitions must be a map with the one key Acquisition" },
            { "Settings:\n  Acquisitions: 3\n", "Acquisitions must be a sequence" },
            { "Settings:\n  Diagnostics:\n    Enabled: true\n    Enabled: false\n",
              "line 4, column 5: Duplicate key \"Enabled\" in Diagnostics" },
            { "", "A settings file is a map with the one root key \"Settings\"" },
            { "Settings: {}\nOther: 1\n", "A settings file is a map with the one root key \"Settings\"" },
            { "Settings: 1\n", "Settings must be a map" },
        };
        for(const auto &c : cases)
        {
            // Each row overwrites bad.yml, and every error must carry the prefix that names this
            // file.
            const std::string file = write("bad.yml", c.content);
            const std::string error = loadError(file);
            EXPECT_THAT(error, HasSubstr("Failed to load settings from \"" + file + "\": ")) << c.content;
            EXPECT_THAT(error, HasSubstr(c.error)) << c.content;
        }
    }

    TEST_F(SettingsFile, aMissingFileIsAnErrorNamingIt)
    {
        EXPECT_THAT(loadError(path("missing.yml")),
                    HasSubstr("Failed to load settings from \"" + path("missing.yml") + "\": Cannot open the file"));
    }

    TEST_F(SettingsFile, anythingButARegularFileIsRefusedAtOnce)
    {
        // Each kind of non-regular path must fail with exactly this text for Settings, and with
        // some runtime_error for Settings2D.
        for(const auto &[kind, file] : YarvoTest::notRegularFiles(m_folder, ".yml"))
        {
            EXPECT_EQ(loadError(file), "Failed to load settings from \"" + file + "\": '" + file + "' is not a regular file")
                << kind;
            EXPECT_THROW(S2{ file }, std::runtime_error) << kind;
        }
    }

    TEST_F(SettingsFile, aFileOverTheSizeLimitIsRefusedWithoutBeingRead)
    {
        const std::string file = write("huge.yml", "Settings:\n  Acquisitions: []\n");
        // resize_file pads the small valid file with zero bytes up to 20,000,000, which is above
        // the limit named in the message.
        std::filesystem::resize_file(file, 20'000'000);
        const long long readBefore = YarvoTest::bytesReadByThisProcess();
        EXPECT_EQ(loadError(file), "Failed to load settings from \"" + file + "\": The file is larger than 16777216 bytes");
        // Fewer than 1,000,000 bytes read shows that the size check runs before the content is
        // read.
        EXPECT_LT(YarvoTest::bytesReadByThisProcess() - readBefore, 1'000'000);
    }

    TEST_F(SettingsFile, savingReplacesTheFileWholeAndLeavesNoTemporaryFiles)
    {
        write("settings.yml", "old content");
        const S settings = YarvoTest::fullySetSettings(1);
        settings.save(path("settings.yml"));
        EXPECT_EQ(S{ path("settings.yml") }, settings);
        // Exactly one directory entry means the save left no temporary file beside settings.yml.
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator{ m_folder }, std::filesystem::directory_iterator{}), 1);

        try
        {
            // A missing parent folder makes save throw a runtime_error whose message starts with a
            // prefix naming the target path.
            settings.save(path("no-such-folder/settings.yml"));
            ADD_FAILURE() << "saved into a missing folder";
        }
        catch(const std::runtime_error &e)
        {
            EXPECT_THAT(e.what(), HasSubstr("Failed to save settings to \"" + path("no-such-folder/settings.yml") + "\": "));
        }
    }
} // namespace
