// The work one frame of live mode costs each thread of the running program: from the SDK frame
// that the camera hands over to its point cloud drawn, with the histogram panel shown. The camera
// is a file camera, which replays its frame instead of rendering a scene, so the capture itself
// costs next to nothing. Per frame, the CPU time of the API thread, of the GUI thread and of the
// render thread together with the GL driver's worker threads (which draw for it), each next to
// one copy of the frame's points in the same run. Each size runs in a process of its own, since
// a process holds one program. Runs under X (Xvfb).
#include "app/Studio.h"
#include "bench/RatioReporter.h"
#include "qt/application/Application.h"
#include "qt/camera/Camera.h"
#include "qt/views/FrameView3D.h"
#include "tests/support/StudioWindow.h"

#include <Yarvo/Application.h>
#include <Yarvo/Camera.h>
#include <Yarvo/Point.h>
#include <Yarvo/Settings.h>
#include <Yarvo/Version.h>
#include <YarvoSim/World.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTest>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <functional>
#include <string>
#include <vector>

#include <dirent.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char **environ;

namespace
{
    struct CloudSize
    {
        std::size_t width;
        std::size_t height;

        std::string text() const
        {
            return std::to_string(width) + "x" + std::to_string(height);
        }
    };

    constexpr CloudSize cloudSizes[] = { { 1944, 1200 }, { 648, 400 } };
    // Set for the process that measures one size.
    constexpr const char *sizeVariable = "YARVO_BENCH_LIVE_SIZE";
    constexpr int warmUpFrames = 10;
    constexpr int framesPerBenchmark = 40;
    constexpr int timeoutMs = 180000;

    [[noreturn]] void fail(const std::string &message)
    {
        std::fprintf(stderr, "bench_live_frame: %s\n", message.c_str());
        std::exit(1);
    }

    /// Runs the GUI thread's events until `done` holds.
    void processEventsUntil(const std::function<bool()> &done, const char *what)
    {
        QElapsedTimer timer;
        timer.start();
        while(!done())
        {
            if(timer.elapsed() > timeoutMs)
            {
                fail(std::string{ "timed out waiting for " } + what);
            }
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
        }
    }

    /// The threads whose work is measured.
    enum class Thread
    {
        api,
        gui,
        render
    };

    bool belongsTo(Thread thread, pid_t id, const std::string &name)
    {
        switch(thread)
        {
            case Thread::api:
                return name == "apiThread";
            case Thread::gui:
                return id == getpid();
            case Thread::render:
                return name == "QSGRenderThread" || name.rfind("llvmpipe", 0) == 0;
        }
        return false;
    }

    /// The summed CPU time of this process's threads of one kind, from their kernel clocks.
    /// Found once by name: reading /proc on every sample would add to the GUI thread's time.
    class ThreadClock
    {
    public:
        explicit ThreadClock(Thread thread)
        {
            DIR *tasks = opendir("/proc/self/task");
            if(tasks == nullptr)
            {
                fail("cannot list this process's threads");
            }
            while(const dirent *entry = readdir(tasks))
            {
                const pid_t id = static_cast<pid_t>(std::atoi(entry->d_name));
                QFile comm{ QStringLiteral("/proc/self/task/%1/comm").arg(id) };
                if(id > 0 && comm.open(QIODevice::ReadOnly)
                   && belongsTo(thread, id, comm.readAll().trimmed().toStdString()))
                {
                    // A thread's CPU clock, as pthread_getcpuclockid makes it from the thread id.
                    m_clocks.push_back(static_cast<clockid_t>((~static_cast<unsigned>(id) << 3) | 6));
                }
            }
            closedir(tasks);
            if(m_clocks.empty())
            {
                fail("a measured thread is missing (is the render loop threaded?)");
            }
        }

        double seconds() const
        {
            double sum = 0;
            for(const clockid_t clock : m_clocks)
            {
                timespec time{};
                if(clock_gettime(clock, &time) == 0)
                {
                    sum += double(time.tv_sec) + double(time.tv_nsec) * 1e-9;
                }
            }
            return sum;
        }

    private:
        std::vector<clockid_t> m_clocks;
    };

    /// The running program in live mode: counts the frames delivered to the 3D view and the
    /// frames drawn after one was delivered.
    class LiveRun
    {
    public:
        explicit LiveRun(YarvoQt::Application &yarvo, QQuickWindow &window)
        {
            QObject::connect(yarvo.frameView3D(), &YarvoQt::FrameViewBase::currentFrameChanged,
                             [this] { ++m_delivered; });
            // Render thread, the GUI thread blocked: whether this round takes a frame not seen yet.
            QObject::connect(
                &window, &QQuickWindow::beforeSynchronizing, &window,
                [this] {
                    const int delivered = m_delivered.load();
                    m_newFrameInRound = delivered != m_syncedDelivered;
                    m_syncedDelivered = delivered;
                },
                Qt::DirectConnection);
            QObject::connect(
                &window, &QQuickWindow::frameSwapped, &window,
                [this] {
                    if(m_newFrameInRound)
                    {
                        m_newFrameInRound = false;
                        ++m_drawn;
                    }
                },
                Qt::DirectConnection);
        }

        int delivered() const
        {
            return m_delivered.load();
        }

        int drawn() const
        {
            return m_drawn.load();
        }

        void waitForDelivered(int count)
        {
            processEventsUntil([this, count] { return delivered() >= count; }, "a frame");
        }

        void waitForDrawn(int count)
        {
            processEventsUntil([this, count] { return drawn() >= count; }, "a frame drawn");
        }

    private:
        std::atomic<int> m_delivered{ 0 };
        std::atomic<int> m_drawn{ 0 };
        // Render thread only.
        int m_syncedDelivered = 0;
        bool m_newFrameInRound = false;
    };

    LiveRun *liveRun = nullptr;

    void copyPointsBaseline(benchmark::State &state, CloudSize size)
    {
        const std::vector<Yarvo::PointXYZW> points(size.width * size.height, Yarvo::PointXYZW{ 1, 2, 1000, 1 });
        std::vector<Yarvo::PointXYZW> target(points.size());
        for(auto _ : state)
        {
            std::memcpy(target.data(), points.data(), points.size() * sizeof(Yarvo::PointXYZW));
            benchmark::DoNotOptimize(target.data());
            benchmark::ClobberMemory();
        }
    }

    /// Per iteration one frame: delivered for the API and GUI threads, drawn for the render thread.
    void liveFrame(benchmark::State &state, Thread thread)
    {
        const ThreadClock clock{ thread };
        for(auto _ : state)
        {
            const double start = clock.seconds();
            if(thread == Thread::render)
            {
                liveRun->waitForDrawn(liveRun->drawn() + 1);
            }
            else
            {
                liveRun->waitForDelivered(liveRun->delivered() + 1);
            }
            state.SetIterationTime(clock.seconds() - start);
        }
    }

    /// A frame of the simulated scene at this size, saved as the frame file the file camera
    /// replays. The simulated world is left empty, so the file camera is the one camera found.
    QString captureFrameFile(const QTemporaryDir &folder, CloudSize size)
    {
        YarvoSim::CameraSpec spec;
        spec.model = "yarvoBeta";
        spec.serialNumber = "22BTA0002";
        spec.firmwareVersion = "2.11.0";
        spec.ipv4Address = "192.168.1.102";
        spec.width = size.width;
        spec.height = size.height;
        YarvoSim::setWorld({ spec });
        const QString frameFile = folder.filePath("live.ydf");
        {
            const Yarvo::Application application{ Yarvo::Version::sdkVersion() };
            auto camera = application.cameras().front();
            camera.connect();
            Yarvo::Settings settings;
            settings.get<Yarvo::Settings::Acquisitions>().emplaceBack(Yarvo::Settings::Acquisition{});
            camera.capture(settings).save(frameFile.toStdString());
        }
        YarvoSim::setWorld({});
        return frameFile;
    }

    int measureOneSize(int argc, char **argv, CloudSize size)
    {
        const QTemporaryDir folder;
        const QString frameFile = captureFrameFile(folder, size);
        qputenv("YS_SCALE_FACTOR", "1");
        if(!qEnvironmentVariableIsSet("XDG_RUNTIME_DIR"))
        {
            qputenv("XDG_RUNTIME_DIR", QFile::encodeName(folder.path()));
        }
        // Nothing answers the software-update check: nothing leaves the machine.
        Studio studio{ argc, argv, frameFile.toStdString(),
                       StudioSetup{ QUrl{ "qrc:/UI/Studio.qml" }, QUrl{ "http://127.0.0.1:9/sdk/latest_version" } } };
        QQuickWindow *window = YarvoTest::studioWindow();
        if(window == nullptr || !QTest::qWaitForWindowExposed(window, timeoutMs))
        {
            fail("the window was not shown (run under X, for example Xvfb)");
        }
        window->resize(1280, 800);
        YarvoQt::Application *yarvo = YarvoTest::yarvoObject();
        processEventsUntil(
            [yarvo] {
                return yarvo->primaryCamera() != nullptr
                       && yarvo->primaryCamera()->cameraStatus() == YarvoQt::Camera::Connected;
            },
            "the file camera to connect");

        LiveRun live{ *yarvo, *window };
        liveRun = &live;
        YarvoQt::Camera *camera = yarvo->primaryCamera();
        camera->startLive();
        live.waitForDelivered(1);
        // The histogram panel, as the user switches it on once a frame is shown.
        window->requestActivate();
        if(!QTest::qWaitForWindowActive(window, timeoutMs))
        {
            fail("the window did not become active");
        }
        QTest::keyClick(window, Qt::Key_H);
        live.waitForDrawn(warmUpFrames);
        const QQuickItem *histogram = YarvoTest::findInStudio("histogramAverageIntensity");
        if(histogram == nullptr || !histogram->isVisible())
        {
            fail("the histogram panel is not shown");
        }

        const std::string suffix = "/" + size.text();
        const std::string copy = "copyPoints" + suffix;
        benchmark::RegisterBenchmark(copy.c_str(), copyPointsBaseline, size)->Unit(benchmark::kMillisecond);
        std::vector<std::pair<std::string, std::string>> ratios;
        for(const auto &[name, thread] : { std::pair{ "apiThread", Thread::api }, std::pair{ "guiThread", Thread::gui },
                                           std::pair{ "renderThread", Thread::render } })
        {
            const std::string benchmark = std::string{ "liveFrame/" } + name + suffix;
            benchmark::RegisterBenchmark(benchmark.c_str(), liveFrame, thread)
                ->Iterations(framesPerBenchmark)
                ->UseManualTime()
                ->Unit(benchmark::kMillisecond);
            ratios.emplace_back(benchmark + "/iterations:" + std::to_string(framesPerBenchmark) + "/manual_time", copy);
        }
        const int status = YarvoBench::runWithRatios(argc, argv, ratios);

        camera->stopLive();
        processEventsUntil([camera] { return camera->captureStatus() == YarvoQt::Camera::Idle; }, "live mode to end");
        liveRun = nullptr;
        return status;
    }

    /// Runs this program once per size, each in its own process.
    int measureEverySize(char **argv)
    {
        int status = 0;
        for(const CloudSize size : cloudSizes)
        {
            std::fflush(stdout);
            setenv(sizeVariable, size.text().c_str(), 1);
            pid_t child = 0;
            if(posix_spawn(&child, "/proc/self/exe", nullptr, nullptr, argv, environ) != 0)
            {
                fail("cannot start the measuring process");
            }
            int childStatus = 0;
            waitpid(child, &childStatus, 0);
            if(!WIFEXITED(childStatus) || WEXITSTATUS(childStatus) != 0)
            {
                status = 1;
            }
        }
        return status;
    }
} // namespace

int main(int argc, char **argv)
{
    const char *size = std::getenv(sizeVariable);
    if(size == nullptr)
    {
        return measureEverySize(argv);
    }
    for(const CloudSize candidate : cloudSizes)
    {
        if(candidate.text() == size)
        {
            return measureOneSize(argc, argv, candidate);
        }
    }
    fail(std::string{ "unknown size " } + size);
}
