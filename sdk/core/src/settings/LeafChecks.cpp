/*
 * Builds the exception texts thrown by settings leaves for out-of-range values, invalid
 * enumerators, unset values and list indexes out of range, and the short text form of each leaf
 * value type. Range and enumerator messages go through printfText with printf formats; the other
 * throws and every valueText use fmt. Each throw function leaves only by throwing.
 */
#include <Yarvo/settings/Group.h>
#include <Yarvo/settings/Leaf.h>

#include <fmt/format.h>

#include <cstdio>
#include <stdexcept>

namespace Yarvo::Detail::SettingsTree
{
    // The messages use printf formats, so that the texts users see match the camera's own checks.
    namespace
    {
        // Two passes of snprintf: the first, with a null buffer, only measures the text; the
        // second writes it into a string of exactly that length.
        template<typename... Args>
        std::string printfText(const char *format, Args... args)
        {
            const int length = std::snprintf(nullptr, 0, format, args...);
            // A negative length means snprintf could not format, and the text is then empty.
            std::string text(static_cast<std::size_t>(length > 0 ? length : 0), '\0');
            // size + 1 lets snprintf write its terminating null into the slot std::string keeps
            // after the last character; only a null may be written there.
            std::snprintf(text.data(), text.size() + 1, format, args...);
            return text;
        }
    } // namespace

    void throwNotInRange(const char *name, double value, double minimum, double maximum)
    {
        // %f always prints six decimals, e.g. value 20.5 in [0, 16] reads "{ 20.500000 } is not in
        // range [0.000000, 16.000000]" after the name.
        throw std::out_of_range{ printfText("%s{ %f } is not in range [%f, %f]", name, value, minimum, maximum) };
    }

    void throwNotInRange(const char *name, int value, int minimum, int maximum)
    {
        throw std::out_of_range{ printfText("%s{ %d } is not in range [%d, %d]", name, value, minimum, maximum) };
    }

    void throwNotInRange(const char *name,
                         std::chrono::microseconds value,
                         std::chrono::microseconds minimum,
                         std::chrono::microseconds maximum)
    {
        // Each count is cast to long so its type matches %ld on every platform.
        throw std::out_of_range{ printfText("%s{ %ld } is not in range [%ld, %ld]",
                                            name,
                                            static_cast<long>(value.count()),
                                            static_cast<long>(minimum.count()),
                                            static_cast<long>(maximum.count())) };
    }

    void throwInvalidEnumerator(const char *name, int value)
    {
        // The raw integer is shown because an invalid value has no enumerator name.
        throw std::invalid_argument{ printfText("Invalid value: %s{ %d }", name, value) };
    }

    void throwUnsetValue(const char *name)
    {
        throw std::runtime_error{ fmt::format("The value of {} is not set", name) };
    }

    void throwListIndexOutOfRange(const char *name, std::size_t index, std::size_t size)
    {
        throw std::out_of_range{ fmt::format("{}: index {} is out of range for a list of {}", name, index, size) };
    }

    std::string valueText(bool value)
    {
        // Booleans appear as yes or no, not true or false.
        return value ? "yes" : "no";
    }

    std::string valueText(double value)
    {
        // fmt's plain "{}" gives the shortest text that reads back to the same double, e.g. 1.5 as
        // "1.5", unlike printf's %f.
        return fmt::format("{}", value);
    }

    std::string valueText(int value)
    {
        return fmt::format("{}", value);
    }

    std::string valueText(std::chrono::microseconds value)
    {
        // Only the count of microseconds, with no unit.
        return fmt::format("{}", value.count());
    }

    std::string valueText(const PointXYZ &value)
    {
        // The doubled braces print literal braces around the coordinates.
        return fmt::format("{{ x: {}, y: {}, z: {} }}", value.x, value.y, value.z);
    }

    std::string valueText(const Range<double> &value)
    {
        return fmt::format("[{}, {}]", value.min(), value.max());
    }
} // namespace Yarvo::Detail::SettingsTree
