#pragma once

#include "qt/views/FrameViewItem.h"

namespace YarvoQt
{
    /// QML "CameraImage": the colour image of a 2D or 3D frame, or the depth, signal-to-noise or
    /// normal image of a 3D frame, one framebuffer pixel per image pixel.
    class CameraImageItem : public FrameViewItem
    {
        Q_OBJECT
        Q_PROPERTY(Type type READ type WRITE setType NOTIFY typeChanged)

    public:
        enum Type
        {
            Color = 0,
            Depth = 1,
            Snr = 2,
            Normal = 3,
        };
        Q_ENUM(Type)

        explicit CameraImageItem(QQuickItem *parent = nullptr);

        Type type() const;
        void setType(Type type);

        Renderer *createRenderer() const override;

    signals:
        void typeChanged();
        void error(QString error);

    protected:
        void onCurrentFrameChanged() override;

    private:
        Type m_type = Color;
    };
} // namespace YarvoQt
