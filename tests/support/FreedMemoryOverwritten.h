#pragma once

#include <QProcessEnvironment>
#include <QStringList>

#include <algorithm>

namespace YarvoTest
{
    /// Has glibc's allocator in a started program fill every block it frees with 0xA5 (and every
    /// block malloc hands out with 0x5A), with its per-thread cache of freed blocks, which skips
    /// both fills, turned off; the other tunables already set are kept. A pointer read from freed memory
    /// then most likely crashes the program; a number read from it, or from a block already handed
    /// out again, still passes unnoticed. Sanitizer builds ignore both variables.
    inline void overwriteFreedMemory(QProcessEnvironment &environment)
    {
        const QString cacheSize = "glibc.malloc.tcache_count=";
        QStringList tunables = environment.value("GLIBC_TUNABLES").split(':', Qt::SkipEmptyParts);
        tunables.erase(std::remove_if(tunables.begin(), tunables.end(),
                                      [&](const QString &tunable) { return tunable.startsWith(cacheSize); }),
                       tunables.end());
        tunables << cacheSize + "0";
        environment.insert("GLIBC_TUNABLES", tunables.join(':'));
        environment.insert("MALLOC_PERTURB_", "165");
    }
} // namespace YarvoTest
