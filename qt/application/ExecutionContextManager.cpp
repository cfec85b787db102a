#include "qt/application/ExecutionContextManager.h"

#include "qt/application/QueuedCall.h"

#include <QDebug>
#include <QThread>

namespace YarvoQt
{
    ExecutionContextManager::ExecutionContextManager(QObject *parent)
        : QObject{ parent }
        , m_apiThread{ new QThread{ this } }
        , m_apiThreadContext{ std::make_unique<CallContext>() }
    {
        m_apiThread->setObjectName(QStringLiteral("apiThread"));
        m_apiThreadContext->moveToThread(m_apiThread);
        connect(this, &ExecutionContextManager::error, this, [](const QString &message) {
            qWarning().noquote() << "Application error occurred:" << message;
        });
        m_apiThread->start(QThread::InheritPriority);
    }

    ExecutionContextManager::~ExecutionContextManager()
    {
        if(m_apiThread->isRunning())
        {
            stopThread();
        }
        // Discards the calls still queued to the stopped thread; the SDK objects they hold are
        // released here, in the order in which they were queued.
        m_apiThreadContext.reset();
    }

    void ExecutionContextManager::moveToApiThread(QObject *object)
    {
        object->moveToThread(m_apiThread);
    }

    QObject *ExecutionContextManager::ownerThreadContext()
    {
        return this;
    }

    QObject *ExecutionContextManager::apiThreadContext()
    {
        return m_apiThreadContext.get();
    }

    void ExecutionContextManager::stopThread()
    {
        postCall(m_apiThreadContext.get(), [thread = m_apiThread] {
            thread->exit(0);
            Detail::releaseAt(thread);
        });
        m_apiThread->wait();
        Detail::acquireAt(m_apiThread);
        // A model whose last task ran just now was handed back to be deleted here. It goes now,
        // while this manager is whole: its SDK object then waits in the queue with the others,
        // ahead of those of the models deleted after this call.
        QCoreApplication::sendPostedEvents(this, QueuedCallEvent::type());
    }

    bool ExecutionContextManager::event(QEvent *event)
    {
        return QueuedCallEvent::deliver(event) || QObject::event(event);
    }

    void ExecutionContextManager::onApiWrapperError(QString message)
    {
        emit error(message);
    }
} // namespace YarvoQt
