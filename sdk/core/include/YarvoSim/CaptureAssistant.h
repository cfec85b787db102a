#pragma once

#include <chrono>

// For tests only: script the capture assistant of Yarvo/CaptureAssistant.h.
namespace YarvoSim
{
    /// How long suggestSettings takes (300 ms unless set).
    void setSuggestSettingsDuration(std::chrono::milliseconds duration);
} // namespace YarvoSim
