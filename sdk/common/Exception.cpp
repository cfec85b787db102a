/*
 * Implements the SDK's exception base and its argument, version and internal-error subclasses, and
 * formats chains of nested exceptions into indented text. Constructing any Exception logs its
 * message and emits an "exception.created" event, each only when its hook is installed. Internal
 * and NotImplemented add their own log lines after that. toString goes through exceptionToString,
 * writeExceptionText and formatNestedException, which recurses once per nesting level.
 */
#include "sdk/common/Exception.h"

#include "sdk/common/Events.h"
#include "sdk/common/Log.h"

#include <fmt/format.h>

#include <cxxabi.h>

#include <chrono>
#include <cstdlib>
#include <memory>

namespace Yarvo
{
    Exception::Exception(const std::string &message)
        : m_message{ message }
    {
        // Exceptions must be constructible before the SDK library has installed its hooks. Each hook
        // is read once: one that another thread removes meanwhile is skipped, not refused.
        if(Log::Logger *logger = Log::loggerPtr)
        {
            logger->log(3, "Exception", __LINE__, "Creating exception with message: " + m_message);
        }
        if(Events::EventSink *sink = Events::eventSinkPtr)
        {
            // The event carries the message as its single attribute, "what".
            sink->handleEvent(Events::Event{ "exception.created",
                                             std::chrono::system_clock::now(),
                                             Events::AttributeMap{ { "what", { Events::Scalar{ m_message } } } } });
        }
    }

    const char *Exception::what() const noexcept
    {
        return m_message.c_str();
    }

    std::string toString(const std::exception &exception)
    {
        return Detail::exceptionToString(exception);
    }

    namespace Detail
    {
        std::string messageOf(const std::exception &exception)
        {
            const char *what = exception.what();
            // A null what() gives an empty message instead of constructing a std::string from a
            // null pointer.
            return what == nullptr ? std::string{} : std::string{ what };
        }

        std::string formatNestedException(const std::exception &exception, unsigned depth)
        {
            std::string text = messageOf(exception);
            // Only exceptions that also derive from std::nested_exception, such as those thrown by
            // std::throw_with_nested, have an inner level. Any other exception ends the chain
            // here.
            const auto *nested = dynamic_cast<const std::nested_exception *>(&exception);
            if(nested == nullptr)
            {
                return text;
            }
            // Each level is indented four more spaces. Depth 0 gives a newline, 4 spaces and "+ ",
            // and depth 1 gives a newline, 8 spaces and "+ ".
            const std::string prefix = "\n" + std::string(4 * (depth + 1), ' ') + "+ ";
            const std::exception_ptr inner = nested->nested_ptr();
            if(!inner)
            {
                return text + prefix + "nested_exception without nested exception";
            }
            try
            {
                // Rethrowing is how the inner exception is recovered from the exception_ptr with
                // its type. An inner object not derived from std::exception is reported by a fixed
                // line and ends the chain.
                std::rethrow_exception(inner);
            }
            catch(const std::exception &innerException)
            {
                text += prefix + formatNestedException(innerException, depth + 1);
            }
            catch(...)
            {
                text += prefix + "Exception of unknown type (no message)";
            }
            return text;
        }

        void writeExceptionText(std::ostream &stream, const std::exception &exception)
        {
            const char *what = exception.what();
            if(what == nullptr)
            {
                // A null what() on the outer exception writes nothing and marks the stream bad, so
                // exceptionToString then returns an empty string.
                stream.setstate(std::ios::badbit);
                return;
            }
            stream << formatNestedException(exception, 0);
        }

        std::string exceptionToString(const std::exception &exception)
        {
            std::ostringstream stream;
            writeExceptionText(stream, exception);
            return stream.str();
        }

        std::string checkedArgumentName(std::string_view name)
        {
            if(name.empty())
            {
                Log::logMessage(3, "InternalExceptions", __LINE__, "Empty argument name");
                // An empty or null name is logged and replaced by "N/A", so the returned name is
                // never empty.
                return "N/A";
            }
            return std::string{ name };
        }

        std::string argumentName(const char *name)
        {
            return checkedArgumentName(name == nullptr ? std::string_view{} : std::string_view{ name });
        }

        std::string ArgumentContext::toString() const
        {
            return name + ": " + value;
        }

        std::ostream &operator<<(std::ostream &stream, const ArgumentContext &context)
        {
            return stream << context.toString();
        }

        std::ostream &operator<<(std::ostream &stream, std::nullopt_t)
        {
            return stream << "N/A";
        }

        std::string demangledTypeName(const char *mangledName)
        {
            int status = 0;
            // __cxa_demangle returns a malloc'ed buffer, which is why std::free is the deleter. On
            // a nonzero status or a null result, the mangled name is returned unchanged.
            std::unique_ptr<char, void (*)(void *)> demangled{
                abi::__cxa_demangle(mangledName, nullptr, nullptr, &status), std::free
            };
            return status == 0 && demangled ? std::string{ demangled.get() } : std::string{ mangledName };
        }
    } // namespace Detail

    namespace Exceptions
    {
        // For example, message "Bad" with the context named "count" and valued "-1" becomes "Bad {
        // count: -1 }".
        ArgumentInvalid::ArgumentInvalid(const std::string &message, const Detail::ArgumentContext &context)
            : Argument{ message + " { " + context.toString() + " }" }
        {}

        ArgumentEmpty::ArgumentEmpty(const std::string &argumentName)
            : ArgumentInvalid{ "Invalid parameter value", Detail::ArgumentContext{ argumentName, "empty" } }
        {}

        ArgumentNullPtr::ArgumentNullPtr(const std::string &argumentName)
            : ArgumentInvalid{ "Invalid parameter value", Detail::ArgumentContext{ argumentName, "nullptr" } }
        {}

        MissingApplication::MissingApplication()
            : Logic{ "The requested operation is not available without an instance of Yarvo::Application" }
        {}

        // For example, subject "X", found "3" and required "2 or older" give "Invalid X version.
        // Found version 3, required version is 2 or older.", followed by a space and the extra
        // sentence when one is given.
        InvalidVersion::InvalidVersion(const std::string &subject,
                                       const std::string &foundVersion,
                                       const std::string &requiredVersion,
                                       const std::optional<std::string> &extraSentence)
            : Runtime{ fmt::format("Invalid {} version. Found version {}, required version is {}.{}",
                                   subject,
                                   foundVersion,
                                   requiredVersion,
                                   extraSentence ? " " + *extraSentence : std::string{}) }
        {}

        Internal::Internal(const std::string &message)
            : Exception{ message }
        {
            // This line is logged after the Exception base constructor has already logged the
            // message and emitted its event.
            Log::logMessage(4, "InternalExceptions", __LINE__, "BUG: " + message);
        }

        NotImplemented::NotImplemented(const std::string &ticket)
            : Internal{ "Not implemented" }
        {
            Log::logMessage(4, "InternalExceptions", __LINE__, "NOT IMPLEMENTED: " + ticket);
        }
    } // namespace Exceptions
} // namespace Yarvo
