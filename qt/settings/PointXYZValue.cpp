/*
 * Presents a 3D point as three decimal settings created from the default's coordinates. The point
 * stores no value of its own; it reads and writes through the three children, and a reset writes
 * the default back through them.
 */
#include "qt/settings/PointXYZValue.h"

#include "qt/settings/ComponentValue.h"

namespace YarvoQt::Settings
{
    PointXYZValue::PointXYZValue(QObject *parent, std::unique_ptr<Meta> meta, const Yarvo::PointXYZ &defaultValue)
        : Leaf{ parent, std::move(meta), SettingType::PointXYZ }
        , m_default{ defaultValue }
        , m_x{ createComponentValue(this, "X coordinate", defaultValue.x) }
        , m_y{ createComponentValue(this, "Y coordinate", defaultValue.y) }
        , m_z{ createComponentValue(this, "Z coordinate", defaultValue.z) }
    {}

    QObject *PointXYZValue::x() const
    {
        return m_x;
    }

    QObject *PointXYZValue::y() const
    {
        return m_y;
    }

    QObject *PointXYZValue::z() const
    {
        return m_z;
    }

    Yarvo::PointXYZ PointXYZValue::value() const
    {
        // The children hold doubles, so reading narrows each coordinate back to float.
        return { static_cast<float>(m_x->value()), static_cast<float>(m_y->value()), static_cast<float>(m_z->value()) };
    }

    void PointXYZValue::setValue(const Yarvo::PointXYZ &value)
    {
        m_x->setValue(value.x);
        m_y->setValue(value.y);
        m_z->setValue(value.z);
    }

    void PointXYZValue::resetToDefault()
    {
        // m_default is a copy taken at construction, so a reset restores the starting point even
        // after the children have changed.
        setValue(m_default);
    }
} // namespace YarvoQt::Settings
