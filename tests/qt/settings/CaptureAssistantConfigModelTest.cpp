/*
 * Checks the capture-assistant configuration model, which holds a maximum-capture-time node and a
 * borrowed ambient-light frequency node. The time node's default depends on the camera model. Each
 * test builds the model from a studio camera and a node from makeAmbientLightNode, then edits
 * nodes. It then reads back the child list, the values after a reset, or the SDK parameters that
 * suggestSettingsParameters derives. That conversion truncates seconds to whole milliseconds and
 * maps the frequency node's value name to the SDK enum, throwing when the name has no enumerator.
 */
#include "tests/qt/settings/AmbientLightNode.h"
#include "tests/qt/settings/StudioCameras.h"
#include "tests/support/RecordingApplication.h"
#include "tests/support/ThrownText.h"

#include "qt/settings/CaptureAssistantConfigModel.h"
#include "qt/settings/DecimalRange.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

namespace
{
    using YarvoQt::CaptureAssistantConfigModel;
    using YarvoQt::Settings::DecimalRange;
    using Model = Yarvo::CameraInfo::Model::ValueType;
    using Frequency = Yarvo::CaptureAssistant::SuggestSettingsParameters::AmbientLightFrequency::ValueType;

    // The result of qobject_cast is dereferenced without a check, so the child must exist and must
    // be a DecimalRange.
    DecimalRange &maxCaptureTime(const CaptureAssistantConfigModel &config)
    {
        return *qobject_cast<DecimalRange *>(config.childNodeOrThrow("maxCaptureTime"));
    }

    // Adds nothing to the studio-camera fixture; the tests use its alphaCamera() and
    // gammaCamera().
    class CaptureAssistantConfigModels : public YarvoTest::StudioCamerasTest
    {};

    TEST(CaptureAssistantConfigModel, defaultTimeBudgetFollowsTheCameraModel)
    {
        // The three alpha models get a 1.2 s budget, and every beta and gamma model gets 0.6 s.
        const std::vector<std::pair<Model, double>> table{
            { Model::yarvoAlphaSmall, 1.2 }, { Model::yarvoAlphaMedium, 1.2 }, { Model::yarvoAlphaLarge, 1.2 },
            { Model::yarvoBeta, 0.6 },       { Model::yarvoBetaL, 0.6 },       { Model::yarvoGammaM, 0.6 },
            { Model::yarvoGammaS, 0.6 },     { Model::yarvoGammaL, 0.6 },
        };
        for(const auto &[model, seconds] : table)
        {
            // The model number is streamed so that a failure names its row.
            EXPECT_DOUBLE_EQ(YarvoQt::defaultCaptureAssistantMaxCaptureTime(model), seconds) << static_cast<int>(model);
        }
        // Every model has its time; a number that names no model cannot be written as a model's
        // name, which is what the unhandled-model message gives.
        EXPECT_EQ(YarvoTest::thrownText<Yarvo::Exceptions::EnumOutOfRange>(
                      [] { YarvoQt::defaultCaptureAssistantMaxCaptureTime(static_cast<Model>(8)); }),
                  "Invalid enum value: Yarvo::CameraInfo::Model::ValueType: 8");
    }

    TEST_F(CaptureAssistantConfigModels, timeBudgetStartsAndResetsAtTheDefaultOfTheCamerasModel)
    {
        const auto shared = YarvoTest::makeAmbientLightNode();
        // The same shared node serves both models in turn, so each default must come from the
        // model's own camera and not from the node.
        for(const auto &[camera, seconds] : { std::pair{ alphaCamera(), 1.2 }, std::pair{ gammaCamera(), 0.6 } })
        {
            CaptureAssistantConfigModel config{ nullptr, camera, shared.get() };
            auto &time = maxCaptureTime(config);
            EXPECT_DOUBLE_EQ(time.value(), seconds) << camera->modelName().toStdString();
            // The value is moved away from the default first, so only resetToDefault can bring it
            // back.
            time.setValue(5.0);
            config.resetToDefault();
            EXPECT_DOUBLE_EQ(time.value(), seconds);
        }
    }

    TEST_F(CaptureAssistantConfigModels, treeListsTheTimeFirstAndTheSharedFrequencyLast)
    {
        const auto shared = YarvoTest::makeAmbientLightNode();
        CaptureAssistantConfigModel config{ nullptr, gammaCamera(), shared.get() };
        EXPECT_EQ(config.meta()->label(), "Configs");
        const auto children = config.childNodes();
        ASSERT_EQ(children.size(), 2);
        EXPECT_EQ(children[0], &maxCaptureTime(config));
        EXPECT_EQ(children[1], shared.get());
        // The model lists the shared node but does not become its QObject parent, so the node's
        // lifetime stays with the test's unique_ptr.
        EXPECT_EQ(shared->parent(), nullptr);

        auto &time = maxCaptureTime(config);
        EXPECT_EQ(time.meta()->label(), "Max Capture Time (seconds)");
        EXPECT_TRUE(time.meta()->description().startsWith("Capture time budget. It is assumed"));
        EXPECT_FALSE(time.meta()->description().contains('\n'));
        EXPECT_DOUBLE_EQ(time.min(), 0.2);
        EXPECT_DOUBLE_EQ(time.max(), 10.0);
        EXPECT_DOUBLE_EQ(time.stepSize(), 0.2);
        // Both values lie outside [0.2, 10]. setValue leaves the value at the default 0.6 instead
        // of clamping it to 0.2 or 10.
        for(double outside : { 0.1, 10.5 })
        {
            time.setValue(outside);
            EXPECT_DOUBLE_EQ(time.value(), 0.6);
        }

        // Resetting in assistant mode also resets the frequency that the presets share.
        shared->setValue(2);
        config.resetToDefault();
        EXPECT_EQ(shared->value(), 0);
    }

    TEST_F(CaptureAssistantConfigModels, parametersTruncateSecondsToWholeMilliseconds)
    {
        // Milliseconds are truncated, not rounded: 0.7999999999999999 s gives 799 ms, while 0.2 *
        // 3 evaluates just above 0.6 and still gives 600.
        const std::vector<std::pair<double, long>> table{
            { 0.2, 200 }, { 10.0, 10000 }, { 0.7999999999999999, 799 }, { 0.6, 600 }, { 1.2, 1200 }, { 0.2 * 3, 600 },
        };
        const auto shared = YarvoTest::makeAmbientLightNode();
        CaptureAssistantConfigModel config{ nullptr, alphaCamera(), shared.get() };
        for(const auto &[seconds, milliseconds] : table)
        {
            maxCaptureTime(config).setValue(seconds);
            // Every row overwrites the same node, so the rows do not depend on each other.
            EXPECT_EQ(config.suggestSettingsParameters().maxCaptureTime().value().count(), milliseconds) << seconds;
        }
    }

    TEST_F(CaptureAssistantConfigModels, parametersCarryTheSharedFrequency)
    {
        const auto shared = YarvoTest::makeAmbientLightNode();
        CaptureAssistantConfigModel config{ nullptr, alphaCamera(), shared.get() };
        // In the default node, keys 0, 1 and 2 map to none, 50 Hz and 60 Hz. The order 2, 1, 0
        // makes every step a real change of value.
        const std::vector<std::pair<int, Frequency>> table{
            { 2, Frequency::hz60 }, { 1, Frequency::hz50 }, { 0, Frequency::none } };
        for(const auto &[value, frequency] : table)
        {
            shared->setValue(value);
            EXPECT_EQ(config.suggestSettingsParameters().ambientLightFrequency().value(), frequency);
        }
    }

    TEST_F(CaptureAssistantConfigModels, frequencyWithoutAnSdkValueIsAnError)
    {
        // A node whose value has no name, and one whose named key the SDK does not know.
        const auto unnamed = YarvoTest::makeAmbientLightNode({ { 0, "Off" } }, 5);
        const CaptureAssistantConfigModel withUnnamed{ nullptr, gammaCamera(), unnamed.get() };
        try
        {
            withUnnamed.suggestSettingsParameters();
            ADD_FAILURE();
        }
        catch(const std::runtime_error &e)
        {
            EXPECT_EQ(std::string{ e.what() }, "Unhandled AmbientLightFrequency value ");
        }

        // This failure comes as std::invalid_argument carrying the raw key 3, unlike the
        // runtime_error above, which carries the empty name.
        const auto unknown = YarvoTest::makeAmbientLightNode({ { 0, "Off" }, { 3, "100 Hz" } }, 3);
        const CaptureAssistantConfigModel withUnknown{ nullptr, gammaCamera(), unknown.get() };
        try
        {
            withUnknown.suggestSettingsParameters();
            ADD_FAILURE();
        }
        catch(const std::invalid_argument &e)
        {
            EXPECT_EQ(std::string{ e.what() }, "Invalid value: AmbientLightFrequency{ 3 }");
        }
    }
} // namespace
