#pragma once

#include <QObject>
#include <QString>

#include <memory>

class QEvent;

class QThread;

namespace YarvoQt
{
    /// Owns the API thread, on which every lengthy SDK call runs, and the two contexts that work is
    /// queued to: an object living on the API thread and the manager itself on the GUI thread.
    /// Every task error of every wrapper reaches the GUI thread as the one `error` signal.
    class ExecutionContextManager : public QObject
    {
        Q_OBJECT

    public:
        explicit ExecutionContextManager(QObject *parent = nullptr);
        ~ExecutionContextManager() override;

        void moveToApiThread(QObject *object);

        QObject *ownerThreadContext();
        QObject *apiThreadContext();

        /// GUI thread only. The thread ends after every call queued to it before has run; the
        /// models that its tasks handed back for deletion are deleted before this returns.
        void stopThread();

    signals:
        void error(QString message);

    public slots:
        void onApiWrapperError(QString message);

    protected:
        bool event(QEvent *event) override;

    private:
        QThread *m_apiThread;
        std::unique_ptr<QObject> m_apiThreadContext;
    };
} // namespace YarvoQt
