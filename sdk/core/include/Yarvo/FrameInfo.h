/*
 * Holds a frame's metadata as two small node classes, TimeStamp and SoftwareVersion::Core, kept by
 * value in FrameInfo. The template get<Node>() picks the matching member at compile time.
 * Frame::info() and Frame2D::info() return a FrameInfo, and two of them are equal when both nodes
 * hold the same values.
 */
#pragma once

#include <chrono>
#include <type_traits>
#include <string>

namespace Yarvo
{
    /// What the SDK knows about a frame besides its data: when it was captured and by which
    /// version of the SDK. Nodes are read with get<Node>(), as settings nodes are.
    class FrameInfo
    {
    public:
        class TimeStamp
        {
        public:
            /// Counted in nanoseconds since 1970-01-01 UTC.
            using ValueType = std::chrono::system_clock::time_point;

            // The time point is value-initialised to zero, so a default TimeStamp reads as the
            // clock's epoch and never as an indeterminate time.
            TimeStamp() = default;
            explicit TimeStamp(ValueType value)
                : m_value{ value }
            {}

            ValueType value() const
            {
                return m_value;
            }

        private:
            ValueType m_value{};
        };

        class SoftwareVersion
        {
        public:
            class Core
            {
            public:
                Core() = default;
                explicit Core(std::string value)
                    : m_value{ std::move(value) }
                {}

                const std::string &value() const
                {
                    return m_value;
                }

                // Returns the same string as value(), by reference, so the reference stays valid
                // only while this Core lives.
                const std::string &toString() const
                {
                    return m_value;
                }

            private:
                std::string m_value;
            };
        };

        FrameInfo() = default;
        FrameInfo(TimeStamp timeStamp, SoftwareVersion::Core coreVersion)
            : m_timeStamp{ timeStamp }
            , m_coreVersion{ std::move(coreVersion) }
        {}

        // Any Node other than these two fails the static_assert below. That branch is only
        // instantiated for such a Node, so misuse is a compile error, not a runtime one.
        template<typename Node>
        const Node &get() const
        {
            if constexpr(std::is_same_v<Node, TimeStamp>)
            {
                return m_timeStamp;
            }
            else
            {
                static_assert(std::is_same_v<Node, SoftwareVersion::Core>, "not a FrameInfo node");
                return m_coreVersion;
            }
        }

        friend bool operator==(const FrameInfo &a, const FrameInfo &b)
        {
            return a.m_timeStamp.value() == b.m_timeStamp.value() && a.m_coreVersion.value() == b.m_coreVersion.value();
        }

    private:
        TimeStamp m_timeStamp;
        SoftwareVersion::Core m_coreVersion;
    };
} // namespace Yarvo
