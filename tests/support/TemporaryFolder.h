#pragma once

#include <filesystem>
#include <string>

#include <stdlib.h>

namespace YarvoTest
{
    /// A fresh folder below the system's temporary directory, removed with all it holds.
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
            std::filesystem::remove_all(m_path);
        }

        TemporaryFolder(const TemporaryFolder &) = delete;
        TemporaryFolder &operator=(const TemporaryFolder &) = delete;

        const std::filesystem::path &path() const
        {
            return m_path;
        }

    private:
        std::filesystem::path m_path;
    };
} // namespace YarvoTest
