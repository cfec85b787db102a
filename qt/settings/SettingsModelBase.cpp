/*
 * Implements the QML-facing base of one camera's settings model. It keeps the list of acquisition
 * objects and derives from it the flags the capture panels bind to: whether capture is possible,
 * whether rows can be removed, the enabled count and the brightness boost. QML writes and
 * invokables wrap their ...OrThrow forms in callFromQml. Derived models edit the acquisitions and
 * then call onAcquisitionsCountChanged after an append or removal, or updateAcquisitionsState
 * after an enable or disable, so the flags follow. The flag and selection setters go through
 * store, so their signals fire only on a real change.
 */
#include "qt/settings/SettingsModelBase.h"

#include "qt/camera/Camera.h"
#include "qt/settings/Acquisition.h"
#include "qt/settings/NumberLeaf.h"
#include "qt/frames/QmlBoundary.h"
#include "qt/settings/SettingsBuilder.h"

#include "sdk/common/Exception.h"

#include <algorithm>

namespace YarvoQt
{
    namespace
    {
        // Assigns value to member and returns whether it differed. Callers emit only on true, so
        // writing the same value twice emits one signal, not two.
        template<typename T>
        bool store(T &member, T value)
        {
            if(member == value)
            {
                return false;
            }
            member = value;
            return true;
        }

        /// Enabled, with a brightness above 1.0 (NaN is not above).
        bool isBrightnessBoosted(const Settings::Acquisition &acquisition)
        {
            // Short-circuit evaluation means the brightness node is read only for enabled
            // acquisitions, so a disabled one never counts as boosted, whatever its value.
            return acquisition.enabled() && Settings::brightnessNode(acquisition)->value() > 1.0;
        }
    } // namespace

    SettingsModelBase::SettingsModelBase(QObject *parent, Camera *camera, CaptureMethod captureMethod)
        : QObject{ parent }
        , m_camera{ camera }
        , m_acquisitions{ this }
        , m_captureMethod{ captureMethod }
    {
        // A change of the number of acquisitions is a change of the settings.
        connect(this, &SettingsModelBase::numAcquisitionsChanged, this, &SettingsModelBase::anySettingChanged);
    }

    Camera *SettingsModelBase::camera() const
    {
        return m_camera;
    }

    SettingsModelBase::CaptureMethod SettingsModelBase::captureMethod() const
    {
        return m_captureMethod;
    }

    void SettingsModelBase::setCaptureMethodOrThrow(CaptureMethod method)
    {
        // The early return also skips the check below, so setting Assisted again on a model that
        // has neither presets nor the assistant does not throw.
        if(method == m_captureMethod)
        {
            return;
        }
        // Assisted is allowed when either the capture assistant or a presets model exists. Manual
        // is never refused.
        if(method == Assisted && !supportsCaptureAssistant() && presetsModel() == nullptr)
        {
            throw Yarvo::Exceptions::Logic{
                "Tried to set capture method to Assisted, but neither presets nor Capture Assistant is supported"
            };
        }
        m_captureMethod = method;
        emit captureMethodChanged();
    }

    void SettingsModelBase::setCaptureMethod(CaptureMethod method)
    {
        callFromQml([&] { setCaptureMethodOrThrow(method); });
    }

    SettingsModelBase::AssistedCaptureMethod SettingsModelBase::assistedCaptureMethod() const
    {
        return m_assistedCaptureMethod;
    }

    void SettingsModelBase::setAssistedCaptureMethodOrThrow(AssistedCaptureMethod method)
    {
        if(method == m_assistedCaptureMethod)
        {
            return;
        }
        // Both checks run before anything is assigned, so a refused method leaves the state and
        // signals untouched.
        if(method == Preset && presetsModel() == nullptr)
        {
            throw Yarvo::Exceptions::Logic{ "Tried to set AssistedCaptureMethod Preset, but presetsModel() is null" };
        }
        if(method == CaptureAssistant && !supportsCaptureAssistant())
        {
            throw Yarvo::Exceptions::Logic{
                "Tried to set AssistedCaptureMethod Capture Assistant, but this settings model does not support it."
            };
        }
        m_assistedCaptureMethod = method;
        emit assistedCaptureMethodChanged();
        // This runs after the method signal, so selectedPresetIndexChanged follows
        // assistedCaptureMethodChanged. Choosing Preset keeps whatever index is selected now.
        if(method == CaptureAssistant || method == Unselected)
        {
            setSelectedPresetIndex(-1);
        }
    }

    void SettingsModelBase::setAssistedCaptureMethod(AssistedCaptureMethod method)
    {
        callFromQml([&] { setAssistedCaptureMethodOrThrow(method); });
    }

    bool SettingsModelBase::capturePossible() const
    {
        return m_capturePossible;
    }

    bool SettingsModelBase::canRemoveAcquisitions() const
    {
        return m_canRemoveAcquisitions;
    }

    int SettingsModelBase::numAcquisitions() const
    {
        return m_acquisitions.rowCount();
    }

    int SettingsModelBase::numEnabledAcquisitions() const
    {
        return m_numEnabledAcquisitions;
    }

    SettingsModelBase::CurrentSettingsSource SettingsModelBase::currentSettingsSource() const
    {
        return m_currentSettingsSource;
    }

    bool SettingsModelBase::brightnessBoostMode() const
    {
        return m_brightnessBoostMode;
    }

    QObject *SettingsModelBase::acquisitionsModel()
    {
        return &m_acquisitions;
    }

    int SettingsModelBase::selectedPresetIndex() const
    {
        return m_selectedPresetIndex;
    }

    void SettingsModelBase::removeAcquisition(Settings::Acquisition *acquisition)
    {
        callFromQml([&] {
            // With zero or one row this returns before removing, so the list and the derived flags
            // stay as they were.
            if(m_acquisitions.count() < 2)
            {
                return;
            }
            m_acquisitions.remove(acquisition);
            // Recomputes the count-dependent flags after the row is gone. With two rows before,
            // canRemoveAcquisitions becomes false.
            onAcquisitionsCountChanged();
        });
    }

    void SettingsModelBase::moveAcquisitionToTop(Settings::Acquisition *acquisition)
    {
        // The row count does not change, so only anySettingChanged is emitted. The order matters
        // because the first row is the first acquisition of a capture.
        m_acquisitions.move(acquisition, 0);
        emit anySettingChanged();
    }

    void SettingsModelBase::addAcquisition()
    {
        callFromQml([&] { addAcquisitionOrThrow(); });
    }

    void SettingsModelBase::cloneAcquisition(Settings::Acquisition *acquisition)
    {
        callFromQml([&] { cloneAcquisitionOrThrow(acquisition); });
    }

    void SettingsModelBase::resetToDefaultBasedOnCaptureMethod()
    {
        callFromQml([&] { resetToDefaultBasedOnCaptureMethodOrThrow(); });
    }

    void SettingsModelBase::setSettingsPreset(int index)
    {
        callFromQml([&] { setSettingsPresetOrThrow(index); });
    }

    void SettingsModelBase::saveSettingsToFile(const QUrl &fileUrl)
    {
        callFromQml([&] { saveSettingsToFileOrThrow(fileUrl); });
    }

    void SettingsModelBase::setCurrentSettingsSource(CurrentSettingsSource source)
    {
        if(store(m_currentSettingsSource, source))
        {
            emit currentSettingsSourceChanged();
        }
    }

    void SettingsModelBase::setSelectedPresetIndex(int index)
    {
        if(store(m_selectedPresetIndex, index))
        {
            emit selectedPresetIndexChanged();
        }
    }

    std::vector<Settings::Acquisition *> SettingsModelBase::acquisitions() const
    {
        std::vector<Settings::Acquisition *> result;
        // Row order is kept, and each QObject in the list is cast to an Acquisition.
        for(QObject *object : m_acquisitions.objects())
        {
            result.push_back(qobject_cast<Settings::Acquisition *>(object));
        }
        return result;
    }

    ObjectModel &SettingsModelBase::acquisitionList()
    {
        return m_acquisitions;
    }

    void SettingsModelBase::onAcquisitionsCountChanged()
    {
        // Through the constructor's connection this also emits anySettingChanged. Next come the
        // enabled count and capturePossible, then removability (more than one row), then the
        // boost. The boost is computed twice, once inside updateAcquisitionsState, but store
        // suppresses the second signal.
        emit numAcquisitionsChanged();
        updateAcquisitionsState();
        setCanRemoveAcquisitions(m_acquisitions.count() > 1);
        updateBrightnessBoostMode();
    }

    void SettingsModelBase::updateAcquisitionsState()
    {
        const auto all = acquisitions();
        // For example, three rows with two enabled give numEnabledAcquisitions 2 and
        // capturePossible true. With all rows disabled, both drop to 0 and false.
        const auto enabled = std::count_if(all.begin(), all.end(), [](const Settings::Acquisition *acquisition) {
            return acquisition->enabled();
        });
        setCapturePossible(enabled > 0);
        setNumEnabledAcquisitions(static_cast<int>(enabled));
        updateBrightnessBoostMode();
    }

    void SettingsModelBase::updateBrightnessBoostMode()
    {
        const auto all = acquisitions();
        // Over an empty list any_of is false. One enabled row at brightness 1.8 turns boost mode
        // on, while 1.0 exactly does not.
        setBrightnessBoostMode(std::any_of(all.begin(), all.end(), [](const Settings::Acquisition *acquisition) {
            return isBrightnessBoosted(*acquisition);
        }));
    }

    void SettingsModelBase::reportUserError(const std::exception &error) const
    {
        // convertUserValues uses this to show an SDK refusal of the user's value through the
        // camera instead of letting it propagate.
        m_camera->reportError(error);
    }

    // This and the three setters below share one pattern: store the new value and emit the
    // matching signal only when it changed.
    void SettingsModelBase::setCapturePossible(bool possible)
    {
        if(store(m_capturePossible, possible))
        {
            emit capturePossibleChanged();
        }
    }

    void SettingsModelBase::setCanRemoveAcquisitions(bool canRemove)
    {
        if(store(m_canRemoveAcquisitions, canRemove))
        {
            emit canRemoveAcquisitionsChanged();
        }
    }

    void SettingsModelBase::setNumEnabledAcquisitions(int count)
    {
        if(store(m_numEnabledAcquisitions, count))
        {
            emit numEnabledAcquisitionsChanged();
        }
    }

    void SettingsModelBase::setBrightnessBoostMode(bool boosted)
    {
        if(store(m_brightnessBoostMode, boosted))
        {
            emit brightnessBoostModeChanged();
        }
    }
} // namespace YarvoQt
