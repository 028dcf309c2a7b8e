#include "ui/aboutbox.h"

#include "civ_version.h"
#include "ui/appidentity.h"
#include "ui/dialogstyle.h"
#include "widgets/linkstatic.h"

#include <QFontMetrics>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <algorithm>

namespace civ {

namespace {

using layout::DluRect;

// The box's template, in dialog units. Labels grow to their text where a
// font needs more room than the template gives; the OK button and the box's
// right edge move out with them.
constexpr DluRect kBoxDlu{0, 0, 235, 55};
constexpr DluRect kIconDlu{8, 16, 20, 20};
constexpr DluRect kVersionDlu{48, 8, 170, 8};
constexpr DluRect kOkDlu{180, 20, 50, 14};
constexpr DluRect kCopyrightDlu{48, 24, 118, 8};
constexpr DluRect kLicenceDlu{48, 32, 70, 8};
constexpr DluRect kLinkDlu{48, 16, 92, 8};

// Between the texts and the OK button beside them, the gap the template
// leaves there (the copyright line's box ends 14 units before it), also
// where a wider font pushes the button out.
constexpr int kGapPx = layout::dluToPxX(kOkDlu.x - (kCopyrightDlu.x + kCopyrightDlu.w));
constexpr int kRightMarginPx = layout::dluToPxX(kBoxDlu.w) - layout::dluToPxX(kOkDlu.x + kOkDlu.w);
constexpr int kIconPx = 32;

QRect Px(DluRect dlu) {
    return ToQRect(layout::toPx(dlu));
}

QLabel* MakeLine(QWidget* parent, const char* name, const QString& text, DluRect dlu) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(QString::fromLatin1(name));
    // Set explicitly, as QLabel by default guesses from the text whether it is rich text.
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    QRect r = Px(dlu);
    r.setWidth(std::max(r.width(), label->sizeHint().width()));
    r.setHeight(std::max(r.height(), label->sizeHint().height()));
    label->setGeometry(r);
    return label;
}

// Both ends count, since QRect::bottom() is the last row inside. OK on rows 33 to 54 meets the
// link on 26 to 38, but not a version line on 13 to 25.
bool SharesRows(const QRect& a, const QRect& b) {
    return a.top() <= b.bottom() && b.top() <= a.bottom();
}

} // namespace

CAboutBoxDlg::CAboutBoxDlg(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint) {
    setObjectName(QStringLiteral("aboutBox"));
    setWindowTitle(tr("About Banneret"));
    // Before the labels, so they take it and the link measures itself in it.
    setFont(DialogFont());

    auto* icon = new QLabel(this);
    icon->setObjectName(QStringLiteral("iconLabel"));
    icon->setPixmap(AppIcon().pixmap(kIconPx, kIconPx));
    icon->setGeometry(Px(kIconDlu).x(), Px(kIconDlu).y(), kIconPx, kIconPx);

    QLabel* version = MakeLine(
        this, "versionLabel",
        tr("Tarnvale Civilization Editor Version %1").arg(QStringLiteral(CIV_VERSION_STRING)),
        kVersionDlu);
    QLabel* copyright =
        MakeLine(this, "copyrightLabel",
                 tr("Copyright © 2026 The Tarnvale Civilization Editor developers"), kCopyrightDlu);
    QLabel* licence =
        MakeLine(this, "licenceLabel", tr("Free software under the MIT licence"), kLicenceDlu);

    m_linkLabel = new CLinkStatic(QString::fromLatin1(kProjectAddress), this);
    m_linkLabel->SetMessageCaption(AppTitle());
    m_linkLabel->move(Px(kLinkDlu).topLeft());
    m_linkLabel->FitToText();

    auto* ok = new QPushButton(tr("OK"), this);
    ok->setObjectName(QStringLiteral("okButton"));
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    QRect okRect = Px(kOkDlu);
    int okLeft = okRect.left();
    const QWidget* const texts[] = {version, m_linkLabel, copyright, licence};
    for (const QWidget* w : texts) {
        if (SharesRows(w->geometry(), okRect)) {
            okLeft = std::max(okLeft, w->geometry().right() + 1 + kGapPx);
        }
    }
    okRect.moveLeft(okLeft);
    ok->setGeometry(okRect);

    const int right =
        std::max({Px(kBoxDlu).right() + 1, ok->geometry().right() + 1 + kRightMarginPx,
                  version->geometry().right() + 1 + kRightMarginPx});
    setFixedSize(right, Px(kBoxDlu).height());
    ok->setFocus();
}

CAboutBoxDlg::~CAboutBoxDlg() = default;

void CAboutBoxDlg::keyPressEvent(QKeyEvent* event) {
    // Other modifier bits, such as the keypad's, are masked out so that they do not keep F1 from
    // asking for help.
    const auto mods =
        event->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
    if (event->key() == Qt::Key_F1 && mods == 0) {
        emit helpRequested();
        return;
    }
    // Enter presses the default button, Escape rejects.
    QDialog::keyPressEvent(event);
}

} // namespace civ
