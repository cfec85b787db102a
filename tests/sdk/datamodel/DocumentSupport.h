#pragma once

#include "sdk/datamodel/CameraInfoVersions.h"
#include "sdk/datamodel/CameraStateVersions.h"
#include "tests/support/CapturingHooks.h"

#include <boost/filesystem.hpp>
#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace YarvoTest
{
    /// The record as the stream loader reads it from a document, starting from record.
    template<typename Record>
    Record loadedFrom(const std::string &document, Record record = {})
    {
        std::istringstream stream{ document };
        Yarvo::Detail::load(record, stream);
        return record;
    }

    /// The text of a fixture document in tests/sdk/datamodel/documents.
    inline std::string documentText(const std::string &fileName)
    {
        std::ifstream file{ std::string{ YARVO_DATAMODEL_DOCUMENTS } + "/" + fileName, std::ios::binary };
        EXPECT_TRUE(file.is_open()) << fileName;
        std::ostringstream text;
        text << file.rdbuf();
        return text.str();
    }

    inline std::string documentPath(const std::string &fileName)
    {
        return std::string{ YARVO_DATAMODEL_DOCUMENTS } + "/" + fileName;
    }

    /// The progress lines (level 1) that the persistence logged, without the exception lines.
    inline std::vector<std::string> progressLines(const CapturingHooks &hooks)
    {
        std::vector<std::string> lines;
        for(const LogLine &line : hooks.lines)
        {
            if(line.level == 1)
            {
                lines.push_back(line.message);
            }
        }
        return lines;
    }

    /// A fresh folder below the test's temporary directory.
    inline std::string temporaryFolder(const std::string &name)
    {
        const boost::filesystem::path folder = boost::filesystem::path{ ::testing::TempDir() } / ("yarvo-datamodel-" + name);
        boost::filesystem::remove_all(folder);
        boost::filesystem::create_directories(folder);
        return folder.string();
    }

    inline std::string fileText(const std::string &path)
    {
        std::ifstream file{ path, std::ios::binary };
        std::ostringstream text;
        text << file.rdbuf();
        return text.str();
    }

    inline std::vector<std::uint8_t> bytesOf(const std::string &text)
    {
        return { text.begin(), text.end() };
    }
} // namespace YarvoTest
