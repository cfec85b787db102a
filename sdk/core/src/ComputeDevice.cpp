/*
 * Holds the vendor and model names of a compute device and formats them as one line.
 */
#include "Yarvo/ComputeDevice.h"

namespace Yarvo
{
    ComputeDevice::ComputeDevice(std::string vendor, std::string model)
        : m_vendor{ std::move(vendor) }
        , m_model{ std::move(model) }
    {}

    const std::string &ComputeDevice::vendor() const
    {
        return m_vendor;
    }

    const std::string &ComputeDevice::model() const
    {
        return m_model;
    }

    std::string ComputeDevice::toString() const
    {
        // Example: vendor "Yarvo" and model "X" give "Vendor: Yarvo, Model: X".
        return "Vendor: " + m_vendor + ", Model: " + m_model;
    }
} // namespace Yarvo
