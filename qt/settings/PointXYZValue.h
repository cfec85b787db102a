#pragma once

#include "qt/settings/Node.h"

#include <Yarvo/Point.h>

namespace YarvoQt::Settings
{
    class DecimalValue;

    /// A 3D point as three decimal children, which QML edits one by one; a change of any of them
    /// is a change of the point.
    class PointXYZValue : public Leaf
    {
        Q_OBJECT
        Q_PROPERTY(QObject *x READ x CONSTANT)
        Q_PROPERTY(QObject *y READ y CONSTANT)
        Q_PROPERTY(QObject *z READ z CONSTANT)

    public:
        PointXYZValue(QObject *parent, std::unique_ptr<Meta> meta, const Yarvo::PointXYZ &defaultValue);

        QObject *x() const;
        QObject *y() const;
        QObject *z() const;

        Yarvo::PointXYZ value() const;
        /// Sets x, y and z in that order; each changed coordinate signals once.
        void setValue(const Yarvo::PointXYZ &value);

        Q_INVOKABLE void resetToDefault() override;

    private:
        Yarvo::PointXYZ m_default;
        DecimalValue *m_x;
        DecimalValue *m_y;
        DecimalValue *m_z;
    };
} // namespace YarvoQt::Settings
