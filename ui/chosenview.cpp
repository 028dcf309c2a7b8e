/*
 * Fills a list widget from the document's chosen rows and turns a double-click on a bonus into a
 * request signal, leaving the document itself untouched. Show() passes on one row per model row in
 * the same order, which lets OnDoubleClick() use the widget's row number as an index into the
 * model.
 */
#include "ui/chosenview.h"

#include "ui/civdocument.h"
#include "ui/pricerows.h"

#include <QEvent>
#include <QListWidget>
#include <QMouseEvent>

namespace civ {

CChosenView::CChosenView(const CCivDocument& document, QListWidget* chosen)
    : QObject(chosen), m_document(document), m_listChosen(chosen), m_viewport(chosen->viewport()) {
    Retranslate();
    connect(m_listChosen, &QListWidget::itemDoubleClicked, this, &CChosenView::OnDoubleClick);
    m_viewport->installEventFilter(this);
    connect(&document, &CCivDocument::Changed, this, &CChosenView::Show);
}

void CChosenView::Retranslate() {
    m_listChosen->setAccessibleName(tr("Selected Attributes"));
}

// Returning true swallows the event before the viewport handles it, so the list emits no
// itemDoubleClicked for it and OnDoubleClick() never runs.
bool CChosenView::eventFilter(QObject* watched, QEvent* event) {
    // Only the left button's double-click gives back.
    return watched == m_viewport && event->type() == QEvent::MouseButtonDblClick &&
           static_cast<QMouseEvent*>(event)->button() != Qt::LeftButton;
}

void CChosenView::OnDoubleClick(QListWidgetItem* item) {
    const auto& rows = m_document.Civilization().ChosenRows();
    // Checked by at(), so a row number beyond the model's rows throws instead of reading past the
    // end.
    if (!rows.at(std::size_t(m_listChosen->row(item))).IsHeader()) {
        emit GiveBackAsked();
    }
}

std::optional<std::size_t> CChosenView::SelectedSlot() const {
    return SelectedSlotOf(m_listChosen);
}

void CChosenView::Show() {
    const CCivilization& civ = m_document.Civilization();
    std::vector<ListRow> rows;
    for (std::size_t i = 0; i < civ.ChosenRows().size(); ++i) {
        rows.push_back(ChosenListRow(civ, i));
    }
    SyncList(m_listChosen, rows);
}

void CChosenView::Clear() {
    m_listChosen->clear();
}

} // namespace civ
