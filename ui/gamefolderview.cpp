/*
 * Turns the newest GameFolderAnswer into what the player reads: the Save button's tooltip and the
 * entries of the game folder submenu. Both are built again from the whole answer on Found, so
 * neither keeps a copy that could go stale. The view changes no folder itself; the menu's picks
 * leave it as signals. ShownFolder and ChoiceProblem stand outside the class and turn a path or
 * the result of a choice into text.
 */
#include "ui/gamefolderview.h"

#include "civio/pathtext.h"
#include "ui/gamefolder.h"
#include "ui/tooltiptext.h"
#include "ui/windowactions.h"

#include <QActionGroup>
#include <QCoreApplication>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <functional>

namespace civ {

QString ShownFolder(const QString& folder) {
    QString shown = QDir::toNativeSeparators(folder);
    // The size check keeps a lone root: "/" stays "/", while "/games/civ//" loses both slashes and
    // becomes "/games/civ".
    while (shown.size() > 1 &&
           (shown.endsWith(QLatin1Char('/')) || shown.endsWith(QLatin1Char('\\')))) {
        shown.chop(1);
    }
    return shown;
}

// A free function has no tr(), so the class's name is passed as the translation context by hand;
// it has to stay the same as the context these texts are translated under. The first two outcomes
// name the folder that was refused; the two after them mean that the folder is in use and only the
// remembering failed.
QString ChoiceProblem(const CGameFolder::Choice& choice, const QString& folder) {
    switch (choice.outcome) {
    case CGameFolder::ChoiceOutcome::NotText:
        return QCoreApplication::translate(
                   "civ::CGameFolderView",
                   "Could not use \"%1\" as the game folder: its name is not valid "
                   "text in the system's encoding.")
            .arg(ShownPath(folder));
    case CGameFolder::ChoiceOutcome::Missing:
        return QCoreApplication::translate(
                   "civ::CGameFolderView",
                   "Could not use \"%1\" as the game folder: the folder does not "
                   "exist.")
            .arg(ShownPath(folder));
    case CGameFolder::ChoiceOutcome::NotRemembered:
        return QCoreApplication::translate(
            "civ::CGameFolderView", "The game folder is used now but cannot be remembered: there "
                                    "is no home folder to keep the settings in.");
    case CGameFolder::ChoiceOutcome::NotStored:
        return QCoreApplication::translate(
                   "civ::CGameFolderView",
                   "The game folder is used now but could not be remembered: "
                   "the settings file \"%1\" cannot be written.")
            .arg(ShownPath(choice.settingsFile));
    // Nothing to warn of, so control falls through to the empty string, which callers can test
    // for.
    case CGameFolder::ChoiceOutcome::Remembered:
        break;
    }
    return {};
}

// The Save button is the parent, so the view is deleted with it. No tooltip is set here: the first
// comes with Found, a change of the name or a call from outside.
CGameFolderView::CGameFolderView(CGameFolder& gameFolder, QPushButton* save, QLineEdit* name)
    : QObject(save), m_gameFolder(gameFolder), m_save(save), m_name(name) {
    connect(&gameFolder, &CGameFolder::Found, this, &CGameFolderView::ShowSaveToolTip);
    connect(name, &QLineEdit::textChanged, this, &CGameFolderView::ShowSaveToolTip);
}

void CGameFolderView::ShowSaveToolTip() {
    const GameFolderAnswer& answer = m_gameFolder.Answer();
    const QString name = m_name->text().isEmpty() ? tr("<name>") : m_name->text();
    // The text, with the folder in it as `shown` gives it.
    const auto compose = [&](const std::function<QString(const QString&)>& shown) {
        // The order of the tests matters. A folder that is already certain is shown even while the
        // search goes on, so only a search without one ends here.
        if (answer.searching && !answer.civFolder) {
            return tr("Saves %1.civ into the game's civilizations folder, which is still "
                      "being looked for.")
                .arg(name);
        }
        // An unset folder and an empty one both mean the current directory, read anew on each
        // call.
        if (!answer.civFolder || answer.civFolder->empty()) {
            return (answer.cutShort
                        ? tr("The game was not found before the search was cut short: "
                             "files are saved in %1. Choose the game folder from the "
                             "window's menu.")
                        : tr("The game was not found: files are saved in %1. Choose the "
                             "game folder from the window's menu."))
                .arg(shown(QDir::toNativeSeparators(QDir::currentPath())));
        }
        // One sentence each, so that a language may order it its own way.
        return (!answer.searching && answer.cutShort
                    ? tr("Saves %1.civ into %2. The search for the game was cut short, so it "
                         "may be installed elsewhere too.")
                    : tr("Saves %1.civ into %2"))
            .arg(name, shown(ShownFolder(FromFsPath(*answer.civFolder))));
    };
    // Wrapped by words, never inside the folder.
    m_save->setToolTip(ToolTipText(compose(AsOneWord)));
    // Composed a second time with the folder unaltered, so that what AsOneWord does for the
    // tooltip stays out of the accessible text.
    m_save->setAccessibleDescription(compose([](const QString& folder) { return folder; }));
}

void CGameFolderView::AddMenuTo(QMenu& menu) {
    QMenu* sub = menu.addMenu(tr("&Game Folder"));
    sub->setObjectName(QStringLiteral("gameFolderMenu"));
    // Filled from the present answer first, since Found may have been emitted before this menu
    // existed and would not come again by itself.
    FillMenu(*sub, m_gameFolder.Answer());
    // Opened before the answer, it shows at once and fills in when it comes.
    connect(&m_gameFolder, &CGameFolder::Found, sub,
            [this, sub](const GameFolderAnswer& answer) { FillMenu(*sub, answer); });
}

void CGameFolderView::FillMenu(QMenu& sub, const GameFolderAnswer& answer) {
    // Clearing the menu also deletes the actions it owns, and their connections with them, so a
    // refill does not leave old entries behind.
    sub.clear();
    const bool searching = answer.searching;
    auto* group = new QActionGroup(&sub);
    if (searching) {
        sub.addAction(tr("Still looking for the game..."))->setEnabled(false);
    } else if (answer.installations.empty()) {
        sub.addAction(tr("The game was not found"))->setEnabled(false);
    }
    // The first installation is the one in use, so just that entry starts out checked; the group
    // then keeps the check mark on one entry at a time.
    bool first = true;
    // While the search runs the loop goes over an empty temporary list, so no installation can be
    // picked before the answer is whole. The loop keeps the temporary alive until it ends.
    for (const gamefolder::GameInstallation& each :
         searching ? decltype(answer.installations)() : answer.installations) {
        const QString folder = FromFsPath(each.gameFolder);
        QAction* entry = sub.addAction(MenuText(ShownFolder(folder) + QStringLiteral(" — ") +
                                                QString::fromStdString(each.source)));
        entry->setCheckable(true);
        entry->setChecked(first);
        first = false;
        group->addAction(entry);
        // The folder is captured by value because the entry outlives this loop, and it is the path
        // as found, not the shortened text shown in the menu.
        connect(entry, &QAction::triggered, this, [this, folder] { emit FolderChosen(folder); });
    }
    // Shown below any installations too: a search that was cut short may have found some and
    // missed others.
    if (!searching && answer.cutShort) {
        sub.addAction(tr("The search was cut short"))->setEnabled(false);
    }
    sub.addSeparator();
    sub.addAction(tr("&Other Folder..."), this, &CGameFolderView::OtherFolderAsked);
    // Enabled only when a finished search has an installation to show. The other folder entry
    // above stays usable throughout, so the player need not wait to choose.
    sub.addAction(tr("&Show Civilizations Folder"), this, &CGameFolderView::ShowFolderAsked)
        ->setEnabled(!searching && !answer.installations.empty());
}

} // namespace civ
