#pragma once

#include <boost/filesystem.hpp>
#include <gtest/gtest.h>

#include <string>

namespace YarvoTest
{
    /// A fresh, empty folder below the test's temporary directory, removed with its contents when
    /// the object goes out of scope.
    class TemporaryFolder
    {
    public:
        explicit TemporaryFolder(const std::string &name)
            : m_path{ boost::filesystem::path{ ::testing::TempDir() } / ("yarvo-" + name) }
        {
            boost::filesystem::remove_all(m_path);
            boost::filesystem::create_directories(m_path);
        }

        ~TemporaryFolder()
        {
            boost::system::error_code ignored;
            boost::filesystem::remove_all(m_path, ignored);
        }

        TemporaryFolder(const TemporaryFolder &) = delete;
        TemporaryFolder &operator=(const TemporaryFolder &) = delete;

        /// The folder, or the path of name inside it.
        std::string path(const std::string &name = {}) const
        {
            return name.empty() ? m_path.string() : (m_path / name).string();
        }

    private:
        boost::filesystem::path m_path;
    };
} // namespace YarvoTest
