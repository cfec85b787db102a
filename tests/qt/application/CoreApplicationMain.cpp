// Test entry for Qt objects that need an event loop: a core application on the main thread,
// named like the program's GUI thread.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QThread>

int main(int argc, char **argv)
{
    QCoreApplication application{ argc, argv };
    QThread::currentThread()->setObjectName(QStringLiteral("guiThread"));
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
