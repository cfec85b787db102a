/*
 * Exercises the simulated Alpha camera's settings models from C++. It covers the 3D and 2D
 * defaults, the order of the change signals, how loads, clones, presets and the capture assistant
 * change the acquisition list and the settings source, and what a refused or failing call leaves
 * behind. Small helpers reach into the model's acquisition list and its leaf nodes. Every model
 * comes from makeModel, so each one has the camera as parent. Misuse by the UI is checked through
 * the fatal errors that RecordingApplication collects. The save tests synchronise with the
 * camera's API thread.
 */
#include "tests/qt/settings/SettingsModelHarness.h"
#include "tests/support/RecordingApplication.h"

#include "qt/settings/CameraQueries.h"
#include "qt/settings/CaptureAssistantConfigModel.h"
#include "qt/settings/DecimalRange.h"
#include "qt/settings/DecimalValue.h"
#include "qt/settings/EnumerationValue.h"
#include "qt/settings/IntRange.h"
#include "qt/settings/SettingsBuilder.h"
#include "qt/settings/SettingsPresetsModel.h"

#include <YarvoSim/Limits.h>

#include <QDir>
#include <QFileInfo>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <stdexcept>
#include <future>
#include <string>
#include <thread>
#include <vector>

namespace
{
    using YarvoQt::SettingsModel;
    using YarvoQt::SettingsModelBase;
    using YarvoQt::Settings::Acquisition;
    using YarvoTest::RecordingApplication;
    using S = Yarvo::Settings;
    using S2 = Yarvo::Settings2D;
    using Model3D = SettingsModel<S>;
    using Model2D = SettingsModel<S2>;
    using namespace std::chrono_literals;

    class SettingsModels : public YarvoTest::SettingsModelTest
    {};

    // Dereferences without a check, so it is only for 3D acquisitions that have a brightness node.
    YarvoQt::Settings::NumberLeaf<double> &brightness(Acquisition *acquisition)
    {
        return *YarvoQt::Settings::brightnessNode(*acquisition);
    }

    // Row is an index into the acquisitions list, which is expected to be an ObjectModel holding
    // Acquisition objects. A wrong row makes at() fail rather than return null.
    Acquisition *acquisitionAt(SettingsModelBase &model, int row)
    {
        auto *list = qobject_cast<ObjectModel *>(model.acquisitionsModel());
        return qobject_cast<Acquisition *>(list->objects().at(row));
    }

    // template is needed because the acquisition's type depends on T. Works for a whole Settings
    // object as well as for one acquisition.
    template<typename Node, typename T>
    auto valueOf(const T &acquisition)
    {
        return acquisition.template get<Node>().value();
    }

    // Builds an acquisition with the four values the tests compare. Unset fields stay unset, so
    // equality with toApiSettings also depends on what the model fills in.
    S::Acquisition acquisition3D(double aperture, double brightness, std::chrono::microseconds exposure, double gain)
    {
        return S::Acquisition{}
            .set(S::Acquisition::Aperture{ aperture })
            .set(S::Acquisition::Brightness{ brightness })
            .set(S::Acquisition::ExposureTime{ exposure })
            .set(S::Acquisition::Gain{ gain });
    }

    // Acquisitions are appended in the given order, so index 0 of the result is the first
    // argument.
    S settingsWith(std::vector<S::Acquisition> acquisitions)
    {
        S settings;
        for(auto &acquisition : acquisitions)
        {
            settings.acquisitions().emplaceBack(std::move(acquisition));
        }
        return settings;
    }

    // The ambient light frequency is an enumeration node of the capture assistant configuration.
    // It exists only on 3D models, because the 2D model has no configuration model.
    YarvoQt::Settings::EnumerationValue &ambientLight(Model3D &model)
    {
        auto *config = qobject_cast<YarvoQt::CaptureAssistantConfigModel *>(model.captureAssistantConfigModel());
        return *qobject_cast<YarvoQt::Settings::EnumerationValue *>(config->childNodeOrThrow("ambientLightFrequency"));
    }

    TEST_F(SettingsModels, aNew3DModelShowsTheCameraDefaultsInAssistedMode)
    {
        // One enabled acquisition cannot be removed, hence canRemoveAcquisitions is false while
        // capture is still possible.
        auto &model = makeModel<S>();
        EXPECT_EQ(model.numAcquisitions(), 1);
        EXPECT_TRUE(acquisitionAt(model, 0)->initiallyExpanded());
        EXPECT_EQ(model.captureMethod(), SettingsModelBase::Assisted);
        EXPECT_EQ(model.assistedCaptureMethod(), SettingsModelBase::Unselected);
        EXPECT_EQ(model.currentSettingsSource(), SettingsModelBase::SourceManual);
        EXPECT_EQ(model.selectedPresetIndex(), -1);
        EXPECT_TRUE(model.capturePossible());
        EXPECT_FALSE(model.canRemoveAcquisitions());
        EXPECT_EQ(model.numEnabledAcquisitions(), 1);
        EXPECT_TRUE(model.supportsMultipleAcquisitions());
        EXPECT_TRUE(model.supportsCaptureAssistant());
        EXPECT_NE(model.presetsModel(), nullptr);
        EXPECT_NE(model.captureAssistantConfigModel(), nullptr);
        EXPECT_EQ(model.toApiSettings(), model.defaultSettings());
        // The model fills in the box extents -10 to 100 when the API defaults leave them out. The
        // load test checks the same values through withDefaultBoxExtents.
        EXPECT_EQ(valueOf<S::RegionOfInterest::Box::Extents>(model.toApiSettings()), (Yarvo::Range<double>{ -10, 100 }));
        // The Alpha's default brightness of 1.8 is a boost.
        EXPECT_TRUE(model.brightnessBoostMode());
        // The configuration's nodes are parented to the model itself, not to the camera like the
        // global tree.
        EXPECT_EQ(ambientLight(model).parent(), &model);
    }

    TEST_F(SettingsModels, theGlobalTreeBelongsToTheModelsParent)
    {
        YarvoQt::Camera *camera = alphaCamera();
        EXPECT_EQ(makeModel<S>().globalSettings()->parent(), camera);
        EXPECT_EQ(camera->settings2D().globalSettings()->parent(), camera);
        EXPECT_EQ(camera->settings3D().globalSettings()->parent(), camera);
        // A model built with no Qt parent still takes the camera as its camera.
        const Model2D parentless{ nullptr, camera };
        EXPECT_EQ(parentless.globalSettings()->parent(), &parentless) << "or nothing would delete it";
    }

    TEST_F(SettingsModels, aNew2DModelIsManualWithItsOwnDefaults)
    {
        auto &model = makeModel<S2>();
        EXPECT_EQ(model.captureMethod(), SettingsModelBase::Manual);
        EXPECT_EQ(model.numAcquisitions(), 1);
        EXPECT_FALSE(model.supportsMultipleAcquisitions());
        EXPECT_FALSE(model.supportsCaptureAssistant());
        EXPECT_EQ(model.presetsModel(), nullptr);
        EXPECT_EQ(model.captureAssistantConfigModel(), nullptr);
        EXPECT_FALSE(model.brightnessBoostMode());
        const S2 settings = model.toApiSettings();
        ASSERT_EQ(settings.acquisitions().size(), 1U);
        const auto &acquisition = settings.acquisitions().at(0);
        EXPECT_EQ(valueOf<S2::Acquisition::Brightness>(acquisition), 0.0);
        EXPECT_EQ(valueOf<S2::Acquisition::Gain>(acquisition), 3.0);
        EXPECT_EQ(valueOf<S2::Acquisition::ExposureTime>(acquisition), 20000us);
        EXPECT_EQ(valueOf<S2::Processing::Color::Gamma>(settings), 1.0);
        EXPECT_EQ(valueOf<S2::Acquisition::Aperture>(acquisition),
                  YarvoQt::Settings::defaultValue<S2::Acquisition::Aperture>(alpha()).value());
        EXPECT_EQ(valueOf<S2::Processing::Color::Balance::Red>(settings),
                  YarvoQt::Settings::defaultValue<S2::Processing::Color::Balance::Red>(alpha()).value());

        // The containers on the way to the colour settings.
        const auto *root = qobject_cast<YarvoQt::Settings::Container *>(model.globalSettings());
        // Each row is a path from the root and the metadata expected at the end of that path. The
        // loop checks both containers with the same priority and mutability.
        const struct
        {
            QStringList path;
            const char *label;
            const char *description;
        } containers[] = { { { "processing" }, "Processing", "Processing related settings" },
                           { { "processing", "color" }, "Color", "Color settings" } };
        for(const auto &container : containers)
        {
            const auto *meta = root->childNodeByPathOrThrow(container.path)->meta();
            EXPECT_EQ(meta->label(), container.label);
            EXPECT_EQ(meta->description(), container.description);
            EXPECT_EQ(meta->priority(), 1);
            EXPECT_EQ(meta->mutabilityWhileCapturing(), YarvoQt::Settings::Meta::MutableOnlyInSingleAcquisitionLiveMode);
        }
        // Processing is the root's only child in 2D, so no other global container exists.
        EXPECT_EQ(root->childNodes().size(), 1);
    }

    TEST_F(SettingsModels, eventsSignalInTheirOrder)
    {
        auto &model = makeModel<S>();
        auto *first = acquisitionAt(model, 0);
        // Brightness starts at 1.0 so that 1.5 in the first event is a real change that turns the
        // boost on.
        brightness(first).setValue(1.0);

        using Signal = void (SettingsModelBase::*)();
        // Recording by name lets each event list its expected signals as plain strings in the
        // order they fire.
        const std::vector<std::pair<QString, Signal>> signalsOfModel{
            { "captureMethod", &SettingsModelBase::captureMethodChanged },
            { "assistedCaptureMethod", &SettingsModelBase::assistedCaptureMethodChanged },
            { "capturePossible", &SettingsModelBase::capturePossibleChanged },
            { "canRemoveAcquisitions", &SettingsModelBase::canRemoveAcquisitionsChanged },
            { "numAcquisitions", &SettingsModelBase::numAcquisitionsChanged },
            { "numEnabledAcquisitions", &SettingsModelBase::numEnabledAcquisitionsChanged },
            { "currentSettingsSource", &SettingsModelBase::currentSettingsSourceChanged },
            { "anySetting", &SettingsModelBase::anySettingChanged },
            { "brightnessBoostMode", &SettingsModelBase::brightnessBoostModeChanged },
            { "selectedPresetIndex", &SettingsModelBase::selectedPresetIndexChanged },
        };
        // The model forwards its count signal as a settings change through a connection of its own,
        // made before these, so they see the forwarded signal first.
        QStringList recorded;
        for(const auto &[name, signal] : signalsOfModel)
        {
            // The name is copied into the lambda because the structured binding cannot be captured
            // directly.
            QObject::connect(&model, signal, [&recorded, name = name] { recorded << name; });
        }

        struct Event
        {
            const char *what;
            std::function<void()> run;
            QStringList expected;
        };
        // Traced in order: disabling leaves no enabled acquisition, so capture and boost drop
        // without anySetting. The clone is enabled and carries brightness 1.5, so it restores
        // capture and boost and allows removal. Removing the disabled one keeps capturePossible
        // unchanged. Removing the sole remaining acquisition is refused and emits nothing, as the
        // final count of 1 confirms.
        const std::vector<Event> events{
            { "a brightness above 1", [&] { brightness(first).setValue(1.5); }, { "anySetting", "brightnessBoostMode" } },
            { "disabling the only acquisition",
              [&] { first->setEnabled(false); },
              { "capturePossible", "numEnabledAcquisitions", "brightnessBoostMode" } },
            { "appending (a clone)",
              [&] { model.cloneAcquisition(first); },
              { "anySetting", "numAcquisitions", "capturePossible", "numEnabledAcquisitions", "brightnessBoostMode",
                "canRemoveAcquisitions" } },
            { "moving the second to the top", [&] { model.moveAcquisitionToTop(acquisitionAt(model, 1)); }, { "anySetting" } },
            { "moving the first to the top", [&] { model.moveAcquisitionToTop(acquisitionAt(model, 0)); }, { "anySetting" } },
            { "removing the disabled one", [&] { model.removeAcquisition(first); }, { "anySetting", "numAcquisitions", "canRemoveAcquisitions" } },
            { "removing the last one", [&] { model.removeAcquisition(acquisitionAt(model, 0)); }, {} },
            { "the count signal alone", [&] { emit model.numAcquisitionsChanged(); }, { "anySetting", "numAcquisitions" } },
            { "enabling an enabled one", [&] { acquisitionAt(model, 0)->setEnabled(true); }, {} },
            { "a global leaf",
              [&] {
                  auto *global = qobject_cast<YarvoQt::Settings::Container *>(model.globalSettings());
                  auto *threshold = qobject_cast<YarvoQt::Settings::DecimalRangeBase *>(global->childNodeByPathOrThrow(
                      { "processing", "filters", "noise", "removal", "threshold" }));
                  // Toggling between 10 and 11 guarantees a real change whatever the current
                  // threshold is.
                  threshold->setValue(threshold->value() == 10.0 ? 11.0 : 10.0);
              },
              { "anySetting" } },
            { "writing the current capture method", [&] { model.setCaptureMethod(SettingsModelBase::Assisted); }, {} },
        };
        // recorded is cleared before each event, so every expected list covers only that event's
        // signals.
        for(const auto &event : events)
        {
            recorded.clear();
            event.run();
            EXPECT_EQ(recorded, event.expected) << event.what;
        }
        EXPECT_EQ(model.numAcquisitions(), 1);
        EXPECT_TRUE(RecordingApplication::takeFatalErrors().isEmpty());
    }

    TEST_F(SettingsModels, brightnessBoostNeedsAnEnabledAcquisitionAboveOne)
    {
        auto &model = makeModel<S>();
        auto *first = acquisitionAt(model, 0);
        // The boost turns on strictly above 1, so exactly 1.0 is not a boost.
        const std::vector<std::pair<double, bool>> table{ { 1.0, false }, { 1.01, true }, { 0.5, false } };
        for(const auto &[value, boosted] : table)
        {
            brightness(first).setValue(value);
            EXPECT_EQ(model.brightnessBoostMode(), boosted) << value;
        }
        brightness(first).setValue(1.5);
        model.addAcquisition();
        brightness(acquisitionAt(model, 1)).setValue(0.5);
        // With the boosting acquisition disabled, only the enabled one at 0.5 counts, so the boost
        // turns off.
        first->setEnabled(false);
        EXPECT_FALSE(model.brightnessBoostMode());
        EXPECT_EQ(model.numEnabledAcquisitions(), 1);
        // With no enabled acquisition left, capture becomes impossible.
        acquisitionAt(model, 1)->setEnabled(false);
        EXPECT_FALSE(model.capturePossible());
        EXPECT_EQ(model.numEnabledAcquisitions(), 0);
    }

    TEST_F(SettingsModels, cloningADisabledAcquisitionAppendsAnEnabledExpandedCopy)
    {
        auto &model = makeModel<S>();
        // setSettings replaces the default acquisition, leaving exactly one.
        model.setSettings(settingsWith({ acquisition3D(2.83, 0.5, 30000us, 2.0) }));
        auto *first = acquisitionAt(model, 0);
        first->setEnabled(false);
        // The clone is appended at row 1 and comes out enabled even though its source is disabled.
        model.cloneAcquisition(first);
        ASSERT_EQ(model.numAcquisitions(), 2);
        auto *copy = acquisitionAt(model, 1);
        EXPECT_TRUE(copy->enabled());
        EXPECT_TRUE(copy->initiallyExpanded());
        const S settings = model.toApiSettings();
        // toApiSettings leaves out disabled acquisitions, so only the clone is exported, and it
        // carries the original's values.
        ASSERT_EQ(settings.acquisitions().size(), 1U);
        EXPECT_EQ(settings.acquisitions().at(0), acquisition3D(2.83, 0.5, 30000us, 2.0));
    }

    TEST_F(SettingsModels, loadingSettingsMakesThemManual)
    {
        auto &model = makeModel<S>();
        // A single loaded acquisition is shown expanded.
        model.setSettings(settingsWith({ acquisition3D(2.83, 0.5, 30000us, 2.0) }));
        EXPECT_EQ(model.captureMethod(), SettingsModelBase::Manual);
        EXPECT_TRUE(acquisitionAt(model, 0)->initiallyExpanded());

        S three = settingsWith({ acquisition3D(2.83, 0.5, 30000us, 2.0),
                                 acquisition3D(4.0, 0.6, 20000us, 1.0),
                                 acquisition3D(5.66, 0.7, 10000us, 1.5) });
        three.set(S::RegionOfInterest::Box::Extents{ Yarvo::Range<double>{ -5, 50 } });
        model.setSettings(three);
        ASSERT_EQ(model.numAcquisitions(), 3);
        // With three loaded acquisitions, even the first starts folded.
        EXPECT_FALSE(acquisitionAt(model, 0)->initiallyExpanded());
        EXPECT_TRUE(model.canRemoveAcquisitions());

        // Disabling the middle one leaves rows 0 and 2 in the export, in that order.
        acquisitionAt(model, 1)->setEnabled(false);
        const S shown = model.toApiSettings();
        ASSERT_EQ(shown.acquisitions().size(), 2U);
        EXPECT_EQ(shown.acquisitions().at(0), three.acquisitions().at(0));
        EXPECT_EQ(shown.acquisitions().at(1), three.acquisitions().at(2));
        EXPECT_EQ(valueOf<S::RegionOfInterest::Box::Extents>(shown), (Yarvo::Range<double>{ -5, 50 }));

        // withDefaultBoxExtents fills the extents only when they are unset: empty settings get -10
        // to 100, while the loaded -5 to 50 are kept.
        EXPECT_EQ(valueOf<S::RegionOfInterest::Box::Extents>(YarvoQt::withDefaultBoxExtents(S{})),
                  (Yarvo::Range<double>{ -10, 100 }));
        EXPECT_EQ(valueOf<S::RegionOfInterest::Box::Extents>(YarvoQt::withDefaultBoxExtents(three)),
                  (Yarvo::Range<double>{ -5, 50 }));
    }

    TEST_F(SettingsModels, aFailedLoadLeavesTheTreeAsItWas)
    {
        auto &model = makeModel<S>();
        model.setSettings(settingsWith({ acquisition3D(2.83, 0.5, 30000us, 2.0) }));
        auto *before = acquisitionAt(model, 0);
        const S shown = model.toApiSettings();

        try
        {
            // Settings with no acquisitions are refused with invalid_argument before anything is
            // applied.
            model.setToApiSettings(S{}, true, true);
            ADD_FAILURE();
        }
        catch(const std::invalid_argument &e)
        {
            EXPECT_EQ(std::string{ e.what() }, "setToApiSettings: missing acquisitions");
        }

        // The camera's information cannot be read any more: its limits and defaults are unknown.
        YarvoSim::setFailures(alphaSerial, YarvoSim::failInfo);
        // With the camera's information unreadable, building the new tree throws, and the checks
        // below show that the old tree, its acquisition object and the Manual method are all kept.
        EXPECT_THROW(model.setSettings(settingsWith({ acquisition3D(4.0, 0.6, 20000us, 1.0),
                                                      acquisition3D(5.66, 0.7, 10000us, 1.5) })),
                     Yarvo::Exceptions::Runtime);
        YarvoSim::setFailures(alphaSerial, 0);
        EXPECT_EQ(model.numAcquisitions(), 1);
        // Pointer equality shows the acquisition was not rebuilt, not merely that it has equal
        // values.
        EXPECT_EQ(acquisitionAt(model, 0), before);
        EXPECT_EQ(model.toApiSettings(), shown);
        EXPECT_EQ(model.captureMethod(), SettingsModelBase::Manual);
    }

    TEST_F(SettingsModels, aPresetIsReappliedWhenItsAmbientLightChanges)
    {
        auto &model = makeModel<S>();
        auto &presets = *static_cast<YarvoQt::SettingsPresetsModel<S> *>(model.presetsModel());
        auto &preset = presets.presetAt(0);
        auto &ambient = ambientLight(model);
        ASSERT_EQ(preset.ambientLightFrequency(), &ambient);
        // Reads the preset for another frequency without the model noticing. With signals blocked,
        // the temporary change and its restore do not make the model reapply the preset.
        const auto presetSettingsFor = [&](int frequency) {
            ambient.blockSignals(true);
            const int was = ambient.value();
            ambient.setValue(frequency);
            S settings = preset.settings();
            ambient.setValue(was);
            ambient.blockSignals(false);
            return settings.acquisitions().value();
        };
        const auto shownAcquisitions = [&] { return model.toApiSettings().acquisitions().value(); };

        model.setAssistedCaptureMethod(SettingsModelBase::Preset);
        model.setSettingsPreset(0);
        EXPECT_EQ(model.selectedPresetIndex(), 0);
        EXPECT_EQ(model.currentSettingsSource(), SettingsModelBase::SourcePreset);
        EXPECT_EQ(shownAcquisitions(), presetSettingsFor(0));

        // A change of frequency while the preset is selected reloads it, and the source stays
        // Preset.
        ambient.setValue(1);
        EXPECT_EQ(shownAcquisitions(), presetSettingsFor(1));
        EXPECT_EQ(model.currentSettingsSource(), SettingsModelBase::SourcePreset);

        // An edit makes the settings manual; the preset still follows the ambient light.
        auto &gain = *qobject_cast<YarvoQt::Settings::DecimalRangeBase *>(acquisitionAt(model, 0)->childNodeOrThrow("gain"));
        // Any edit to a loaded acquisition switches the source to Manual. Disabling one afterwards
        // keeps it Manual.
        gain.setValue(gain.value() + 1.0);
        EXPECT_EQ(model.currentSettingsSource(), SettingsModelBase::SourceManual);
        acquisitionAt(model, 0)->setEnabled(false);
        EXPECT_EQ(model.currentSettingsSource(), SettingsModelBase::SourceManual);
        ambient.setValue(2);
        EXPECT_EQ(shownAcquisitions(), presetSettingsFor(2));
        EXPECT_EQ(model.currentSettingsSource(), SettingsModelBase::SourcePreset);

        // Once another method is chosen, the ambient light no longer loads the preset.
        model.setAssistedCaptureMethod(SettingsModelBase::CaptureAssistant);
        // Choosing the capture assistant deselects the preset, so the change to 0 below leaves the
        // frequency-2 acquisitions in place.
        EXPECT_EQ(model.selectedPresetIndex(), -1);
        ambient.setValue(0);
        EXPECT_EQ(shownAcquisitions(), presetSettingsFor(2));
        EXPECT_TRUE(RecordingApplication::takeFatalErrors().isEmpty());
    }

    // The side panel folds sections away whenever the source changes, so a load that keeps the
    // source must not pass through Manual on the way.
    TEST_F(SettingsModels, reloadingAssistedSettingsSignalsOnlyRealChangesOfTheSource)
    {
        auto &model = makeModel<S>();
        auto &ambient = ambientLight(model);
        QList<SettingsModelBase::CurrentSettingsSource> sources;
        QObject::connect(&model, &SettingsModelBase::currentSettingsSourceChanged, [&] {
            sources << model.currentSettingsSource();
        });
        const auto editGain = [&] {
            auto &gain =
                *qobject_cast<YarvoQt::Settings::DecimalRangeBase *>(acquisitionAt(model, 0)->childNodeOrThrow("gain"));
            gain.setValue(gain.value() + 1.0);
        };
        using Sources = QList<SettingsModelBase::CurrentSettingsSource>;
        struct Step
        {
            const char *what;
            std::function<void()> run;
            Sources expected;
        };
        const std::vector<Step> steps{
            { "choosing a preset", [&] { model.setSettingsPreset(0); }, { SettingsModelBase::SourcePreset } },
            { "choosing it again", [&] { model.setSettingsPreset(0); }, {} },
            { "another frequency", [&] { ambient.setValue(1); }, {} },
            { "an edit", editGain, { SettingsModelBase::SourceManual } },
            { "another edit", editGain, {} },
            { "the preset after an edit", [&] { ambient.setValue(2); }, { SettingsModelBase::SourcePreset } },
            { "another preset", [&] { model.setSettingsPreset(1); }, {} },
            { "the capture assistant's settings",
              [&] { model.setAssistedSettings(settingsWith({ acquisition3D(4.0, 0.6, 20000us, 1.0) }),
                                              SettingsModelBase::SourceCaptureAssistant); },
              { SettingsModelBase::SourceCaptureAssistant } },
        };
        // Preset must be chosen before setSettingsPreset, or the call is a fatal error as the
        // misuse test shows.
        model.setAssistedCaptureMethod(SettingsModelBase::Preset);
        for(const Step &step : steps)
        {
            sources.clear();
            step.run();
            EXPECT_EQ(sources, step.expected) << step.what;
        }

        // A load that fails puts the source and the edit watch back as they were.
        sources.clear();
        const S shown = model.toApiSettings();
        // The failed load first sets the source to Preset and then restores CaptureAssistant,
        // which produces two signals with no net change.
        EXPECT_THROW(model.setAssistedSettings(S{}, SettingsModelBase::SourcePreset), std::invalid_argument);
        EXPECT_EQ(model.currentSettingsSource(), SettingsModelBase::SourceCaptureAssistant);
        EXPECT_EQ(model.toApiSettings(), shown);
        editGain();
        EXPECT_EQ(model.currentSettingsSource(), SettingsModelBase::SourceManual);
        // The edit after the failure still switches to Manual, which shows that the edit watch was
        // restored too.
        EXPECT_EQ(sources, (Sources{ SettingsModelBase::SourcePreset, SettingsModelBase::SourceCaptureAssistant,
                                     SettingsModelBase::SourceManual }));
        EXPECT_TRUE(RecordingApplication::takeFatalErrors().isEmpty());
    }

    TEST_F(SettingsModels, captureAssistantSettingsAreAssistedUntilEdited)
    {
        auto &model = makeModel<S>();
        model.setAssistedCaptureMethod(SettingsModelBase::CaptureAssistant);
        // The test ties frequency index 2 to hz60 in the suggested parameters.
        ambientLight(model).setValue(2);
        EXPECT_EQ(model.suggestSettingsParameters().ambientLightFrequency().value(),
                  Yarvo::CaptureAssistant::SuggestSettingsParameters::AmbientLightFrequency::ValueType::hz60);

        // Loaded settings stay marked as coming from the capture assistant until an edit. Adding
        // an acquisition counts as an edit.
        model.setSettingsFromCaptureAssistant(settingsWith({ acquisition3D(4.0, 0.6, 20000us, 1.0) }));
        EXPECT_EQ(model.currentSettingsSource(), SettingsModelBase::SourceCaptureAssistant);
        model.addAcquisition();
        EXPECT_EQ(model.currentSettingsSource(), SettingsModelBase::SourceManual);

        // Resetting in capture-assistant mode resets its configuration too.
        model.resetToDefaultBasedOnCaptureMethod();
        // The reset also brings the ambient light back to its first value, while the assisted
        // method is kept.
        EXPECT_EQ(ambientLight(model).value(), 0);
        EXPECT_EQ(model.assistedCaptureMethod(), SettingsModelBase::CaptureAssistant);
        EXPECT_EQ(model.numAcquisitions(), 1);

        model.setCaptureMethod(SettingsModelBase::Manual);
        // Outside assisted mode, capture assistant settings are refused with a Logic exception,
        // not reported as a fatal error.
        EXPECT_THROW(model.setSettingsFromCaptureAssistant(settingsWith({ acquisition3D(4.0, 0.6, 20000us, 1.0) })),
                     Yarvo::Exceptions::Logic);
    }

    TEST_F(SettingsModels, callsThatTheUiMustNotMakeAreFatalErrors)
    {
        auto &model3D = makeModel<S>();
        auto &model2D = makeModel<S2>();
        struct Case
        {
            std::function<void()> call;
            QString error;
        };
        const std::vector<Case> cases{
            { [&] { model2D.setProperty("captureMethod", SettingsModelBase::Assisted); },
              "Tried to set capture method to Assisted, but neither presets nor Capture Assistant is supported" },
            { [&] { model2D.setAssistedCaptureMethod(SettingsModelBase::Preset); },
              "Tried to set AssistedCaptureMethod Preset, but presetsModel() is null" },
            { [&] { model2D.setAssistedCaptureMethod(SettingsModelBase::CaptureAssistant); },
              "Tried to set AssistedCaptureMethod Capture Assistant, but this settings model does not support it." },
            { [&] { model2D.setSettingsPreset(0); }, "setSettingsPreset: CaptureMethod is not assisted" },
            { [&] { QMetaObject::invokeMethod(&model3D, "setSettingsPreset", Q_ARG(int, 0)); },
              "setSettingsPreset: AssistedCaptureMethod is not preset" },
            { [&] { model3D.setCaptureMethod(SettingsModelBase::Manual); model3D.setSettingsPreset(0); },
              "setSettingsPreset: CaptureMethod is not assisted" },
            { [&] { model3D.cloneAcquisition(nullptr); }, "Failed to convert acquisition to AcquisitionSettingsContainerType*" },
            { [&] { model3D.cloneAcquisition(acquisitionAt(model2D, 0)); },
              "Failed to convert acquisition to AcquisitionSettingsContainerType*" },
        };
        // Each call must yield exactly one fatal error, so takeFatalErrors also clears the list
        // for the next case.
        for(const auto &testCase : cases)
        {
            testCase.call();
            // Errors are reported with the Exception: prefix followed by the message.
            EXPECT_EQ(RecordingApplication::takeFatalErrors(), QStringList{ "Exception: " + testCase.error });
        }
        // None of the refused calls changed state: 2D stays Manual and Unselected, and the 3D list
        // keeps its one acquisition.
        EXPECT_EQ(model2D.captureMethod(), SettingsModelBase::Manual);
        EXPECT_EQ(model2D.assistedCaptureMethod(), SettingsModelBase::Unselected);
        EXPECT_EQ(model3D.numAcquisitions(), 1);
    }

    TEST_F(SettingsModels, the2DModelTakesSeveralAcquisitionsToo)
    {
        auto &model = makeModel<S2>();
        // Although supportsMultipleAcquisitions is false for 2D, addAcquisition still appends one.
        model.addAcquisition();
        EXPECT_EQ(model.toApiSettings().acquisitions().size(), 2U);
    }

    TEST_F(SettingsModels, savingWritesTheSettingsOfTheMomentOfTheCall)
    {
        auto &model = makeModel<S>();
        model.setSettings(settingsWith({ acquisition3D(2.83, 0.5, 30000us, 2.0) }));
        const S atCall = model.toApiSettings();
        QTemporaryDir folder;
        const QString path = folder.filePath("saved");

        // Hold the API thread so that the tree changes before the save task runs.
        std::promise<void> release;
        // The future is shared so that the task can hold a copy by value and the test can fire it
        // later.
        auto released = release.get_future().share();
        // The API thread blocks in this task until release, so the save queued next cannot run
        // yet.
        alphaCamera()->runInApiThread([released](Yarvo::Camera &) { released.wait(); });
        model.saveSettingsToFile(QUrl::fromLocalFile(path));
        // These changes happen after the call but before the save runs, so a saved file that
        // matches atCall shows the settings were taken at the call.
        model.addAcquisition();
        brightness(acquisitionAt(model, 0)).setValue(0.9);
        // Unblocks the API thread, which then runs the queued save.
        release.set_value();

        const QString written = path + ".yml";
        // Written under a temporary name and renamed when complete.
        for(int i = 0; i < 1000 && !QFileInfo::exists(written); ++i)
        {
            // Up to 1000 waits of 5 ms, about 5 seconds, for the renamed file to appear.
            std::this_thread::sleep_for(5ms);
        }
        ASSERT_TRUE(QFileInfo::exists(written));
        EXPECT_EQ(S{ written.toStdString() }, atCall);
    }

    /// The camera sets no limit on the brightness, the gain and the cluster filter's minimum area:
    /// their fields take any number, also one that the SDK's own check of the node refuses.
    class UnlimitedCameraSettingsModels : public SettingsModels
    {
    protected:
        using MinArea = S::Processing::Filters::Cluster::Removal::MinArea;

        UnlimitedCameraSettingsModels()
        {
            // With no range, these fields become plain DecimalValue leaves instead of range nodes,
            // which plainValue relies on.
            YarvoSim::setUnboundedRange<S::Acquisition::Brightness>(alphaSerial);
            YarvoSim::setUnboundedRange<S2::Acquisition::Brightness>(alphaSerial);
            YarvoSim::setUnboundedRange<S::Acquisition::Gain>(alphaSerial);
            YarvoSim::setUnboundedRange<MinArea>(alphaSerial);
        }

        static YarvoQt::Settings::DecimalValue &plainValue(YarvoQt::Settings::Container &container, const QStringList &path)
        {
            auto *leaf = qobject_cast<YarvoQt::Settings::DecimalValue *>(container.childNodeByPathOrThrow(path));
            // qobject_cast returns null for a node of another type, such as a range leaf when the
            // range was not removed.
            if(leaf == nullptr)
            {
                throw std::logic_error{ "not a plain decimal: " + path.join('/').toStdString() };
            }
            return *leaf;
        }

        /// After every task that the camera's API thread was given so far.
        bool waitForApiThread()
        {
            // The lambda sets done from the API thread, so the flag must be atomic. runUntil
            // returns whether done became true in time.
            std::atomic<bool> done{ false };
            alphaCamera()->runInApiThread([&done](Yarvo::Camera &) { done = true; });
            return YarvoTest::runUntil([&done] { return done.load(); });
        }
    };

    TEST_F(UnlimitedCameraSettingsModels, aBrightnessWithoutLimitsIsABoostAboveOne)
    {
        auto &model = makeModel<S>();
        auto &model2D = makeModel<S2>();
        auto *first = acquisitionAt(model, 0);
        auto &unlimited = plainValue(*first, { "brightness" });
        // The Alpha's default brightness of 1.8 is a boost; the 2D model's own default 0 is not.
        EXPECT_TRUE(model.brightnessBoostMode());
        // The 2D brightness is also a plain value under an unbounded range.
        EXPECT_NO_THROW(plainValue(*acquisitionAt(model2D, 0), { "brightness" }));
        EXPECT_FALSE(model2D.brightnessBoostMode());

        const std::vector<std::pair<double, bool>> table{ { 1.0, false }, { 1.01, true }, { 0.5, false }, { 3.0, true } };
        for(const auto &[value, boosted] : table)
        {
            unlimited.setValue(value);
            EXPECT_EQ(model.brightnessBoostMode(), boosted) << value;
        }
        first->setEnabled(false);
        EXPECT_FALSE(model.brightnessBoostMode());

        // Acquisitions of a preset, of the capture assistant, of imported settings, cloned and added
        // ones are watched the same way.
        model.setAssistedCaptureMethod(SettingsModelBase::Preset);
        // The preset's acquisitions are loaded, and the later loads replace them. The boost
        // follows whichever acquisitions are current, whatever their source.
        model.setSettingsPreset(0);
        EXPECT_EQ(model.currentSettingsSource(), SettingsModelBase::SourcePreset);
        model.setSettingsFromCaptureAssistant(settingsWith({ acquisition3D(4.0, 1.6, 20000us, 1.0) }));
        EXPECT_TRUE(model.brightnessBoostMode());
        // Both loaded brightness values are below 1, so the boost from the capture assistant's 1.6
        // goes away.
        model.setSettings(settingsWith({ acquisition3D(4.0, 0.6, 20000us, 1.0), acquisition3D(5.66, 0.7, 10000us, 1.5) }));
        EXPECT_FALSE(model.brightnessBoostMode());
        // The clone appends a third and the add a fourth, and 1.2 on the added one turns the boost
        // back on.
        model.cloneAcquisition(acquisitionAt(model, 1));
        model.addAcquisition();
        ASSERT_EQ(model.numAcquisitions(), 4);
        plainValue(*acquisitionAt(model, 3), { "brightness" }).setValue(1.2);
        EXPECT_TRUE(model.brightnessBoostMode());
        EXPECT_TRUE(RecordingApplication::takeFatalErrors().isEmpty());
        EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
    }

    TEST_F(UnlimitedCameraSettingsModels, valuesTheSdkRefusesAreShownAndTheActionChangesNothing)
    {
        auto &model = makeModel<S>();
        auto &model2D = makeModel<S2>();
        auto &minArea = plainValue(*qobject_cast<YarvoQt::Settings::Container *>(model.globalSettings()),
                                   { "processing", "filters", "cluster", "removal", "minArea" });
        auto *first = acquisitionAt(model, 0);
        auto &gain = plainValue(*first, { "gain" });
        auto &brightness2D = plainValue(*acquisitionAt(model2D, 0), { "brightness" });
        QTemporaryDir folder;
        const QUrl file = QUrl::fromLocalFile(folder.filePath("refused.yml"));
        // The exact text of the SDK's range check for each refused value. The error list must
        // match it with nothing before or after.
        const QString minAreaError = "MinArea{ 5000.000000 } is not in range [0.000000, 1500.000000]";
        const QString gainError = "Gain{ 20.000000 } is not in range [1.000000, 16.000000]";
        const QString brightnessError = "Brightness{ 3.000000 } is not in range [0.000000, 2.500000]";

        struct Case
        {
            const char *what;
            YarvoQt::Settings::DecimalValue &leaf;
            double refused;
            SettingsModelBase &model;
            std::function<void()> action;
            const QString &error;
        };
        // Each case sets a value the SDK refuses and then runs an action that converts the tree to
        // API settings. The action must report the SDK's error and change nothing.
        const std::vector<Case> cases{
            { "Save with a global setting", minArea, 5000.0, model, [&] { model.saveSettingsToFile(file); }, minAreaError },
            { "Save with an acquisition's setting", gain, 20.0, model, [&] { model.saveSettingsToFile(file); }, gainError },
            { "Add Acquisition", gain, 20.0, model, [&] { model.addAcquisition(); }, gainError },
            { "Clone", gain, 20.0, model, [&] { model.cloneAcquisition(first); }, gainError },
            { "2D Save", brightness2D, 3.0, model2D, [&] { model2D.saveSettingsToFile(file); }, brightnessError },
            { "2D Clone",
              brightness2D,
              3.0,
              model2D,
              [&] { model2D.cloneAcquisition(acquisitionAt(model2D, 0)); },
              brightnessError },
        };
        for(const auto &testCase : cases)
        {
            // The refused value can be set because the field has no limits, and it stays set until
            // the reset at the end of the case.
            testCase.leaf.setValue(testCase.refused);
            errors.clear();
            // Created after the value is set, so only changes caused by the action itself are
            // counted.
            QSignalSpy changes{ &testCase.model, &SettingsModelBase::anySettingChanged };

            testCase.action();
            EXPECT_EQ(errors.join('\n').toStdString(), testCase.error.toStdString()) << testCase.what;
            EXPECT_EQ(testCase.model.numAcquisitions(), 1) << testCase.what;
            EXPECT_EQ(changes.count(), 0) << testCase.what;
            EXPECT_EQ(RecordingApplication::takeFatalErrors().join('\n').toStdString(), "") << testCase.what;
            // Puts the leaf back so the next case starts from settings the SDK accepts.
            testCase.leaf.resetToDefault();
        }
        // Any save task still queued would have run by now, so an empty folder means the refused
        // saves wrote nothing.
        ASSERT_TRUE(waitForApiThread());
        EXPECT_TRUE(QDir{ folder.path() }.isEmpty()) << "a refused save writes nothing";

        // Values the SDK takes pass as before.
        errors.clear();
        // 8 lies inside the range the SDK reports for gain, 1 to 16, so the clone and the save go
        // through.
        gain.setValue(8.0);
        model.cloneAcquisition(first);
        EXPECT_EQ(model.numAcquisitions(), 2);
        model.saveSettingsToFile(file);
        ASSERT_TRUE(waitForApiThread());
        EXPECT_EQ(S{ file.toLocalFile().toStdString() }, model.toApiSettings());
        EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
    }
} // namespace
