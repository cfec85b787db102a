/*
 * Supplies main with the program's help text and option table, and with a wrapper that turns any
 * exception escaping the program body into an error line and exit status 1.
 */
#include "app/ProgramEntry.h"

#include "sdk/common/Exception.h"

#include <iostream>

std::string studioDescription()
{
    return "Yarvo Studio is the graphical user interface for the Yarvo SDK.\n"
           "It allows the user to explore the functionality of the Yarvo Cameras\n"
           "and capture high definition 3D point clouds.";
}

CommandLine::Group studioOptions(std::string &fileCameraPath)
{
    using CommandLine::ValueCount;
    // The file-camera option is listed under two spellings, with and without a trailing '='. Its
    // handler writes into the caller's string by reference, so that string must outlive parsing.
    return {
        { { "--file-camera", "--file-camera=" },
          "file-name",
          ValueCount::One,
          "Specify a file camera (.yfc) to load.",
          [&fileCameraPath](const std::string &path) { fileCameraPath = path; } },
        // Accepted so that the command line parses; Qt reads them from the unchanged argv.
        { { "--qt-options" }, "options", ValueCount::OneOrMore, "Options to pass along to Qt.", {} },
    };
}

int runReportingErrors(const std::function<int()> &body)
{
    try
    {
        return body();
    }
    catch(const std::exception &e)
    {
        std::cerr << "Error: " << Yarvo::toString(e) << std::endl;
    }
    catch(...)
    {
        std::cerr << "Error: Unknown exception." << std::endl;
    }
    // Reached only when one of the handlers above has caught something.
    return 1;
}
