// The game folder: the lookup on a worker thread, the player's choice
// remembered in the settings, the "Game Folder" submenu and the Save face's
// tooltip that says where files go.

#include "civfile/casepath.h"
#include "civio/pathtext.h"
#include "ui/gamefoldersearch.h"
#include "ui/mainwindow.h"
#include "widgets/pictureface.h"

#include <QActionGroup>
#include <QDesktopServices>
#include <QFileDialog>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSettings>
#include <QUrl>

namespace civ {

namespace {

// ~/.config/tarnvale/tarnvale-civ-editor.conf (the XDG config folder).
constexpr auto kSettingsOrganization = "tarnvale";
constexpr auto kSettingsApplication = "tarnvale-civ-editor";
constexpr auto kGameFolderKey = "gameFolder";

// Whether the settings have a folder of the user's: without a home Qt takes
// "/" for it, and the settings would land in /.config.
bool SettingsHaveAHome() {
#ifdef _WIN32
    return true;
#else
    return QDir::isAbsolutePath(qEnvironmentVariable("XDG_CONFIG_HOME")) ||
           QDir::isAbsolutePath(qEnvironmentVariable("HOME"));
#endif
}

QString StoredGameFolder() {
    if (!SettingsHaveAHome()) {
        return {};
    }
    const QSettings settings(QString::fromLatin1(kSettingsOrganization),
                             QString::fromLatin1(kSettingsApplication));
    return settings.value(QString::fromLatin1(kGameFolderKey)).toString();
}

// A folder for the player's eyes: the system's separators, no trailing one.
QString ShownFolder(const QString& folder) {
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

void CTarnvaleCivilizationEditorDlg::LoadCivFolder() {
    if (m_gameFolderSearch == nullptr) {
        m_gameFolderSearch = new CGameFolderSearch(this);
        connect(m_gameFolderSearch, &CGameFolderSearch::Answered, this,
                &CTarnvaleCivilizationEditorDlg::TakeGameFolderAnswer);
        connect(m_editCivName, &QLineEdit::textChanged, this,
                &CTarnvaleCivilizationEditorDlg::RefreshSaveToolTip);
    }
    civfile::FolderEnvironment env = civfile::ProcessEnvironment();
    const QString chosen =
        m_strChosenGameFolder.isEmpty() ? StoredGameFolder() : m_strChosenGameFolder;
    env.chosenFolder = civfile::PathToUtf8(ToFsPath(chosen));
    if (isVisible()) {
        m_gameFolderSearch->Start(env);
    } else {
        // The picture covers the whole window, so its first paint is the
        // window's first frame.
        m_gameFolderSearch->StartAfterFirstFrame(m_staticBackground, env);
    }
    RefreshSaveToolTip();
}

void CTarnvaleCivilizationEditorDlg::TakeGameFolderAnswer() {
    if (!m_gameFolderSearch->Pending()) {
        return; // already taken by a wait
    }
    m_installations = m_gameFolderSearch->Take();
    m_civFolderPath =
        m_installations.empty() ? std::filesystem::path() : m_installations.front().civFolder;
    m_strCivFolder = FromFsPath(m_civFolderPath);
    RefreshSaveToolTip();
}

void CTarnvaleCivilizationEditorDlg::WaitForGameFolder() {
    if (m_gameFolderSearch == nullptr || !m_gameFolderSearch->Pending()) {
        return;
    }
    // Never a half answer: the window waits, and shows that it does.
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    TakeGameFolderAnswer();
    QGuiApplication::restoreOverrideCursor();
}

const QString& CTarnvaleCivilizationEditorDlg::CivFolder() {
    WaitForGameFolder();
    return m_strCivFolder;
}

const std::vector<civfile::GameInstallation>& CTarnvaleCivilizationEditorDlg::GameInstallations() {
    WaitForGameFolder();
    return m_installations;
}

void CTarnvaleCivilizationEditorDlg::RefreshSaveToolTip() {
    auto* save = findChild<QPushButton*>(QStringLiteral("button Save"));
    if (save == nullptr) {
        return;
    }
    const QString name =
        m_editCivName->text().isEmpty() ? QStringLiteral("<name>") : m_editCivName->text();
    QString text;
    if (m_gameFolderSearch != nullptr && m_gameFolderSearch->Pending()) {
        text = QStringLiteral("Saves %1.civ into the game's civilizations folder, which is still "
                              "being looked for.")
                   .arg(name);
    } else if (m_installations.empty()) {
        text = QStringLiteral("The game was not found: files are saved in %1. Choose the game "
                              "folder from the window's menu.")
                   .arg(QDir::toNativeSeparators(QDir::currentPath()));
    } else {
        text = QStringLiteral("Saves %1.civ into %2").arg(name, ShownFolder(m_strCivFolder));
    }
    // A tooltip that looks like markup ("<name>", a folder with "<") would be
    // read as rich text; the escaped form shows the same characters.
    save->setToolTip(Qt::mightBeRichText(text) ? QStringLiteral("<p style='white-space:pre'>") +
                                                     text.toHtmlEscaped() + QStringLiteral("</p>")
                                               : text);
    save->setAccessibleDescription(text);
}

void CTarnvaleCivilizationEditorDlg::AddGameFolderEntries(QMenu& menu) {
    WaitForGameFolder();
    QMenu* sub = menu.addMenu(QStringLiteral("&Game Folder"));
    sub->setObjectName(QStringLiteral("gameFolderMenu"));
    auto* group = new QActionGroup(sub);
    if (m_installations.empty()) {
        sub->addAction(QStringLiteral("The game was not found"))->setEnabled(false);
    }
    for (const civfile::GameInstallation& each : m_installations) {
        const QString folder = FromFsPath(each.gameFolder);
        QAction* entry = sub->addAction(MenuText(ShownFolder(folder) + QStringLiteral(" \u2014 ") +
                                                 QString::fromStdString(each.source)));
        entry->setCheckable(true);
        entry->setChecked(&each == &m_installations.front());
        group->addAction(entry);
        connect(entry, &QAction::triggered, this, [this, folder] { ChooseGameFolder(folder); });
    }
    sub->addSeparator();
    sub->addAction(QStringLiteral("&Other Folder..."), this,
                   &CTarnvaleCivilizationEditorDlg::OnOtherGameFolder);
    sub->addAction(QStringLiteral("&Show Civilizations Folder"), this,
                   &CTarnvaleCivilizationEditorDlg::OnShowCivFolder)
        ->setEnabled(!m_installations.empty());
    menu.addSeparator();
}

void CTarnvaleCivilizationEditorDlg::OnOtherGameFolder() {
    const QString start =
        m_installations.empty() ? QDir::homePath() : FromFsPath(m_installations.front().gameFolder);
    const QString chosen = AskGameFolder(start);
    if (!chosen.isEmpty()) {
        ChooseGameFolder(chosen);
    }
}

void CTarnvaleCivilizationEditorDlg::ChooseGameFolder(const QString& folder) {
    if (LostBytes(folder)) {
        ShowMessage(QStringLiteral("Could not use \"%1\" as the game folder: its name is not valid "
                                   "text in the system's encoding.")
                        .arg(ShownPath(folder)),
                    QMessageBox::Warning);
        return;
    }
    const auto game = civfile::GameFolderFromChoice(ToFsPath(folder));
    if (!game) {
        ShowMessage(QStringLiteral("Could not use \"%1\" as the game folder: the folder does not "
                                   "exist.")
                        .arg(ShownPath(folder)),
                    QMessageBox::Warning);
        return;
    }
    m_strChosenGameFolder = FromFsPath(*game);
    if (!SettingsHaveAHome()) {
        ShowMessage(QStringLiteral("The game folder is used now but cannot be remembered: there "
                                   "is no home folder to keep the settings in."),
                    QMessageBox::Warning);
    } else {
        QSettings settings(QString::fromLatin1(kSettingsOrganization),
                           QString::fromLatin1(kSettingsApplication));
        settings.setValue(QString::fromLatin1(kGameFolderKey), FromFsPath(*game));
        settings.sync();
        if (settings.status() != QSettings::NoError) {
            ShowMessage(QStringLiteral("The game folder is used now but could not be remembered: "
                                       "the settings file \"%1\" cannot be written.")
                            .arg(ShownPath(settings.fileName())),
                        QMessageBox::Warning);
        }
    }
    // At once: the menu's check, the tooltip and the next Save follow it.
    LoadCivFolder();
    WaitForGameFolder();
    if (!qEnvironmentVariableIsEmpty("TARNVALE_DIR")) {
        ShowMessage(QStringLiteral("TARNVALE_DIR names the game folder, so that folder stays in "
                                   "use. Your choice is remembered for when it is not set."),
                    QMessageBox::Information);
    }
}

void CTarnvaleCivilizationEditorDlg::OnShowCivFolder() {
    WaitForGameFolder();
    if (!QFileInfo(m_strCivFolder).isDir()) {
        ShowMessage(QStringLiteral("Could not show \"%1\": the folder does not exist.")
                        .arg(ShownPath(m_strCivFolder)),
                    QMessageBox::Warning);
        return;
    }
    if (!OpenInFileManager(QUrl::fromLocalFile(m_strCivFolder))) {
        ShowMessage(QStringLiteral("Could not show \"%1\": no file manager could open it.")
                        .arg(ShownPath(m_strCivFolder)),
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
