#pragma once

#include <string>
#include <utility>
#include <vector>

namespace Yarvo::Detail
{
    /// A data-model record as (path, text) pairs of its leaves, in member order.
    using LeafTexts = std::vector<std::pair<std::string, std::string>>;
} // namespace Yarvo::Detail
