#pragma once

// The catalog as the window shows it: the category drop-down, the bonuses
// still available in the category and their costs beside them, each row
// with its price in words. A view of the document: it shows again on
// Changed and on another category, and never changes the model.

#include <QObject>
#include <cstddef>
#include <optional>

class QComboBox;
class QLabel;
class QListWidget;

namespace civ {

class CCivDocument;

class CCatalogView : public QObject {
    Q_OBJECT
public:
    CCatalogView(const CCivDocument& document, QComboBox* category, QListWidget* available,
                 QListWidget* costs);

    // The drop-down's index, a row of kCategoryLabels.
    int Category() const { return m_nCategory; }
    // The catalog slot of the available bonus selected, if any.
    std::optional<std::size_t> SelectedSlot() const;

    // The lists of the category the drop-down shows, in place.
    void ShowCategory();
    // Empties the lists, so the next show starts at the top with nothing
    // selected.
    void Clear();
    // The texts that are not the catalog's own.
    void Retranslate();

signals:
    // The category listed a bonus: the increment its category adds.
    void IncrementShown(int increment);
    // A double-click with the left button on an available bonus.
    void BuyAsked();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    const CCivDocument& m_document;
    QComboBox* m_comboCategory;
    QListWidget* m_listAvail;
    QListWidget* m_listAvailCost;
    QObject* m_availViewport; // kept: the filter outlives the list's destructor
    QLabel* m_caption;
    int m_nCategory = 0;
};

} // namespace civ
