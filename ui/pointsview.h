#pragma once

// The two value boxes between the lists: the points left, and the cost
// increment of the category shown. A view of the document: the points show
// again on Changed, the increment whenever the catalog view lists one.

#include <QObject>

class QListWidget;

namespace civ {

class CCivDocument;

class CPointsView : public QObject {
    Q_OBJECT
public:
    CPointsView(const CCivDocument& document, QListWidget* points, QListWidget* increment);

    void ShowPoints();
    void ShowIncrement(int increment);
    void Retranslate();

private:
    const CCivDocument& m_document;
    QListWidget* m_listPoints;
    QListWidget* m_listIncrement;
};

} // namespace civ
