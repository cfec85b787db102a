/*
 * Holds a licence title and text as constant properties, owned by its Qt parent.
 */
#include "app/LegalLicense.h"

LegalLicense::LegalLicense(QString name, QString text, QObject *parent)
    : QObject{ parent }
    , m_name{ std::move(name) }
    , m_text{ std::move(text) }
{}

QString LegalLicense::name() const
{
    return m_name;
}

QString LegalLicense::text() const
{
    return m_text;
}
