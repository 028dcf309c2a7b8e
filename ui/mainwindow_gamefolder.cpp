// The game folder as the window shows it: what CGameFolder found in the
// "Game Folder" submenu and the Save face's tooltip, the player's choice of
// another folder, and the civilizations folder in the file manager.

#include "civio/pathtext.h"
#include "ui/gamefolder.h"
#include "ui/mainwindow.h"
#include "widgets/pictureface.h"

#include <QActionGroup>
#include <QDesktopServices>
#include <QFileDialog>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QUrl>

namespace civ {

namespace {

// A folder for the player's eyes: the system's separators, no trailing one.
QString ShownFolder(const QString& folder) {
    // The loop stops at one character, which keeps the root: "/games/x//" gives "/games/x", while
    // "/" stays "/".
    QString shown = QDir::toNativeSeparators(folder);
    while (shown.size() > 1 &&
           (shown.endsWith(QLatin1Char('/')) || shown.endsWith(QLatin1Char('\\')))) {
        shown.chop(1);
    }
    return shown;
}

// A menu entry shows its text as it is: "&" is no mnemonic here.
QString MenuText(const QString& text) {
    QString escaped = text;
    return escaped.replace(QLatin1Char('&'), QStringLiteral("&&"));
}

} // namespace

// Starts a search for the game. Only the first call creates m_gameFolder and its connections;
// later ones, such as from ChooseGameFolder(), reuse the object, so RefreshSaveToolTip() is not
// connected twice.
void CTarnvaleCivilizationEditorDlg::LoadCivFolder() {
    if (m_gameFolder == nullptr) {
        m_gameFolder = new CGameFolder(this);
        connect(m_gameFolder, &CGameFolder::Changed, this,
                &CTarnvaleCivilizationEditorDlg::RefreshSaveToolTip);
        connect(m_editCivName, &QLineEdit::textChanged, this,
                &CTarnvaleCivilizationEditorDlg::RefreshSaveToolTip);
    }
    if (isVisible()) {
        m_gameFolder->Search();
    } else {
        // The picture covers the whole window, so its first paint is the
        // window's first frame.
        m_gameFolder->SearchAfterFirstFrame(m_staticBackground);
    }
}

// LoadCivFolder() has to come first: m_gameFolder is null until then, and neither this method nor
// GameInstallations() checks it.
const QString& CTarnvaleCivilizationEditorDlg::CivFolder() {
    return m_gameFolder->CivFolder();
}

const std::vector<gamefolder::GameInstallation>&
CTarnvaleCivilizationEditorDlg::GameInstallations() {
    return m_gameFolder->Installations();
}

// Builds the whole text anew from the typed name and the state of the search; it runs on each edit
// of the name and each CGameFolder::Changed.
void CTarnvaleCivilizationEditorDlg::RefreshSaveToolTip() {
    auto* save = findChild<QPushButton*>(QStringLiteral("button Save"));
    if (save == nullptr) {
        return;
    }
    const QString name =
        m_editCivName->text().isEmpty() ? QStringLiteral("<name>") : m_editCivName->text();
    QString text;
    // Null and an empty path differ only while searching: null then reads as "still being looked
    // for", empty as "not found". A known folder is named even if the search still runs.
    const std::filesystem::path* known = m_gameFolder->KnownCivFolderPath();
    if (m_gameFolder->Searching() && known == nullptr) {
        text = QStringLiteral("Saves %1.civ into the game's civilizations folder, which is still "
                              "being looked for.")
                   .arg(name);
    } else if (known == nullptr || known->empty()) {
        text = (m_gameFolder->CutShort()
                    ? QStringLiteral("The game was not found before the search was cut short: "
                                     "files are saved in %1. Choose the game folder from the "
                                     "window's menu.")
                    : QStringLiteral("The game was not found: files are saved in %1. Choose the "
                                     "game folder from the window's menu."))
                   .arg(QDir::toNativeSeparators(QDir::currentPath()));
    } else {
        // Both arguments go in with one call, so a "%2" inside the name is not taken for the
        // folder's place.
        text = QStringLiteral("Saves %1.civ into %2").arg(name, ShownFolder(FromFsPath(*known)));
        if (!m_gameFolder->Searching() && m_gameFolder->CutShort()) {
            text += QStringLiteral(". The search for the game was cut short, so it may be "
                                   "installed elsewhere too.");
        }
    }
    // A tooltip that looks like markup ("<name>", a folder with "<") would be
    // read as rich text; the escaped form shows the same characters.
    save->setToolTip(Qt::mightBeRichText(text) ? QStringLiteral("<p style='white-space:pre'>") +
                                                     text.toHtmlEscaped() + QStringLiteral("</p>")
                                               : text);
    save->setAccessibleDescription(text);
}

// Fills the submenu at once, since a search that has already ended may send no further signal, and
// again on every Changed. The submenu is that connection's context object, so the connection ends
// when the submenu is destroyed.
void CTarnvaleCivilizationEditorDlg::AddGameFolderEntries(QMenu& menu) {
    QMenu* sub = menu.addMenu(QStringLiteral("&Game Folder"));
    sub->setObjectName(QStringLiteral("gameFolderMenu"));
    FillGameFolderMenu(*sub);
    // Opened before the answer, it shows at once and fills in when it comes.
    connect(m_gameFolder, &CGameFolder::Changed, sub, [this, sub] { FillGameFolderMenu(*sub); });
    menu.addSeparator();
}

// Rebuilds the submenu from nothing in one of three states: still searching, nothing found, or one
// entry per installation. "Other Folder..." is enabled in all three.
void CTarnvaleCivilizationEditorDlg::FillGameFolderMenu(QMenu& sub) {
    sub.clear();
    const bool searching = m_gameFolder->Searching();
    // While the search runs the list counts as empty and GameInstallations() is not called. The
    // vector is static so that the reference bound below stays valid; neither branch makes a copy.
    static const std::vector<gamefolder::GameInstallation> kNone;
    const std::vector<gamefolder::GameInstallation>& installations =
        searching ? kNone : GameInstallations();
    auto* group = new QActionGroup(&sub);
    if (searching) {
        sub.addAction(QStringLiteral("Still looking for the game..."))->setEnabled(false);
    } else if (installations.empty()) {
        sub.addAction(QStringLiteral("The game was not found"))->setEnabled(false);
    }
    for (const gamefolder::GameInstallation& each : installations) {
        const QString folder = FromFsPath(each.gameFolder);
        QAction* entry = sub.addAction(MenuText(ShownFolder(folder) + QStringLiteral(" \u2014 ") +
                                                QString::fromStdString(each.source)));
        entry->setCheckable(true);
        // The first installation carries the check. Comparing addresses, not paths, marks exactly
        // one entry even if two had the same folder.
        entry->setChecked(&each == &installations.front());
        group->addAction(entry);
        // The folder is captured by value, because a later search may replace the list that the
        // loop variable refers to.
        connect(entry, &QAction::triggered, this, [this, folder] { ChooseGameFolder(folder); });
    }
    // Also shown below found installations, as a search cut short may have left others out.
    if (!searching && m_gameFolder->CutShort()) {
        sub.addAction(QStringLiteral("The search was cut short"))->setEnabled(false);
    }
    sub.addSeparator();
    sub.addAction(QStringLiteral("&Other Folder..."), this,
                  &CTarnvaleCivilizationEditorDlg::OnOtherGameFolder);
    // Disabled while searching too, because the list then counts as empty.
    sub.addAction(QStringLiteral("&Show Civilizations Folder"), this,
                  &CTarnvaleCivilizationEditorDlg::OnShowCivFolder)
        ->setEnabled(!installations.empty());
}

// Opens the chooser at the installation listed first, or at the home folder when there is none. A
// cancelled dialog gives an empty string, and then nothing is chosen.
void CTarnvaleCivilizationEditorDlg::OnOtherGameFolder() {
    const std::vector<gamefolder::GameInstallation>& installations = GameInstallations();
    const QString start =
        installations.empty() ? QDir::homePath() : FromFsPath(installations.front().gameFolder);
    const QString chosen = AskGameFolder(start);
    if (!chosen.isEmpty()) {
        ChooseGameFolder(chosen);
    }
}

// NotText and Missing end with a warning and no new search. The other three outcomes go on to the
// search below; NotRemembered and NotStored warn first that the choice holds only for now.
void CTarnvaleCivilizationEditorDlg::ChooseGameFolder(const QString& folder) {
    const CGameFolder::Choice choice = m_gameFolder->Choose(folder);
    switch (choice.outcome) {
    case CGameFolder::ChoiceOutcome::NotText:
        ShowMessage(QStringLiteral("Could not use \"%1\" as the game folder: its name is not valid "
                                   "text in the system's encoding.")
                        .arg(ShownPath(folder)),
                    QMessageBox::Warning);
        return;
    case CGameFolder::ChoiceOutcome::Missing:
        ShowMessage(QStringLiteral("Could not use \"%1\" as the game folder: the folder does not "
                                   "exist.")
                        .arg(ShownPath(folder)),
                    QMessageBox::Warning);
        return;
    case CGameFolder::ChoiceOutcome::NotRemembered:
        ShowMessage(QStringLiteral("The game folder is used now but cannot be remembered: there "
                                   "is no home folder to keep the settings in."),
                    QMessageBox::Warning);
        break;
    case CGameFolder::ChoiceOutcome::NotStored:
        ShowMessage(QStringLiteral("The game folder is used now but could not be remembered: "
                                   "the settings file \"%1\" cannot be written.")
                        .arg(ShownPath(choice.settingsFile)),
                    QMessageBox::Warning);
        break;
    case CGameFolder::ChoiceOutcome::Remembered:
        break;
    }
    // At once: the menu's check, the tooltip and the next Save follow it.
    LoadCivFolder();
    // LoadCivFolder() only starts the search, so this wait is what puts the new answer in place
    // before the handler goes on.
    m_gameFolder->Wait();
    if (choice.tarnvaleDirWins) {
        ShowMessage(QStringLiteral("TARNVALE_DIR names the game folder, so that folder stays in "
                                   "use. Your choice is remembered for when it is not set."),
                    QMessageBox::Information);
    }
}

// Looks for the folder first, so a missing one gets its own message; a failed OpenInFileManager()
// tells only that nothing opened it. An empty path is no directory either and ends in the first
// message.
void CTarnvaleCivilizationEditorDlg::OnShowCivFolder() {
    const QString civFolder = CivFolder();
    if (!QFileInfo(civFolder).isDir()) {
        ShowMessage(QStringLiteral("Could not show \"%1\": the folder does not exist.")
                        .arg(ShownPath(civFolder)),
                    QMessageBox::Warning);
        return;
    }
    // fromLocalFile() builds a file URL, so a "#" or "%" in the path is not read as URL syntax.
    if (!OpenInFileManager(QUrl::fromLocalFile(civFolder))) {
        ShowMessage(QStringLiteral("Could not show \"%1\": no file manager could open it.")
                        .arg(ShownPath(civFolder)),
                    QMessageBox::Warning);
    }
}

QString CTarnvaleCivilizationEditorDlg::AskGameFolder(const QString& start) {
    return QFileDialog::getExistingDirectory(this, QStringLiteral("Game Folder"), start);
}

bool CTarnvaleCivilizationEditorDlg::OpenInFileManager(const QUrl& folder) {
    return QDesktopServices::openUrl(folder);
}

} // namespace civ
