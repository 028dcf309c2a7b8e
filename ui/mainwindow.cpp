#include "ui/mainwindow.h"

#include "civfile/civname.h"
#include "ui/aboutbox.h"
#include "ui/appidentity.h"
#include "ui/dialogstyle.h"
#include "ui/systemmenu.h"
#include "widgets/controllook.h"
#include "widgets/facebutton.h"
#include "widgets/pictureface.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QScreen>
#include <QScrollBar>
#include <QWindow>

namespace civ {

namespace {

QRect PxRect(int id) {
    return ToQRect(layout::controlPx(id));
}

QString ButtonText(int id) {
    return FromLatin1(layout::control(id).text);
}

QListWidget* MakeList(QWidget* parent, const char* name, const QString& accessibleName, int id) {
    auto* list = new QListWidget(parent);
    list->setObjectName(QString::fromLatin1(name));
    list->setAccessibleName(accessibleName);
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
    CreateControls();
    CreateActions();
    SetUpDrops();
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
    connect(m_pDocument, &CCivDocument::Changed, this, &CTarnvaleCivilizationEditorDlg::Refresh);
    Refresh();
    LoadCivFolder();
    // Every way the window closes (the faces, Enter, Escape, a close request,
    // the last automation client leaving) ends in done(), which emits this.
    connect(this, &QDialog::finished, this, &CTarnvaleCivilizationEditorDlg::KeepUnsavedWork);
}

// A proxy that outlives the window sees its guarded pointer to it cleared.
CTarnvaleCivilizationEditorDlg::~CTarnvaleCivilizationEditorDlg() = default;

void CTarnvaleCivilizationEditorDlg::CreateControls() {
    // Created in the template's order, which is also the tab order.
    m_comboCategory = new QComboBox(this);
    m_comboCategory->setObjectName(QStringLiteral("m_comboCategory"));
    m_comboCategory->setAccessibleName(QStringLiteral("Category"));
    for (std::string_view label : kCategoryLabels) {
        m_comboCategory->addItem(FromLatin1(label));
    }
    const QRect comboRect = PxRect(1007);
    // The template's height is that of the open list; closed, the drop-down
    // is as tall as the picture's frame around it.
    m_comboCategory->setGeometry(comboRect.x(), comboRect.y(), comboRect.width(),
                                 layout::kComboClosedHeight);
    m_comboCategory->setMaxVisibleItems(comboRect.height() /
                                        (m_comboCategory->fontMetrics().height() + 4));
    m_comboCategory->setContextMenuPolicy(Qt::PreventContextMenu);
    m_comboCategory->setFocus();
    connect(m_comboCategory, &QComboBox::currentIndexChanged, this,
            &CTarnvaleCivilizationEditorDlg::OnSelchangeCategory);

    m_listAvail = MakeList(this, "m_listAvail", QStringLiteral("Available Attributes"), 1000);
    m_listAvail->viewport()->installEventFilter(this);
    connect(m_listAvail, &QListWidget::itemDoubleClicked, this,
            &CTarnvaleCivilizationEditorDlg::OnAdd);

    PlaceButton(new CFaceButton(ButtonText(1005), this), 1005,
                &CTarnvaleCivilizationEditorDlg::OnAdd);
    PlaceButton(new CFaceButton(ButtonText(1006), this), 1006,
                &CTarnvaleCivilizationEditorDlg::OnRemove);

    m_editCivName = new QLineEdit(this);
    m_editCivName->setObjectName(QStringLiteral("m_editCivName"));
    m_editCivName->setAccessibleName(QStringLiteral("Civilization Name"));
    m_editCivName->setGeometry(PxRect(1008));
    m_editCivName->setMaxLength(civfile::kMaxNameLength);
    connect(m_editCivName, &QLineEdit::textChanged, m_pDocument, &CCivDocument::SetTypedName);

    PlaceButton(new CFaceButton(ButtonText(1009), this), 1009,
                &CTarnvaleCivilizationEditorDlg::OnSave);
    PlaceButton(new CFaceButton(ButtonText(1), this), 1, &CTarnvaleCivilizationEditorDlg::OnOK);

    m_listAvailCost = MakeList(this, "m_listAvailCost", QStringLiteral("Pts"), 1002);
    MakeDisplayOnly(m_listAvailCost);
    // The costs scroll with the bonuses they price.
    connect(m_listAvail->verticalScrollBar(), &QScrollBar::valueChanged,
            m_listAvailCost->verticalScrollBar(), &QScrollBar::setValue);

    m_listPoints = MakeList(this, "m_listPoints", QStringLiteral("Points"), 1004);
    MakeDisplayOnly(m_listPoints);
    m_listPoints->setEnabled(false);

    m_listIncrement = MakeList(this, "m_listIncrement", QStringLiteral("Cost Increment"), 1010);
    MakeDisplayOnly(m_listIncrement);
    m_listIncrement->setEnabled(false);

    m_listChosen = MakeList(this, "m_listChosen", QStringLiteral("Selected Attributes"), 1017);
    m_listChosen->viewport()->installEventFilter(this);
    connect(m_listChosen, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem* item) {
        // A header row stays; a bonus row goes back as with "<<".
        if (!Civilization().ChosenRows().at(std::size_t(m_listChosen->row(item))).IsHeader()) {
            OnRemove();
        }
    });

    PlaceButton(new CFaceButton(ButtonText(1018), this), 1018,
                &CTarnvaleCivilizationEditorDlg::OnNew);
    PlaceButton(new CFaceButton(ButtonText(1022), this), 1022,
                &CTarnvaleCivilizationEditorDlg::OnOpen);
    // Never shown: the menu entry and F1 are the ways in to the About box.
    QPushButton* about = PlaceButton(new QPushButton(ButtonText(1021), this), 1021,
                                     &CTarnvaleCivilizationEditorDlg::OnAbout);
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

    SetUpPriceHelp();
}

QPushButton*
CTarnvaleCivilizationEditorDlg::PlaceButton(QPushButton* button, int id,
                                            void (CTarnvaleCivilizationEditorDlg::*handler)()) {
    // Named after its text, for tests; the face buttons' accessible names too.
    button->setObjectName(QStringLiteral("button ") + button->text());
    button->setGeometry(PxRect(id));
    // The window has no default button: Enter anywhere but on a focused
    // button means OK.
    button->setAutoDefault(false);
    connect(button, &QPushButton::clicked, this, handler);
    return button;
}

bool CTarnvaleCivilizationEditorDlg::HideIfAutomated() {
    if (!m_pAutoProxy.isNull()) {
        hide();
        return false;
    }
    return true;
}

void CTarnvaleCivilizationEditorDlg::OnOK() {
    if (HideIfAutomated()) {
        QDialog::accept();
    }
}

void CTarnvaleCivilizationEditorDlg::OnCancel() {
    if (HideIfAutomated()) {
        QDialog::reject();
    }
}

void CTarnvaleCivilizationEditorDlg::OnClose() {
    if (HideIfAutomated()) {
        OnCancel();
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

bool CTarnvaleCivilizationEditorDlg::eventFilter(QObject* watched, QEvent* event) {
    // Only the left button's double-click buys or gives back, as in the
    // platform's own lists; no other button spends points by accident.
    if (event->type() == QEvent::MouseButtonDblClick &&
        static_cast<QMouseEvent*>(event)->button() != Qt::LeftButton &&
        (watched == m_listAvail->viewport() || watched == m_listChosen->viewport())) {
        return true;
    }
    return QDialog::eventFilter(watched, event);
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
    ShowSystemMenu(event->globalPos());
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
