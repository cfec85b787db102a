/*
 * Tests the command-line front end in two ways. One starts the built program as a child process,
 * with DISPLAY cleared or set, and compares its exit code and output streams with golden files or
 * fixed messages. The other calls runCommandLineApplication in-process over a table of argument
 * lists. It infers the outcome from what happened: a runtime_error starting with the usage prefix,
 * help or version text on standard output, or the application callback running. It then checks the
 * file-camera value the parse wrote.
 */
#include "app/CommandLine.h"
#include "app/ProgramEntry.h"

#include <QProcess>
#include <QProcessEnvironment>

#include <gtest/gtest.h>

#include <fstream>
#include <optional>
#include <sstream>

namespace
{
    // Reads the whole golden file byte for byte, so line endings and the final newline take part
    // in the comparison.
    std::string golden(const std::string &name)
    {
        std::ifstream file{ std::string{ YARVO_GOLDEN_DIR } + "/" + name };
        std::ostringstream text;
        text << file.rdbuf();
        return text.str();
    }

    struct ProcessResult
    {
        int exitCode;
        std::string out;
        std::string err;
    };

    /// Runs the real program with no display at all, or with `display` as DISPLAY: these paths
    /// must never touch Qt's GUI.
    ProcessResult runStudio(const QStringList &arguments, const QString &display = {})
    {
        const QString program = YARVO_STUDIO_BINARY;
        QProcess process;
        auto environment = QProcessEnvironment::systemEnvironment();
        // DISPLAY is always removed first so the tester's own session display never leaks in; an
        // empty `display` therefore means no display at all.
        environment.remove("DISPLAY");
        if(!display.isEmpty())
        {
            environment.insert("DISPLAY", display);
        }
        process.setProcessEnvironment(environment);
        process.start(program, arguments);
        // If the child hangs, the expectation fails after 20 s, but the function still returns
        // whatever exit code and output there is.
        EXPECT_TRUE(process.waitForFinished(20000));
        // A crash shows up here rather than as a wrong exit code; the arguments identify which
        // call failed.
        EXPECT_EQ(process.exitStatus(), QProcess::NormalExit) << arguments.join(' ').toStdString();
        return { process.exitCode(), process.readAllStandardOutput().toStdString(),
                 process.readAllStandardError().toStdString() };
    }

    TEST(StudioCommandLine, HelpPageMatchesGoldenText)
    {
        const ProcessResult run = runStudio({ "--help" });
        EXPECT_EQ(run.exitCode, 0);
        EXPECT_EQ(run.out, golden("help.txt"));
    }

    TEST(StudioCommandLine, VersionPrintsVersionText)
    {
        const ProcessResult run = runStudio({ "--version" });
        EXPECT_EQ(run.exitCode, 0);
        EXPECT_EQ(run.out, "2.11.0+95829246-1\n");
    }

    TEST(StudioCommandLine, BadArgumentPrintsUsageAndFails)
    {
        const ProcessResult run = runStudio({ "--bogus" });
        EXPECT_EQ(run.exitCode, 1);
        EXPECT_EQ(run.err, golden("usage-error.txt"));
        EXPECT_TRUE(run.out.empty());
    }

    TEST(StudioCommandLine, WithoutAnXDisplayTheProgramEndsWithAnError)
    {
        // The same text is expected whether the unreachable display comes from DISPLAY or from
        // `-display` passed through --qt-options, so Qt's own option is honoured by the display
        // check.
        const std::string unreachable =
            "Error: Cannot connect to the X display \":4711\". Yarvo Studio needs an X11 display to run.\n";
        struct Case
        {
            QStringList arguments;
            QString display;
            std::string message;
        };
        // The first case has no DISPLAY at all, and the message reports it as empty. The other two
        // rely on nothing listening on :4711.
        const Case cases[] = {
            { {}, {}, "Error: No X display is set (the environment variable DISPLAY is empty). Yarvo Studio needs an "
                      "X11 display to run.\n" },
            { {}, ":4711", unreachable },
            { { "--qt-options", "-display", ":4711" }, {}, unreachable },
        };
        for(const Case &test : cases)
        {
            const ProcessResult run = runStudio(test.arguments, test.display);
            // Streams the display to tell the cases apart; it is empty for the first and third.
            EXPECT_EQ(run.exitCode, 1) << test.display.toStdString();
            EXPECT_EQ(run.err, test.message);
        }
    }

    TEST(StudioCommandLine, ProgramNameIsTheStemOfArgv0)
    {
        // The stem drops both directory and extension: "/opt/bin/studio.run" gives "studio", while
        // argc 0 falls back to "PROGRAM".
        const char *withExtension[] = { "/opt/bin/studio.run" };
        EXPECT_EQ(programName(1, withExtension), "studio");
        EXPECT_EQ(programName(0, withExtension), "PROGRAM");
    }

    // The outcome is inferred from the parse rather than reported by it; see the classification in
    // the test body.
    enum class Outcome
    {
        Help,
        Version,
        UsageError,
        Application,
    };

    struct ParseCase
    {
        std::vector<std::string> arguments;
        Outcome outcome;
        // The value the option should have written, left empty when the option is absent or the
        // parse failed.
        std::string fileCamera;
    };

    // GoogleTest prints a failing parameter with this; quoting each argument keeps empty ones such
    // as "--file-camera=" visible.
    void PrintTo(const ParseCase &c, std::ostream *os)
    {
        for(const auto &argument : c.arguments)
        {
            *os << "'" << argument << "' ";
        }
    }

    class StudioArguments : public testing::TestWithParam<ParseCase>
    {};

    TEST_P(StudioArguments, ParseAsTheGrammarSays)
    {
        const ParseCase &param = GetParam();
        // argv[0] is fixed; the rest point into the parameter's strings, which outlive the call.
        std::vector<const char *> argv{ "yarvo-studio" };
        for(const auto &argument : param.arguments)
        {
            argv.push_back(argument.c_str());
        }
        std::string fileCamera;
        bool applicationRan = false;
        std::optional<Outcome> outcome;
        // Standard output is captured so help text can be told from version text once the parse
        // returns.
        testing::internal::CaptureStdout();
        try
        {
            // studioOptions binds the option to the local `fileCamera`, so the parse writes
            // straight into it.
            runCommandLineApplication(static_cast<int>(argv.size()), argv.data(), studioDescription(),
                                      studioOptions(fileCamera), [&] { applicationRan = true; });
            outcome = Outcome::Application;
        }
        catch(const std::runtime_error &e)
        {
            // rfind with position 0 is a starts-with test: the message must begin with the usage
            // prefix.
            EXPECT_EQ(std::string{ e.what() }.rfind("Incorrect command line arguments\n\nUsage:\n", 0), 0u);
            outcome = Outcome::UsageError;
        }
        const std::string out = testing::internal::GetCapturedStdout();
        if(outcome == Outcome::Application && !applicationRan)
        {
            // Returning without running the application means help or version was printed; help
            // starts with "OVERVIEW".
            outcome = out.rfind("OVERVIEW", 0) == 0 ? Outcome::Help : Outcome::Version;
        }
        EXPECT_EQ(outcome, param.outcome);
        EXPECT_EQ(fileCamera, param.fileCamera);
    }

    // The table fixes the grammar. "--file-camera=" with an empty value takes the next argument,
    // and "-x.yfc" is taken as a value despite its dash. --qt-options swallows arguments up to the
    // next option but needs at least one, and a repeated or missing file camera or a stray
    // argument is an error. -h wins over everything, including a stray argument and --version in
    // either order. "--file-camera --version" prints the version instead of taking "--version" as
    // a value.
    INSTANTIATE_TEST_SUITE_P(
        Table,
        StudioArguments,
        testing::Values(ParseCase{ {}, Outcome::Application, "" },
                        ParseCase{ { "--file-camera", "a" }, Outcome::Application, "a" },
                        ParseCase{ { "--file-camera=a" }, Outcome::Application, "a" },
                        ParseCase{ { "--file-camera=", "a" }, Outcome::Application, "a" },
                        ParseCase{ { "--file-camera", "-x.yfc" }, Outcome::Application, "-x.yfc" },
                        ParseCase{ { "--qt-options", "-style", "fusion" }, Outcome::Application, "" },
                        ParseCase{ { "--qt-options", "-style", "fusion", "--file-camera", "b" },
                                   Outcome::Application, "b" },
                        ParseCase{ { "--file-camera", "b", "--qt-options", "-platform", "xcb" },
                                   Outcome::Application, "b" },
                        ParseCase{ { "--file-camera" }, Outcome::UsageError, "" },
                        ParseCase{ { "--file-camera=" }, Outcome::UsageError, "" },
                        ParseCase{ { "--file-camera", "a", "--file-camera", "b" }, Outcome::UsageError, "" },
                        ParseCase{ { "--file-camera=a", "stray" }, Outcome::UsageError, "" },
                        ParseCase{ { "stray" }, Outcome::UsageError, "" },
                        ParseCase{ { "--qt-options" }, Outcome::UsageError, "" },
                        ParseCase{ { "--qt-options", "--file-camera", "a" }, Outcome::UsageError, "" },
                        ParseCase{ { "stray", "-h" }, Outcome::Help, "" },
                        ParseCase{ { "-h", "--version" }, Outcome::Help, "" },
                        ParseCase{ { "--version", "--help" }, Outcome::Help, "" },
                        ParseCase{ { "--file-camera", "--version" }, Outcome::Version, "" },
                        ParseCase{ { "--version" }, Outcome::Version, "" }),
        [](const testing::TestParamInfo<ParseCase> &info) { return "case" + std::to_string(info.index); });
} // namespace

namespace
{
    // The overload without extra options accepts only --version and -h; the ".bin" extension of
    // argv[0] is dropped in the usage text.
    TEST(CommandLineWithoutOptions, OnlyHelpAndVersionParse)
    {
        const char *argv[] = { "/usr/bin/tool.bin", "stray" };
        bool applicationRan = false;
        // Taking argc lets the same argv be parsed with only argv[0] or with the second argument
        // too.
        const auto run = [&](int argc) {
            return runCommandLineApplication(argc, argv, "A tool.", [&] { applicationRan = true; });
        };

        EXPECT_EQ(run(1), 0);
        EXPECT_TRUE(applicationRan);

        applicationRan = false;
        try
        {
            run(2);
            ADD_FAILURE() << "a stray argument parsed";
        }
        catch(const std::runtime_error &e)
        {
            EXPECT_STREQ(e.what(), "Incorrect command line arguments\n\nUsage:\n        tool [--version] [-h]");
        }
        EXPECT_FALSE(applicationRan);

        // The same slot now holds -h, which prints help and returns 0 without running the
        // application.
        argv[1] = "-h";
        testing::internal::CaptureStdout();
        EXPECT_EQ(run(2), 0);
        const std::string help = testing::internal::GetCapturedStdout();
        EXPECT_NE(help.find("SYNOPSIS\n        tool [--version] [-h]\n\nOPTIONS\n        --version   print version and exit\n"),
                  std::string::npos)
            << help;
        EXPECT_FALSE(applicationRan);
    }
} // namespace
