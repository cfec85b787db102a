// Runs the Qt Quick tests with the user-interface resources compiled in and the program's
// Controls style. Every QML engine warning is fatal in the program, so here it fails the run.
#include <QApplication>
#include <QDir>
#include <QFontDatabase>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickStyle>
#include <QtQuickTest>

#include <cstdio>

namespace {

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
    const int result = quick_test_main_with_setup(argc, argv, "yarvo_qml", nullptr, &setup);
    if (!setup.warnings.isEmpty()) {
        std::fprintf(stderr, "FAIL: %d QML engine warning(s), each fatal in the program:\n", int(setup.warnings.size()));
        for (const auto& warning : setup.warnings)
            std::fprintf(stderr, "  %s\n", qPrintable(warning));
        return 1;
    }
    return result;
}

#include "QmlTestMain.moc"
