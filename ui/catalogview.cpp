#include "ui/catalogview.h"

#include "catalog/pricepreview.h"
#include "ui/civdocument.h"
#include "ui/pricerows.h"

#include <QComboBox>
#include <QEvent>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QScrollBar>

namespace civ {

CCatalogView::CCatalogView(const CCivDocument& document, QComboBox* category,
                           QListWidget* available, QListWidget* costs)
    : QObject(category), m_document(document), m_comboCategory(category), m_listAvail(available),
      m_listAvailCost(costs), m_availViewport(available->viewport()) {
    // Screen readers on Linux name a drop-down by its value and find its
    // name in the label that points to it; the picture shows the caption,
    // so the label stays hidden.
    m_caption = new QLabel(category->parentWidget());
    m_caption->setObjectName(QStringLiteral("categoryCaption"));
    m_caption->setBuddy(category);
    m_caption->hide();
    Retranslate();
    // The costs scroll with the bonuses they price.
    connect(m_listAvail->verticalScrollBar(), &QScrollBar::valueChanged,
            m_listAvailCost->verticalScrollBar(), &QScrollBar::setValue);
    connect(m_listAvail, &QListWidget::itemDoubleClicked, this, &CCatalogView::BuyAsked);
    m_availViewport->installEventFilter(this);
    connect(&document, &CCivDocument::Changed, this, &CCatalogView::ShowCategory);
}

void CCatalogView::Retranslate() {
    m_comboCategory->setAccessibleName(tr("Category"));
    m_listAvail->setAccessibleName(tr("Available Attributes"));
    m_listAvailCost->setAccessibleName(tr("Pts"));
    m_caption->setText(tr("Category"));
}

bool CCatalogView::eventFilter(QObject* watched, QEvent* event) {
    // Only the left button's double-click buys, as in the platform's own
    // lists; no other button spends points by accident.
    return watched == m_availViewport && event->type() == QEvent::MouseButtonDblClick &&
           static_cast<QMouseEvent*>(event)->button() != Qt::LeftButton;
}

std::optional<std::size_t> CCatalogView::SelectedSlot() const {
    return SelectedSlotOf(m_listAvail);
}

void CCatalogView::ShowCategory() {
    // The drop-down lists the categories in the catalog's order.
    m_nCategory = m_comboCategory->currentIndex();
    if (m_nCategory < 0 || std::size_t(m_nCategory) >= kCategoryLabels.size()) {
        return;
    }
    const CCivilization& civ = m_document.Civilization();
    std::vector<ListRow> names;
    std::vector<ListRow> costs;
    for (std::size_t slot : AvailableSlots(civ, kCategoryLabels[std::size_t(m_nCategory)])) {
        names.push_back(AvailableRow(civ, slot));
        costs.push_back(AvailableCostRow(civ, slot));
    }
    // Told only while the category lists a bonus, so a category with
    // nothing left keeps showing the last increment.
    if (!names.empty()) {
        emit IncrementShown(civ.BonusTable()[names.back().slot.toUInt()].m_nIncrement);
    }
    SyncList(m_listAvail, names);
    SyncList(m_listAvailCost, costs);
}

void CCatalogView::Clear() {
    m_listAvail->clear();
    m_listAvailCost->clear();
}

} // namespace civ
