#include "ui/dialogcontrols.h"

#include "catalog/bonuscatalog.h"
#include "ui/appidentity.h"
#include "ui/dialoglayout.h"
#include "ui/dialogstyle.h"
#include "ui/windowcaptions.h"
#include "widgets/facebutton.h"
#include "widgets/pictureface.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

namespace civ {

namespace {

QRect PxRect(int id) {
    return ToQRect(layout::controlPx(id));
}

// The template's text: the buttons' object names, for tests.
QString ButtonText(int id) {
    return FromLatin1(layout::control(id).text);
}

// What a button says in the current language, also its accessible name:
// the words of its face, which the captions share.
QString ButtonTextNow(int id) {
    switch (id) {
    case layout::id::kSave:
        return QCoreApplication::translate("civ::CWindowCaptions", "Save");
    case layout::id::kOk:
        return QCoreApplication::translate("civ::CWindowCaptions", "Exit");
    case layout::id::kNew:
        return QCoreApplication::translate("civ::CWindowCaptions", "New");
    case layout::id::kOpen:
        return QCoreApplication::translate("civ::CWindowCaptions", "Open");
    case layout::id::kAbout:
        return QCoreApplication::translate("civ::DialogControls", "About");
    default:
        return ButtonText(id); // the arrows
    }
}

constexpr int kButtons[] = {layout::id::kAdd,  layout::id::kRemove, layout::id::kSave,
                            layout::id::kOk,   layout::id::kNew,    layout::id::kOpen,
                            layout::id::kAbout};

QListWidget* MakeList(QWidget* parent, const char* name, int id) {
    auto* list = new QListWidget(parent);
    list->setObjectName(QString::fromLatin1(name));
    list->setGeometry(PxRect(id));
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    list->setUniformItemSizes(true);
    list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    list->setContextMenuPolicy(Qt::PreventContextMenu);
    list->setFrameShape(QFrame::Box);
    return list;
}

// A list that only shows: no selection, no keyboard focus.
void MakeDisplayOnly(QListWidget* list) {
    list->setSelectionMode(QAbstractItemView::NoSelection);
    list->setFocusPolicy(Qt::NoFocus);
    list->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // These lists are a few characters wide: a number is clipped by a pixel
    // of padding rather than replaced by an ellipsis.
    list->setTextElideMode(Qt::ElideNone);
}

} // namespace

DialogControls CreateDialogControls(QWidget* dialog) {
    // Made first, so that its captions are fitted and painted on a worker
    // while the controls are made; lowered beneath every control, and the
    // window itself takes the mouse where the picture shows.
    auto* background = new CPictureFace(dialog, kWindowPicture);
    background->setObjectName(QStringLiteral("m_staticBackground"));
    // The client area's part of the picture, cut at the layout's offset.
    background->setGeometry(0, 0, layout::kClientWidth, layout::kClientHeight);
    background->setAttribute(Qt::WA_TransparentForMouseEvents);
    background->lower();
    // The captions and the faces' texts, in the current language.
    new CWindowCaptions(background);

    // Created in the template's order, which is also the tab order.
    auto* category = new QComboBox(dialog);
    category->setObjectName(QStringLiteral("m_comboCategory"));
    for (std::string_view label : kCategoryLabels) {
        category->addItem(FromLatin1(label));
    }
    const QRect comboRect = PxRect(layout::id::kCategory);
    // The template's height is that of the open list; closed, the drop-down
    // is as tall as the picture's frame around it.
    category->setGeometry(comboRect.x(), comboRect.y(), comboRect.width(),
                          layout::kComboClosedHeight);
    category->setMaxVisibleItems(comboRect.height() / (category->fontMetrics().height() + 4));
    category->setContextMenuPolicy(Qt::PreventContextMenu);
    category->setFocus();

    QListWidget* available = MakeList(dialog, "m_listAvail", layout::id::kAvailList);
    // The window has no default button: Enter anywhere but on a focused
    // button means OK. Buttons are named after the template's text, for
    // tests; their texts are the face buttons' accessible names.
    const auto place = [](QPushButton* button, int id) {
        button->setObjectName(QStringLiteral("button ") + ButtonText(id));
        button->setGeometry(PxRect(id));
        button->setAutoDefault(false);
        return button;
    };
    const auto face = [dialog, &place](int id) {
        return place(new CFaceButton(ButtonText(id), dialog), id);
    };
    QPushButton* add = face(layout::id::kAdd);
    QPushButton* remove = face(layout::id::kRemove);
    auto* name = new QLineEdit(dialog);
    name->setObjectName(QStringLiteral("m_editCivName"));
    name->setGeometry(PxRect(layout::id::kCivName));
    QPushButton* save = face(layout::id::kSave);
    QPushButton* ok = face(layout::id::kOk);
    QListWidget* costs = MakeList(dialog, "m_listAvailCost", layout::id::kAvailCost);
    MakeDisplayOnly(costs);
    QListWidget* points = MakeList(dialog, "m_listPoints", layout::id::kPoints);
    QListWidget* increment = MakeList(dialog, "m_listIncrement", layout::id::kIncrement);
    for (QListWidget* box : {points, increment}) {
        MakeDisplayOnly(box);
        box->setEnabled(false);
    }
    QListWidget* chosen = MakeList(dialog, "m_listChosen", layout::id::kChosenList);
    QPushButton* startNew = face(layout::id::kNew);
    QPushButton* open = face(layout::id::kOpen);
    QPushButton* about =
        place(new QPushButton(ButtonText(layout::id::kAbout), dialog), layout::id::kAbout);
    about->hide();
    RetranslateDialogControls(dialog);

    return {category, available, add,    remove,   name, save,  ok,        costs,
            points,   increment, chosen, startNew, open, about, background};
}

void RetranslateDialogControls(QWidget* dialog) {
    for (int id : kButtons) {
        auto* button = dialog->findChild<QPushButton*>(QStringLiteral("button ") + ButtonText(id));
        if (button == nullptr) {
            continue;
        }
        // The painted face of "Ok" says Exit; the button keeps the
        // template's text, its name says what the face does.
        if (id != layout::id::kOk) {
            button->setText(ButtonTextNow(id));
        }
        button->setAccessibleName(ButtonTextNow(id));
    }
}

} // namespace civ
