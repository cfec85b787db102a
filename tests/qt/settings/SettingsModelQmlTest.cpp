/*
 * Loads a small QML object against a 3D settings model and checks that the capture side panel's
 * properties, enums and invokables work from QML without any engine warning. The component reads
 * the model's enums and nested models when it is created. Its edit function then changes the
 * acquisitions and switches to a preset. The test checks both what QML saw and the model's state
 * afterwards.
 */
#include "tests/qt/settings/SettingsModelHarness.h"
#include "tests/support/RecordingApplication.h"

#include "qt/application/QmlTypes.h"

#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>

#include <gtest/gtest.h>

#include <memory>

namespace
{
    using YarvoQt::SettingsModelBase;

    class SettingsModelInQml : public YarvoTest::SettingsModelTest
    {};

    /// What the capture side panel does with a 3D model: read the enums and flags, walk the
    /// acquisitions and presets, and hand an acquisition back to the invokables.
    TEST_F(SettingsModelInQml, panelOperationsWorkWithoutEngineWarnings)
    {
        // Must run before the component is created, because the QML imports com.yarvo and compares
        // against the SettingsModel enums.
        YarvoQt::registerQmlTypes();
        auto &model = makeModel<Yarvo::Settings>();
        QQmlEngine engine;
        QStringList warnings;
        // Every warning the engine reports is collected, so the final check can print all of them
        // at once.
        QObject::connect(&engine, &QQmlEngine::warnings, [&warnings](const QList<QQmlError> &errors) {
            for(const auto &error : errors)
            {
                warnings << error.toString();
            }
        });
        // Set as a context property, so the QML reads the same model object that the C++
        // assertions check afterwards.
        engine.rootContext()->setContextProperty("settingsModel", &model);
        QQmlComponent component{ &engine };
        // Role 257 fetches the item that edit passes to the invokables as an acquisition. Traced
        // from one acquisition: add gives 2, cloning row 0 appends a third, moving that clone (row
        // 2) to the top keeps 3, removing row 1 gives 2, and disabling row 0 leaves 1 enabled,
        // hence [2, 1]. The counts are taken before the preset is applied.
        component.setData(R"(
import QtQml 2.15
import com.yarvo 1.0
QtObject {
    property bool assisted: settingsModel.captureMethod === SettingsModel.Assisted
    property bool manualSource: settingsModel.currentSettingsSource === SettingsModel.SourceManual
    property int count: settingsModel.numAcquisitions
    property string firstPreset: settingsModel.presetsModel.presets[0].category + ": "
                                 + settingsModel.presetsModel.presets[0].label
    property int configChildren: settingsModel.captureAssistantConfigModel.childNodes.length
    property bool hasFilters: settingsModel.globalSettings.hasChildNodeByName("processing")
    function acquisition(row) {
        var list = settingsModel.acquisitionsModel;
        return list.data(list.index(row, 0), 257);
    }
    function edit() {
        settingsModel.addAcquisition();
        settingsModel.cloneAcquisition(acquisition(0));
        settingsModel.moveAcquisitionToTop(acquisition(2));
        settingsModel.removeAcquisition(acquisition(1));
        acquisition(0).enabled = false;
        var edited = [settingsModel.numAcquisitions, settingsModel.numEnabledAcquisitions];
        settingsModel.assistedCaptureMethod = SettingsModel.Preset;
        settingsModel.setSettingsPreset(0);
        return edited;
    }
}
)",
                          QUrl{ "qrc:/SettingsModelQmlTest.qml" });
        // A null result means the QML failed to compile or load, and errorString holds the reason.
        const std::unique_ptr<QObject> panel{ component.create() };
        ASSERT_NE(panel, nullptr) << component.errorString().toStdString();
        EXPECT_TRUE(panel->property("assisted").toBool());
        EXPECT_TRUE(panel->property("manualSource").toBool());
        EXPECT_EQ(panel->property("count").toInt(), 1);
        EXPECT_EQ(panel->property("firstPreset").toString(), "Manufacturing: Specular");
        EXPECT_EQ(panel->property("configChildren").toInt(), 2);
        EXPECT_TRUE(panel->property("hasFilters").toBool());

        QVariant edited;
        // edit returns a JavaScript array, which arrives as a QVariant holding a list.
        QMetaObject::invokeMethod(panel.get(), "edit", Q_RETURN_ARG(QVariant, edited));
        EXPECT_EQ(edited.toList(), (QVariantList{ 2, 1 }));
        EXPECT_EQ(model.assistedCaptureMethod(), SettingsModelBase::Preset);
        EXPECT_EQ(model.selectedPresetIndex(), 0);
        EXPECT_EQ(model.currentSettingsSource(), SettingsModelBase::SourcePreset);
        // The count binding re-evaluated after the preset loaded, so it counts the preset's
        // acquisitions rather than the two left by the edits.
        EXPECT_EQ(panel->property("count").toInt(), 3);
        EXPECT_TRUE(warnings.isEmpty()) << warnings.join('\n').toStdString();
        EXPECT_TRUE(YarvoTest::RecordingApplication::takeFatalErrors().isEmpty());
    }
} // namespace
