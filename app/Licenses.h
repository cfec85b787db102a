#pragma once

#include <QList>
#include <QObject>
#include <QString>

class LegalLicense;

/// The product's own licence and those of the software it contains, read from the licence
/// resource tree: "Yarvo_Software_License.txt" and one file per licence in "third-party/".
class Licenses : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QObject *yarvo READ yarvo CONSTANT)
    Q_PROPERTY(QList<QObject *> thirdParty READ thirdParty CONSTANT)

public:
    /// Throws std::runtime_error when a file cannot be read or there are no third-party licences.
    explicit Licenses(QObject *parent, const QString &folder = ":/licenses");

    QObject *yarvo() const;
    QList<QObject *> thirdParty() const;

    /// The title of a licence file: its name up to the first dot, with blanks for underscores.
    static QString titleOf(const QString &path);

private:
    LegalLicense *load(const QString &path);

    LegalLicense *m_yarvo = nullptr;
    QList<QObject *> m_thirdParty;
};
