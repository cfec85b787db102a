/*
 * Builds the fixed-z-range settings as an enablable container: a boolean switch holding a zMin
 * leaf (default 0) and a zMax leaf (default 1000). m_resetArmed starts true and is set again by
 * each new frame that arrives while the switch is off; the next switch-on consumes it and copies
 * the frame's automatic range into both bounds. Without a new frame in between, switching off and
 * on again leaves the typed bounds as they were.
 */
#include "qt/views/DepthViewSettings.h"

#include "qt/frames/Frame3D.h"
#include "qt/settings/BoolValue.h"
#include "qt/settings/DecimalValue.h"
#include "qt/settings/EnablableContainer.h"
#include "qt/settings/Meta.h"
#include "qt/views/AutomaticZRange.h"
#include "qt/views/FrameViewBase.h"

namespace YarvoQt
{
    namespace
    {
        // Every leaf gets a mutable meta with an empty second text; only the label and the
        // priority differ.
        std::unique_ptr<Settings::Meta> mutableMeta(const QString &label, int priority)
        {
            return std::make_unique<Settings::Meta>(label, QString{}, priority, Settings::Meta::Mutable);
        }
    } // namespace

    DepthViewSettings::DepthViewSettings(FrameViewBase *frameView)
        : QObject{ frameView }
        , m_frameView{ frameView }
        , m_zMin{ new Settings::DecimalValue{ this, mutableMeta(QStringLiteral("Z Minimum (mm)"), 0), 0.0 } }
        , m_zMax{ new Settings::DecimalValue{ this, mutableMeta(QStringLiteral("Z Maximum (mm)"), 1), 1000.0 } }
        , m_fixedZRange{ new Settings::EnablableContainer{
              this,
              new Settings::BoolValue{ this, mutableMeta(QString{}, 1), false },
              mutableMeta(QStringLiteral("Use Fixed Z Range"), 1) } }
    {
        m_fixedZRange->addLeaf(QStringLiteral("zMin"), m_zMin);
        m_fixedZRange->addLeaf(QStringLiteral("zMax"), m_zMax);

        // Arms the reset only while the switch is off.
        connect(m_frameView, &FrameViewBase::currentFrameChanged, this, [this] {
            // While the fixed range is on, a new frame leaves the typed range alone.
            if(!fixedZRangeEnabled().value())
            {
                m_resetArmed = true;
            }
        });
        connect(&fixedZRangeEnabled(), &Settings::Leaf::valueChanged, this, &DepthViewSettings::onFixedZRangeSwitched);
    }

    QObject *DepthViewSettings::fixedZRange() const
    {
        return m_fixedZRange;
    }

    Settings::EnablableContainer &DepthViewSettings::fixedZRangeContainer() const
    {
        return *m_fixedZRange;
    }

    Settings::BoolValue &DepthViewSettings::fixedZRangeEnabled() const
    {
        return *m_fixedZRange->enabledSwitch();
    }

    Settings::DecimalValue &DepthViewSettings::zMin() const
    {
        return *m_zMin;
    }

    Settings::DecimalValue &DepthViewSettings::zMax() const
    {
        return *m_zMax;
    }

    void DepthViewSettings::resetZRangeToMatchPointCloud()
    {
        const auto *frame = qobject_cast<const Frame3D *>(m_frameView->currentFrame());
        // Without a 3D frame that has valid points, both bounds go back to their defaults, 0 and
        // 1000.
        if(frame != nullptr && frame->hasValidPoints())
        {
            const RangeF range = automaticZRange(frame->zRange());
            // The frame's range is in floats; the settings hold doubles.
            m_zMin->setValue(static_cast<double>(range.min()));
            m_zMax->setValue(static_cast<double>(range.max()));
        }
        else
        {
            m_zMin->resetToDefault();
            m_zMax->resetToDefault();
        }
    }

    void DepthViewSettings::onFixedZRangeSwitched()
    {
        // Switching off never touches the bounds, and switching on while disarmed keeps what was
        // typed.
        if(fixedZRangeEnabled().value() && m_resetArmed)
        {
            // Disarmed before the reset, so each new frame causes at most one reset.
            m_resetArmed = false;
            resetZRangeToMatchPointCloud();
        }
    }
} // namespace YarvoQt
