/*
 * Text helpers that work byte by byte on std::string and std::string_view and return new strings,
 * leaving their input unchanged. The case, trim and classification helpers pass each byte through
 * small wrappers around the C character functions. Each case or byte-mapping helper fills a result
 * of the input's length through one shared template. The last two helpers bridge to fixed
 * character buffers, raising the SDK's argument exceptions when a text has the wrong length or
 * does not fit.
 */
#include "sdk/common/StringUtils.h"

#include "sdk/common/Exception.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cstring>

namespace Yarvo::Detail
{
    namespace
    {
        // The ctype functions take the byte as unsigned char; a negative char is undefined behaviour.
        bool isUpper(char c)
        {
            return std::isupper(static_cast<unsigned char>(c)) != 0;
        }

        char lower(char c)
        {
            return static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        }

        char upper(char c)
        {
            return static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        }

        bool isSpace(char c)
        {
            return std::isspace(static_cast<unsigned char>(c)) != 0;
        }

        // The result is sized to the input first, so std::transform can write into it by position;
        // the output always has exactly the input's length.
        template<typename Transform>
        std::string transformed(std::string_view text, Transform transform)
        {
            std::string result(text.size(), '\0');
            std::transform(text.begin(), text.end(), result.begin(), transform);
            return result;
        }
    } // namespace

    std::string toLower(const std::string &text)
    {
        return transformed(text, lower);
    }

    std::string toUpper(std::string_view text)
    {
        return transformed(text, upper);
    }

    // Inserts an underscore before an uppercase byte that follows a non-uppercase one, or that
    // ends an uppercase run before a lowercase or other byte. For "XMLData", X, M and L stay
    // joined because the next byte is also uppercase, and D gets the underscore because 'a'
    // follows, giving xml_data.
    std::string toSnakeCase(std::string_view text)
    {
        if(text.empty())
        {
            return {};
        }
        std::string result(1, lower(text[0]));
        for(std::size_t i = 1; i < text.size(); ++i)
        {
            const char c = text[i];
            // The last byte has no successor, so this is false there; a trailing run such as "ID"
            // gives "id" with no underscore.
            const bool followedByNonUpper = i + 1 < text.size() && !isUpper(text[i + 1]);
            if(isUpper(c) && (!isUpper(text[i - 1]) || followedByNonUpper))
            {
                result += '_';
            }
            result += lower(c);
        }
        return result;
    }

    std::string toSentenceCase(std::string_view text)
    {
        if(text.empty())
        {
            return {};
        }
        std::string result(1, upper(text[0]));
        for(const char c : text.substr(1))
        {
            if(isUpper(c))
            {
                result += ' ';
            }
            result += lower(c);
        }
        return result;
    }

    bool contains(const std::string &text, std::string_view part)
    {
        return text.find(part) != std::string::npos;
    }

    std::string replaceNonAlphanumeric(std::string_view text)
    {
        return transformed(text, [](char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0 ? c : ' '; });
    }

    // For an all-blank or empty text the forward search reaches the end and the reverse one the
    // start, so first is not before last and the result is empty.
    std::string trim(std::string_view text)
    {
        const auto first = std::find_if_not(text.begin(), text.end(), isSpace);
        const auto last = std::find_if_not(text.rbegin(), text.rend(), isSpace).base();
        return first < last ? std::string(first, last) : std::string{};
    }

    // Only one trailing NUL is dropped: "ab\0\0" gives "ab\0", and bytes after an inner NUL are
    // kept.
    std::string stringFromBuffer(std::string_view buffer)
    {
        if(!buffer.empty() && buffer.back() == '\0')
        {
            buffer.remove_suffix(1);
        }
        return std::string{ buffer };
    }

    // The prefix follows every line feed, so "a\n" with "> " gives "> a\n> ", and an empty text
    // gives the prefix alone.
    std::string prefixLines(std::string_view text, std::string_view prefix)
    {
        std::string result{ prefix };
        for(const char c : text)
        {
            result += c;
            if(c == '\n')
            {
                result += prefix;
            }
        }
        return result;
    }

    char toChar(const std::string &text)
    {
        if(text.size() != 1)
        {
            throw Exceptions::ArgumentInvalid{ "Cannot convert string to char", ArgumentContext{ argumentName("string"), text } };
        }
        return text[0];
    }

    // The source needs size + 1 bytes with its NUL: an 8-byte buffer takes at most 7 characters,
    // and a zero size refuses even an empty source.
    void copyToBuffer(char *destination, std::size_t destinationSize, const std::string &source)
    {
        if(source.size() >= destinationSize)
        {
            throw Exceptions::ArgumentOutOfRange{ ArgumentContext{ argumentName("source"), source },
                                                  std::uint64_t{ 0 },
                                                  static_cast<std::uint64_t>(destinationSize) };
        }
        std::memcpy(destination, source.c_str(), source.size() + 1);
    }
} // namespace Yarvo::Detail
