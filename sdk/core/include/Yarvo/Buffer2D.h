#pragma once

#include "sdk/common/Exception.h"

#include <cstdint>
#include <limits>
#include <string>
#include <utility>
#include <vector>

namespace Yarvo
{
    /// The rows and columns of a Buffer2D.
    struct Buffer2DShape
    {
        std::uint64_t rows = 0;
        std::uint64_t columns = 0;

        friend bool operator==(const Buffer2DShape &a, const Buffer2DShape &b)
        {
            return a.rows == b.rows && a.columns == b.columns;
        }

        friend bool operator!=(const Buffer2DShape &a, const Buffer2DShape &b)
        {
            return !(a == b);
        }
    };

    /// A rows x columns table of T in row-major order: element (row, column) is at
    /// column + row * columns. A plain value; a copy is deep.
    template<typename T>
    class Buffer2D
    {
    public:
        using ValueType = T;

        Buffer2D() = default;

        /// Takes the data over; ArgumentInvalid unless it holds exactly rows x columns elements.
        Buffer2D(Buffer2DShape shape, std::vector<T> data)
            : m_shape{ shape }
            , m_data{ std::move(data) }
        {
            // A product that wraps around could match a short vector, so it counts as a mismatch.
            const bool overflows = shape.rows != 0 && shape.columns > std::numeric_limits<std::uint64_t>::max() / shape.rows;
            if(overflows || m_data.size() != shape.rows * shape.columns)
            {
                throw Exceptions::ArgumentInvalid{ "Mismatch between Buffer shape and data size",
                                                   Detail::ArgumentContext{ "shape",
                                                                            "{ " + std::to_string(shape.rows) + ", "
                                                                                + std::to_string(shape.columns)
                                                                                + " }" } };
            }
        }

        const Buffer2DShape &shape() const
        {
            return m_shape;
        }

        const std::vector<T> &data() const
        {
            return m_data;
        }

    private:
        Buffer2DShape m_shape;
        std::vector<T> m_data;
    };
} // namespace Yarvo
