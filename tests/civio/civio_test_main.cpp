/*
 * Hands the test run to RunTestsIn with a QCoreApplication, which needs no display.
 */
#include "testenv.h"

int main(int argc, char** argv) {
    return civ::test::RunTestsIn<QCoreApplication>(argc, argv);
}
