#include <QGuiApplication>

#include <gtest/gtest.h>

// GL tests need a Qt application for the offscreen surface; each test makes its own context.
int main(int argc, char **argv)
{
    QGuiApplication application{ argc, argv };
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
