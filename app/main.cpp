#include "app/GuiApplication.h"
#include "app/ProductInfo.h"
#include "app/ProgramEntry.h"

#include <QWidget>

int main(int argc, char **argv)
{
    return runReportingErrors([&] {
        std::string fileCameraPath;
        return runCommandLineApplication(argc, argv, studioDescription(), studioOptions(fileCameraPath), [&] {
            YarvoQt::GuiApplication application{ argc, argv };
            QCoreApplication::setApplicationName(ProductInfo::applicationName);
            QWidget window;
            window.setWindowTitle(ProductInfo::applicationName);
            window.resize(1280, 800);
            window.show();
            application.exec();
        });
    });
}
