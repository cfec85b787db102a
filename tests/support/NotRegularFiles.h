#pragma once

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <sys/stat.h>

namespace YarvoTest
{
    /// A path, ending in the reader's extension, that names something other than a regular file.
    struct NotRegularFile
    {
        const char *kind;
        std::string path;
    };

    /// In the folder: a named pipe that nothing writes to (opening it to read waits for a writer),
    /// a folder, and a link to a device that reads zeros for ever.
    inline std::vector<NotRegularFile> notRegularFiles(const std::filesystem::path &folder, const std::string &extension)
    {
        const auto pipe = folder / ("pipe" + extension);
        const auto subfolder = folder / ("folder" + extension);
        const auto device = folder / ("device" + extension);
        std::filesystem::remove_all(pipe);
        std::filesystem::remove_all(subfolder);
        std::filesystem::remove_all(device);
        ::mkfifo(pipe.c_str(), 0600);
        std::filesystem::create_directories(subfolder);
        std::filesystem::create_symlink("/dev/zero", device);
        return { { "named pipe", pipe.string() }, { "folder", subfolder.string() }, { "device", device.string() } };
    }

    /// The bytes this process has had from read calls so far: a reader's cost made visible without
    /// timing it.
    inline long long bytesReadByThisProcess()
    {
        std::ifstream io{ "/proc/self/io" };
        std::string field;
        long long value = 0;
        while(io >> field >> value)
        {
            if(field == "rchar:")
            {
                return value;
            }
        }
        return -1;
    }
} // namespace YarvoTest
