/*
 * Runs a minimal HTTP server on the loopback address for tests. The constructor binds a free port
 * and hooks each new socket so that every readyRead calls serve. serve waits until the request
 * header is complete, asks the handler once per connection for a response, and sends it after the
 * response's delay before closing. Requests are numbered from 1 in the order their headers
 * complete, and each socket deletes itself once disconnected.
 */
#include "tests/app/LoopbackHttpServer.h"

#include <QPointer>
#include <QTcpSocket>
#include <QTimer>

#include <stdexcept>

namespace YarvoTest
{
    namespace
    {
        QByteArray reasonPhrase(int status)
        {
            switch(status)
            {
                case 200: return "OK";
                case 302: return "Found";
                case 404: return "Not Found";
                // Any status other than these three still gets a reason phrase, so the status line
                // always has three parts.
                default: return "Status";
            }
        }

        QByteArray encode(const HttpResponse &response)
        {
            // Connection: close with an exact Content-Length tells the client where the body ends;
            // a 302 with an empty body sends Content-Length: 0.
            QByteArray text = "HTTP/1.1 " + QByteArray::number(response.status) + " " + reasonPhrase(response.status)
                              + "\r\nContent-Type: text/plain\r\nConnection: close\r\nContent-Length: "
                              + QByteArray::number(response.body.size()) + "\r\n";
            if(!response.location.isEmpty())
            {
                text += "Location: " + response.location + "\r\n";
            }
            // The blank line ends the headers, and the body follows unchanged.
            return text + "\r\n" + response.body;
        }
    } // namespace

    LoopbackHttpServer::LoopbackHttpServer(Handler handler)
        : m_handler{ std::move(handler) }
    {
        // Port 0 lets the system choose a free port, which url reads back through serverPort.
        if(!m_server.listen(QHostAddress::LocalHost, 0))
        {
            throw std::runtime_error{ "Cannot listen on 127.0.0.1: " + m_server.errorString().toStdString() };
        }
        connect(&m_server, &QTcpServer::newConnection, this, [this] {
            // One newConnection signal can stand for several waiting sockets, so the loop takes
            // them all.
            while(QTcpSocket *socket = m_server.nextPendingConnection())
            {
                connect(socket, &QTcpSocket::readyRead, this, [this, socket] { serve(socket); });
                connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
            }
        });
    }

    QUrl LoopbackHttpServer::url(const QString &path) const
    {
        return QUrl{ QString{ "http://127.0.0.1:%1%2" }.arg(m_server.serverPort()).arg(path) };
    }

    int LoopbackHttpServer::requestCount() const
    {
        return m_requestCount;
    }

    void LoopbackHttpServer::serve(QTcpSocket *socket)
    {
        // peek leaves the bytes unread, so each later readyRead sees the whole request received so
        // far.
        const QByteArray buffered = socket->peek(socket->bytesAvailable());
        // The property stops a second answer when more bytes, such as a body, arrive after the
        // header.
        if(!buffered.contains("\r\n\r\n") || socket->property("served").toBool())
        {
            return;
        }
        socket->setProperty("served", true);
        // "GET /hop/3 HTTP/1.1" splits on spaces into three parts, giving the path "/hop/3"; a
        // request line of one word gives an empty path.
        const QList<QByteArray> requestLine = buffered.left(buffered.indexOf("\r\n")).split(' ');
        const QString path = requestLine.size() >= 2 ? QString::fromUtf8(requestLine[1]) : QString{};
        const HttpResponse response = m_handler(path, ++m_requestCount);
        // The QPointer and the socket as timer context stop a delayed write to a socket the client
        // closed and that was deleted meanwhile.
        QTimer::singleShot(response.delayMs, socket, [socket = QPointer<QTcpSocket>{ socket }, response] {
            if(socket && socket->state() == QAbstractSocket::ConnectedState)
            {
                socket->write(encode(response));
                socket->disconnectFromHost();
            }
        });
    }
} // namespace YarvoTest
