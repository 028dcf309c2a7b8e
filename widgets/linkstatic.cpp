#include "widgets/linkstatic.h"

#include <QAccessibleWidget>
#include <QApplication>
#include <QCursor>
#include <QDesktopServices>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyleOptionFocusRect>
#include <QUrl>

namespace civ {

namespace {

// The pointer may leave without a leave event reaching us (a window opening
// over the label, a grab elsewhere); the timer catches that.
constexpr int kHoverCheckMs = 100;

// Screen readers meet a link they can press, not a plain label.
class LinkAccessible : public QAccessibleWidget {
public:
    explicit LinkAccessible(CLinkStatic* link) : QAccessibleWidget(link, QAccessible::Link) {}

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Value) {
            return static_cast<CLinkStatic*>(widget())->LinkTarget();
        }
        return QAccessibleWidget::text(t);
    }
    QStringList actionNames() const override {
        return QStringList{pressAction()} + QAccessibleWidget::actionNames();
    }
    void doAction(const QString& action) override {
        if (action == pressAction()) {
            static_cast<CLinkStatic*>(widget())->Activate();
            return;
        }
        QAccessibleWidget::doAction(action);
    }
};

QAccessibleInterface* LinkAccessibleFactory(const QString& /*className*/, QObject* object) {
    if (auto* link = qobject_cast<CLinkStatic*>(object)) {
        return new LinkAccessible(link);
    }
    return nullptr;
}

} // namespace

CLinkStatic::CLinkStatic(const QString& address, QWidget* parent)
    : QLabel(parent), m_strLinkTarget(address) {
    // Before the first text or name: setting one makes Qt build and keep
    // the label's interface.
    static const bool factoryInstalled = [] {
        QAccessible::installFactory(LinkAccessibleFactory);
        return true;
    }();
    (void)factoryInstalled;
    setObjectName(QStringLiteral("m_linkLabel"));
    // An address is never markup, whatever characters it holds.
    setTextFormat(Qt::PlainText);
    setText(address);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // The text sits right inside any frame, so FitToText's measure is what
    // is drawn.
    setIndent(0);
    setAccessibleName(address);
    setAccessibleDescription(
        QCoreApplication::translate("civ::CLinkStatic", "Opens the address in the web browser"));
    setToolTip(address);
    setCursor(Qt::PointingHandCursor);
    // Moves without a button pressed start the hover.
    setMouseTracking(true);
    // Reached by Tab like the button beside it; a click opens without
    // moving the focus.
    setFocusPolicy(Qt::TabFocus);

    // The label keeps the inherited font until the pointer first comes over it.
    m_fontPlain = font();
    m_fontUnderlined = m_fontPlain;
    m_fontUnderlined.setUnderline(true);

    ApplyColor();
    FitToText();
}

CLinkStatic::~CLinkStatic() = default;

QColor CLinkStatic::TextColor() const {
    if (m_bHovering) {
        return m_clrHover;
    }
    return m_bOpened ? m_clrOpened : m_clrLink;
}

void CLinkStatic::ApplyColor() {
    // Only the text is drawn; the dialog's face shows through around it.
    QPalette p = palette();
    for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        p.setColor(group, QPalette::WindowText, TextColor());
    }
    setPalette(p);
    update();
}

void CLinkStatic::FitToText() {
    const QSize text = QFontMetrics(m_fontUnderlined).size(Qt::TextSingleLine, m_strLinkTarget);
    const QRect client = contentsRect();
    const int needW = text.width() + (width() - client.width()) + 2 * margin();
    const int needH = text.height() + (height() - client.height()) + 2 * margin();

    QRect r = geometry();
    const Qt::Alignment align = alignment();
    if (align & Qt::AlignVCenter) {
        const int d = (r.height() - needH) / 2;
        r.adjust(0, d, 0, -d);
    } else {
        r.setHeight(needH);
    }
    if (align & Qt::AlignHCenter) {
        const int d = (r.width() - needW) / 2;
        r.adjust(d, 0, -d, 0);
    } else if (align & Qt::AlignRight) {
        r.setLeft(r.right() + 1 - needW);
    } else {
        r.setWidth(needW);
    }
    setGeometry(r);
}

void CLinkStatic::StartHover() {
    m_bHovering = true;
    setFont(m_fontUnderlined);
    ApplyColor();
    if (m_nHoverTimerId == 0) {
        m_nHoverTimerId = startTimer(kHoverCheckMs);
    }
}

void CLinkStatic::EndHover() {
    m_bHovering = false;
    if (m_nHoverTimerId != 0) {
        killTimer(m_nHoverTimerId);
        m_nHoverTimerId = 0;
    }
    setFont(m_fontPlain);
    ApplyColor();
}

void CLinkStatic::mouseMoveEvent(QMouseEvent* event) {
    if (!m_bHovering) {
        StartHover();
    }
    QLabel::mouseMoveEvent(event);
}

void CLinkStatic::leaveEvent(QEvent* event) {
    EndHover();
    QLabel::leaveEvent(event);
}

void CLinkStatic::timerEvent(QTimerEvent* event) {
    if (event->timerId() == m_nHoverTimerId) {
        if (!rect().contains(mapFromGlobal(QCursor::pos()))) {
            EndHover();
        }
        return;
    }
    QLabel::timerEvent(event);
}

void CLinkStatic::keyPressEvent(QKeyEvent* event) {
    // The keypad's Enter too; with Shift, Ctrl or Alt it is not ours.
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) &&
        (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
        Activate();
        return;
    }
    QLabel::keyPressEvent(event);
}

void CLinkStatic::paintEvent(QPaintEvent* event) {
    QLabel::paintEvent(event);
    if (!hasFocus()) {
        return;
    }
    QPainter painter(this);
    QStyleOptionFocusRect option;
    option.initFrom(this);
    style()->drawPrimitive(QStyle::PE_FrameFocusRect, &option, &painter, this);
}

void CLinkStatic::Activate() {
    OnLabelClicked();
}

void CLinkStatic::mouseReleaseEvent(QMouseEvent* event) {
    // The press landed here too, or the release would have gone elsewhere.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) {
        OnLabelClicked();
        return;
    }
    QLabel::mouseReleaseEvent(event);
}

void CLinkStatic::OnLabelClicked() {
    // The hover colour ends; the underline and its timer stay until the
    // pointer leaves.
    m_bHovering = false;
    // A failure also clears an earlier success.
    m_bOpened = OpenLink(m_strLinkTarget);
    if (m_bOpened) {
        MarkOpened();
        return;
    }
    ApplyColor();
    QApplication::beep();
    ShowOpenError();
}

void CLinkStatic::MarkOpened() {
    m_bOpened = true;
    ApplyColor();
}

void CLinkStatic::ShowOpenError() {
    ShowMessage(m_strMessageCaption,
                QCoreApplication::translate("civ::CLinkStatic", "Unable to open hyperlink:\n\n") +
                    QCoreApplication::translate(
                        "civ::CLinkStatic", "No web browser could be started for this address."),
                QMessageBox::Warning);
}

bool CLinkStatic::OpenLink(const QString& address) {
    return QDesktopServices::openUrl(QUrl(address, QUrl::StrictMode));
}

void CLinkStatic::ShowMessage(const QString& caption, const QString& text, QMessageBox::Icon icon) {
    QMessageBox box(icon, caption, text, QMessageBox::Ok, this);
    box.exec();
}

} // namespace civ
