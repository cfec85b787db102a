#pragma once

#include <QObject>
#include <QString>

namespace Yarvo
{
    class ComputeDevice;
}

namespace YarvoQt
{
    /// The device that processes captures, as one text for the system information.
    class ComputeDevice : public QObject
    {
        Q_OBJECT
        Q_PROPERTY(QString info READ info CONSTANT)

    public:
        ComputeDevice(QObject *parent, const Yarvo::ComputeDevice &device);

        QString info() const;

    private:
        QString m_info;
    };
} // namespace YarvoQt
