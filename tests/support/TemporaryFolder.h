#pragma once

#include <cerrno>
#include <filesystem>
#include <string>
#include <system_error>

#include <stdlib.h>

namespace YarvoTest
{
    /// A fresh folder below the system's temporary directory, removed with all it holds. Its name is
    /// unique, so tests running side by side never share one.
    class TemporaryFolder
    {
    public:
        TemporaryFolder()
        {
            std::string pattern = (std::filesystem::temp_directory_path() / "yarvo-test-XXXXXX").string();
            if(::mkdtemp(pattern.data()) == nullptr)
            {
                throw std::system_error{ errno, std::generic_category(), "Cannot make a temporary folder" };
            }
            m_path = pattern;
        }

        ~TemporaryFolder()
        {
            std::error_code ignored;
            std::filesystem::remove_all(m_path, ignored);
        }

        TemporaryFolder(const TemporaryFolder &) = delete;
        TemporaryFolder &operator=(const TemporaryFolder &) = delete;

        /// The folder, or the path of name inside it.
        std::string path(const std::string &name = {}) const
        {
            return name.empty() ? m_path.string() : (m_path / name).string();
        }

    private:
        std::filesystem::path m_path;
    };
} // namespace YarvoTest
