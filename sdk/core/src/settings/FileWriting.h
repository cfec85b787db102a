#pragma once

#include <cstddef>
#include <string>

namespace Yarvo::Detail
{
    /// Writes the content through saveAtomically: a failure never leaves a partial file under the
    /// target's name.
    void writeFileAtomically(const std::string &path, const std::string &content);

    /// The whole content of a file of at most maxSize bytes.
    std::string readSmallFile(const std::string &path, std::size_t maxSize);
} // namespace Yarvo::Detail
