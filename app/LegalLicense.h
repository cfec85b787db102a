#pragma once

#include <QObject>
#include <QString>

/// One licence text with the title shown to the user.
class LegalLicense : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString name READ name CONSTANT)
    Q_PROPERTY(QString text READ text CONSTANT)

public:
    LegalLicense(QString name, QString text, QObject *parent);

    QString name() const;
    QString text() const;

private:
    QString m_name;
    QString m_text;
};
