#include "ui/mainwindow.h"

#include "ui/aboutbox.h"
#include "ui/appidentity.h"
#include "ui/catalogview.h"
#include "ui/chosenview.h"
#include "ui/dialogcontrols.h"
#include "ui/dialogstyle.h"
#include "ui/gamefolder.h"
#include "ui/gamefolderview.h"
#include "ui/language.h"
#include "ui/nameview.h"
#include "ui/pointsview.h"
#include "ui/systemmenu.h"
#include "ui/windowactions.h"
#include "ui/windowmenu.h"
#include "widgets/controllook.h"
#include "widgets/pictureface.h"
#include "widgets/valuebox.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>
#include <QWindow>

namespace civ {

CTarnvaleCivilizationEditorDlg::CTarnvaleCivilizationEditorDlg(QWidget* parent)
    : QDialog(parent, MainWindowType() | Qt::FramelessWindowHint | Qt::WindowSystemMenuHint |
                          Qt::WindowMinimizeButtonHint) {
    CLanguage::EnsureApplied();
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
    const DialogControls c = CreateDialogControls(this);
    m_staticBackground = c.background;
    connect(c.category, &QComboBox::currentIndexChanged, this, &Dlg::OnSelchangeCategory);
    const std::pair<QPushButton*, void (Dlg::*)()> faces[] = {
        {c.add, &Dlg::OnAdd},    {c.remove, &Dlg::OnRemove}, {c.save, &Dlg::OnSave},
        {c.ok, &Dlg::OnOK},      {c.startNew, &Dlg::OnNew},  {c.open, &Dlg::OnOpen},
        {c.about, &Dlg::OnAbout}};
    for (const auto& [button, handler] : faces) {
        connect(button, &QPushButton::clicked, this, handler);
    }

    // The views, each showing the document again on its Changed.
    m_pointsView = new CPointsView(*m_pDocument, c.points, c.increment);
    m_catalogView = new CCatalogView(*m_pDocument, c.category, c.available, c.costs);
    connect(m_catalogView, &CCatalogView::IncrementShown, m_pointsView,
            &CPointsView::ShowIncrement);
    connect(m_catalogView, &CCatalogView::BuyAsked, this, &Dlg::OnAdd);
    m_chosenView = new CChosenView(*m_pDocument, c.chosen);
    connect(m_chosenView, &CChosenView::GiveBackAsked, this, &Dlg::OnRemove);
    ShowValueBoxToolTips(this);
    m_actions = new CWindowActions(*this, History(), c.available, c.chosen);
    m_nameView = new CNameView(*m_pDocument, c.name, [this] { m_menu->ShowAtFocus(); });

    m_gameFolder = new CGameFolder(this);
    m_gameFolderView = new CGameFolderView(*m_gameFolder, c.save, c.name);
    connect(m_gameFolderView, &CGameFolderView::FolderChosen, this, &Dlg::ChooseGameFolder);
    connect(m_gameFolderView, &CGameFolderView::OtherFolderAsked, this, &Dlg::OnOtherGameFolder);
    connect(m_gameFolderView, &CGameFolderView::ShowFolderAsked, this, &Dlg::OnShowCivFolder);
    m_menu = new CWindowMenu(*this, *m_actions, *m_gameFolder, *m_gameFolderView);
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

void CTarnvaleCivilizationEditorDlg::mousePressEvent(QMouseEvent* event) {
    // A drag with the left button alone, anywhere on the picture, moves the
    // window, as a caption bar would. Started once, on the press, the window
    // system's move ends with the release; started again on later moves, it
    // would outlast the release where the release never reaches the window.
    const auto mods = event->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier);
    if (event->button() == Qt::LeftButton && event->buttons() == Qt::LeftButton && mods == 0) {
        BeginSystemMove();
    }
    QDialog::mousePressEvent(event);
}

void CTarnvaleCivilizationEditorDlg::changeEvent(QEvent* event) {
    // The menu is made last: before it, the views are still being made.
    if (event->type() == QEvent::LanguageChange && m_menu != nullptr) {
        RetranslateDialogControls(this);
        m_catalogView->Retranslate();
        m_chosenView->Retranslate();
        m_pointsView->Retranslate();
        m_nameView->Retranslate();
        m_gameFolderView->Retranslate();
        m_actions->Retranslate();
        // The painted captions follow on their own (CWindowCaptions).
    }
    QDialog::changeEvent(event);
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
