/*
 * Supplies the help paragraph for the automation switches in a build that cannot serve them,
 * looked up for translation at each call.
 */
#include "app/automation/none/noservice.h"

#include "civio/translate.h"

namespace civ {

QString CNoAutomationService::HelpText() {
    return translate("CommandLine",
                     "-Embedding, -Automation (also /Embedding, /Automation, in any letter case):\n"
                     "  the automation service is not part of this build yet; the program says so\n"
                     "  and ends.");
}

} // namespace civ
