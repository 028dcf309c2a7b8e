// The context menu's one-click ways to open a civilization: the game's
// civilizations folder and the recent files. Each entry opens its file as
// Open does (LoadCivFile: the same checks, messages and one step).

#include "civio/pathtext.h"
#include "ui/gamefolder.h"
#include "ui/mainwindow.h"
#include "ui/quickopen.h"

#include <QAction>
#include <QFileInfo>
#include <QMenu>
#include <QTimer>
#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>

namespace civ {

namespace {

// The folder is read on a thread of its own; the menu waits this long for
// it before it shows that it is still reading.
constexpr std::chrono::milliseconds kMoment(50);
constexpr std::size_t kListedFiles = 200;

// What the reading thread hands over; only the thread writes, only the
// window reads, each under the lock.
struct PendingListing {
    std::mutex lock;
    std::condition_variable done;
    std::optional<CivFolderListing> listing;
};

QString Escaped(QString text) {
    return text.replace(QLatin1Char('&'), QStringLiteral("&&"));
}

// "&Rome — 87 points left": the first letter is the entry's key.
QString EntryText(const CivFolderEntry& entry) {
    const QString text =
        QStringLiteral("%1 \u2014 %2 points left")
            .arg(entry.name.isEmpty() ? QStringLiteral("(no name)") : ShownText(entry.name))
            .arg(entry.pointsLeft);
    return QLatin1Char('&') + Escaped(text);
}

} // namespace

void CTarnvaleCivilizationEditorDlg::AddQuickOpenEntries(QMenu& menu) {
    QMenu* civs = menu.addMenu(QStringLiteral("&Open Civilization"));
    civs->setObjectName(QStringLiteral("openCivilizationMenu"));
    civs->setToolTipsVisible(true);
    connect(civs, &QMenu::aboutToShow, this, [this, civs] { FillOpenCivilizationMenu(*civs); });

    QMenu* recent = menu.addMenu(QStringLiteral("Recent &Files"));
    recent->setObjectName(QStringLiteral("recentFilesMenu"));
    recent->setToolTipsVisible(true);
    connect(recent, &QMenu::aboutToShow, this, [this, recent] { FillRecentFilesMenu(*recent); });
}

void CTarnvaleCivilizationEditorDlg::FillOpenCivilizationMenu(QMenu& menu) {
    menu.clear();
    m_gameFolder->WaitAMoment();
    const std::filesystem::path* known = m_gameFolder->KnownCivFolderPath();
    if (known == nullptr) {
        // Shown at once, and filled in once the folder is known.
        menu.addAction(QStringLiteral("Still looking for the game..."))->setEnabled(false);
        connect(m_gameFolder, &CGameFolder::Changed, &menu, [this, &menu] {
            if (m_gameFolder->KnownCivFolderPath() != nullptr) {
                disconnect(m_gameFolder, &CGameFolder::Changed, &menu, nullptr);
                FillOpenCivilizationMenu(menu);
            }
        });
        return;
    }
    const QString folder = FromFsPath(*known);
    auto pending = std::make_shared<PendingListing>();
    std::thread([pending, path = ToFsPath(folder)] {
        CivFolderListing listing = ListCivFolder(path, kListedFiles);
        const std::lock_guard<std::mutex> hold(pending->lock);
        pending->listing = std::move(listing);
        pending->done.notify_all();
    }).detach();
    {
        std::unique_lock<std::mutex> hold(pending->lock);
        if (pending->done.wait_for(hold, kMoment, [&] { return pending->listing.has_value(); })) {
            ShowCivFolderListing(menu, folder, *pending->listing);
            return;
        }
    }
    // A slow disk: the menu shows now and fills in when the folder is read.
    menu.addAction(QStringLiteral("Reading the folder..."))->setEnabled(false);
    auto* poll = new QTimer(&menu);
    poll->setInterval(20);
    connect(poll, &QTimer::timeout, &menu, [this, &menu, poll, pending, folder] {
        const std::lock_guard<std::mutex> hold(pending->lock);
        if (!pending->listing) {
            return;
        }
        poll->deleteLater();
        menu.clear();
        ShowCivFolderListing(menu, folder, *pending->listing);
    });
    connect(&menu, &QMenu::aboutToHide, poll, &QObject::deleteLater);
    poll->start();
}

void CTarnvaleCivilizationEditorDlg::ShowCivFolderListing(QMenu& menu, const QString& folder,
                                                          const CivFolderListing& listing) {
    if (listing.entries.empty()) {
        menu.addAction(folder.isEmpty() ? QStringLiteral("The game's folder was not found")
                                        : QStringLiteral("No civilizations in the folder"))
            ->setEnabled(false);
    }
    for (const CivFolderEntry& entry : listing.entries) {
        if (!entry.problem.isEmpty()) {
            // Greyed, and why, for the mouse and for a screen reader.
            QAction* damaged = menu.addAction(Escaped(QFileInfo(entry.path).fileName()));
            damaged->setEnabled(false);
            damaged->setToolTip(entry.problem);
            damaged->setStatusTip(entry.problem);
            continue;
        }
        QAction* action = menu.addAction(EntryText(entry), this,
                                         [this, path = entry.path] { LoadCivFile(path); });
        action->setToolTip(ShownPath(entry.path));
    }
    if (listing.more) {
        menu.addSeparator();
        menu.addAction(QStringLiteral("&More in the Folder..."), this,
                       &CTarnvaleCivilizationEditorDlg::OnOpen);
    }
}

void CTarnvaleCivilizationEditorDlg::FillRecentFilesMenu(QMenu& menu) {
    menu.clear();
    const QStringList files = recentfiles::Load();
    if (files.isEmpty()) {
        menu.addAction(QStringLiteral("No recent files"))->setEnabled(false);
    }
    int number = 0;
    for (const QString& path : files) {
        // "&1 /home/.../Rome.civ": the digit is the entry's key.
        QAction* action =
            menu.addAction(QStringLiteral("&%1 %2").arg(++number).arg(Escaped(ShownPath(path))),
                           this, [this, path] { LoadCivFile(path); });
        if (!QFileInfo::exists(path)) {
            action->setEnabled(false);
            action->setToolTip(QStringLiteral("The file does not exist any more."));
        }
    }
    menu.addSeparator();
    QAction* clear =
        menu.addAction(QStringLiteral("&Clear Recent Files"), this, [] { recentfiles::Clear(); });
    clear->setEnabled(!files.isEmpty());
}

} // namespace civ
