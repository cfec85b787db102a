/*
 * Keeps a process-wide set of (serial number, node type) pairs that tests mark as unbounded
 * through YarvoSim, and answers lookups from the SDK side. All three functions share the one
 * Script returned by script() and lock its mutex for every read and write, so marking and querying
 * may run on different threads.
 */
#include "sdk/core/src/limits/ScriptedLimits.h"

#include <YarvoSim/Limits.h>

#include <mutex>
#include <set>
#include <utility>

namespace Yarvo::Detail::Limits
{
    namespace
    {
        struct Script
        {
            std::mutex mutex;
            std::set<std::pair<std::string, std::type_index>> unbounded;
        };

        // A function-local static is built on the first call from either namespace, so it is ready
        // whichever function runs first.
        Script &script()
        {
            static Script instance;
            return instance;
        }
    } // namespace

    bool isScriptedUnbounded(const std::string &serialNumber, std::type_index node)
    {
        Script &s = script();
        std::lock_guard lock{ s.mutex };
        return s.unbounded.count({ serialNumber, node }) != 0;
    }
} // namespace Yarvo::Detail::Limits

namespace YarvoSim
{
    void setUnboundedRange(const std::string &serialNumber, std::type_index node, bool unbounded)
    {
        auto &s = Yarvo::Detail::Limits::script();
        std::lock_guard lock{ s.mutex };
        if(unbounded)
        {
            // Marking a pair that is already present leaves the set unchanged, so one unmark
            // undoes any number of marks.
            s.unbounded.emplace(serialNumber, node);
        }
        else
        {
            // Erasing a pair that was never marked does nothing.
            s.unbounded.erase({ serialNumber, node });
        }
    }

    void clearScriptedLimits()
    {
        auto &s = Yarvo::Detail::Limits::script();
        std::lock_guard lock{ s.mutex };
        s.unbounded.clear();
    }
} // namespace YarvoSim
