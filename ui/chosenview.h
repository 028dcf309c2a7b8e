#pragma once

// The chosen bonuses under their categories' headers, each row with what
// giving it back returns. A view of the document: it shows again on Changed
// and never changes the model.

#include <QObject>
#include <cstddef>
#include <optional>

class QListWidget;
class QListWidgetItem;

namespace civ {

class CCivDocument;

class CChosenView : public QObject {
    Q_OBJECT
public:
    CChosenView(const CCivDocument& document, QListWidget* chosen);

    // The catalog slot of the chosen bonus selected; none on a header row.
    std::optional<std::size_t> SelectedSlot() const;

    void Show();
    // Empties the list, so the next show starts at the top.
    void Clear();
    void Retranslate();

signals:
    // A double-click with the left button on a bonus row (a header stays).
    void GiveBackAsked();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void OnDoubleClick(QListWidgetItem* item);

    const CCivDocument& m_document;
    QListWidget* m_listChosen;
    // Kept, not asked of the list: the filter still sees the viewport's
    // events while the list is being destroyed.
    QObject* m_viewport;
};

} // namespace civ
