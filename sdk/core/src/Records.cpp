/*
 * Turns stored leaf texts and camera state values into data-model records by setting each leaf
 * from a string. Checking camera-info texts builds the record and discards it, so a text that does
 * not fit throws.
 */
#include "sdk/core/src/Records.h"

namespace Yarvo::Detail
{
    CameraInfo toCameraInfo(const LeafTexts &texts)
    {
        CameraInfo info;
        for(const auto &[path, text] : texts)
        {
            // Texts are applied in their stored order, each through the record's own string
            // parser.
            info.setFromString(path, text);
        }
        return info;
    }

    void checkCameraInfoTexts(const LeafTexts &texts)
    {
        // The result is dropped; only the exception matters.
        toCameraInfo(texts);
    }

    CameraState toCameraState(const StateValues &state)
    {
        using YarvoSim::Status;
        const auto yesNo = [](bool value) { return value ? "yes" : "no"; };
        CameraState record;
        // "Available" is yes for the available and firmwareUpdateRequired statuses alike.
        record.setFromString("Available", yesNo(state.status == Status::available || state.status == Status::firmwareUpdateRequired));
        record.setFromString("Connected", yesNo(state.status == Status::connected));
        if(state.inaccessibleReason)
        {
            // The enum value indexes valueNames, and at() throws std::out_of_range when the value
            // lies past the names.
            record.setFromString("InaccessibleReason",
                                 CameraState::InaccessibleReason::valueNames.at(static_cast<std::size_t>(*state.inaccessibleReason)));
        }
        record.setFromString("Network/IPV4/Address", state.ipv4Address);
        record.setFromString("Status", CameraState::Status::valueNames.at(static_cast<std::size_t>(state.status)));
        return record;
    }
} // namespace Yarvo::Detail
