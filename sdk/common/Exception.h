#pragma once

#include <cstdint>
#include <exception>
#include <optional>
#include <ostream>
#include <sstream>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>

namespace Yarvo
{
    /// Root of every error the program raises itself. Building one logs it and reports the event
    /// "exception.created" through whichever hooks are installed.
    class Exception : public std::exception
    {
    public:
        explicit Exception(const std::string &message);
        const char *what() const noexcept override;

    private:
        std::string m_message;
    };

    /// The exception's text followed by its nested chain, one indented "+ " line per level.
    std::string toString(const std::exception &exception);

    namespace Detail
    {
        /// The exception's own text, without its nested chain; empty when what() gives null, as an
        /// exception from outside may.
        std::string messageOf(const std::exception &exception);

        std::string formatNestedException(const std::exception &exception, unsigned depth);
        void writeExceptionText(std::ostream &stream, const std::exception &exception);
        std::string exceptionToString(const std::exception &exception);

        /// The name itself; an empty one is logged as a bug and becomes "N/A".
        std::string checkedArgumentName(std::string_view name);
        std::string argumentName(const char *name);

        /// A value that is not there, as a context shows it: "N/A".
        std::ostream &operator<<(std::ostream &stream, std::nullopt_t);

        template<typename T>
        std::string streamToString(const T &value)
        {
            std::ostringstream stream;
            stream << std::boolalpha << value;
            return stream.str();
        }

        inline std::string streamToString(std::nullptr_t)
        {
            return "nullptr";
        }

        template<typename T>
        std::string serializeValue(const T &value)
        {
            try
            {
                return streamToString(value);
            }
            catch(const std::exception &e)
            {
                return "Failed to serialize value: " + exceptionToString(e);
            }
        }

        /// Names the value that made an argument exception: "name: value".
        class ArgumentContext
        {
        public:
            template<typename T>
            ArgumentContext(std::string argumentName, const T &value)
                : name{ std::move(argumentName) }
                , value{ serializeValue(value) }
            {}

            std::string toString() const;

            std::string name;
            std::string value;
        };

        /// The context's text.
        std::ostream &operator<<(std::ostream &stream, const ArgumentContext &context);

        std::string demangledTypeName(const char *mangledName);
    } // namespace Detail

    namespace Exceptions
    {
        class Argument : public Exception
        {
        public:
            using Exception::Exception;
        };

        class ArgumentInvalid : public Argument
        {
        public:
            ArgumentInvalid(const std::string &message, const Detail::ArgumentContext &context);
        };

        class ArgumentOutOfRange : public ArgumentInvalid
        {
        public:
            template<typename T>
            ArgumentOutOfRange(const Detail::ArgumentContext &context, T minimum, T maximum)
                : ArgumentInvalid{ rangeText(minimum, maximum), context }
            {}

        private:
            template<typename T>
            static std::string rangeText(T minimum, T maximum)
            {
                try
                {
                    std::ostringstream stream;
                    stream << "Value out of range [" << minimum << ", " << maximum << "]";
                    return stream.str();
                }
                catch(const std::exception &e)
                {
                    return "Value out of range. Failed to serialize range: " + Yarvo::toString(e);
                }
            }
        };

        class ArgumentEmpty : public ArgumentInvalid
        {
        public:
            explicit ArgumentEmpty(const std::string &argumentName);
        };

        class ArgumentNullPtr : public ArgumentInvalid
        {
        public:
            explicit ArgumentNullPtr(const std::string &argumentName);
        };

        class EnumOutOfRange : public Argument
        {
        public:
            template<typename Enum>
            explicit EnumOutOfRange(Enum value)
                : Argument{ "Invalid enum value: " + Detail::demangledTypeName(typeid(Enum).name()) + ": "
                            + std::to_string(static_cast<std::underlying_type_t<Enum>>(value)) }
            {}
        };

        class Logic : public Exception
        {
        public:
            using Exception::Exception;
        };

        class MissingApplication : public Logic
        {
        public:
            MissingApplication();
        };

        class Runtime : public Exception
        {
        public:
            using Exception::Exception;
        };

        class InvalidVersion : public Runtime
        {
        public:
            InvalidVersion(const std::string &subject,
                           const std::string &foundVersion,
                           const std::string &requiredVersion,
                           const std::optional<std::string> &extraSentence = std::nullopt);
        };

        class IO : public Exception
        {
        public:
            using Exception::Exception;
        };

        /// A broken invariant; logged at level 4 as "BUG: " and the message.
        class Internal : public Exception
        {
        public:
            explicit Internal(const std::string &message);
        };

        class NotImplemented : public Internal
        {
        public:
            explicit NotImplemented(const std::string &ticket);
        };
    } // namespace Exceptions
} // namespace Yarvo
