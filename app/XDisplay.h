#pragma once

namespace YarvoQt
{
    /// Throws std::runtime_error with a message for the user when the X display that Qt's xcb
    /// plugin would use ("-display" on the command line, else DISPLAY) cannot be reached. Called
    /// before Qt starts: Qt itself aborts the process in that case, before any error path exists.
    void requireXDisplay(int argc, char **argv);
} // namespace YarvoQt
