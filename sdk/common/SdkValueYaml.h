#pragma once

#include <Yarvo/Buffer2D.h>
#include <Yarvo/Point.h>
#include <Yarvo/Range.h>

#include <yaml-cpp/yaml.h>

#include <cstdint>

// YAML conversions of the SDK's value types, for YAML::Node assignment and Node::as. A decode
// gives false for a node of the wrong kind or length, which Node::as turns into its
// bad-conversion exception.
namespace YAML
{
    /// A sequence of x, y and z.
    template<>
    struct convert<Yarvo::PointXYZ>
    {
        static Node encode(const Yarvo::PointXYZ &point);
        static bool decode(const Node &node, Yarvo::PointXYZ &point);
    };

    /// A sequence of min and max; std::invalid_argument when max is below min or either is NaN.
    template<typename T>
    struct convert<Yarvo::Range<T>>
    {
        static Node encode(const Yarvo::Range<T> &range);
        static bool decode(const Node &node, Yarvo::Range<T> &range);
    };

    /// A sequence of rows, each a sequence of the row's elements; a scalar or null node is the
    /// empty buffer. Rows of different lengths are ArgumentInvalid naming the whole node. Element
    /// types: float, double, std::int32_t, char (one character) and std::uint16_t.
    template<typename T>
    struct convert<Yarvo::Buffer2D<T>>
    {
        static bool decode(const Node &node, Yarvo::Buffer2D<T> &buffer);
    };

    Emitter &operator<<(Emitter &emitter, const Yarvo::PointXYZ &point);

    template<typename T>
    Emitter &operator<<(Emitter &emitter, const Yarvo::Range<T> &range);

    /// A flow sequence of flow sequences, each row on a line of its own.
    template<typename T>
    Emitter &operator<<(Emitter &emitter, const Yarvo::Buffer2D<T> &buffer);
} // namespace YAML
