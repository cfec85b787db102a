/*
 * Builds the capture assistant's two-setting tree and turns it into the SDK's suggestion
 * parameters. The time budget is a DecimalRange from 0.2 to 10 seconds in 0.2 steps, starting at a
 * per-model default. The ambient-light node is borrowed from the caller and is only read here.
 * suggestSettingsParameters maps the chosen frequency's text back to its integer key and converts
 * the seconds to whole milliseconds.
 */
#include "qt/settings/CaptureAssistantConfigModel.h"

#include "qt/camera/Camera.h"
#include "qt/settings/DecimalRange.h"
#include "qt/settings/EnumerationValue.h"

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <stdexcept>
#include <string>

namespace YarvoQt
{
    namespace
    {
        using Parameters = Yarvo::CaptureAssistant::SuggestSettingsParameters;
        using Model = Yarvo::CameraInfo::Model::ValueType;
    } // namespace

    // The listed models return from the switch; any other value falls through to the throw below.
    double defaultCaptureAssistantMaxCaptureTime(Model model)
    {
        // The Alpha cameras need longer for the same result.
        switch(model)
        {
            case Model::yarvoAlphaSmall:
            case Model::yarvoAlphaMedium:
            case Model::yarvoAlphaLarge: return 1.2;
            case Model::yarvoBeta:
            case Model::yarvoBetaL:
            case Model::yarvoGammaM:
            case Model::yarvoGammaS:
            case Model::yarvoGammaL: return 0.6;
        }
        // The model's text; a number that names no model throws EnumOutOfRange while it is written.
        throw std::runtime_error{ "defaultCaptureAssistantMaxCaptureTime: Unhandled camera model: "
                                  + Yarvo::Detail::enumeratorName<Yarvo::CameraInfo::Model>(static_cast<std::int32_t>(model))
                                  + "." };
    }

    CaptureAssistantConfigModel::CaptureAssistantConfigModel(QObject *parent,
                                                             Camera *camera,
                                                             Settings::EnumerationValue *sharedAmbientLightFrequency)
        : Container{ parent, std::make_unique<Settings::Meta>(QStringLiteral("Configs")) }
        , m_maxCaptureTime{ new Settings::DecimalRange{
              this,
              std::make_unique<Settings::Meta>(QStringLiteral("Max Capture Time (seconds)"),
                                               QString::fromUtf8(Parameters::MaxCaptureTime::description),
                                               0,
                                               Settings::Meta::Immutable),
              0.2,
              10.0,
              defaultCaptureAssistantMaxCaptureTime(camera->model()),
              0.2 } }
        , m_ambientLightFrequency{ sharedAmbientLightFrequency }
    {
        // Both leaves feed anySettingChanged, so a change to the shared frequency node also
        // signals this container.
        addLeaf(QStringLiteral("maxCaptureTime"), m_maxCaptureTime);
        addLeaf(QStringLiteral("ambientLightFrequency"), m_ambientLightFrequency);
    }

    Parameters CaptureAssistantConfigModel::suggestSettingsParameters() const
    {
        const double seconds = m_maxCaptureTime->value();
        // The selection is read as text and looked up by value in valueMap to recover its integer
        // key; e.g. "50 Hz" finds key 1 when the map comes from ambientLightFrequencyNames.
        const QString frequencyName = m_ambientLightFrequency->valueAsString();
        const auto &values = m_ambientLightFrequency->valueMap();
        const auto frequency = std::find(values.begin(), values.end(), frequencyName);
        if(frequency == values.end())
        {
            throw std::runtime_error{ "Unhandled AmbientLightFrequency value " + frequencyName.toStdString() };
        }
        // The key is cast straight to the SDK's enumeration, so the map's integer keys are taken
        // as SDK values.
        const Parameters::AmbientLightFrequency ambientLightFrequency{
            static_cast<Parameters::AmbientLightFrequency::ValueType>(frequency.key())
        };
        // Truncated, not rounded: the budget is never exceeded.
        const Parameters::MaxCaptureTime maxCaptureTime{ std::chrono::milliseconds{
            static_cast<std::chrono::milliseconds::rep>(seconds * 1000.0) } };
        return Parameters{ maxCaptureTime, ambientLightFrequency };
    }
} // namespace YarvoQt
