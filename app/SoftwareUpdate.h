#pragma once

#include "app/FileDownloader.h"

#include <QObject>
#include <QString>
#include <QUrl>

#include <memory>

/// Asks the software-status server for the newest version, and asks again by itself: 3 hours
/// after an answer, 30 minutes after a failure. Failures show only in `status`.
class SoftwareUpdate : public QObject
{
    Q_OBJECT
    Q_PROPERTY(Status status READ status NOTIFY statusChanged)
    Q_PROPERTY(QString newestVersion READ newestVersion NOTIFY newestVersionChanged)
    Q_PROPERTY(QString softwareDownloadUrl READ softwareDownloadUrl CONSTANT)

public:
    enum Status
    {
        Unknown = 0,
        UpToDate = 1,
        UpdateAvailable = 2,
        Failed = 3,
    };
    Q_ENUM(Status)

    /// The status address of this build ("/sdk/latest_version" on the software-status server).
    static QUrl defaultStatusUrl();

    explicit SoftwareUpdate(QObject *parent, QUrl statusUrl = defaultStatusUrl());
    ~SoftwareUpdate() override;

    Status status() const;
    QString newestVersion() const;
    QString softwareDownloadUrl() const;

    /// Starts a check now; a check still running is abandoned and never reports.
    void check();

signals:
    void statusChanged();
    void newestVersionChanged();

private:
    void onDownloadFinished(FileDownloader::Status downloadStatus);
    Status compareWithNewestVersion() const;
    void setStatus(Status status);
    void setNewestVersion(const QString &version);

    QUrl m_statusUrl;
    Status m_status = Unknown;
    QString m_newestVersion;
    std::unique_ptr<FileDownloader> m_downloader;
};
