#pragma once

#include <array>
#include <cstddef>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

// The shapes of the per-model limits table: one row per settings node, one column per camera
// model in CameraInfo Model order.
namespace Yarvo::Detail::Limits
{
    constexpr std::size_t modelCount = 8;

    /// A node with a valid range.
    template<typename T>
    struct Bounded
    {
        T min;
        T max;
        T initial;
    };

    /// A node that only has a default.
    template<typename T>
    struct Initial
    {
        T initial;
    };

    /// An enumeration node: the supported enumerators and the default.
    template<typename Enum>
    struct Enumerated
    {
        std::vector<Enum> valid;
        Enum initial;
    };

    template<typename Node, typename = void>
    struct HasBounds : std::false_type
    {};

    template<typename Node>
    struct HasBounds<Node, std::void_t<decltype(Node::minimum)>> : std::true_type
    {};

    /// The column type a node's row holds: its fixed check tells which.
    template<typename Node>
    using LimitOf = std::conditional_t<std::is_enum_v<typename Node::ValueType>,
                                       Enumerated<typename Node::ValueType>,
                                       std::conditional_t<HasBounds<Node>::value,
                                                          Bounded<typename Node::ValueType>,
                                                          Initial<typename Node::ValueType>>>;

    template<typename Node>
    struct Row
    {
        using NodeType = Node;
        std::array<LimitOf<Node>, modelCount> models;
    };

    /// One value for every model.
    template<typename Node>
    Row<Node> same(const LimitOf<Node> &limit)
    {
        return { { limit, limit, limit, limit, limit, limit, limit, limit } };
    }

    /// One value per camera family: Alpha (3 models), Beta (2), Gamma (3).
    template<typename Node>
    Row<Node> byFamily(const LimitOf<Node> &alpha, const LimitOf<Node> &beta, const LimitOf<Node> &gamma)
    {
        return { { alpha, alpha, alpha, beta, beta, gamma, gamma, gamma } };
    }

    /// One value per model, in CameraInfo Model order.
    template<typename Node>
    Row<Node> perModel(std::array<LimitOf<Node>, modelCount> models)
    {
        return { std::move(models) };
    }

    /// The row of Node in a table (a tuple of rows); a node without a row does not compile.
    template<typename Node, std::size_t Index = 0, typename Table>
    const Row<Node> &rowOf(const Table &table)
    {
        using Candidate = std::tuple_element_t<Index, Table>;
        if constexpr(std::is_same_v<typename Candidate::NodeType, Node>)
        {
            return std::get<Index>(table);
        }
        else
        {
            return rowOf<Node, Index + 1>(table);
        }
    }
} // namespace Yarvo::Detail::Limits
