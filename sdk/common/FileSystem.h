#pragma once

#include "sdk/common/RegularFile.h"

#include <cstddef>
#include <cstdint>
#include <fstream>
#include <ios>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Well-known directories, directories named by environment variables, checks on paths, and
// whole-file reading and writing. Paths are plain strings handled with Boost.Filesystem; a status
// query that fails counts as neither a directory nor a regular file.
namespace Yarvo::Detail
{
    /// $XDG_CONFIG_HOME/Yarvo, else $HOME/.config/Yarvo.
    std::string configDirectory();

    /// $XDG_CACHE_HOME/Yarvo, else $HOME/.cache/Yarvo.
    std::string cacheDirectory();

    /// /usr/share/Yarvo/data.
    std::string systemDataDirectory();

    /// The directory that envName names, else homeFolder below $HOME; Runtime when neither is set.
    std::string userBaseDirectory(const std::string &envName, const std::string &homeFolder);

    /// No value when the variable is unset; Runtime when it names no existing directory.
    std::optional<std::string> directoryFromEnvironment(const std::string &envName);

    /// directoryFromEnvironment, with Runtime when the variable is unset.
    std::string requireDirectoryFromEnvironment(const std::string &envName);

    /// The variable's value, which may name nothing yet; Runtime when unset or when it names
    /// something that is not a directory.
    std::string pathFromEnvironment(const std::string &envName);

    /// Creates the directory with its missing parents; an existing one is IO unless accepted.
    void createDirectory(const std::string &path, bool acceptExisting);

    /// IO "No such file: " when the path is no regular file.
    void requireFile(const std::string &path);

    bool isRegularFile(const std::string &path);

    /// IO "No such directory: '...'" when the path is no directory.
    void requireDirectory(const std::string &path);

    /// requireDirectory of the path's parent part; a bare file name passes.
    void requireParentDirectory(const std::string &path);

    /// Runtime when the path has a root directory.
    void requireRelativePath(const std::string &path);

    /// The file-name part of the path of an existing regular file.
    std::string fileNameOf(std::string_view path);

    /// The file name's extension from its last "." (none for "." and ".."), lower-cased.
    std::string lowerCaseExtension(std::string_view path);

    /// IO "'...' is not a regular file" for a pipe, a device or a folder, and IO "Unable to open
    /// file '...' for writing!" when the stream does not open.
    std::ofstream openForWriting(const std::string &path, std::ios::openmode mode);

    /// A binary input stream of the regular file; IO "Failed to open file '...'" when it does not
    /// open, and IO "'...' is not a regular file" for a pipe, a device or a folder.
    std::unique_ptr<RegularFileStream> openForReading(const std::string &path);

    /// Replaces the file with the bytes once its parent directory is known to exist; the file is
    /// closed before returning, so that bytes the system could not store are reported.
    void writeFile(const std::uint8_t *bytes, std::size_t count, const std::string &path);

    /// The file's bytes up to maxCount; IO when it cannot be opened or read.
    std::vector<std::uint8_t> readFileBytes(const std::string &path, std::size_t maxCount);

    /// The whole file as text; IO when it cannot be opened or read.
    std::string readFileText(const std::string &path);
} // namespace Yarvo::Detail
