#pragma once

// The civilization's name field: it shows the name the document holds and
// hands the player's typing to it. The field keeps the undo and redo keys
// for its own typing; a file dropped on it goes to the window.

#include <QObject>
#include <functional>

class QLineEdit;

namespace civ {

class CCivDocument;

class CNameView : public QObject {
    Q_OBJECT
public:
    // `showWindowMenu` opens the window's menu where the field asks for a
    // context menu from the keyboard.
    CNameView(CCivDocument& document, QLineEdit* field, std::function<void()> showWindowMenu);

    void ShowName();
    void Retranslate();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool TakeHistoryKey(QEvent* event);

    CCivDocument& m_document;
    QLineEdit* m_field;
    std::function<void()> m_showWindowMenu;
};

} // namespace civ
