/*
 * Loads each licence file into a LegalLicense child object: the product licence first, then the
 * files in "third-party/". Any unreadable file, or an empty folder, throws from the constructor.
 */
#include "app/Licenses.h"

#include "app/LegalLicense.h"

#include <QDir>
#include <QFile>

#include <stdexcept>

Licenses::Licenses(QObject *parent, const QString &folder)
    : QObject{ parent }
{
    m_yarvo = load(folder + "/Yarvo_Software_License.txt");
    const QDir thirdPartyFolder{ folder + "/third-party" };
    // Only plain files count, sorted by name regardless of case.
    const QStringList files = thirdPartyFolder.entryList(QDir::Files, QDir::Name | QDir::IgnoreCase);
    if(files.isEmpty())
    {
        throw std::runtime_error{ "Internal error: No files were found in the third-party licenses directory." };
    }
    for(const QString &file : files)
    {
        m_thirdParty.append(load(thirdPartyFolder.filePath(file)));
    }
}

QObject *Licenses::yarvo() const
{
    return m_yarvo;
}

QList<QObject *> Licenses::thirdParty() const
{
    return m_thirdParty;
}

QString Licenses::titleOf(const QString &path)
{
    // "dir/My_Lib.v2.txt" gives "My Lib"; "Yarvo_Software_License.txt" gives "Yarvo Software
    // License".
    return path.section('/', -1).section('.', 0, 0).replace('_', ' ');
}

LegalLicense *Licenses::load(const QString &path)
{
    QFile file{ path };
    if(!file.open(QIODevice::ReadOnly | QIODevice::Text))
    {
        throw std::runtime_error{ ("Unable to load file " + path + ".").toStdString() };
    }
    // Each licence is a child of this object and dies with it. constData makes the text end at the
    // first NUL byte.
    return new LegalLicense{ titleOf(path), QString::fromUtf8(file.readAll().constData()), this };
}
