#include <QApplication>
#include <gtest/gtest.h>

int main(int argc, char** argv) {
    // Widgets need an application object, and these tests need no display:
    // ctest sets the offscreen platform, and so does a run by hand.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
