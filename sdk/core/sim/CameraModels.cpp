/*
 * Maps a simulated camera's model text to the fixed per-model facts of its CameraInfo leaves. Both
 * public functions look the text up by exact match in a table of eight models. isKnownModel only
 * reports whether that lookup succeeded. cameraInfoTexts joins the matching row with the camera's
 * own serial number and firmware version, and uses a blank row when the model is not in the table.
 */
#include "sdk/core/sim/CameraModels.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace Yarvo::Sim
{
    namespace
    {
        struct ModelRow
        {
            const char *model;
            const char *modelName;
            unsigned revisionMajor;
            unsigned revisionMinor;
            // Reported as UserData/MaxSizeBytes; it is zero for every alpha model.
            std::uint64_t userDataBytes;
        };

        // In CameraInfo Model enumerator order.
        constexpr std::array<ModelRow, 8> models{ {
            { "yarvoAlphaSmall", "Yarvo Alpha Small", 1, 0, 0 },
            { "yarvoAlphaMedium", "Yarvo Alpha Medium", 1, 1, 0 },
            { "yarvoAlphaLarge", "Yarvo Alpha Large", 1, 1, 0 },
            { "yarvoBeta", "Yarvo Beta", 2, 0, 10000 },
            { "yarvoBetaL", "Yarvo Beta L", 2, 1, 10000 },
            { "yarvoGammaM", "Yarvo Gamma M", 3, 0, 65536 },
            { "yarvoGammaS", "Yarvo Gamma S", 3, 0, 65536 },
            { "yarvoGammaL", "Yarvo Gamma L", 3, 1, 65536 },
        } };

        // Linear, case-sensitive search that returns nullptr when no row matches.
        const ModelRow *findModel(const std::string &model)
        {
            const auto it = std::find_if(models.begin(), models.end(), [&](const ModelRow &row) {
                return model == row.model;
            });
            return it == models.end() ? nullptr : &*it;
        }
    } // namespace

    bool isKnownModel(const std::string &model)
    {
        return findModel(model) != nullptr;
    }

    Detail::LeafTexts cameraInfoTexts(const YarvoSim::CameraSpec &camera)
    {
        const ModelRow *row = findModel(camera.model);
        // An unknown model keeps its own text as Model, with an empty ModelName and zero revision
        // and user-data size.
        const ModelRow fallback{ camera.model.c_str(), "", 0, 0, 0 };
        if(row == nullptr)
        {
            row = &fallback;
        }
        return { { "FirmwareVersion", camera.firmwareVersion },
                 { "Model", row->model },
                 { "ModelName", row->modelName },
                 { "Revision/Major", std::to_string(row->revisionMajor) },
                 { "Revision/Minor", std::to_string(row->revisionMinor) },
                 { "SerialNumber", camera.serialNumber },
                 { "UserData/MaxSizeBytes", std::to_string(row->userDataBytes) } };
    }
} // namespace Yarvo::Sim
