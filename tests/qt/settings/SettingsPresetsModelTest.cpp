/*
 * Checks how SettingsPresetsModel groups SDK presets into families: a name whose part after its
 * last underscore is _50Hz or _60Hz splits into a label and that frequency, and any other name
 * keeps its whole text with the 'none' frequency. The helper categories give each preset a
 * brightness of its list index over ten, so the brightness a family hands out shows which SDK
 * preset is behind it. A parameterised table checks labels, frequency sets and node sharing.
 * Further tests cover duplicate and unknown frequencies, categories, index bounds, switching
 * frequency through a node, and the order built for a real camera.
 */
#include "tests/qt/settings/AmbientLightNode.h"
#include "tests/qt/settings/StudioCameras.h"
#include "tests/support/RecordingApplication.h"

#include "qt/settings/PresetName.h"
#include "qt/settings/SettingsPresetsModel.h"

#include "sdk/common/Exception.h"

#include <Yarvo/Presets.h>
#include <Yarvo/Settings.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

namespace
{
    using YarvoQt::SettingsPreset;
    using YarvoQt::SettingsPresetsModel;
    using YarvoQt::Settings::EnumerationValue;
    using Model = SettingsPresetsModel<Yarvo::Settings>;
    using Brightness = Yarvo::Settings::Acquisition::Brightness;

    /// Each preset's settings carry its position in the SDK's list as the brightness, so a test can
    /// tell which preset a family hands out.
    Yarvo::Presets::Category category(const std::string &name, const std::vector<std::string> &presetNames)
    {
        std::vector<Yarvo::Presets::Preset> presets;
        for(std::size_t i = 0; i < presetNames.size(); ++i)
        {
            Yarvo::Settings settings;
            // Exactly one acquisition per preset, holding index/10; the third name gets 0.2, so
            // brightnessOf can read acquisition 0 unchecked.
            settings.acquisitions().emplaceBack(
                Yarvo::Settings::Acquisition{}.set(Brightness{ static_cast<double>(i) / 10.0 }));
            presets.emplace_back(presetNames[i], settings);
        }
        return { name, presets };
    }

    double brightnessOf(const SettingsPreset<Yarvo::Settings> &preset)
    {
        return preset.settings().acquisitions().at(0).get<Brightness>().value();
    }

    std::set<int> frequenciesOf(const SettingsPreset<Yarvo::Settings> &preset)
    {
        // The keys of the node's value map are the frequencies the family offers; the tests use 0
        // for none, 1 for 50 Hz and 2 for 60 Hz.
        const auto keys = qobject_cast<EnumerationValue *>(preset.ambientLightFrequency())->valueMap().keys();
        return { keys.begin(), keys.end() };
    }

    struct Family
    {
        std::string label;
        std::set<int> frequencies;
        // True when the preset's frequency node is the very node passed to the model, compared by
        // pointer rather than by value.
        bool sharesNode;
    };

    struct FoldingCase
    {
        const char *what;
        std::vector<std::string> names;
        std::vector<Family> families;
    };

    class PresetNameFolding : public ::testing::TestWithParam<FoldingCase>
    {};

    TEST_P(PresetNameFolding, foldsNamesIntoFamiliesInTheSdkOrder)
    {
        const auto shared = YarvoTest::makeAmbientLightNode();
        // All names go into one category "Cat", so every resulting preset must report that
        // category.
        const Model model{ nullptr, { category("Cat", GetParam().names) }, shared.get() };
        const auto &expected = GetParam().families;
        ASSERT_EQ(model.presets().size(), static_cast<int>(expected.size()));
        for(std::size_t i = 0; i < expected.size(); ++i)
        {
            const auto &preset = model.presetAt(static_cast<int>(i));
            EXPECT_EQ(preset.category(), "Cat");
            EXPECT_EQ(preset.label().toStdString(), expected[i].label);
            EXPECT_EQ(frequenciesOf(preset), expected[i].frequencies);
            // In the table only the family covering all three frequencies shares the node; any
            // partial family gets a node of its own.
            EXPECT_EQ(preset.ambientLightFrequency() == shared.get(), expected[i].sharesNode);
            // Each preset is parented to the model.
            EXPECT_EQ(preset.parent(), &model);
        }
    }

    INSTANTIATE_TEST_SUITE_P(
        Table,
        PresetNameFolding,
        ::testing::Values(
            FoldingCase{ "every frequency", { "X", "X_50Hz", "X_60Hz" }, { { "X", { 0, 1, 2 }, true } } },
            FoldingCase{ "mains variants only", { "X_50Hz", "X_60Hz" }, { { "X", { 1, 2 }, false } } },
            FoldingCase{ "lower-case hz is no suffix", { "X_50hz", "X" }, { { "X_50hz", { 0 }, false }, { "X", { 0 }, false } } },
            FoldingCase{ "splits at the last underscore", { "A_B_60Hz", "A_B" }, { { "A_B", { 0, 2 }, false } } },
            FoldingCase{ "only a suffix", { "_60Hz" }, { { "", { 2 }, false } } },
            FoldingCase{ "other suffix keeps its name", { "X", "X_none" }, { { "X", { 0 }, false }, { "X_none", { 0 }, false } } },
            FoldingCase{ "families keep the SDK order",
                         { "Zeta_50Hz", "Alpha", "Mid", "Zeta_60Hz" },
                         { { "Zeta", { 1, 2 }, false }, { "Alpha", { 0 }, false }, { "Mid", { 0 }, false } } }),
        [](const auto &info) {
            // gtest accepts only letters, digits and underscores in parameter names, so spaces and
            // hyphens become underscores, e.g. "lower-case hz is no suffix" becomes
            // lower_case_hz_is_no_suffix.
            std::string name = info.param.what;
            std::replace(name.begin(), name.end(), ' ', '_');
            std::replace(name.begin(), name.end(), '-', '_');
            return name;
        });

    TEST(SettingsPresetsModel, twoPresetsOfOneFamilyAndFrequencyAreAnError)
    {
        const auto shared = YarvoTest::makeAmbientLightNode();
        const std::vector<std::pair<std::vector<std::string>, std::string>> cases{
            { { "X", "X" }, "In preset family (category: 'Cat', label: 'X'), multiple presets have the 'none' ambient light frequency" },
            { { "Y_50Hz", "Y", "Y_50Hz" }, "In preset family (category: 'Cat', label: 'Y'), multiple presets have the 'hz50' ambient light frequency" },
        };
        for(const auto &[names, message] : cases)
        {
            try
            {
                // Construction must throw; reaching ADD_FAILURE means no duplicate was reported,
                // and the expected message is logged.
                Model{ nullptr, { category("Cat", names) }, shared.get() };
                ADD_FAILURE() << message;
            }
            catch(const Yarvo::Exceptions::Logic &e)
            {
                // The second case repeats Y_50Hz with a plain Y in between, so the message names
                // hz50, not none.
                EXPECT_EQ(std::string{ e.what() }, message);
            }
        }
    }

    TEST(SettingsPresetsModel, aFrequencyTheSharedNodeLacksIsAnError)
    {
        // This node offers only keys 0 and 1, so a 60 Hz preset has no entry to look up.
        const auto shared = YarvoTest::makeAmbientLightNode({ { 0, "Off" }, { 1, "50 Hz" } });
        try
        {
            Model{ nullptr, { category("Cat", { "X_60Hz" }) }, shared.get() };
            ADD_FAILURE();
        }
        catch(const Yarvo::Exceptions::Runtime &e)
        {
            // This is a Runtime exception, unlike the Logic exception thrown for duplicates.
            EXPECT_EQ(std::string{ e.what() }, "Name for ALF hz60 not found");
        }
    }

    TEST(SettingsPresetsModel, sameLabelInTwoCategoriesGivesTwoFamilies)
    {
        const auto shared = YarvoTest::makeAmbientLightNode();
        // Families are keyed by category as well as label, so the two X presets never merge.
        const Model model{ nullptr, { category("First", { "X" }), category("Second", { "X_50Hz" }) }, shared.get() };
        ASSERT_EQ(model.presets().size(), 2);
        EXPECT_EQ(model.presetAt(0).category(), "First");
        EXPECT_EQ(model.presetAt(1).category(), "Second");
        EXPECT_EQ(model.presetAt(1).label(), "X");
        // presetAt checks both ends, throwing on 2 (one past the end) and on -1.
        EXPECT_THROW(model.presetAt(2), std::out_of_range);
        EXPECT_THROW(model.presetAt(-1), std::out_of_range);
    }

    TEST(SettingsPresetsModel, aFamilyHandsOutTheSettingsOfItsNodesFrequency)
    {
        const auto shared = YarvoTest::makeAmbientLightNode();
        // Indices give X_60Hz 0.0, X 0.1, X_50Hz 0.2, Y_50Hz 0.3 and Y_60Hz 0.4; X covers all
        // frequencies and uses the shared node, Y covers only the mains ones.
        const Model model{ nullptr, { category("Cat", { "X_60Hz", "X", "X_50Hz", "Y_50Hz", "Y_60Hz" }) }, shared.get() };
        const auto &every = model.presetAt(0);
        // The shared node starts at 0 (none), so the plain X preset's 0.1 is handed out.
        EXPECT_DOUBLE_EQ(brightnessOf(every), 0.1);
        // Selecting 60 Hz through the shared node switches X to X_60Hz at 0.0.
        shared->setValue(2);
        EXPECT_DOUBLE_EQ(brightnessOf(every), 0.0);
        shared->setValue(1);
        EXPECT_DOUBLE_EQ(brightnessOf(every), 0.2);

        // A family of its own node starts at its smallest frequency and ignores the shared one.
        const auto &mains = model.presetAt(1);
        auto *own = qobject_cast<EnumerationValue *>(mains.ambientLightFrequency());
        EXPECT_EQ(own->parent(), &mains);
        // Y has no 'none' preset, so its own node starts at 1, the smallest key it offers.
        EXPECT_EQ(own->value(), 1);
        EXPECT_EQ(own->validValues(), (QStringList{ "50 Hz", "60 Hz" }));
        EXPECT_EQ(own->meta()->label(), "Ambient Light Adaptation");
        EXPECT_EQ(own->meta()->priority(), 2);
        EXPECT_DOUBLE_EQ(brightnessOf(mains), 0.3);
        own->setValue(2);
        EXPECT_DOUBLE_EQ(brightnessOf(mains), 0.4);
        // Key 0 is not offered by Y's node, so the value stays at 2.
        own->setValue(0);
        EXPECT_EQ(own->value(), 2);
    }

    class SettingsPresetsOfACamera : public YarvoTest::StudioCamerasTest
    {};

    TEST_F(SettingsPresetsOfACamera, buildsTheSdkPresetsOfTheCamerasModel)
    {
        const auto shared = YarvoTest::makeAmbientLightNode();
        // Guards that the SDK lookup below uses the same model as the camera the presets are built
        // from.
        ASSERT_EQ(alphaCamera()->model(), Yarvo::CameraInfo::Model::ValueType::yarvoAlphaMedium);
        const Model model{ nullptr, alphaCamera(), shared.get() };
        const auto categories = Yarvo::Presets::categories(Yarvo::CameraInfo::Model::yarvoAlphaMedium);
        std::vector<std::string> sdkOrder;
        for(const auto &sdkCategory : categories)
        {
            for(const auto &preset : sdkCategory.presets())
            {
                // Each label is recorded once per category, at its first appearance, matching how
                // the model folds the variants of a family into one entry.
                const auto label = YarvoQt::Settings::splitPresetName(preset.name()).label;
                if(std::find(sdkOrder.begin(), sdkOrder.end(), sdkCategory.name() + ": " + label) == sdkOrder.end())
                {
                    sdkOrder.push_back(sdkCategory.name() + ": " + label);
                }
            }
        }
        std::vector<std::string> shown;
        for(QObject *object : model.presets())
        {
            const auto *preset = qobject_cast<YarvoQt::SettingsPresetBase *>(object);
            shown.push_back((preset->category() + ": " + preset->label()).toStdString());
        }
        EXPECT_FALSE(shown.empty());
        // The model must list families in exactly this order; the non-empty check keeps two empty
        // lists from passing.
        EXPECT_EQ(shown, sdkOrder);
    }
} // namespace
