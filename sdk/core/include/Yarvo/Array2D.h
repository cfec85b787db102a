/*
 * A read-only two-dimensional image whose elements live in one shared, const vector held by a
 * shared_ptr. The constructor takes the vector over and checks that it fills width x height
 * exactly. Copies share that vector, so copying is cheap and nothing can change the pixels
 * afterwards. Pixels are read unchecked through operator() or with a bounds check through at, or
 * walked as a flat range from begin to end.
 */
#pragma once

#include <cstddef>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace Yarvo
{
    /// A width x height image of T in row-major order; element (row, col) is at col + row * width.
    /// Copies share one immutable buffer, so any thread may read it.
    template<typename T>
    class Array2D
    {
    public:
        using ValueType = T;

        // No buffer exists here: data() returns null, size() is 0, and begin() equals end().
        Array2D() = default;

        Array2D(std::size_t width, std::size_t height, std::vector<T> data)
            : m_width{ width }
            , m_height{ height }
            , m_data{ std::make_shared<const std::vector<T>>(std::move(data)) }
        {
            // A 3x2 image needs exactly 6 elements; 5 or 7 both throw.
            if(m_data->size() != width * height)
            {
                throw std::invalid_argument{ "Array2D: " + std::to_string(m_data->size())
                                             + " elements do not fill " + std::to_string(width) + "x"
                                             + std::to_string(height) };
            }
        }

        std::size_t width() const
        {
            return m_width;
        }

        std::size_t height() const
        {
            return m_height;
        }

        std::size_t size() const
        {
            return m_width * m_height;
        }

        bool isEmpty() const
        {
            return size() == 0;
        }

        const T *data() const
        {
            return m_data ? m_data->data() : nullptr;
        }

        // Unchecked: row must be below height and col below width; in a 3x2 image, (1, 2) reads
        // index 2 + 1 * 3 = 5.
        const T &operator()(std::size_t row, std::size_t col) const
        {
            return (*m_data)[col + row * m_width];
        }

        const T &at(std::size_t row, std::size_t col) const
        {
            // On an empty image every index is out of range, so at() always throws there.
            if(row >= m_height || col >= m_width)
            {
                throw std::out_of_range{ "Array2D: pixel (" + std::to_string(row) + ", " + std::to_string(col)
                                         + ") is outside " + std::to_string(m_width) + "x"
                                         + std::to_string(m_height) };
            }
            return (*this)(row, col);
        }

        const T *begin() const
        {
            return data();
        }

        const T *end() const
        {
            return data() + size();
        }

    private:
        std::size_t m_width = 0;
        std::size_t m_height = 0;
        std::shared_ptr<const std::vector<T>> m_data;
    };
} // namespace Yarvo
