// A build without the automation service (Windows, for now): a copy started
// for an automation client has no one to serve.
#include "app/application.h"

namespace civ {

QString AutomationHelpText() {
    return QStringLiteral(
        "-Embedding, -Automation (also /Embedding, /Automation, in any letter case):\n"
        "  the automation service is not part of this build yet; the program says so\n"
        "  and ends.");
}

std::unique_ptr<CAutomationRun>
CTarnvaleCivilizationEditorApp::StartAutomation(bool startedByAutomation, CAutomationHost&) {
    if (startedByAutomation) {
        ShowMessage(AutomationFailedText(), QMessageBox::Warning);
        return nullptr;
    }
    return std::make_unique<CAutomationRun>();
}

} // namespace civ
