#pragma once

#include <functional>
#include <string>
#include <vector>

// A small command-line grammar: options made of flags with at most one value list, each option
// at most once, in any order. Flags that end in '=' also take their value joined to them.
namespace CommandLine
{
    enum class ValueCount
    {
        None,
        One,
        OneOrMore,
    };

    struct Option
    {
        std::vector<std::string> flags;
        std::string valueLabel;
        ValueCount valueCount = ValueCount::None;
        std::string documentation;
        /// Receives each value of the option (or the flag itself when it takes none).
        std::function<void(const std::string &)> onMatch;
    };

    using Group = std::vector<Option>;

    /// True when every argument fits the group. Calls onMatch only for a successful parse.
    bool parse(const std::vector<std::string> &arguments, const Group &group);

    std::vector<std::string> usageLines(const std::string &programName, const Group &group);
    std::string helpPage(const std::string &programName, const std::string &description, const Group &group);
} // namespace CommandLine

std::string programName(int argc, const char *const *argv);

/// Handles --help, --version and usage errors (as a std::runtime_error with the usage lines) and
/// otherwise calls the application. Returns 0 whenever it returns.
int runCommandLineApplication(int argc,
                              const char *const *argv,
                              const std::string &description,
                              const CommandLine::Group &options,
                              const std::function<void()> &application);

/// The same for a program without options of its own.
int runCommandLineApplication(int argc,
                              const char *const *argv,
                              const std::string &description,
                              const std::function<void()> &application);
