#include "ui/nameview.h"

#include "civfile/civname.h"
#include "ui/civdocument.h"
#include "ui/windowactions.h"

#include <QContextMenuEvent>
#include <QDropEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMimeData>

namespace civ {

CNameView::CNameView(CCivDocument& document, QLineEdit* field, std::function<void()> showWindowMenu)
    : QObject(field), m_document(document), m_field(field),
      m_showWindowMenu(std::move(showWindowMenu)) {
    Retranslate();
    m_field->setMaxLength(civfile::kMaxNameLength);
    connect(m_field, &QLineEdit::textChanged, &document, &CCivDocument::SetTypedName);
    connect(&document, &CCivDocument::Changed, this, &CNameView::ShowName);
    m_field->installEventFilter(this);
}

void CNameView::Retranslate() {
    m_field->setAccessibleName(tr("Civilization Name"));
}

void CNameView::ShowName() {
    const QString& name = m_document.Name();
    if (m_field->text() == name) {
        return; // typed there, or unchanged by the step
    }
    if (name.isEmpty() && m_document.LastNameEdit() == CCivDocument::NameEdit::Clear) {
        // Through the selection, so the field's own undo brings the name back.
        m_field->selectAll();
        m_field->del();
    } else {
        m_field->setText(name);
    }
}

bool CNameView::eventFilter(QObject* watched, QEvent* event) {
    if (watched != m_field) {
        return false;
    }
    const QEvent::Type type = event->type();
    if ((type == QEvent::DragEnter || type == QEvent::DragMove || type == QEvent::Drop) &&
        static_cast<QDropEvent*>(event)->mimeData()->hasUrls()) {
        // The field takes dropped text for itself, but a dropped file is
        // meant for the window, not as its path typed into the name.
        // Straight to the window's handlers (QObject::event is public), past
        // the filters and the propagation of drag events.
        static_cast<QObject*>(m_field->window())->event(event);
        return true;
    }
    if (type == QEvent::ContextMenu &&
        static_cast<QContextMenuEvent*>(event)->reason() != QContextMenuEvent::Mouse) {
        // The Menu key (some platforms send it as this event ahead of the
        // key itself) and a screen reader's request: the window's menu, as
        // everywhere else; a right-click keeps the field's own.
        m_showWindowMenu();
        return true;
    }
    return TakeHistoryKey(event);
}

// The undo and redo keys are the field's own typing, as every editor's field
// has them, whatever keys the platform's field knows itself.
bool CNameView::TakeHistoryKey(QEvent* event) {
    if (event->type() != QEvent::ShortcutOverride && event->type() != QEvent::KeyPress) {
        return false;
    }
    auto* key = static_cast<QKeyEvent*>(event);
    const bool undo = IsOneOf(key, UndoKeys());
    const bool redo = !undo && IsOneOf(key, RedoKeys());
    if (!undo && !redo) {
        return false;
    }
    if (event->type() == QEvent::ShortcutOverride) {
        event->accept(); // not the window's history
        return true;
    }
    if (undo) {
        m_field->undo();
    } else {
        m_field->redo();
    }
    return true;
}

} // namespace civ
