#include "ui/windowmenu.h"

#include "civio/pathtext.h"
#include "civio/recovery.h"
#include "ui/appidentity.h"
#include "ui/gamefolderview.h"
#include "ui/mainwindow.h"
#include "ui/quickopenmenu.h"
#include "ui/windowactions.h"

#include <QAction>
#include <QMenu>

namespace civ {

CWindowMenu::CWindowMenu(CTarnvaleCivilizationEditorDlg& window, const CWindowActions& actions,
                         CGameFolder& gameFolder, CGameFolderView& gameFolderView)
    : QObject(&window), m_window(window), m_actions(actions),
      m_quickOpen(new CQuickOpenMenu(window, gameFolder)), m_gameFolder(gameFolderView) {}

void CWindowMenu::ShowAtFocus() {
    const QWidget* at = m_window.focusWidget() != nullptr ? m_window.focusWidget() : &m_window;
    Show(at->mapToGlobal(QPoint(0, at->height() / 2)));
}

void CWindowMenu::ShowAtCorner() {
    Show(m_window.mapToGlobal(QPoint(0, 0)));
}

void CWindowMenu::Show(const QPoint& globalPos) {
    QMenu menu(&m_window);
    menu.setObjectName(QStringLiteral("systemMenu"));
    // The editor's own commands come first, each group with its separator.
    AddHistoryEntries(menu);
    menu.addAction(m_actions.CopyAsText());
    menu.addAction(m_actions.Paste());
    m_quickOpen->AddTo(menu);
    menu.addSeparator();
    m_gameFolder.AddMenuTo(menu);
    menu.addSeparator();
    // The window's own entries; their keys are the window system's, so they
    // work only while the menu shows them.
    menu.addAction(tr("&Move"), this, &CWindowMenu::MoveAsked);
    menu.addAction(tr("Mi&nimize"), &m_window, &QWidget::showMinimized);
    menu.addSeparator();
    QAction* close = menu.addAction(tr("&Close"), &m_window, &QWidget::close);
    close->setShortcut(QKeySequence(Qt::ALT | Qt::Key_F4));
    menu.addSeparator();
    menu.addAction(AboutEntryText(), this, &CWindowMenu::AboutAsked);
    menu.exec(globalPos);
}

void CWindowMenu::AddHistoryEntries(QMenu& menu) {
    menu.addAction(m_actions.Undo());
    menu.addAction(m_actions.Redo());
    if (auto recovered = ReadRecoveryFile()) {
        const QString text = QStringLiteral("Restore Unsaved %1")
                                 .arg(recovered->name.isEmpty() ? QStringLiteral("Civilization")
                                                                : ShownText(recovered->name));
        QString entry = MenuText(text);
        entry.insert(2, QLatin1Char('&')); // "Re&store"
        menu.addAction(entry, &m_window, [this, text, recovered = std::move(*recovered)] {
            m_window.ReplaceCivilization(text, recovered.civ, recovered.name);
        });
    }
    menu.addSeparator();
}

} // namespace civ
