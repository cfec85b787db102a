/*
 * Teaches yaml-cpp to read and write points, ranges and two-dimensional buffers as nested
 * sequences. A decode that meets the wrong kind of node returns false, which yaml-cpp's as<> turns
 * into its own conversion error, while a wrongly shaped buffer throws ArgumentInvalid. The
 * templates are defined here and explicitly instantiated at the end for the listed element types,
 * so only those types link.
 */
#include "sdk/common/SdkValueYaml.h"

#include "sdk/common/Exception.h"

#include <stdexcept>
#include <vector>

namespace YAML
{
    Node convert<Yarvo::PointXYZ>::encode(const Yarvo::PointXYZ &point)
    {
        Node node{ NodeType::Sequence };
        node.push_back(point.x);
        node.push_back(point.y);
        node.push_back(point.z);
        return node;
    }

    bool convert<Yarvo::PointXYZ>::decode(const Node &node, Yarvo::PointXYZ &point)
    {
        // Exactly three children, x, y, z in the order encode writes them; an element that is no
        // float makes as<float> throw rather than return false.
        if(!node.IsSequence() || node.size() != 3)
        {
            return false;
        }
        point = { node[0].as<float>(), node[1].as<float>(), node[2].as<float>() };
        return true;
    }

    template<typename T>
    Node convert<Yarvo::Range<T>>::encode(const Yarvo::Range<T> &range)
    {
        Node node{ NodeType::Sequence };
        node.push_back(range.min());
        node.push_back(range.max());
        return node;
    }

    template<typename T>
    bool convert<Yarvo::Range<T>>::decode(const Node &node, Yarvo::Range<T> &range)
    {
        // Two children, min then max, as encode writes them.
        if(!node.IsSequence() || node.size() != 2)
        {
            return false;
        }
        // The range itself refuses max < min and NaN.
        range = Yarvo::Range<T>{ node[0].as<T>(), node[1].as<T>() };
        return true;
    }

    template<typename T>
    bool convert<Yarvo::Buffer2D<T>>::decode(const Node &node, Yarvo::Buffer2D<T> &buffer)
    {
        // A map is refused before its size could be taken as a row count.
        if(node.IsMap())
        {
            return false;
        }
        const std::uint64_t rows = node.size();
        // Any other node without children, a null one included, becomes the empty buffer.
        if(rows == 0)
        {
            buffer = {};
            return true;
        }
        // The shape is checked before anything is allocated, so the buffer never outgrows the node.
        const std::uint64_t columns = node[0].size();
        for(const Node &row : node)
        {
            if(row.size() != columns)
            {
                // Example: [[1, 2], [3]] fails here, since the first row sets columns to 2.
                throw Yarvo::Exceptions::ArgumentInvalid{ "YAML node of Buffer2D has non-rectangular size",
                                                          Yarvo::Detail::ArgumentContext{ "node", node } };
            }
        }
        // A row that is no sequence but has as many children as the others (a scalar among empty
        // rows, a map) would lose its values, so it makes the node the wrong kind.
        for(const Node &row : node)
        {
            // Example: [[], 5] passes the size check, both having no children, and is refused
            // here.
            if(!row.IsSequence())
            {
                return false;
            }
        }
        std::vector<T> data;
        data.reserve(rows * columns);
        for(const Node &row : node)
        {
            for(const Node &element : row)
            {
                // Rows are laid end to end: [[1, 2, 3], [4, 5, 6]] gives rows 2, columns 3 and
                // data 1 to 6, with the element of row 1, column 0 at index 3.
                data.push_back(element.as<T>());
            }
        }
        buffer = Yarvo::Buffer2D<T>{ { rows, columns }, std::move(data) };
        return true;
    }

    Emitter &operator<<(Emitter &emitter, const Yarvo::PointXYZ &point)
    {
        return emitter << convert<Yarvo::PointXYZ>::encode(point);
    }

    template<typename T>
    Emitter &operator<<(Emitter &emitter, const Yarvo::Range<T> &range)
    {
        return emitter << convert<Yarvo::Range<T>>::encode(range);
    }

    template<typename T>
    Emitter &operator<<(Emitter &emitter, const Yarvo::Buffer2D<T> &buffer)
    {
        const auto &[rows, columns] = buffer.shape();
        const std::vector<T> &data = buffer.data();
        // The outer sequence in flow style with each row started on a new line, so a matrix reads
        // row by row.
        emitter << Flow << BeginSeq;
        for(std::uint64_t row = 0; row < rows; ++row)
        {
            emitter << Newline << Flow << BeginSeq;
            for(std::uint64_t column = 0; column < columns; ++column)
            {
                // Same row-major order that decode builds.
                emitter << data[column + row * columns];
            }
            emitter << EndSeq;
        }
        return emitter << EndSeq;
    }

    template struct convert<Yarvo::Range<float>>;
    template struct convert<Yarvo::Range<double>>;
    template Emitter &operator<<(Emitter &, const Yarvo::Range<float> &);
    template Emitter &operator<<(Emitter &, const Yarvo::Range<double> &);

// Instantiates both the converter and the emitter for one element type; a Buffer2D of any type not
// listed below has no definition to link against.
#define YARVO_BUFFER2D_YAML(T)                                                                                         \
    template struct convert<Yarvo::Buffer2D<T>>;                                                                       \
    template Emitter &operator<<(Emitter &, const Yarvo::Buffer2D<T> &)

    YARVO_BUFFER2D_YAML(float);
    YARVO_BUFFER2D_YAML(double);
    YARVO_BUFFER2D_YAML(std::int32_t);
    YARVO_BUFFER2D_YAML(char);
    YARVO_BUFFER2D_YAML(std::uint16_t);
#undef YARVO_BUFFER2D_YAML
} // namespace YAML
