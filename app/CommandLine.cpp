/*
 * Parses an argument list against a group of options and renders the usage lines and help page for
 * that group, always adding --version and -h/--help. parse matches each argument with matchFlag
 * and gathers its values. Only once the whole list fits does it call each option's onMatch, in
 * argument order. usageLines and helpPage build their text from usageItem and documentationLine,
 * which share the indent constants. runCommandLineApplication checks for help, then version,
 * before parsing, and turns a failed parse into a std::runtime_error that lists the usage lines.
 */
#include "app/CommandLine.h"

#include "app/ProductInfo.h"

#include <boost/filesystem/path.hpp>

#include <iostream>
#include <numeric>
#include <optional>
#include <set>
#include <sstream>
#include <stdexcept>

namespace CommandLine
{
    namespace
    {
        // Left margin of every line in the help page and in the usage error message.
        constexpr std::size_t indent = 8;
        // A label at least two columns shorter than this shares its line with the documentation; a
        // longer one gets a line of its own.
        constexpr std::size_t documentationColumn = 12; // relative to the indent

        bool isJoinableFlag(const std::string &flag)
        {
            // A flag such as "--out=" accepts "--out=x" as one argument; an empty flag is never
            // joinable.
            return !flag.empty() && flag.back() == '=';
        }

        // The option an argument names, plus the text that followed a joinable flag inside the
        // same argument.
        struct Match
        {
            const Option *option = nullptr;
            std::optional<std::string> joinedValue;
        };

        // Options are tried in group order, and each flag is compared exactly before being tried
        // as a prefix. With flag "--out=", the argument "--out=a.txt" gives joinedValue "a.txt".
        // The argument "--out=" on its own matches exactly, so its value must come as the next
        // argument.
        std::optional<Match> matchFlag(const std::string &argument, const Group &group)
        {
            for(const auto &option : group)
            {
                for(const auto &flag : option.flags)
                {
                    if(argument == flag)
                    {
                        return Match{ &option, std::nullopt };
                    }
                    // The strict size check means an empty joined value is never produced; only
                    // options that take values accept a joined value.
                    if(option.valueCount != ValueCount::None && isJoinableFlag(flag) && argument.size() > flag.size()
                       && argument.compare(0, flag.size(), flag) == 0)
                    {
                        return Match{ &option, argument.substr(flag.size()) };
                    }
                }
            }
            return std::nullopt;
        }

        std::string usageItem(const Option &option)
        {
            // Only the first flag appears, so every option needs at least one flag.
            std::string item = "[" + option.flags.front();
            if(option.valueCount != ValueCount::None)
            {
                item += " <" + option.valueLabel + ">";
                if(option.valueCount == ValueCount::OneOrMore)
                {
                    item += "...";
                }
            }
            return item + "]";
        }

        std::string joinUsageItems(const Group &group)
        {
            // Items are separated by single spaces; an empty group gives an empty string.
            return std::accumulate(group.begin(), group.end(), std::string{}, [](std::string text, const Option &option) {
                return (text.empty() ? text : text + " ") + usageItem(option);
            });
        }

        // Lists every flag, comma-separated, plus the value label, without the "..." that the
        // usage line adds.
        std::string documentationLine(const Option &option)
        {
            std::string label;
            for(const auto &flag : option.flags)
            {
                label += (label.empty() ? "" : ", ") + flag;
            }
            if(option.valueCount != ValueCount::None)
            {
                label += " <" + option.valueLabel + ">";
            }
            const std::string margin(indent, ' ');
            // "-h, --help" is 10 characters: 10 + 2 <= 12, so 2 spaces of padding follow it.
            // "--version" (9) gets 3 spaces. A 13-character label instead puts its documentation
            // on the next line, at indent plus 12 columns.
            if(label.size() + 2 <= documentationColumn)
            {
                return margin + label + std::string(documentationColumn - label.size(), ' ') + option.documentation;
            }
            return margin + label + "\n" + margin + std::string(documentationColumn, ' ') + option.documentation;
        }

        // Each line is prefixed, including the one after every newline, so a trailing newline
        // leaves a line of bare spaces.
        std::string indented(const std::string &text)
        {
            std::string result(indent, ' ');
            for(const char c : text)
            {
                result += c;
                if(c == '\n')
                {
                    result += std::string(indent, ' ');
                }
            }
            return result;
        }

        /// The options every program of this family has; only their texts matter here.
        Group builtInOptions()
        {
            // The order matters: runCommandLineApplication takes index 1 as help and index 0 as
            // version. Neither option has an onMatch.
            return { Option{ { "--version" }, {}, ValueCount::None, "print version and exit", {} },
                     Option{ { "-h", "--help" }, {}, ValueCount::None, "show this help message and exit", {} } };
        }

        // Only exact flags count, so "--help=x" does not; every argument is scanned, even one that
        // would be another option's value.
        bool contains(const std::vector<std::string> &arguments, const Option &option)
        {
            for(const auto &argument : arguments)
            {
                for(const auto &flag : option.flags)
                {
                    if(argument == flag)
                    {
                        return true;
                    }
                }
            }
            return false;
        }
    } // namespace

    // An unknown argument, a repeated option (by any of its flags) or a missing value fails the
    // whole parse.
    bool parse(const std::vector<std::string> &arguments, const Group &group)
    {
        std::vector<std::pair<const Option *, std::string>> matches;
        std::set<const Option *> seen;
        for(std::size_t i = 0; i < arguments.size(); ++i)
        {
            const auto match = matchFlag(arguments[i], group);
            // The seen set holds options, not flags, so "-o a --output b" fails when both flags
            // belong to one option.
            if(!match || !seen.insert(match->option).second)
            {
                return false;
            }
            const Option &option = *match->option;
            if(option.valueCount == ValueCount::None)
            {
                // An option without values hands its flag text, as written on the command line, to
                // onMatch.
                matches.emplace_back(&option, arguments[i]);
                continue;
            }
            std::vector<std::string> values;
            if(match->joinedValue)
            {
                values.push_back(*match->joinedValue);
            }
            // Values are non-empty and run until the next argument that is itself a flag.
            while(i + 1 < arguments.size() && !arguments[i + 1].empty() && !matchFlag(arguments[i + 1], group)
                  && (values.empty() || option.valueCount == ValueCount::OneOrMore))
            {
                // A One option stops after its first value. A joined value already fills it, so in
                // "--out=a b" the "b" is then tried as a flag and fails. An empty argument ends
                // the list and is then tried as a flag.
                values.push_back(arguments[++i]);
            }
            // For example, a value-taking flag that is the last argument fails here.
            if(values.empty())
            {
                return false;
            }
            for(auto &value : values)
            {
                matches.emplace_back(&option, std::move(value));
            }
        }
        // Callbacks wait until every argument has fitted, so a failed parse calls none. A
        // OneOrMore option gets one call per value.
        for(const auto &[option, value] : matches)
        {
            if(option->onMatch)
            {
                option->onMatch(value);
            }
        }
        return true;
    }

    // The group's line appears only when the group has options; the built-in line always comes
    // last.
    std::vector<std::string> usageLines(const std::string &programName, const Group &group)
    {
        std::vector<std::string> lines;
        if(!group.empty())
        {
            lines.push_back(programName + " " + joinUsageItems(group));
        }
        lines.push_back(programName + " " + joinUsageItems(builtInOptions()));
        return lines;
    }

    // Group options are separated by blank lines; the built-in options follow with single
    // newlines.
    std::string helpPage(const std::string &programName, const std::string &description, const Group &group)
    {
        std::ostringstream page;
        page << "OVERVIEW\n"
             << indented(programName + " " + ProductInfo::versionText) << "\n\n"
             << indented(description) << "\n\n";
        page << "SYNOPSIS\n";
        for(const auto &line : usageLines(programName, group))
        {
            page << std::string(indent, ' ') << line << "\n";
        }
        page << "\nOPTIONS\n";
        for(const auto &option : group)
        {
            page << documentationLine(option) << "\n\n";
        }
        for(const auto &option : builtInOptions())
        {
            page << documentationLine(option) << "\n";
        }
        page << "\nNOTES\n" << indented(ProductInfo::copyrightNotice) << "\n";
        return page.str();
    }
} // namespace CommandLine

// The stem drops the directories and the last extension: "/usr/bin/tool.sh" gives "tool".
std::string programName(int argc, const char *const *argv)
{
    if(argc <= 0)
    {
        return "PROGRAM";
    }
    return boost::filesystem::path{ argv[0] }.stem().string();
}

int runCommandLineApplication(int argc,
                              const char *const *argv,
                              const std::string &description,
                              const CommandLine::Group &options,
                              const std::function<void()> &application)
{
    using namespace CommandLine;
    const std::string name = programName(argc, argv);
    // With argc of 0 or 1, both iterators equal argv and the list is empty, so argv + 1 is never
    // read when argc is 0.
    const std::vector<std::string> arguments(argc > 1 ? argv + 1 : argv, argc > 1 ? argv + argc : argv);
    const Group builtIn = builtInOptions();

    // -h anywhere wins, then --version, whatever else stands on the command line.
    if(contains(arguments, builtIn[1]))
    {
        // Help needs no valid parse and wins even when "-h" stands where another option's value
        // would go.
        std::cout << helpPage(name, description, options) << std::flush;
        return 0;
    }
    if(contains(arguments, builtIn[0]))
    {
        std::cout << ProductInfo::versionText << std::endl;
        return 0;
    }
    if(!parse(arguments, options))
    {
        std::string message = "Incorrect command line arguments\n\nUsage:\n";
        for(const auto &line : usageLines(name, options))
        {
            message += std::string(indent, ' ') + line + "\n";
        }
        // usageLines is never empty, so the message ends in a newline, which this removes.
        message.pop_back();
        throw std::runtime_error{ message };
    }
    application();
    return 0;
}

int runCommandLineApplication(int argc,
                              const char *const *argv,
                              const std::string &description,
                              const std::function<void()> &application)
{
    // With an empty group, usage shows only the built-in options.
    return runCommandLineApplication(argc, argv, description, CommandLine::Group{}, application);
}
