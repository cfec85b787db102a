#pragma once

#include <QByteArray>
#include <QString>
#include <QTcpServer>
#include <QUrl>

#include <functional>

namespace YarvoTest
{
    struct HttpResponse
    {
        int status = 200;
        QByteArray body;
        QByteArray location; // sent as a Location header when not empty
        int delayMs = 0;
    };

    /// A minimal HTTP/1.1 server on 127.0.0.1 (never any other address), on a free port, that
    /// answers every request through the handler and then closes the connection.
    class LoopbackHttpServer : public QObject
    {
        Q_OBJECT

    public:
        using Handler = std::function<HttpResponse(const QString &path, int requestNumber)>;

        explicit LoopbackHttpServer(Handler handler);

        QUrl url(const QString &path) const;
        int requestCount() const;

    private:
        void serve(QTcpSocket *socket);

        Handler m_handler;
        QTcpServer m_server;
        int m_requestCount = 0;
    };
} // namespace YarvoTest
