/*
 * Checks before Qt starts that an X display can be reached. It opens an xcb connection to the
 * display Qt would pick and returns that connection for the caller to hold.
 */
#include "app/XDisplay.h"

#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>
#include <stdexcept>
#include <string>

namespace YarvoQt
{
    namespace
    {
        const char *const needsDisplay = " Yarvo Studio needs an X11 display to run.";

        /// The display that Qt's xcb plugin connects to.
        std::string displayName(int argc, char **argv)
        {
            // The loop stops one short of the end, so a trailing "-display" without a value is
            // ignored; the first "-display" with a value wins.
            for(int i = 1; i + 1 < argc; ++i)
            {
                if(std::strcmp(argv[i], "-display") == 0)
                {
                    return argv[i + 1];
                }
            }
            const char *display = std::getenv("DISPLAY");
            // An unset DISPLAY becomes an empty name, which requireXDisplay treats like an empty
            // one.
            return display != nullptr ? display : "";
        }
    } // namespace

    void XConnectionCloser::operator()(xcb_connection_t *connection) const
    {
        xcb_disconnect(connection);
    }

    XDisplayConnection requireXDisplay(int argc, char **argv)
    {
        const std::string display = displayName(argc, argv);
        if(display.empty())
        {
            throw std::runtime_error{ std::string{ "No X display is set (the environment variable DISPLAY is empty)." }
                                      + needsDisplay };
        }
        // xcb gives a connection object even when connecting failed; it must be closed either way.
        XDisplayConnection connection{ xcb_connect(display.c_str(), nullptr) };
        // A nonzero result means the connection failed; the unique_ptr still closes it as the
        // exception leaves.
        if(xcb_connection_has_error(connection.get()) != 0)
        {
            throw std::runtime_error{ "Cannot connect to the X display \"" + display + "\"." + needsDisplay };
        }
        return connection;
    }
} // namespace YarvoQt
