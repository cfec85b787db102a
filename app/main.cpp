/*
 * Hands the command line, the description and the options to runCommandLineApplication; its body
 * builds Studio with the collected file-camera path and runs the event loop, with errors reported
 * by runReportingErrors.
 */
#include "app/ProgramEntry.h"
#include "app/Studio.h"

int main(int argc, char **argv)
{
    return runReportingErrors([&] {
        std::string fileCameraPath;
        return runCommandLineApplication(argc, argv, studioDescription(), studioOptions(fileCameraPath), [&] {
            Studio studio{ argc, argv, fileCameraPath };
            studio.exec();
        });
    });
}
