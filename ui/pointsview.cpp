/*
 * Fills two list boxes with one number each: the points whenever the document signals a change,
 * the increment when a caller passes one in. Both writers clear the box and add a new row, so it
 * holds exactly one afterwards.
 */
#include "ui/pointsview.h"

#include "ui/civdocument.h"
#include "ui/pricerows.h"
#include "widgets/valuebox.h"

#include <QListWidget>

namespace civ {

CPointsView::CPointsView(const CCivDocument& document, QListWidget* points, QListWidget* increment)
    : QObject(points), m_document(document), m_listPoints(points), m_listIncrement(increment) {
    Retranslate();
    for (QListWidget* list : {m_listPoints, m_listIncrement}) {
        MakeValueBox(list);
    }
    connect(&document, &CCivDocument::Changed, this, &CPointsView::ShowPoints);
}

void CPointsView::Retranslate() {
    m_listPoints->setAccessibleName(tr("Points"));
    m_listIncrement->setAccessibleName(tr("Cost Increment"));
    m_listPoints->setToolTip(PointsHelpText());
    m_listPoints->setAccessibleDescription(PointsHelpText());
    m_listIncrement->setToolTip(IncrementHelpText());
    m_listIncrement->setAccessibleDescription(IncrementHelpText());
}

void CPointsView::ShowPoints() {
    const int points = m_document.Civilization().Points();
    const QString text = QString::number(points);
    // Compared before the clear, which destroys the old row. A box without exactly one row counts
    // as changed, and the count is tested first so that item(0) exists; going from 87 to 87
    // announces nothing.
    const bool changed = m_listPoints->count() != 1 || m_listPoints->item(0)->text() != text;
    // The row is replaced, never edited, like every other writer of it.
    m_listPoints->clear();
    m_listPoints->addItem(text);
    if (changed) {
        AnnounceValue(m_listPoints, points);
    }
}

void CPointsView::ShowIncrement(int increment) {
    m_listIncrement->clear();
    m_listIncrement->addItem(QString::number(increment));
}

} // namespace civ
