#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <future>
#include <string>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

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

    /// What the call gives, run on a thread of its own. A call that still waits after a generous
    /// while (a writer that opened a named pipe and waits for a reader) fails the test and is
    /// released by reading the pipe, so that the test ends instead of hanging.
    template<typename Call>
    auto resultWithoutHanging(const std::string &path, Call call)
    {
        auto result = std::async(std::launch::async, call);
        if(result.wait_for(std::chrono::seconds{ 20 }) != std::future_status::ready)
        {
            ADD_FAILURE() << "The call waited for a reader of '" << path << "'";
            const int reader = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
            char buffer[4096];
            // Drained, so that a writer of more than the pipe holds does not wait again.
            while(result.wait_for(std::chrono::milliseconds{ 10 }) != std::future_status::ready)
            {
                [[maybe_unused]] const ssize_t drained = reader < 0 ? 0 : ::read(reader, buffer, sizeof buffer);
            }
            if(reader >= 0)
            {
                ::close(reader);
            }
        }
        return result.get();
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
