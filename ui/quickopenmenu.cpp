#include "ui/quickopenmenu.h"

#include "civio/civfolder.h"
#include "civio/pathtext.h"
#include "ui/backgroundwork.h"
#include "ui/gamefolder.h"
#include "ui/mainwindow.h"
#include "ui/recentfiles.h"
#include "ui/tooltiptext.h"
#include "ui/windowactions.h"

#include <QAction>
#include <QCoreApplication>
#include <QFontMetrics>
#include <QMenu>
#include <algorithm>
#include <system_error>
#include <vector>

namespace civ {

namespace {

constexpr std::size_t kListedFiles = 200;

// "&Rome — 87 points left": the first letter is the entry's key.
QString EntryText(const CivContent& content) {
    const QString text =
        QCoreApplication::translate("civ::CQuickOpenMenu", "%1 — %n points left", nullptr,
                                    content.civ.Points())
            .arg(content.name.isEmpty()
                     ? QCoreApplication::translate("civ::CQuickOpenMenu", "(no name)")
                     : ShownText(content.name));
    return QLatin1Char('&') + MenuText(text);
}

} // namespace

CQuickOpenMenu::CQuickOpenMenu(CTarnvaleCivilizationEditorDlg& window, CGameFolder& gameFolder)
    : QObject(&window), m_window(window), m_gameFolder(gameFolder) {}

void CQuickOpenMenu::AddTo(QMenu& menu) {
    QMenu* civs = menu.addMenu(tr("&Open Civilization"));
    civs->setObjectName(QStringLiteral("openCivilizationMenu"));
    civs->setToolTipsVisible(true);
    connect(civs, &QMenu::aboutToShow, this, [this, civs] { FillOpenCivilization(*civs); });

    QMenu* recent = menu.addMenu(tr("Recent &Files"));
    recent->setObjectName(QStringLiteral("recentFilesMenu"));
    recent->setToolTipsVisible(true);
    connect(recent, &QMenu::aboutToShow, this, [this, recent] { FillRecentFiles(*recent); });
}

void CQuickOpenMenu::FillOpenCivilization(QMenu& menu) {
    menu.clear();
    m_gameFolder.WaitBrieflyForTheAnswer();
    const auto& known = m_gameFolder.Answer().civFolder;
    if (!known) {
        // Shown at once, and filled in once the folder is known.
        menu.addAction(tr("Still looking for the game..."))->setEnabled(false);
        connect(&m_gameFolder, &CGameFolder::Found, &menu,
                [this, &menu](const GameFolderAnswer& answer) {
                    if (answer.civFolder) {
                        disconnect(&m_gameFolder, &CGameFolder::Found, &menu, nullptr);
                        FillOpenCivilization(menu);
                    }
                });
        return;
    }
    const QString folder = FromFsPath(*known);
    auto* work = menu.findChild<CBackgroundWork*>();
    if (work == nullptr) {
        work = new CBackgroundWork(&menu);
        // A listing that comes after the menu closed is dropped.
        connect(&menu, &QMenu::aboutToHide, work, &CBackgroundWork::Drop);
    }
    work->RunThenCallback(
        [path = *known](const CBackgroundWork::TellProgress&) {
            return ListCivFolder(path, kListedFiles);
        },
        [this, &menu, folder](const CivFolderListing& listing) {
            menu.clear();
            ShowListing(menu, folder, listing);
        });
    if (!work->WaitFor(kListingWaitMs)) {
        // A slow disk: the menu shows now and fills in when the folder is read.
        menu.addAction(tr("Reading the folder..."))->setEnabled(false);
    }
}

void CQuickOpenMenu::ShowListing(QMenu& menu, const QString& folder,
                                 const CivFolderListing& listing) {
    if (listing.entries.empty()) {
        menu.addAction(folder.isEmpty() ? tr("The game's folder was not found")
                                        : tr("No civilizations in the folder"))
            ->setEnabled(false);
    }
    for (const CivFolderEntry& entry : listing.entries) {
        if (!entry.content) {
            // Greyed, and why, for the mouse and for a screen reader.
            // Its name by the rule for controls: a tab would stand as a
            // shortcut column, ESC as a box.
            QAction* damaged = menu.addAction(MenuText(ShownName(entry.path.filename())));
            damaged->setEnabled(false);
            damaged->setToolTip(ToolTipText(entry.problem));
            damaged->setStatusTip(entry.problem);
            continue;
        }
        // The entry opens what it shows: the file is not read again.
        QAction* action = menu.addAction(EntryText(*entry.content), &m_window,
                                         [this, path = entry.path, content = *entry.content] {
                                             m_window.OpenCivContent(path, content);
                                         });
        action->setToolTip(ToolTipText(AsOneWord(ShownPath(entry.path))));
    }
    if (listing.more) {
        menu.addSeparator();
        menu.addAction(tr("&More in the Folder..."), &m_window,
                       &CTarnvaleCivilizationEditorDlg::OnOpen);
    }
}

void CQuickOpenMenu::FillRecentFiles(QMenu& menu) {
    menu.clear();
    const std::vector<std::filesystem::path> files = recentfiles::Load();
    if (files.empty()) {
        menu.addAction(tr("No recent files"))->setEnabled(false);
    }
    std::vector<RecentEntry> entries;
    for (const std::filesystem::path& path : files) {
        std::error_code error;
        std::filesystem::path absolute = std::filesystem::absolute(path, error);
        if (error) {
            absolute = path;
        }
        // The entry opens the file by its bytes, not by the text shown.
        RecentEntry entry{
            menu.addAction(QString(), &m_window, [this, path] { m_window.LoadCivFile(path); }),
            ShownName(absolute.filename()), ShownName(absolute.parent_path())};
        // The whole path where there is room for it.
        const QString whole = ShownName(absolute);
        QString tip = AsOneWord(whole);
        if (!std::filesystem::exists(path, error)) {
            entry.action->setEnabled(false);
            tip += QLatin1Char('\n') + tr("The file does not exist any more.");
        }
        entry.action->setToolTip(ToolTipText(tip));
        entry.action->setStatusTip(whole);
        entries.push_back(std::move(entry));
    }
    FitRecentEntries(menu, entries);
    menu.addSeparator();
    QAction* clear = menu.addAction(tr("&Clear Recent Files"), this, [] { recentfiles::Clear(); });
    clear->setEnabled(!files.empty());
}

void CQuickOpenMenu::FitRecentEntries(QMenu& menu, const std::vector<RecentEntry>& entries) {
    const QFontMetrics metrics(menu.font());
    // As wide as the window's menu, which holds this one, and a little more.
    const auto* parent = qobject_cast<const QMenu*>(menu.parentWidget());
    const int widest = (parent != nullptr ? parent->sizeHint().width()
                                          : metrics.averageCharWidth() * kRecentChars) +
                       metrics.averageCharWidth() * 4;
    int nameRoom = widest / 2;
    int folderRoom = widest / 2;
    const auto show = [&] {
        int number = 0;
        for (const RecentEntry& entry : entries) {
            // "&1 Rome.civ", its folder beside it where a key would be; the
            // digit is the entry's key.
            entry.action->setText(
                QStringLiteral("&%1 %2\t%3")
                    .arg(++number)
                    .arg(MenuText(metrics.elidedText(entry.name, Qt::ElideMiddle, nameRoom)),
                         MenuText(metrics.elidedText(entry.folder, Qt::ElideMiddle, folderRoom))));
        }
    };
    show();
    // The style's margins and the gap before the folders come on top of the
    // texts: what is over goes from the folders, then from the names.
    for (int round = 0; round < 4 && menu.sizeHint().width() > widest; ++round) {
        const int over = menu.sizeHint().width() - widest;
        const int leastRoom = metrics.averageCharWidth() * 8;
        if (folderRoom > leastRoom) {
            folderRoom = std::max(leastRoom, folderRoom - over);
        } else {
            nameRoom = std::max(leastRoom, nameRoom - over);
        }
        show();
    }
}

} // namespace civ
