#pragma once

#include <QObject>

namespace YarvoQt
{
    class FrameViewBase;

    namespace Settings
    {
        class BoolValue;
        class DecimalValue;
        class EnablableContainer;
    } // namespace Settings

    /// The fixed depth range of the 3D view's depth colour map, as a small settings tree: a switch
    /// with the minimum and maximum (millimetres). Switching it on after a new frame starts from
    /// that frame's range; switching it off and on again without a new frame keeps what was typed.
    class DepthViewSettings : public QObject
    {
        Q_OBJECT
        Q_PROPERTY(QObject *fixedZRange READ fixedZRange CONSTANT)

    public:
        /// The view is also the QObject parent.
        explicit DepthViewSettings(FrameViewBase *frameView);

        QObject *fixedZRange() const;
        Settings::EnablableContainer &fixedZRangeContainer() const;
        Settings::BoolValue &fixedZRangeEnabled() const;
        Settings::DecimalValue &zMin() const;
        Settings::DecimalValue &zMax() const;

        /// The current 3D frame's automatic range (see automaticZRange), or the defaults without a
        /// frame with valid points.
        Q_INVOKABLE void resetZRangeToMatchPointCloud();

    private:
        void onFixedZRangeSwitched();

        FrameViewBase *m_frameView;
        Settings::DecimalValue *m_zMin;
        Settings::DecimalValue *m_zMax;
        Settings::EnablableContainer *m_fixedZRange;
        bool m_resetArmed = true;
    };
} // namespace YarvoQt
