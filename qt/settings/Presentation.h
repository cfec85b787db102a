#pragma once

#include "qt/settings/SuggestedValues.h"

#include <cstddef>
#include <tuple>
#include <type_traits>
#include <vector>

// How one SDK settings node shows in the settings tree. Its name and description are the SDK node
// type's own; a row adds what the SDK does not know: the sibling order, a label where the name
// alone does not say enough, and how a bounded number is stepped.
namespace YarvoQt::Settings::Presentation
{
    /// Containers, switches, enumerations, points and pairs: nothing beyond the label and priority.
    struct NoHint
    {};

    /// A bounded number moves in steps of this size (DecimalRange, IntRange).
    struct Step
    {
        double size;
    };

    /// A bounded decimal offers the segmented suggestions over the camera's range.
    struct Segmented
    {
        std::vector<Segment> segments;
    };

    /// A bounded f-number offers the standard f-stops in the camera's range.
    struct ApertureFNumbers
    {};

    /// A bounded exposure time offers the multiples of the mains periods in the camera's range.
    struct ExposureTimeMultiples
    {};

    template<typename Node, typename Hint>
    struct Row
    {
        using NodeType = Node;
        using HintType = Hint;

        int priority;
        Hint hint;
        /// Null: the SDK node's name.
        const char *label;
    };

    template<typename Node, typename Hint = NoHint>
    Row<Node, Hint> row(int priority, Hint hint = {}, const char *label = nullptr)
    {
        return { priority, std::move(hint), label };
    }

    template<typename Node, typename Table>
    struct RowIndex;

    /// The position of Node's row in the table; the row count when the table has none.
    template<typename Node, typename... Rows>
    struct RowIndex<Node, std::tuple<Rows...>>
    {
        static constexpr std::size_t value = [] {
            constexpr bool matches[] = { false, std::is_same_v<Node, typename Rows::NodeType>... };
            for(std::size_t i = 1; i < std::size(matches); ++i)
            {
                if(matches[i])
                {
                    return i - 1;
                }
            }
            return sizeof...(Rows);
        }();
    };

    template<typename Node, typename Table>
    const auto &rowOf(const Table &table)
    {
        constexpr std::size_t index = RowIndex<Node, Table>::value;
        static_assert(index < std::tuple_size_v<Table>, "The presentation table has no row for this SDK node");
        return std::get<index>(table);
    }
} // namespace YarvoQt::Settings::Presentation
