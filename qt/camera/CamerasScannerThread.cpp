/*
 * Discovers cameras in a loop on its own thread. Each pass reads the SDK application's cameras
 * with their states and the time the read began, then swaps the result under a mutex into a single
 * slot that the consumer empties with takeScanResult, signalling camerasUpdated or error. Between
 * passes it runs a local event loop that a single-shot timer, scanNow or a stop request ends; the
 * timer's length depends on whether the last scan failed and whether any camera is connected.
 * requestStop sets a flag, wakes the wait and blocks until run returns.
 */
#include "qt/camera/CamerasScannerThread.h"

#include "sdk/common/Exception.h"

#include <Yarvo/Application.h>

#include <QEventLoop>
#include <QTimer>

#include <algorithm>

namespace YarvoQt
{
    namespace
    {
        bool isConnected(const ApiCameraWithMeta &camera)
        {
            return camera.state.get<Yarvo::CameraState::Status>().value()
                   == Yarvo::CameraState::Status::ValueType::connected;
        }
    } // namespace

    CamerasScannerThread::CamerasScannerThread(Yarvo::Application *application)
        : CamerasScannerThread{ application, Waits{} }
    {}

    CamerasScannerThread::CamerasScannerThread(Yarvo::Application *application, Waits waits)
        : m_application{ application }
        , m_waits{ waits }
    {
        setObjectName(QStringLiteral("camerasScannerThread"));
    }

    CamerasScannerThread::~CamerasScannerThread()
    {
        // Stops and joins the thread before the result is dropped, so no scan can store a new one
        // afterwards.
        if(isRunning())
        {
            requestStop();
        }
        // Qt's thread end orders nothing the race detector can see: the last result, stored under
        // the lock, is also dropped under it.
        std::lock_guard lock{ m_resultMutex };
        m_result.reset();
    }

    std::optional<CamerasScannerThread::ScanResult> CamerasScannerThread::takeScanResult()
    {
        std::optional<ScanResult> taken;
        std::lock_guard lock{ m_resultMutex };
        // Swapping leaves the slot empty, so each result is taken at most once and a second call
        // returns nullopt until the next scan.
        taken.swap(m_result);
        return taken;
    }

    void CamerasScannerThread::requestStop()
    {
        // The flag is set before the signal, so a scan that has not yet reached its wait sees it
        // there; wait() blocks the caller until run returns.
        m_stop.exchange(true);
        emit stopRequested();
        wait();
    }

    std::chrono::milliseconds
    CamerasScannerThread::nextWait(const Waits &waits, bool lastScanFailed, bool anyCameraConnected)
    {
        // A failed scan uses the failure wait even if a camera is connected.
        if(lastScanFailed)
        {
            return waits.afterFailedScan;
        }
        return anyCameraConnected ? waits.whileConnected : waits.afterScan;
    }

    void CamerasScannerThread::run()
    {
        while(!m_stop)
        {
            emit scanningForCamerasChanged(true);
            scanOnce();
            emit scanningForCamerasChanged(false);
            waitForNextScan();
        }
    }

    void CamerasScannerThread::scanOnce()
    {
        try
        {
            std::optional<ScanResult> result{ std::in_place };
            result->camerasYmlInfo = Yarvo::Detail::camerasYmlInfo();
            // Taken before the cameras are read, so it is no later than any state in the result
            // and an operation settled during the scan keeps its status.
            result->statesReadAt = StatusClock::now();
            for(auto &camera : m_application->cameras())
            {
                result->cameras.emplace_back(std::move(camera));
            }
            // Kept for nextWait; a failed scan leaves the previous value in place.
            m_anyCameraConnected = std::any_of(result->cameras.begin(), result->cameras.end(), isConnected);
            {
                std::lock_guard lock{ m_resultMutex };
                m_result.swap(result);
            }
            // A result that was never taken dies here, outside the lock: only the newest counts.
            result.reset();
            m_lastScanFailed = false;
            emit camerasUpdated();
        }
        catch(const std::exception &e)
        {
            // A failed scan leaves the stored result as it was, so an untaken earlier result can
            // still be read.
            m_lastScanFailed = true;
            emit error(QString::fromStdString(Yarvo::toString(e)));
        }
    }

    void CamerasScannerThread::waitForNextScan()
    {
        QEventLoop loop;
        QTimer timer;
        timer.setSingleShot(true);
        connect(this, &CamerasScannerThread::scanNow, &loop, &QEventLoop::quit);
        connect(this, &CamerasScannerThread::stopRequested, &loop, &QEventLoop::quit);
        connect(&timer, &QTimer::timeout, &loop, &QEventLoop::quit);
        // Checked after connecting: a stop requested from now on reaches the loop, and one
        // requested during the scan does not hold the program for a whole wait.
        if(m_stop)
        {
            return;
        }
        timer.start(nextWait(m_waits, m_lastScanFailed, m_anyCameraConnected));
        loop.exec();
    }
} // namespace YarvoQt
