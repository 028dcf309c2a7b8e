/*
 * Hands the process arguments to the widget test runner and returns its result.
 */
#include "testenv.h"

int main(int argc, char** argv) {
    return civ::test::RunWidgetTests(argc, argv);
}
