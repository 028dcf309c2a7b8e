#pragma once

// The main window's controls, made from the template (dialoglayout.h) at
// its positions and in its order, which is also the tab order; the picture
// face beneath them all. Each has an object name: its member's name, or
// "button <the template's text>" for a button. What they show and do is the views'.

class QComboBox;
class QLineEdit;
class QListWidget;
class QPushButton;
class QWidget;

namespace civ {

class CPictureFace;

struct DialogControls {
    QComboBox* category;
    QListWidget* available;
    QPushButton* add;
    QPushButton* remove;
    QLineEdit* name;
    QPushButton* save;
    QPushButton* ok;
    QListWidget* costs;
    QListWidget* points;
    QListWidget* increment;
    QListWidget* chosen;
    QPushButton* startNew;
    QPushButton* open;
    QPushButton* about; // never shown: the menu entry and F1 are the ways in
    CPictureFace* background;
};

DialogControls CreateDialogControls(QWidget* dialog);
// The buttons' texts and accessible names in the current language.
void RetranslateDialogControls(QWidget* dialog);

} // namespace civ
