/*
 * Registers, in one pass, the pointer and value types that the object layer passes through
 * properties, signals and queued calls with Qt's meta-type system, then the types QML may see
 * under module "com.yarvo" 1.0, then the view types. Registration has to happen before the QML
 * engine resolves any of these names, so this runs before anything that uses them is loaded.
 */
#include "qt/application/QmlTypes.h"

#include "qt/application/ComputeDevice.h"
#include "qt/camera/Camera.h"
#include "qt/camera/InfieldCorrectionModel.h"
#include "qt/frames/Frame2D.h"
#include "qt/frames/Frame3D.h"
#include "qt/frames/Histogram.h"
#include "qt/frames/RangeF.h"
#include "qt/settings/Acquisition.h"
#include "qt/settings/Meta.h"
#include "qt/settings/Node.h"
#include "qt/settings/SettingsModelBase.h"
#include "qt/settings/SettingsPresetBase.h"
#include "qt/treemodel/Node.h"
#include "qt/views/FrameView2D.h"
#include "qt/views/FrameView3D.h"
#include "qt/views/ViewQmlTypes.h"

#include <QQmlEngine>

namespace YarvoQt
{
    void registerQmlTypes()
    {
        // Each string is the name under which Qt matches the type in signal, slot and property
        // signatures, so it has to match how the type is spelled there.
        qRegisterMetaType<FrameBase *>("FrameBase*");
        qRegisterMetaType<Frame2D *>("Frame2D*");
        qRegisterMetaType<Frame3D *>("Frame3D*");
        qRegisterMetaType<FrameViewBase *>("FrameViewBase*");
        qRegisterMetaType<FrameView2D *>("FrameView2D*");
        qRegisterMetaType<FrameView3D *>("FrameView3D*");
        qRegisterMetaType<Histogram *>("Histogram*");
        qRegisterMetaType<Camera *>("Camera*");
        qRegisterMetaType<ComputeDevice *>("ComputeDevice*");
        qRegisterMetaType<RangeF>("RangeF");
        qRegisterMetaType<SettingsModelBase *>("SettingsModelBase*");
        qRegisterMetaType<Settings::Acquisition *>("Settings::Acquisition*");
        qRegisterMetaType<Settings::Meta *>("Meta*");

        // Every type below is uncreatable. QML can read its properties, call its invokables and
        // use its enums, but it cannot instantiate one. The empty string is the reason QML reports
        // when something tries.
        const char *const module = "com.yarvo";
        qmlRegisterUncreatableType<Camera>(module, 1, 0, "Camera", QString{});
        qmlRegisterUncreatableType<FrameBase>(module, 1, 0, "Frame", QString{});
        qmlRegisterUncreatableType<SettingsModelBase>(module, 1, 0, "SettingsModel", QString{});
        qmlRegisterUncreatableType<Settings::Node>(module, 1, 0, "SettingsNode", QString{});
        qmlRegisterUncreatableType<Settings::Meta>(module, 1, 0, "SettingsMeta", QString{});
        qmlRegisterUncreatableType<TreeModel::Node>(module, 1, 0, "TreeModelNode", QString{});
        qmlRegisterUncreatableType<InfieldCorrectionModel>(module, 1, 0, "InfieldCorrectionModel", QString{});
        qmlRegisterUncreatableType<SettingsPresetBase>(module, 1, 0, "SettingsPresetBase", QString{});
        // The view module's types are registered by their own function, after the module types
        // above.
        registerViewQmlTypes();
    }
} // namespace YarvoQt
