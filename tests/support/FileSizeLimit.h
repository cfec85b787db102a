#pragma once

#include <csignal>
#include <cstddef>

#include <sys/resource.h>

namespace YarvoTest
{
    /// While it lives, this process may write no file beyond the given size: writes then fail the
    /// way they do on a full disk, for root too.
    class FileSizeLimit
    {
    public:
        explicit FileSizeLimit(std::size_t bytes)
        {
            ::getrlimit(RLIMIT_FSIZE, &m_previous);
            m_previousHandler = std::signal(SIGXFSZ, SIG_IGN);
            rlimit limited = m_previous;
            limited.rlim_cur = bytes;
            ::setrlimit(RLIMIT_FSIZE, &limited);
        }

        ~FileSizeLimit()
        {
            ::setrlimit(RLIMIT_FSIZE, &m_previous);
            std::signal(SIGXFSZ, m_previousHandler);
        }

        FileSizeLimit(const FileSizeLimit &) = delete;
        FileSizeLimit &operator=(const FileSizeLimit &) = delete;

    private:
        rlimit m_previous{};
        void (*m_previousHandler)(int) = nullptr;
    };
} // namespace YarvoTest
