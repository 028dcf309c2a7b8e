#include "ui/mainwindow.h"

#include "ui/aboutbox.h"
#include "ui/appidentity.h"
#include "ui/catalogview.h"
#include "ui/chosenview.h"
#include "ui/dialogstyle.h"
#include "ui/gamefolder.h"
#include "ui/gamefolderview.h"
#include "ui/nameview.h"
#include "ui/pointsview.h"
#include "ui/quickopenmenu.h"
#include "ui/systemmenu.h"
#include "ui/windowactions.h"
#include "ui/windowmenu.h"
#include "widgets/controllook.h"
#include "widgets/facebutton.h"
#include "widgets/pictureface.h"
#include "widgets/valuebox.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QScreen>
#include <QWindow>

namespace civ {

namespace {

QRect PxRect(int id) {
    return ToQRect(layout::controlPx(id));
}

QString ButtonText(int id) {
    return FromLatin1(layout::control(id).text);
}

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

CTarnvaleCivilizationEditorDlg::CTarnvaleCivilizationEditorDlg(QWidget* parent)
    : QDialog(parent, Qt::Window | Qt::FramelessWindowHint | Qt::WindowSystemMenuHint |
                          Qt::WindowMinimizeButtonHint) {
    setWindowTitle(AppTitle());
    setFixedSize(layout::kClientWidth, layout::kClientHeight);
    setFont(DialogFont());

    m_pDocument = new CCivDocument(this);
    CreateControlsAndViews();
    setAcceptDrops(true);
    AddAboutToSystemMenu(*this, AboutEntryText());
    // Decoding the icon's sizes would hold up the first frame; every window
    // of the program without an icon of its own (this one, its dialogs)
    // takes the application's once it is set.
    m_staticBackground->CallAfterFirstPaint([] { QApplication::setWindowIcon(AppIcon()); });
    // The desktop's theme and style stop at the dialogs this window opens.
    for (QWidget* control : findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        PinControlLook(control);
    }
    // Centred on the screen from the start; the frameless window's frame is
    // its client area, so this is exact.
    if (const QScreen* screen = this->screen()) {
        move(screen->availableGeometry().center() - rect().center());
    }

    // The start state: the whole catalog available, the first category shown.
    m_pointsView->ShowPoints();
    m_catalogView->ShowCategory();
    m_chosenView->Show();
    m_nameView->ShowName();
    StartGameFolderSearch();
    // Every way the window closes (the faces, Enter, Escape, a close request,
    // the last automation client leaving) ends in done(), which emits this.
    connect(this, &QDialog::finished, this, &CTarnvaleCivilizationEditorDlg::KeepUnsavedWork);
}

// A proxy that outlives the window sees its guarded pointer to it cleared.
CTarnvaleCivilizationEditorDlg::~CTarnvaleCivilizationEditorDlg() = default;

void CTarnvaleCivilizationEditorDlg::CreateControlsAndViews() {
    using Dlg = CTarnvaleCivilizationEditorDlg;
    // Created in the template's order, which is also the tab order.
    auto* category = new QComboBox(this);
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
    connect(category, &QComboBox::currentIndexChanged, this, &Dlg::OnSelchangeCategory);

    QListWidget* available = MakeList(this, "m_listAvail", layout::id::kAvailList);
    // The window has no default button: Enter anywhere but on a focused
    // button means OK. Buttons are named after their text, for tests.
    const auto place = [this](QPushButton* button, int id, void (Dlg::*handler)()) {
        button->setObjectName(QStringLiteral("button ") + button->text());
        button->setGeometry(PxRect(id));
        button->setAutoDefault(false);
        connect(button, &QPushButton::clicked, this, handler);
        return button;
    };
    const auto face = [this, &place](int id, void (Dlg::*handler)()) {
        return place(new CFaceButton(ButtonText(id), this), id, handler);
    };
    face(layout::id::kAdd, &Dlg::OnAdd);
    face(layout::id::kRemove, &Dlg::OnRemove);
    auto* name = new QLineEdit(this);
    name->setObjectName(QStringLiteral("m_editCivName"));
    name->setGeometry(PxRect(layout::id::kCivName));
    QPushButton* save = face(layout::id::kSave, &Dlg::OnSave);
    // The painted face says "Exit"; the button keeps its template text.
    face(layout::id::kOk, &Dlg::OnOK)->setAccessibleName(QStringLiteral("Exit"));
    QListWidget* costs = MakeList(this, "m_listAvailCost", layout::id::kAvailCost);
    MakeDisplayOnly(costs);
    QListWidget* points = MakeList(this, "m_listPoints", layout::id::kPoints);
    QListWidget* increment = MakeList(this, "m_listIncrement", layout::id::kIncrement);
    for (QListWidget* box : {points, increment}) {
        MakeDisplayOnly(box);
        box->setEnabled(false);
    }
    QListWidget* chosen = MakeList(this, "m_listChosen", layout::id::kChosenList);
    face(layout::id::kNew, &Dlg::OnNew);
    face(layout::id::kOpen, &Dlg::OnOpen);
    // Never shown: the menu entry and F1 are the ways in to the About box.
    QPushButton* about = place(new QPushButton(ButtonText(layout::id::kAbout), this),
                               layout::id::kAbout, &Dlg::OnAbout);
    about->setAccessibleName(about->text());
    about->hide();

    // Created last and lowered, so it lies beneath every control; the window
    // itself takes the mouse where the picture shows.
    m_staticBackground = new CPictureFace(this, kWindowPicture);
    m_staticBackground->setObjectName(QStringLiteral("m_staticBackground"));
    // The client area's part of the picture, cut at the layout's offset.
    m_staticBackground->setGeometry(0, 0, layout::kClientWidth, layout::kClientHeight);
    m_staticBackground->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_staticBackground->lower();

    // The views, each showing the document again on its Changed.
    m_pointsView = new CPointsView(*m_pDocument, points, increment);
    m_catalogView = new CCatalogView(*m_pDocument, category, available, costs);
    connect(m_catalogView, &CCatalogView::IncrementShown, m_pointsView,
            &CPointsView::ShowIncrement);
    connect(m_catalogView, &CCatalogView::BuyAsked, this, &Dlg::OnAdd);
    m_chosenView = new CChosenView(*m_pDocument, chosen);
    connect(m_chosenView, &CChosenView::GiveBackAsked, this, &Dlg::OnRemove);
    ShowValueBoxToolTips(this);
    m_actions = new CWindowActions(*this, History(), available, chosen);
    m_nameView = new CNameView(
        *m_pDocument, name, [this] { m_menu->ShowAtFocus(); },
        [this](QEvent* event) {
            switch (event->type()) {
            case QEvent::DragEnter:
                dragEnterEvent(static_cast<QDragEnterEvent*>(event));
                break;
            case QEvent::DragMove:
                dragMoveEvent(static_cast<QDragMoveEvent*>(event));
                break;
            default:
                dropEvent(static_cast<QDropEvent*>(event));
                break;
            }
        });

    m_gameFolder = new CGameFolder(this);
    m_gameFolderView = new CGameFolderView(*m_gameFolder, save, name);
    connect(m_gameFolderView, &CGameFolderView::FolderChosen, this, &Dlg::ChooseGameFolder);
    connect(m_gameFolderView, &CGameFolderView::OtherFolderAsked, this, &Dlg::OnOtherGameFolder);
    connect(m_gameFolderView, &CGameFolderView::ShowFolderAsked, this, &Dlg::OnShowCivFolder);
    m_quickOpen = new CQuickOpenMenu(*this, *m_gameFolder);
    m_menu = new CWindowMenu(*this, *m_actions, *m_quickOpen, *m_gameFolderView);
    connect(m_menu, &CWindowMenu::MoveAsked, this, &Dlg::BeginSystemMove);
    connect(m_menu, &CWindowMenu::AboutAsked, this, &Dlg::ShowAboutBox);
    connect(m_actions, &CWindowActions::WindowMenuAsked, m_menu, &CWindowMenu::ShowAtFocus);
    connect(m_actions, &CWindowActions::SystemMenuAsked, m_menu, &CWindowMenu::ShowAtCorner);
}

bool CTarnvaleCivilizationEditorDlg::MayClose() {
    if (!m_pAutoProxy.isNull()) {
        hide();
        return false;
    }
    return true;
}

void CTarnvaleCivilizationEditorDlg::OnOK() {
    if (MayClose()) {
        QDialog::accept();
    }
}

void CTarnvaleCivilizationEditorDlg::OnCancel() {
    if (MayClose()) {
        QDialog::reject();
    }
}

// Asks once: OnCancel would ask again, so the dialog's own reject closes.
void CTarnvaleCivilizationEditorDlg::OnClose() {
    if (MayClose()) {
        QDialog::reject();
    }
}

void CTarnvaleCivilizationEditorDlg::accept() {
    OnOK();
}

void CTarnvaleCivilizationEditorDlg::reject() {
    OnCancel();
}

void CTarnvaleCivilizationEditorDlg::closeEvent(QCloseEvent* event) {
    // Whether the window goes is OnClose's to decide; it never asks about
    // unsaved work.
    event->ignore();
    OnClose();
}

void CTarnvaleCivilizationEditorDlg::keyPressEvent(QKeyEvent* event) {
    // The keypad's Enter carries the keypad modifier; only these three count.
    const auto mods =
        event->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // No default button: Enter means OK. A focused button has already
        // taken Enter for itself.
        if (mods == 0) {
            OnOK();
            return;
        }
        break;
    case Qt::Key_F1:
        if (mods == 0) {
            WinHelp();
            return;
        }
        break;
    default:
        break;
    }
    QDialog::keyPressEvent(event);
}

void CTarnvaleCivilizationEditorDlg::mouseMoveEvent(QMouseEvent* event) {
    // A drag with the left button alone, anywhere on the picture, moves the
    // window, as a caption bar would.
    const auto mods = event->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier);
    if (event->buttons() == Qt::LeftButton && mods == 0) {
        BeginSystemMove();
    }
    QDialog::mouseMoveEvent(event);
}

void CTarnvaleCivilizationEditorDlg::contextMenuEvent(QContextMenuEvent* event) {
    m_menu->Show(event->globalPos());
}

bool CTarnvaleCivilizationEditorDlg::nativeEvent(const QByteArray& eventType, void* message,
                                                 qintptr* result) {
    if (IsAboutSysCommand(eventType, message)) {
        ShowAboutBox();
        *result = 0;
        return true;
    }
    return QDialog::nativeEvent(eventType, message, result);
}

void CTarnvaleCivilizationEditorDlg::BeginSystemMove() {
    if (QWindow* window = windowHandle()) {
        window->startSystemMove();
    }
}

void CTarnvaleCivilizationEditorDlg::WinHelp() {
    ShowAboutBox();
}

void CTarnvaleCivilizationEditorDlg::OnAbout() {
    ShowAboutBox();
}

void CTarnvaleCivilizationEditorDlg::ShowAboutBox() {
    // A new box each time; F1 in it asks for help here again, so a second
    // box opens over it.
    CAboutBoxDlg box(this);
    connect(&box, &CAboutBoxDlg::helpRequested, this, &CTarnvaleCivilizationEditorDlg::WinHelp);
    box.exec();
}

void CTarnvaleCivilizationEditorDlg::ShowMessage(const QString& text, QMessageBox::Icon icon) {
    ShowAppMessage(this, text, icon);
}

} // namespace civ
