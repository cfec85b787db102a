#pragma once

#include <string>

namespace Yarvo
{
    /// The device that processes captures.
    class ComputeDevice
    {
    public:
        ComputeDevice(std::string vendor, std::string model);

        const std::string &vendor() const;
        const std::string &model() const;

        /// "Vendor: <vendor>, Model: <model>"
        std::string toString() const;

    private:
        std::string m_vendor;
        std::string m_model;
    };
} // namespace Yarvo
