#pragma once

#include "sdk/common/Exception.h"
#include "tests/support/ThrownText.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <type_traits>

namespace YarvoTest
{
    /// One call of setFromString(path, input): the text read back afterwards, or the refusal's text.
    struct PathInput
    {
        std::string path;
        std::string input;
        std::string expectedText;
        std::string expectedError;
    };

    /// Applies the row to a copy of the record; a refusal must leave the record as it was.
    template<typename Record>
    void checkPathInput(const Record &start, const PathInput &row)
    {
        SCOPED_TRACE(row.path + " <- '" + row.input + "'");
        Record record = start;
        try
        {
            record.setFromString(row.path, row.input);
            EXPECT_TRUE(row.expectedError.empty()) << "accepted, expected: " << row.expectedError;
            EXPECT_EQ(record.getString(row.path), row.expectedText);
        }
        catch(const std::exception &e)
        {
            EXPECT_EQ(Yarvo::toString(e), row.expectedError);
            EXPECT_TRUE(record == start);
            EXPECT_EQ(record.getString(row.path), start.getString(row.path));
        }
    }

    /// A leaf whose stored bytes were forced, as only a cast by the camera SDK could make them.
    template<typename Leaf, typename Raw>
    Leaf forcedLeaf(const Raw &raw)
    {
        static_assert(sizeof(Leaf) == sizeof(Raw) && std::is_trivially_copyable_v<Leaf>);
        Leaf leaf;
        std::memcpy(static_cast<void *>(&leaf), &raw, sizeof(Leaf));
        return leaf;
    }
} // namespace YarvoTest
