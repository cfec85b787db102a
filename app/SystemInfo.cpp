/*
 * Holds the Qt version and the OpenGL renderer, vendor and version strings as Qt properties.
 * connectToWindow hooks readOpenGLStrings to the window's scene-graph start. That method reads the
 * strings on the render thread and posts them to the object's own thread, where they are stored
 * and their change signals emitted. The public setters store a value and signal only when it
 * differs.
 */
#include "app/SystemInfo.h"

#include <QDebug>
#include <QOpenGLContext>
#include <QOpenGLFunctions>
#include <QQuickWindow>

namespace
{
    QString glString(QOpenGLFunctions &functions, GLenum name)
    {
        // glGetString returns unsigned bytes, hence the cast. It needs a current context, which
        // readOpenGLStrings checks before calling it.
        return QString::fromUtf8(reinterpret_cast<const char *>(functions.glGetString(name)));
    }

    void setIfChanged(QString &field, const QString &value, SystemInfo &object, void (SystemInfo::*changed)())
    {
        if(field != value)
        {
            field = value;
            // The member-function pointer lets the three setters share this one compare, store and
            // signal step.
            emit(object.*changed)();
        }
    }
} // namespace

SystemInfo::SystemInfo(QObject *parent)
    : QObject{ parent }
    , m_qtVersion{ qVersion() }
{}

QString SystemInfo::qtVersion() const
{
    return m_qtVersion;
}

QString SystemInfo::glRenderer() const
{
    return m_glRenderer;
}

QString SystemInfo::glVendor() const
{
    return m_glVendor;
}

QString SystemInfo::glVersion() const
{
    return m_glVersion;
}

void SystemInfo::setGlRenderer(const QString &glRenderer)
{
    setIfChanged(m_glRenderer, glRenderer, *this, &SystemInfo::glRendererChanged);
}

void SystemInfo::setGlVendor(const QString &glVendor)
{
    setIfChanged(m_glVendor, glVendor, *this, &SystemInfo::glVendorChanged);
}

void SystemInfo::setGlVersion(const QString &glVersion)
{
    setIfChanged(m_glVersion, glVersion, *this, &SystemInfo::glVersionChanged);
}

void SystemInfo::connectToWindow(QQuickWindow *window)
{
    // A direct connection is needed so the handler runs on the render thread, where the context is
    // current.
    connect(window, &QQuickWindow::sceneGraphInitialized, this, &SystemInfo::readOpenGLStrings, Qt::DirectConnection);
}

void SystemInfo::readOpenGLStrings()
{
    QOpenGLContext *context = QOpenGLContext::currentContext();
    if(context == nullptr)
    {
        qWarning() << "OpenGL Context: null!";
        return;
    }
    QOpenGLFunctions &functions = *context->functions();
    const QString renderer = glString(functions, GL_RENDERER);
    const QString vendor = glString(functions, GL_VENDOR);
    const QString version = glString(functions, GL_VERSION);
    // QML reads the strings on the GUI thread, so they are stored there, never under its feet.
    QMetaObject::invokeMethod(
        this,
        [this, renderer, vendor, version] {
            // Unlike the setters, these assignments signal even when a string is unchanged, for
            // example on a repeated scene-graph start.
            m_glRenderer = renderer;
            emit glRendererChanged();
            m_glVendor = vendor;
            emit glVendorChanged();
            m_glVersion = version;
            emit glVersionChanged();
        },
        Qt::QueuedConnection);
}
