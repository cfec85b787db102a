// Starts the program, waits until its window is shown, closes it the way a window manager does
// and expects the normal way out: status 0 and nothing fatal logged, also with freed memory
// overwritten.
#include "tests/support/FreedMemoryOverwritten.h"
#include "tests/support/SanitizerSlowdown.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>
#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>

#include <sys/stat.h>

namespace
{
    // How long the program may take to end once asked to. A close request that is never taken leaves
    // the window shown for good; one taken late, as in a sanitizer build on a busy machine (up to
    // 18 s), still ends the program. Only a window still shown after this bound fails the test.
    constexpr int programEndTimeoutMs = 30000 * YarvoTest::sanitizerSlowdown;
    // How long it may take to show its window, and to log what a case waits for, in steps of 100 ms.
    constexpr int programStartSteps = 300 * YarvoTest::sanitizerSlowdown;

    xcb_atom_t atom(xcb_connection_t *connection, const char *name)
    {
        xcb_intern_atom_reply_t *reply =
            xcb_intern_atom_reply(connection, xcb_intern_atom(connection, 0, std::strlen(name), name), nullptr);
        const xcb_atom_t result = reply != nullptr ? reply->atom : xcb_atom_t{ XCB_ATOM_NONE };
        std::free(reply);
        return result;
    }

    QByteArray property(xcb_connection_t *connection, xcb_window_t window, xcb_atom_t name, xcb_atom_t type)
    {
        xcb_get_property_reply_t *reply =
            xcb_get_property_reply(connection, xcb_get_property(connection, 0, window, name, type, 0, 1024), nullptr);
        QByteArray value;
        if(reply != nullptr)
        {
            value = QByteArray{ static_cast<const char *>(xcb_get_property_value(reply)),
                                xcb_get_property_value_length(reply) };
            std::free(reply);
        }
        return value;
    }

    bool isViewable(xcb_connection_t *connection, xcb_window_t window)
    {
        xcb_get_window_attributes_reply_t *reply =
            xcb_get_window_attributes_reply(connection, xcb_get_window_attributes(connection, window), nullptr);
        const bool viewable = reply != nullptr && reply->map_state == XCB_MAP_STATE_VIEWABLE;
        std::free(reply);
        return viewable;
    }

    bool isShownWindowOf(xcb_connection_t *connection, xcb_window_t window, qint64 processId, const QByteArray &title)
    {
        const QByteArray pid = property(connection, window, atom(connection, "_NET_WM_PID"), XCB_ATOM_CARDINAL);
        return pid.size() == 4 && *reinterpret_cast<const quint32 *>(pid.constData()) == processId
               && property(connection, window, XCB_ATOM_WM_NAME, XCB_ATOM_STRING) == title
               && isViewable(connection, window);
    }

    /// The process's top-level window with exactly this title once it is viewable; 0 if none
    /// appears in time. Other tests on the same display show windows of the same title.
    xcb_window_t waitForVisibleWindow(qint64 processId, const QByteArray &title)
    {
        xcb_connection_t *connection = xcb_connect(nullptr, nullptr);
        const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
        xcb_window_t found = 0;
        for(int attempt = 0; attempt < programStartSteps && found == 0; ++attempt)
        {
            xcb_query_tree_reply_t *tree = xcb_query_tree_reply(connection, xcb_query_tree(connection, root), nullptr);
            if(tree != nullptr)
            {
                const xcb_window_t *children = xcb_query_tree_children(tree);
                for(int i = 0; i < xcb_query_tree_children_length(tree) && found == 0; ++i)
                {
                    found = isShownWindowOf(connection, children[i], processId, title) ? children[i] : 0;
                }
                std::free(tree);
            }
            if(found == 0)
            {
                QThread::msleep(100);
            }
        }
        xcb_disconnect(connection);
        return found;
    }

    /// What a window manager sends when the user clicks the close button. Returns once the X server
    /// has passed it on: a server that sees a client hang up may close its connection without
    /// reading the requests still waiting in it, so disconnecting right after sending can lose it.
    ::testing::AssertionResult requestClose(xcb_window_t window)
    {
        xcb_connection_t *connection = xcb_connect(nullptr, nullptr);
        xcb_client_message_event_t event{};
        event.response_type = XCB_CLIENT_MESSAGE;
        event.format = 32;
        event.window = window;
        event.type = atom(connection, "WM_PROTOCOLS");
        event.data.data32[0] = atom(connection, "WM_DELETE_WINDOW");
        event.data.data32[1] = XCB_CURRENT_TIME;
        xcb_generic_error_t *error = xcb_request_check(
            connection, xcb_send_event_checked(connection, 0, window, XCB_EVENT_MASK_NO_EVENT,
                                               reinterpret_cast<const char *>(&event)));
        const int errorCode = error != nullptr ? error->error_code : 0;
        std::free(error);
        xcb_disconnect(connection);
        if(errorCode != 0)
        {
            return ::testing::AssertionFailure() << "the X server refused the close request: error " << errorCode;
        }
        return ::testing::AssertionSuccess();
    }

    /// Waits until the window is no longer shown: Qt destroys a window once it has taken its close
    /// request. False if it is still shown after `timeoutMs`.
    bool waitUntilNotShown(xcb_window_t window, int timeoutMs)
    {
        xcb_connection_t *connection = xcb_connect(nullptr, nullptr);
        QElapsedTimer timer;
        timer.start();
        bool shown = isViewable(connection, window);
        while(shown && timer.elapsed() < timeoutMs)
        {
            QThread::msleep(10);
            shown = isViewable(connection, window);
        }
        xcb_disconnect(connection);
        return !shown;
    }

    /// Waits, while the window is shown, until the program has written the awaited text (if any)
    /// to its standard error, and only then closes it.
    void startShowAndClose(const QString &program, const QStringList &arguments, const QString &awaitedLog = {})
    {
        QProcess process;
        auto environment = QProcessEnvironment::systemEnvironment();
        environment.insert("YARVO_SIM_WORLD", YARVO_SMOKE_WORLD);
        YarvoTest::overwriteFreedMemory(environment);
        process.setProcessEnvironment(environment);
        process.start(program, arguments);
        ASSERT_TRUE(process.waitForStarted());
        QString errors;
        const auto readErrors = [&] { errors += QString::fromUtf8(process.readAllStandardError()); };

        const xcb_window_t window = waitForVisibleWindow(process.processId(), "Yarvo Studio");
        ASSERT_NE(window, 0U) << "no window shown";
        for(int attempt = 0;
            attempt < programStartSteps && !errors.contains(awaitedLog) && process.state() != QProcess::NotRunning;
            ++attempt)
        {
            process.waitForReadyRead(100);
            readErrors();
        }
        EXPECT_TRUE(errors.contains(awaitedLog)) << "not logged while running: " << awaitedLog.toStdString();
        // Sent once: a close request that goes unheeded fails here instead of being covered by a
        // second request.
        ASSERT_TRUE(requestClose(window)) << errors.toStdString();
        EXPECT_TRUE(waitUntilNotShown(window, programEndTimeoutMs))
            << "the close request was not taken: the window is still shown " << programEndTimeoutMs << " ms after it";
        if(process.state() != QProcess::NotRunning && !process.waitForFinished(programEndTimeoutMs))
        {
            process.kill();
            process.waitForFinished();
            readErrors();
            FAIL() << "did not end after its window was closed:\n" << errors.toStdString();
        }
        readErrors();
        EXPECT_EQ(process.exitStatus(), QProcess::NormalExit) << errors.toStdString();
        EXPECT_EQ(process.exitCode(), 0) << errors.toStdString();
        EXPECT_FALSE(errors.contains("onFatalError")) << errors.toStdString();
        EXPECT_FALSE(errors.contains("QML error")) << errors.toStdString();
    }

    TEST(StudioSmoke, MinimalRootWindowClosesNormally)
    {
        startShowAndClose(YARVO_STUDIO_PROBE, { QDir{ YARVO_TEST_QML_DIR }.filePath("Minimal.qml") });
    }

    // The real main window with a camera that is found, made primary and connected.
    TEST(StudioSmoke, ProgramStartsShowsItsWindowAndQuitsNormally)
    {
        startShowAndClose(YARVO_STUDIO_BINARY, {});
    }

    // Opening a named pipe that nothing writes to would wait for ever, also when the program ends.
    TEST(StudioSmoke, AFileCameraThatIsANamedPipeIsRefusedAndTheProgramQuitsNormally)
    {
        QTemporaryDir folder;
        const QString pipe = QDir{ folder.path() }.filePath("camera.yfc");
        ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
        startShowAndClose(YARVO_STUDIO_BINARY,
                          { "--file-camera=" + pipe },
                          "Application error occurred: Failed loading frame file '" + pipe + "'\n    + '" + pipe
                              + "' is not a regular file");
    }
} // namespace
