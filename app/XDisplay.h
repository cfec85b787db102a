#pragma once

#include <memory>

struct xcb_connection_t;

namespace YarvoQt
{
    struct XConnectionCloser
    {
        void operator()(xcb_connection_t *connection) const;
    };

    /// An open connection to the X display.
    using XDisplayConnection = std::unique_ptr<xcb_connection_t, XConnectionCloser>;

    /// Connects to the X display that Qt's xcb plugin would use ("-display" on the command line,
    /// else DISPLAY); throws std::runtime_error with a message for the user when it cannot be
    /// reached. Called before Qt starts: Qt itself aborts the process in that case, before any error
    /// path exists. Keep the connection until Qt has made its own: an X server resets when its last
    /// client leaves, and refuses or loses a client that connects during the reset.
    [[nodiscard]] XDisplayConnection requireXDisplay(int argc, char **argv);
} // namespace YarvoQt
