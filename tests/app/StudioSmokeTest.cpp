// Starts the program, waits until its window is shown, closes it the way a window manager does
// and expects the normal way out: status 0 and nothing fatal logged.
#include <QDir>
#include <QProcess>
#include <QProcessEnvironment>

#include <gtest/gtest.h>
#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>

namespace
{
    /// The X window id of the first visible window with exactly this title, 0 if none appears.
    xcb_window_t waitForVisibleWindow(const QString &title)
    {
        QProcess search;
        search.start("xdotool", { "search", "--sync", "--onlyvisible", "--name", "^" + title + "$" });
        if(!search.waitForFinished(30000))
        {
            search.kill();
            search.waitForFinished();
            return 0;
        }
        return QString::fromUtf8(search.readAllStandardOutput()).section('\n', 0, 0).toUInt();
    }

    xcb_atom_t atom(xcb_connection_t *connection, const char *name)
    {
        xcb_intern_atom_reply_t *reply =
            xcb_intern_atom_reply(connection, xcb_intern_atom(connection, 0, std::strlen(name), name), nullptr);
        const xcb_atom_t result = reply != nullptr ? reply->atom : xcb_atom_t{ XCB_ATOM_NONE };
        std::free(reply);
        return result;
    }

    /// What a window manager sends when the user clicks the close button.
    void requestClose(xcb_window_t window)
    {
        xcb_connection_t *connection = xcb_connect(nullptr, nullptr);
        xcb_client_message_event_t event{};
        event.response_type = XCB_CLIENT_MESSAGE;
        event.format = 32;
        event.window = window;
        event.type = atom(connection, "WM_PROTOCOLS");
        event.data.data32[0] = atom(connection, "WM_DELETE_WINDOW");
        event.data.data32[1] = XCB_CURRENT_TIME;
        xcb_send_event(connection, 0, window, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char *>(&event));
        xcb_flush(connection);
        xcb_disconnect(connection);
    }

    void startShowAndClose(const QString &program, const QStringList &arguments)
    {
        QProcess process;
        auto environment = QProcessEnvironment::systemEnvironment();
        environment.insert("YARVO_SIM_WORLD", YARVO_SMOKE_WORLD);
        process.setProcessEnvironment(environment);
        process.start(program, arguments);
        ASSERT_TRUE(process.waitForStarted());

        const xcb_window_t window = waitForVisibleWindow("Yarvo Studio");
        EXPECT_NE(window, 0U) << "no window shown";
        if(window != 0)
        {
            requestClose(window);
        }
        if(!process.waitForFinished(30000))
        {
            process.kill();
            process.waitForFinished();
            FAIL() << "did not end after its window was closed";
        }
        const QString log = QString::fromUtf8(process.readAllStandardError());
        EXPECT_EQ(process.exitStatus(), QProcess::NormalExit) << log.toStdString();
        EXPECT_EQ(process.exitCode(), 0) << log.toStdString();
        EXPECT_FALSE(log.contains("onFatalError")) << log.toStdString();
        EXPECT_FALSE(log.contains("QML error")) << log.toStdString();
    }

    TEST(StudioSmoke, MinimalRootWindowClosesNormally)
    {
        startShowAndClose(YARVO_STUDIO_PROBE, { QDir{ YARVO_TEST_QML_DIR }.filePath("Minimal.qml") });
    }

    // The main window needs the camera-facing application object ("yarvo"); it runs once that exists.
    TEST(StudioSmoke, DISABLED_ProgramStartsShowsItsWindowAndQuitsNormally)
    {
        startShowAndClose(YARVO_STUDIO_BINARY, {});
    }
} // namespace
