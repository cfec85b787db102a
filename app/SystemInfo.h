#pragma once

#include <QObject>
#include <QString>

class QQuickWindow;

/// The Qt version and the OpenGL renderer strings, which only the render thread can read once the
/// scene graph exists.
class SystemInfo : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString qtVersion READ qtVersion CONSTANT)
    Q_PROPERTY(QString glRenderer READ glRenderer WRITE setGlRenderer NOTIFY glRendererChanged)
    Q_PROPERTY(QString glVendor READ glVendor WRITE setGlVendor NOTIFY glVendorChanged)
    Q_PROPERTY(QString glVersion READ glVersion WRITE setGlVersion NOTIFY glVersionChanged)

public:
    explicit SystemInfo(QObject *parent);

    QString qtVersion() const;
    QString glRenderer() const;
    QString glVendor() const;
    QString glVersion() const;
    void setGlRenderer(const QString &glRenderer);
    void setGlVendor(const QString &glVendor);
    void setGlVersion(const QString &glVersion);

    /// Reads the OpenGL strings on the render thread whenever the window's scene graph starts.
    void connectToWindow(QQuickWindow *window);

    /// Runs on the render thread with the scene graph's context current; the strings change on the
    /// GUI thread soon after.
    void readOpenGLStrings();

signals:
    void glRendererChanged();
    void glVendorChanged();
    void glVersionChanged();

private:
    const QString m_qtVersion;
    QString m_glRenderer;
    QString m_glVendor;
    QString m_glVersion;
};
