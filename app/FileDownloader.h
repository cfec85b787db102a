#pragma once

#include <QByteArray>
#include <QNetworkAccessManager>
#include <QObject>
#include <QString>
#include <QUrl>

class QNetworkReply;

/// One HTTP GET into memory, started at construction. Redirects are followed (never from https to
/// http, at most 10) and a body larger than the given maximum fails the download.
class FileDownloader : public QObject
{
    Q_OBJECT

public:
    enum Status
    {
        Succeeded = 0,
        Failed = 1,
    };

    FileDownloader(const QUrl &url, qint64 maximumBodySize, QObject *parent);
    ~FileDownloader() override;

    const QByteArray &data() const;
    const QString &errorString() const;

signals:
    void finished(FileDownloader::Status status);
    void progress(qlonglong received, qlonglong total);

private:
    void onReplyFinished(QNetworkReply *reply);
    Status readReply(QNetworkReply &reply);
    void onDownloadProgress(QNetworkReply *reply, qint64 received, qint64 total);

    QNetworkAccessManager m_networkAccessManager;
    qint64 m_maximumBodySize;
    QString m_errorString;
    QByteArray m_data;
};
