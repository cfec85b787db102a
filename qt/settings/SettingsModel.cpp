/*
 * Keeps a camera's editable 3D or 2D settings as a tree of Qt settings nodes and converts between
 * that tree and SDK settings. The global settings live in one container, built once from the
 * defaults. Each acquisition is a separate container, built from default values and then loaded
 * with the given ones. Every load goes through setToApiSettings, which fills in defaults and
 * builds all acquisitions before dropping the old ones. Assisted loads from a preset or the
 * capture assistant also record their source and switch it to manual on the first edit; only the
 * 3D model creates the presets and assistant sub-models.
 */
#include "qt/settings/SettingsModel.h"

#include "qt/camera/Camera.h"
#include "qt/frames/FileSaving.h"
#include "qt/settings/AmbientLightFrequency.h"
#include "qt/settings/CaptureAssistantConfigModel.h"
#include "qt/settings/EnumerationValue.h"
#include "qt/frames/QmlBoundary.h"
#include "qt/settings/FillCameraDefaults.h"
#include "qt/settings/NumberLeaf.h"
#include "qt/settings/SdkNodeMeta.h"
#include "qt/settings/SettingsBuilder.h"
#include "qt/settings/SettingsPresetsModel.h"

#include "sdk/common/Exception.h"
#include "sdk/datamodel/CameraInfo.h"

#include <optional>
#include <stdexcept>
#include <type_traits>
#include <vector>

namespace YarvoQt
{
    namespace
    {
        using Extents = Yarvo::Settings::RegionOfInterest::Box::Extents;

        // Selects the 3D-only steps at compile time; the only other type instantiated here is the
        // 2D settings.
        template<typename T>
        constexpr bool is3D = std::is_same_v<T, Yarvo::Settings>;

        const char *const ambientLightDescription =
            "Adapt suggested settings to the ambient light frequency. This can be used to avoid artifacts in the point\n"
            "cloud due to AC powered ambient light being mixed in with the camera's projector light.\n"
            "\n"
            "Select your power grid frequency. 60 Hz is typically used in Japan, Americas, Taiwan, South Korea, and the\n"
            "Philippines. 50 Hz is the normal in rest of the world. If ambient light is unproblematic, turn off for\n"
            "optimal performance.\n";

        // The node starts at value 0 with priority 2 and, unlike the SDK nodes, is Immutable; the
        // presets and capture-assistant models both receive it.
        Settings::EnumerationValue *makeAmbientLightFrequencyNode(QObject *owner)
        {
            return new Settings::EnumerationValue{ owner,
                                                   std::make_unique<Settings::Meta>(
                                                       QStringLiteral("Ambient Light Adaptation"),
                                                       QString::fromUtf8(ambientLightDescription),
                                                       2,
                                                       Settings::Meta::Immutable),
                                                   0,
                                                   Settings::ambientLightFrequencyNames() };
        }

        // Used only for the error message in setAssistedSettings; a value outside the two cases
        // gives an empty name.
        std::string captureMethodName(SettingsModelBase::CaptureMethod method)
        {
            switch(method)
            {
                case SettingsModelBase::Assisted: return "Assisted";
                case SettingsModelBase::Manual: return "Manual";
            }
            return {};
        }

        /// The box extents where unset (3D), then the default of the model's camera for every unset node.
        template<typename T>
        void fillDefaults(T &settings, const SettingsModelBase &model, bool applyModelDefaults)
        {
            // Assisted loads pass false, which leaves the 3D extents as given; in 3D the camera
            // defaults are filled in either case.
            if constexpr(is3D<T>)
            {
                if(applyModelDefaults)
                {
                    settings = withDefaultBoxExtents(std::move(settings));
                }
                Settings::fillCameraDefaults(settings, model);
            }
            else
            {
                Settings::fillCameraDefaults(settings, model, applyModelDefaults);
            }
        }
    } // namespace

    // Takes and returns settings by value, so callers write settings =
    // withDefaultBoxExtents(std::move(settings)); extents that are already set pass through
    // unchanged.
    Yarvo::Settings withDefaultBoxExtents(Yarvo::Settings settings)
    {
        if(!settings.get<Extents>().hasValue())
        {
            settings.set(Extents{ Yarvo::Range<double>{ -10.0, 100.0 } });
        }
        return settings;
    }

    // 3D models start in the Assisted capture method, 2D models in Manual.
    template<typename T>
    SettingsModel<T>::SettingsModel(QObject *parent, Camera *camera)
        : SettingsModelBase{ parent, camera, is3D<T> ? Assisted : Manual }
        // The tree belongs to the camera, like the model itself; a model without a parent keeps
        // its tree, or nothing would delete it.
        , m_globalSettings{ new GlobalSettingsContainerType{
              parent != nullptr ? parent : this, std::make_unique<Settings::Meta>(QStringLiteral("Global Settings")) } }
        , m_ambientLightFrequency{ makeAmbientLightFrequencyNode(this) }
    {
        // The global nodes are built once here, from the defaults; later loads change only their
        // values through fromSdk.
        buildGlobalSettingsNodes(defaultSettings());
        if constexpr(is3D<T>)
        {
            // Both sub-models exist only in 3D and receive the same ambient-light node; the 2D
            // model does not create them here.
            m_presetsModel = new SettingsPresetsModel<T>{ this, camera, m_ambientLightFrequency };
            m_captureAssistantConfigModel = new CaptureAssistantConfigModel{ this, camera, m_ambientLightFrequency };
        }
        // appendAcquisition forwards the same signal from each acquisition, so anySettingChanged
        // covers both the global and the acquisition nodes.
        connect(m_globalSettings, &Settings::Container::anySettingChanged, this, &SettingsModelBase::anySettingChanged);
        // Loads the defaults into the tree and creates the first acquisition, expanded, then
        // resets the assisted state to match the capture method.
        resetToDefaultBasedOnCaptureMethodOrThrow();
    }

    template<typename T>
    SettingsModel<T>::~SettingsModel() = default;

    template<typename T>
    void SettingsModel<T>::buildGlobalSettingsNodes(const T &defaults)
    {
        if constexpr(is3D<T>)
        {
            Settings::buildSettingsNodes(defaults, sdkCamera(), *m_globalSettings);
        }
        else
        {
            // The 2D settings have nothing but colour, so the containers on the way are built here.
            using Processing = Yarvo::Settings2D::Processing;
            // Parented to m_globalSettings and filed as "processing", the same name childName
            // would give the SDK node.
            auto *processing = new Settings::Container{
                m_globalSettings, Settings::makeMeta(QStringLiteral("Processing"), Processing::description, 1)
            };
            m_globalSettings->addContainer(QStringLiteral("processing"), processing);
            auto *color = new Settings::Container{
                processing, Settings::makeMeta(QStringLiteral("Color"), Processing::Color::description, 1)
            };
            processing->addContainer(QStringLiteral("color"), color);
            // The conversion pairs go to m_globalSettings, the root, even though these leaves sit
            // two containers down.
            Settings::buildColorNodes(defaults, sdkCamera(), *m_globalSettings, *color);
        }
    }

    template<typename T>
    T SettingsModel<T>::toApiSettings() const
    {
        // toSdk fills the global values first; the acquisitions are then appended in list order.
        T settings;
        m_globalSettings->toSdk(settings);
        for(Settings::Acquisition *acquisition : acquisitions())
        {
            // A disabled acquisition is left out entirely, so with every acquisition disabled the
            // result has none.
            if(!acquisition->enabled())
            {
                continue;
            }
            const auto *container = dynamic_cast<const AcquisitionSettingsContainerType *>(acquisition);
            if(container == nullptr)
            {
                throw Yarvo::Exceptions::Logic{ "Failed to convert acquisition to AcquisitionSettingsContainerType*" };
            }
            typename T::Acquisition values;
            container->toSdk(values);
            settings.acquisitions().emplaceBack(std::move(values));
        }
        return settings;
    }

    template<typename T>
    std::optional<T> SettingsModel<T>::toApiSettingsOrReportError() const
    {
        // Runs the conversion inside convertUserValues; the callers below treat its empty result
        // as nothing to save or clone.
        return convertUserValues([this] { return toApiSettings(); });
    }

    template<typename T>
    void SettingsModel<T>::setSettings(const T &settings)
    {
        // Only a single acquisition starts expanded. The method becomes Manual only after the load
        // succeeds, so a throwing load leaves it unchanged.
        setToApiSettings(settings, settings.acquisitions().size() == 1, true);
        setCaptureMethodOrThrow(Manual);
    }

    template<typename T>
    void SettingsModel<T>::setToApiSettings(const T &settings, bool initiallyExpanded, bool applyModelDefaults)
    {
        // Rejected before any copy is made or the camera is queried.
        if(settings.acquisitions().isEmpty())
        {
            throw std::invalid_argument{ "setToApiSettings: missing acquisitions" };
        }
        // Works on a copy, so the caller's settings keep their unset nodes.
        T filled = settings;
        fillDefaults(filled, *this, applyModelDefaults);
        // Everything that can fail (the camera's queries) happens before the tree changes.
        std::vector<std::unique_ptr<AcquisitionSettingsContainerType>> loaded;
        for(const auto &values : filled.acquisitions().value())
        {
            loaded.push_back(createAcquisition(values, initiallyExpanded));
        }
        // Once every acquisition has been built, the old ones are removed and the new ones
        // appended in the same order.
        acquisitionList().clear();
        for(auto &acquisition : loaded)
        {
            appendAcquisition(std::move(acquisition));
        }
        m_globalSettings->fromSdk(filled);
    }

    template<typename T>
    void SettingsModel<T>::setAssistedSettings(const T &settings, CurrentSettingsSource source)
    {
        // Assisted loads are allowed only in the Assisted capture method; in Manual the message
        // reads "Capture method is Manual, should be assisted".
        if(captureMethod() != Assisted)
        {
            throw Yarvo::Exceptions::Logic{ "Capture method is " + captureMethodName(captureMethod())
                                            + ", should be assisted" };
        }
        // The old watch goes first, so that the load itself does not count as an edit.
        const CurrentSettingsSource previousSource = currentSettingsSource();
        // Remembered so that a failed load can restore the watch exactly as it was.
        const bool wasWatching = m_editWatch.has_value();
        m_editWatch.reset();
        setCurrentSettingsSource(source);
        try
        {
            setToApiSettings(settings, false, false);
        }
        catch(...)
        {
            // The tree is as it was; the source and the watch go back with it.
            setCurrentSettingsSource(previousSource);
            if(wasWatching)
            {
                watchForEdits();
            }
            throw;
        }
        // From here on, the first change to any setting calls switchToManualSourceOnEdit.
        watchForEdits();
    }

    template<typename T>
    void SettingsModel<T>::watchForEdits()
    {
        // has_value() on this handle is what setAssistedSettings reads as watching.
        m_editWatch.emplace(
            connect(this, &SettingsModelBase::anySettingChanged, this, &SettingsModel::switchToManualSourceOnEdit));
    }

    template<typename T>
    void SettingsModel<T>::switchToManualSourceOnEdit()
    {
        // One-shot: clearing the handle means a later setAssistedSettings finds no watch to
        // restore.
        m_editWatch.reset();
        setCurrentSettingsSource(SourceManual);
    }

    template<typename T>
    void SettingsModel<T>::setSettingsFromCaptureAssistant(const T &settings)
    {
        // The preset selection is cleared first, so settings from the capture assistant are never
        // shown as belonging to a preset.
        setSelectedPresetIndex(-1);
        setAssistedSettings(settings, SourceCaptureAssistant);
    }

    template<typename T>
    Yarvo::CaptureAssistant::SuggestSettingsParameters SettingsModel<T>::suggestSettingsParameters() const
    {
        if(m_captureAssistantConfigModel == nullptr)
        {
            throw Yarvo::Exceptions::Logic{ "m_captureAssistantConfigModel is null" };
        }
        return m_captureAssistantConfigModel->suggestSettingsParameters();
    }

    template<typename T>
    T SettingsModel<T>::defaultSettings() const
    {
        T settings;
        // One default acquisition, so the default tree has an entry and the at(0) in
        // createAcquisition finds it.
        settings.acquisitions().emplaceBack(typename T::Acquisition{});
        fillDefaults(settings, *this, true);
        return settings;
    }

    template<typename T>
    bool SettingsModel<T>::supportsMultipleAcquisitions() const
    {
        return is3D<T>;
    }

    template<typename T>
    bool SettingsModel<T>::supportsCaptureAssistant() const
    {
        return is3D<T>;
    }

    template<typename T>
    QObject *SettingsModel<T>::globalSettings() const
    {
        return m_globalSettings;
    }

    template<typename T>
    QObject *SettingsModel<T>::presetsModel() const
    {
        return m_presetsModel;
    }

    template<typename T>
    QObject *SettingsModel<T>::captureAssistantConfigModel() const
    {
        return m_captureAssistantConfigModel;
    }

    template<typename T>
    void SettingsModel<T>::addAcquisitionOrThrow()
    {
        // With no acquisitions, a default one is built collapsed; otherwise the last one is
        // cloned, expanded.
        const auto all = acquisitions();
        if(all.empty())
        {
            appendAcquisition(createAcquisition(typename T::Acquisition{}, false));
        }
        else
        {
            cloneAcquisitionOrThrow(all.back());
        }
    }

    template<typename T>
    void SettingsModel<T>::cloneAcquisitionOrThrow(Settings::Acquisition *acquisition)
    {
        const auto *source = dynamic_cast<const AcquisitionSettingsContainerType *>(acquisition);
        if(source == nullptr)
        {
            throw Yarvo::Exceptions::Logic{ "Failed to convert acquisition to AcquisitionSettingsContainerType*" };
        }
        // Reads the source's current values back into SDK form, so the clone keeps the user's
        // edits rather than the defaults.
        const auto values = convertUserValues([source] {
            typename T::Acquisition converted;
            source->toSdk(converted);
            return converted;
        });
        // An empty result adds nothing.
        if(values)
        {
            appendAcquisition(createAcquisition(*values, true));
        }
    }

    template<typename T>
    void SettingsModel<T>::resetToDefaultBasedOnCaptureMethodOrThrow()
    {
        // Loads the defaults first, expanded and with model defaults applied; the assisted state
        // is then reset to match the capture method.
        setToApiSettings(defaultSettings(), true, true);
        // Only the capture-assistant path keeps its assisted method, resetting the assistant's
        // config instead; every other case drops to Unselected with no preset.
        if(captureMethod() == Assisted && assistedCaptureMethod() == CaptureAssistant)
        {
            if(m_captureAssistantConfigModel == nullptr)
            {
                throw Yarvo::Exceptions::Logic{ "m_captureAssistantConfigModel is null" };
            }
            m_captureAssistantConfigModel->resetToDefault();
        }
        else
        {
            setAssistedCaptureMethodOrThrow(Unselected);
            setSelectedPresetIndex(-1);
        }
    }

    template<typename T>
    void SettingsModel<T>::setSettingsPresetOrThrow(int index)
    {
        // The lambda always throws, so each call to fail ends the method.
        const auto fail = [](const char *why) {
            throw Yarvo::Exceptions::Logic{ std::string{ "setSettingsPreset: " } + why };
        };
        if(captureMethod() != Assisted)
        {
            fail("CaptureMethod is not assisted");
        }
        // A 2D model never accepts a preset: every path throws, and only the message differs.
        if constexpr(!is3D<T>)
        {
            if(assistedCaptureMethod() == Preset)
            {
                fail(m_presetsModel != nullptr ? "settings model does not support presets" : "m_presetsModel is null");
            }
            fail("AssistedCaptureMethod is not preset");
        }
        else
        {
            if(assistedCaptureMethod() != Preset)
            {
                fail("AssistedCaptureMethod is not preset");
            }
            if(m_presetsModel == nullptr)
            {
                fail("m_presetsModel is null");
            }
            auto &preset = m_presetsModel->presetAt(index);
            const T &settings = preset.settings();
            // The index is set before the load, because reapplyPresetOnAmbientLightChange compares
            // against the selected index.
            setSelectedPresetIndex(index);
            setAssistedSettings(settings, SourcePreset);
            // Emplacing replaces the watch of any earlier preset. A change to this preset's
            // ambient-light node reloads the same index through the guarded reapply below.
            m_presetWatch.emplace(connect(qobject_cast<Settings::EnumerationValue *>(preset.ambientLightFrequency()),
                                          &Settings::Leaf::valueChanged,
                                          this,
                                          [this, index] {
                                              callFromQml(
                                                  [this, index] { reapplyPresetOnAmbientLightChange(index); });
                                          }));
        }
    }

    template<typename T>
    void SettingsModel<T>::saveSettingsToFileOrThrow(const QUrl &fileUrl)
    {
        // The conversion happens on this thread; only the file write is handed to the camera's API
        // thread.
        if(auto settings = toApiSettingsOrReportError())
        {
            // The lambda captures the moved settings and a copy of fileUrl, so the task keeps its
            // own data after this method returns.
            camera()->runInApiThread([settings = std::move(*settings), fileUrl](Yarvo::Camera &) {
                saveSettingsToUrl(settings, fileUrl);
            });
        }
    }

    template<typename T>
    std::unique_ptr<typename SettingsModel<T>::AcquisitionSettingsContainerType> SettingsModel<T>::createAcquisition(
        const typename T::Acquisition &values,
        bool initiallyExpanded) const
    {
        // Each acquisition's nodes are built from a fresh default acquisition, which gives the
        // camera's defaults and ranges, then overwritten with the given values.
        const T defaults = defaultSettings();
        // Created without a parent; the unique_ptr owns it until appendAcquisition releases it.
        auto acquisition = std::make_unique<AcquisitionSettingsContainerType>(nullptr, initiallyExpanded);
        Settings::buildSettingsNodes(defaults.acquisitions().at(0), sdkCamera(), *acquisition);
        acquisition->fromSdk(values);
        // Checked here, so that listing the acquisition cannot fail any more.
        Settings::brightnessNode(*acquisition);
        return acquisition;
    }

    template<typename T>
    void SettingsModel<T>::appendAcquisition(std::unique_ptr<AcquisitionSettingsContainerType> acquisition)
    {
        // Released before the connects below, which tie the acquisition's enabled, change and
        // brightness signals to this model.
        auto *added = acquisition.release();
        connect(added, &Settings::Acquisition::enabledChanged, this, [this] {
            callFromQml([this] { updateAcquisitionsState(); });
        });
        connect(added, &Settings::Container::anySettingChanged, this, &SettingsModelBase::anySettingChanged);
        acquisitionList().append(added);
        // Called after the append, so the count it reacts to includes the new acquisition.
        onAcquisitionsCountChanged();
        // Each acquisition's brightness, whether a range or a plain decimal, feeds
        // updateBrightnessBoostMode whenever it changes.
        connect(Settings::brightnessNode(*added), &Settings::Leaf::valueChanged, this, [this] {
            callFromQml([this] { updateBrightnessBoostMode(); });
        });
    }

    template<typename T>
    const Yarvo::Camera &SettingsModel<T>::sdkCamera() const
    {
        return camera()->sdkCamera();
    }

    template<typename T>
    void SettingsModel<T>::reapplyPresetOnAmbientLightChange(int index)
    {
        // Ignores watches that no longer apply: if another preset was chosen or the model left
        // preset mode, the change does nothing.
        if(index == selectedPresetIndex() && captureMethod() == Assisted && assistedCaptureMethod() == Preset)
        {
            setSettingsPresetOrThrow(index);
        }
    }

    // Instantiated here for both settings types, because the member definitions are written in
    // this .cpp file.
    template class SettingsModel<Yarvo::Settings>;
    template class SettingsModel<Yarvo::Settings2D>;
} // namespace YarvoQt
