/*
 * Runs one GET through its own network manager, issued by the constructor. Each progress report
 * checks the size and may abort the reply. The manager's finished signal reaches onReplyFinished,
 * which classifies the reply with readReply and emits finished. data and errorString are filled
 * only along this path.
 */
#include "app/FileDownloader.h"

#include <QNetworkReply>
#include <QNetworkRequest>

namespace
{
    constexpr int maximumRedirects = 10;

    /// Qt turns 4xx and 5xx answers into errors of these classes; their status code says more.
    bool isErrorOfHttpStatus(QNetworkReply::NetworkError error)
    {
        // Qt numbers the 4xx and 5xx error classes in two contiguous enum ranges, so one
        // comparison per range covers each class.
        return (error >= QNetworkReply::ContentAccessDenied && error <= QNetworkReply::UnknownContentError)
               || (error >= QNetworkReply::InternalServerError && error <= QNetworkReply::UnknownServerError);
    }
} // namespace

FileDownloader::FileDownloader(const QUrl &url, qint64 maximumBodySize, QObject *parent)
    : QObject{ parent }
    , m_maximumBodySize{ maximumBodySize }
{
    // A direct connection runs the handler in the thread that emits finished, with no queueing.
    connect(&m_networkAccessManager,
            &QNetworkAccessManager::finished,
            this,
            &FileDownloader::onReplyFinished,
            Qt::DirectConnection);

    QNetworkRequest request{ url };
    // This policy refuses any redirect from https to http.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    request.setMaximumRedirectsAllowed(maximumRedirects);

    QNetworkReply *reply = m_networkAccessManager.get(request);
    // The reply is captured so that the handler can abort it.
    connect(reply, &QNetworkReply::downloadProgress, this, [this, reply](qint64 received, qint64 total) {
        onDownloadProgress(reply, received, total);
    });
}

FileDownloader::~FileDownloader()
{
    // An abandoned download never reports: the manager's replies die with it below.
    m_networkAccessManager.disconnect(this);
}

const QByteArray &FileDownloader::data() const
{
    return m_data;
}

const QString &FileDownloader::errorString() const
{
    return m_errorString;
}

void FileDownloader::onDownloadProgress(QNetworkReply *reply, qint64 received, qint64 total)
{
    // Either the bytes so far or the announced total may exceed the limit. With a maximum of 1000
    // and an announced total of 5000, the reply aborts before its body arrives.
    if(received > m_maximumBodySize || total > m_maximumBodySize)
    {
        m_errorString = QString{ "The reply is larger than %1 bytes." }.arg(m_maximumBodySize);
        // The abort still ends in finished; readReply then reports the size message set here.
        reply->abort();
        return;
    }
    emit progress(received, total);
}

void FileDownloader::onReplyFinished(QNetworkReply *reply)
{
    emit finished(readReply(*reply));
    // deleteLater is used because the reply is still emitting the signal that led here.
    reply->deleteLater();
}

FileDownloader::Status FileDownloader::readReply(QNetworkReply &reply)
{
    if(!m_errorString.isEmpty())
    {
        return Failed; // aborted for its size, which is the better reason than "canceled"
    }
    // HTTP error classes fall through to the status check, so a 404 reads "HTTP status code was
    // 404."
    if(reply.error() != QNetworkReply::NoError && !isErrorOfHttpStatus(reply.error()))
    {
        m_errorString = reply.errorString();
        return Failed;
    }
    const int httpStatus = reply.attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    // Only 200 succeeds: a 204 fails too, and a missing status attribute reads as 0.
    if(httpStatus != 200)
    {
        m_errorString = QString{ "HTTP status code was %1." }.arg(httpStatus);
        return Failed;
    }
    m_data = reply.readAll();
    return Succeeded;
}
