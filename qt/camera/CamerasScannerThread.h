#pragma once

#include "qt/camera/ApiCameraWithMeta.h"
#include "qt/camera/StatusClock.h"

#include <Yarvo/CamerasYmlInfo.h>

#include <QString>
#include <QThread>

#include <atomic>
#include <chrono>
#include <mutex>
#include <optional>
#include <vector>

namespace Yarvo
{
    class Application;
}

namespace YarvoQt
{
    /// Discovers cameras on a thread of its own, so that slow discovery never blocks the GUI:
    /// scans, leaves the newest result for the GUI thread to take, waits, and scans again.
    class CamerasScannerThread : public QThread
    {
        Q_OBJECT

    public:
        /// How long the thread waits before the next scan.
        struct Waits
        {
            std::chrono::milliseconds afterScan{ 3000 };
            std::chrono::milliseconds whileConnected{ 7000 };
            std::chrono::milliseconds afterFailedScan{ 10000 };
        };

        struct ScanResult
        {
            /// In the order in which the SDK lists them.
            std::vector<ApiCameraWithMeta> cameras;
            Yarvo::Detail::CamerasYmlInfo camerasYmlInfo;
            /// Taken before the first state was read.
            StatusClock::Time statesReadAt = 0;
        };

        /// The application is not owned; it must outlive the thread.
        explicit CamerasScannerThread(Yarvo::Application *application);
        CamerasScannerThread(Yarvo::Application *application, Waits waits);

        /// Stops the thread if it still runs.
        ~CamerasScannerThread() override;

        /// GUI thread. The newest scan result, or nothing when no scan has finished since the last
        /// take (so a late notification is not mistaken for a scan that found no cameras).
        std::optional<ScanResult> takeScanResult();

        /// GUI thread. Ends the thread and waits for it.
        void requestStop();

        static std::chrono::milliseconds nextWait(const Waits &waits, bool lastScanFailed, bool anyCameraConnected);

    signals:
        /// Ends the current wait; has no effect while a scan runs.
        void scanNow();
        void camerasUpdated();
        void scanningForCamerasChanged(bool scanning);
        void error(QString message);
        void stopRequested();

    protected:
        void run() override;

    private:
        void scanOnce();
        void waitForNextScan();

        Yarvo::Application *m_application;
        Waits m_waits;
        std::atomic<bool> m_stop{ false };
        bool m_anyCameraConnected = false;
        bool m_lastScanFailed = false;
        std::optional<ScanResult> m_result;
        std::mutex m_resultMutex;
    };
} // namespace YarvoQt
