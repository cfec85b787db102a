#pragma once

#include <filesystem>
#include <string>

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
            m_path = ::mkdtemp(pattern.data());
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
