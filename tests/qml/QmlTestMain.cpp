// Runs the Qt Quick tests with the user-interface resources compiled in and the program's
// Controls style. Every QML engine warning is fatal in the program, so here it fails the run; so
// does every other warning of Qt's while the tests run (Qt Quick reports some misuses of its items,
// such as a focus change it refuses, only on standard error), except the window system's noise.
#include <QApplication>
#include <QDir>
#include <QFontDatabase>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickStyle>
#include <QtQuickTest>

#include <cstdio>
#include <cstring>

namespace {

QStringList qtWarnings;
QtMessageHandler testLogHandler = nullptr;

void recordWarning(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    const bool windowSystem = context.category != nullptr && std::strncmp(context.category, "qt.qpa.", 7) == 0;
    if (type != QtDebugMsg && type != QtInfoMsg && !windowSystem)
        qtWarnings << message;
    if (testLogHandler != nullptr)
        testLogHandler(type, context, message);
}

// The test log installs its own message handler when the first test case starts, and no handler
// hears what it hears. So this one waits for it and goes on top, handing every message on to it.
class WarningRecorder : public QObject
{
public:
    WarningRecorder() : m_initialHandler(qInstallMessageHandler(nullptr))
    {
        qInstallMessageHandler(m_initialHandler);
        qApp->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent*) override
    {
        const QtMessageHandler current = qInstallMessageHandler(recordWarning);
        if (current == m_initialHandler) {
            qInstallMessageHandler(current); // the tests have not started yet
        } else {
            testLogHandler = current;
            qApp->removeEventFilter(this);
        }
        return false;
    }

private:
    const QtMessageHandler m_initialHandler;
};

class Setup : public QObject
{
    Q_OBJECT

public:
    QStringList warnings;

public slots:
    void qmlEngineAvailable(QQmlEngine* engine)
    {
        connect(engine, &QQmlEngine::warnings, this, [this](const QList<QQmlError>& errors) {
            for (const auto& error : errors)
                warnings << error.toString();
        });
        // Screenshots of the gui tests go into the build folder.
        engine->rootContext()->setContextProperty("screenshotDir", QDir::currentPath());
    }
};

} // namespace

int main(int argc, char** argv)
{
    // A QApplication, as in the program: the dialogs then use their widget implementations.
    QApplication app(argc, argv);
    QQuickStyle::setStyle(":/UI/style");
    QQuickStyle::setFallbackStyle("Material");
    for (const auto* font : {":/UI/fonts/Ubuntu-R.ttf", ":/UI/fonts/Ubuntu-B.ttf"}) {
        if (QFontDatabase::addApplicationFont(font) < 0) {
            std::fprintf(stderr, "Unable to load the font %s\n", font);
            return 1;
        }
    }
    QFont font("Ubuntu");
    font.setPixelSize(13);
    QGuiApplication::setFont(font);

    Setup setup;
    WarningRecorder recorder;
    const int result = quick_test_main_with_setup(argc, argv, "yarvo_qml", nullptr, &setup);
    QStringList warnings = setup.warnings + qtWarnings; // an engine warning is in both
    warnings.removeDuplicates();
    if (!warnings.isEmpty()) {
        std::fprintf(stderr, "FAIL: %d warning(s) of the QML engine or Qt, each fatal here:\n", int(warnings.size()));
        for (const auto& warning : warnings)
            std::fprintf(stderr, "  %s\n", qPrintable(warning));
        return 1;
    }
    return result;
}

#include "QmlTestMain.moc"
