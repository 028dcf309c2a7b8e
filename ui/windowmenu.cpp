#include "ui/windowmenu.h"

#include "civio/pathtext.h"
#include "civio/recovery.h"
#include "ui/appidentity.h"
#include "ui/gamefolderview.h"
#include "ui/language.h"
#include "ui/mainwindow.h"
#include "ui/quickopenmenu.h"
#include "ui/windowactions.h"

#include <QAction>
#include <QActionGroup>
#include <QMenu>
#include <QRegularExpression>

namespace civ {

namespace {

// A menu entry's text as a step names it: "Re&store" and "恢复(&S)" lose
// their key, "&&" is a plain "&".
QString WithoutKey(QString entry) {
    static const QRegularExpression cjkKey(QStringLiteral("\\(&[^&]\\)"));
    entry.remove(cjkKey);
    QString out;
    for (qsizetype i = 0; i < entry.size(); ++i) {
        if (entry[i] == QLatin1Char('&') && i + 1 < entry.size()) {
            ++i;
        }
        out += entry[i];
    }
    return out;
}

} // namespace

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
    AddLanguageMenu(menu);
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

void CWindowMenu::AddLanguageMenu(QMenu& menu) {
    QMenu* sub = menu.addMenu(tr("&Language"));
    sub->setObjectName(QStringLiteral("languageMenu"));
    const QString chosen = ChosenLanguage();
    // The system's language follows the system; checked when no language
    // is chosen, beside the one it stands for.
    QAction* system = sub->addAction(tr("System Default"));
    system->setObjectName(QStringLiteral("language system"));
    system->setCheckable(true);
    system->setChecked(chosen.isEmpty());
    connect(system, &QAction::triggered, this, [] {
        SetChosenLanguage(QString());
        CLanguage::Apply(SystemLanguage());
    });
    sub->addSeparator();
    auto* group = new QActionGroup(sub);
    for (const LanguageInfo& language : ShippedLanguages()) {
        const QString code = QLatin1String(language.code);
        // Each by its own name, whatever the language in use.
        QAction* entry = sub->addAction(MenuText(language.nativeName));
        entry->setObjectName(QStringLiteral("language ") + code);
        entry->setCheckable(true);
        entry->setChecked(code == CLanguage::Current());
        group->addAction(entry);
        connect(entry, &QAction::triggered, this, [code] {
            SetChosenLanguage(code);
            CLanguage::Apply(code);
        });
    }
}

void CWindowMenu::AddHistoryEntries(QMenu& menu) {
    menu.addAction(m_actions.Undo());
    menu.addAction(m_actions.Redo());
    if (auto recovered = ReadRecoveryFile()) {
        // The entry's key ("Re&store") is the translation's to choose; the
        // step is named without it.
        const QString name = ShownText(recovered->name);
        const QString pattern =
            name.isEmpty() ? tr("Re&store Unsaved Civilization") : tr("Re&store Unsaved %1");
        const QString entry = name.isEmpty() ? pattern : pattern.arg(MenuText(name));
        const QString bare = WithoutKey(pattern);
        const QString text = name.isEmpty() ? bare : bare.arg(name);
        menu.addAction(entry, &m_window, [this, text, recovered = std::move(*recovered)] {
            m_window.ReplaceCivilization(text, recovered.civ, recovered.name);
        });
    }
    menu.addSeparator();
}

} // namespace civ
