/*
 * Polls a status address for the newest version text, compares it with this build's version and
 * publishes the result as Qt properties. check creates a FileDownloader whose finished signal
 * lands in onDownloadFinished. That handler stores the trimmed reply, sets the status and
 * schedules the next check with a single-shot timer, so polling goes on by itself after the first
 * call. The private setters emit their change signals only when the value really differs.
 */
#include "app/SoftwareUpdate.h"

#include "app/FileDownloader.h"
#include "app/ProductInfo.h"

#include <QDebug>
#include <QTimer>
#include <QVersionNumber>

#include <chrono>

namespace
{
    using namespace std::chrono_literals;

    constexpr auto delayAfterAnswer = std::chrono::milliseconds{ 3h };
    constexpr auto delayAfterFailure = std::chrono::milliseconds{ 30min };

    // A version text is a few bytes; anything much longer is not an answer of the status server.
    constexpr qint64 maximumReplySize = 64 * 1024;
} // namespace

QUrl SoftwareUpdate::defaultStatusUrl()
{
    return QUrl{ YARVO_SOFTWARE_STATUS_URL };
}

SoftwareUpdate::SoftwareUpdate(QObject *parent, QUrl statusUrl)
    : QObject{ parent }
    , m_statusUrl{ std::move(statusUrl) }
{}

SoftwareUpdate::~SoftwareUpdate() = default;

SoftwareUpdate::Status SoftwareUpdate::status() const
{
    return m_status;
}

QString SoftwareUpdate::newestVersion() const
{
    return m_newestVersion;
}

QString SoftwareUpdate::softwareDownloadUrl() const
{
    return YARVO_SOFTWARE_DOWNLOAD_URL;
}

void SoftwareUpdate::check()
{
    // The assignment below deletes any earlier downloader along with its connection, so only the
    // newest request can reach onDownloadFinished.
    auto downloader = std::make_unique<FileDownloader>(m_statusUrl, maximumReplySize, this);
    connect(downloader.get(), &FileDownloader::finished, this, &SoftwareUpdate::onDownloadFinished);
    m_downloader = std::move(downloader);
}

void SoftwareUpdate::onDownloadFinished(FileDownloader::Status downloadStatus)
{
    auto nextCheck = delayAfterAnswer;
    if(downloadStatus == FileDownloader::Failed)
    {
        qWarning().noquote() << "Failed to get software status: " + m_downloader->errorString();
        setStatus(Failed);
        nextCheck = delayAfterFailure;
    }
    else
    {
        // Surrounding whitespace is trimmed before storing, so a reply of "2.10.0\n" is kept and
        // compared as "2.10.0".
        setNewestVersion(QString::fromUtf8(m_downloader->data().trimmed().constData()));
        setStatus(compareWithNewestVersion());
    }
    // Every finished download, whether it answered or failed, schedules one further check; a
    // coarse timer is precise enough at hour and half-hour intervals.
    QTimer::singleShot(nextCheck, Qt::CoarseTimer, this, &SoftwareUpdate::check);
}

SoftwareUpdate::Status SoftwareUpdate::compareWithNewestVersion() const
{
    const QString currentText = ProductInfo::versionText;
    const QVersionNumber current = QVersionNumber::fromString(currentText);
    const QVersionNumber newest = QVersionNumber::fromString(m_newestVersion);
    if(current.isNull())
    {
        qWarning() << "Failed to convert currentVersion to QVersionNumber";
        return Failed;
    }
    if(newest.isNull())
    {
        qWarning() << "Failed to convert newestVersion to QVersionNumber";
        return Failed;
    }
    // fromString stops at a suffix, so "2.10.0-beta" and "2.10.0" parse as equal numbers and fall
    // through to the exact text comparison below. By contrast, "2.11" against "2.10.0" returns
    // UpdateAvailable here.
    if(newest != current)
    {
        return newest > current ? UpdateAvailable : UpToDate;
    }
    // Another build of the same version counts as an update.
    return m_newestVersion == currentText ? UpToDate : UpdateAvailable;
}

void SoftwareUpdate::setStatus(Status status)
{
    if(status != m_status)
    {
        m_status = status;
        emit statusChanged();
    }
}

void SoftwareUpdate::setNewestVersion(const QString &version)
{
    if(version != m_newestVersion)
    {
        m_newestVersion = version;
        emit newestVersionChanged();
    }
}
