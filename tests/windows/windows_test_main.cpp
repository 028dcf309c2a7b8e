#include "testenv.h"

// A real window: the system menu belongs to the windows platform, which the
// offscreen one only imitates.
int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "windows");
    }
    return civ::test::RunWidgetTests(argc, argv);
}
