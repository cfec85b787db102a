#pragma once

#include "qt/application/ApiWrapper.h"
#include "qt/application/ExecutionContextManager.h"

#include <QMetaObject>
#include <QString>
#include <QUrl>

#include <memory>
#include <utility>

namespace YarvoQt
{
    /// Tells the user through the application's error signal when a save was dropped unrun
    /// because its frame was closed first; a save must never vanish without a word.
    class UnrunSaveReport
    {
    public:
        UnrunSaveReport(ExecutionContextManager &manager, const QUrl &url)
            : m_manager{ &manager }
            , m_target{ url.isLocalFile() ? url.toLocalFile() : url.toDisplayString() }
        {}

        UnrunSaveReport(const UnrunSaveReport &) = delete;
        UnrunSaveReport &operator=(const UnrunSaveReport &) = delete;

        /// Runs on whichever thread drops the task; the report is queued to the GUI thread.
        ~UnrunSaveReport()
        {
            if(!m_ran)
            {
                QMetaObject::invokeMethod(m_manager,
                                          "onApiWrapperError",
                                          Qt::QueuedConnection,
                                          Q_ARG(QString, closedBeforeSavedMessage(m_target)));
            }
        }

        void markRan()
        {
            m_ran = true;
        }

        static QString closedBeforeSavedMessage(const QString &target)
        {
            return "The frame was closed before it could be saved to " + target + ".";
        }

    private:
        /// Outlives every wrapper and every task queued to its API thread.
        ExecutionContextManager *m_manager;
        QString m_target;
        bool m_ran = false;
    };

    /// Posts a save task for the frame's SDK object; if the task is dropped without running, the
    /// user is told that the frame was closed before it could be saved to `url`.
    template<typename SdkFrame, typename Task>
    void postSaveTask(ApiWrapper<SdkFrame> &wrapper, ExecutionContextManager &manager, const QUrl &url, Task task)
    {
        wrapper.runInApiThread([report = std::make_shared<UnrunSaveReport>(manager, url),
                                task = std::move(task)](SdkFrame &frame) mutable {
            report->markRan();
            task(frame);
        });
    }
} // namespace YarvoQt
