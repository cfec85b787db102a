/*
 * Wraps an SDK compute device as an object whose one property is the device's text, read once when
 * it is built.
 */
#include "qt/application/ComputeDevice.h"

#include <Yarvo/ComputeDevice.h>

namespace YarvoQt
{
    ComputeDevice::ComputeDevice(QObject *parent, const Yarvo::ComputeDevice &device)
        : QObject{ parent }
        , m_info{ QString::fromStdString(device.toString()) }
    {}

    QString ComputeDevice::info() const
    {
        return m_info;
    }
} // namespace YarvoQt
