/*
 * Runs the application object; InitInstance's result is the exit code.
 */
#include "app/application.h"

int main(int argc, char** argv) {
    civ::CTarnvaleCivilizationEditorApp app(argc, argv);
    return app.InitInstance();
}
