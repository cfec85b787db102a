#pragma once

#include <cstdint>

namespace YarvoQt
{
    /// Numbers the runs of something that each new run supersedes (a camera's status operation,
    /// the infield wizard), so that what an older run posts back can be told apart and dropped.
    /// Owner thread only.
    class LatestRun
    {
    public:
        using Number = std::uint64_t;

        /// Supersedes every earlier run; returns the new run's number.
        Number begin()
        {
            return ++m_latest;
        }

        Number latest() const
        {
            return m_latest;
        }

        bool isLatest(Number run) const
        {
            return run == m_latest;
        }

    private:
        Number m_latest = 0;
    };
} // namespace YarvoQt
