/*
 * Tests the About box from the outside in: the routes from the main window that open it, the box's
 * own contents, layout and keys, and the link label it carries. Opening a menu or modal dialog
 * blocks the calling line in a nested event loop, so a NextTopWindow has to be set up before that
 * call; its timer fires inside the loop, acts on the window and lets the call return. What it
 * recorded is checked afterwards. The link tests replace the opener and message box through
 * TestLink's overrides and drive the label by pointer moves and clicks inside a host window.
 */
#include "testwindow.h"
#include "ui/aboutbox.h"
#include "ui/appidentity.h"
#include "ui/dialoglayout.h"
#include "widgets/linkstatic.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QFontMetrics>
#include <QLabel>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>

namespace civ::test {
namespace {

// Acts on the next popup or modal dialog from inside its own event loop, so
// a test never waits on one: once `act` has run, a dialog still open is
// rejected and a popup closed, even when `act` failed half-way.
class NextTopWindow {
public:
    // Has to exist before the call that opens the window, since that call does not return until
    // the window is gone. `skip` names a window that is already up and must be passed over, such
    // as the first box while a second is awaited.
    explicit NextTopWindow(std::function<void(QWidget*)> act, QWidget* skip = nullptr)
        : m_act(std::move(act)), m_skip(skip) {
        m_timer.setInterval(10);
        // The lambda holds `this`, so the object must stay where it is; the connection ends with
        // the timer, which is a member.
        QObject::connect(&m_timer, &QTimer::timeout, [this] { Poll(); });
        m_timer.start();
    }
    // Tests check this after the blocking call: without it, an action that was not run would leave
    // its expectations unchecked and the test could pass for nothing.
    bool seen = false;
    const QWidget* seenAt = nullptr; // only to compare: it may be gone

private:
    // A popup is looked for before a modal dialog, because a menu open over a dialog is the one
    // that takes the input. While nothing suitable is up, the timer keeps asking every 10 ms.
    void Poll() {
        QWidget* top = QApplication::activePopupWidget();
        if (top == nullptr) {
            top = QApplication::activeModalWidget();
        }
        if (top == nullptr || top == m_skip || !top->isVisible()) {
            return;
        }
        // Stopped before the action runs: the action may open a further dialog with its own event
        // loop, in which this timer would fire again and run the action a second time.
        m_timer.stop();
        seen = true;
        seenAt = top;
        // The action may close the window and so destroy it; the guard turns null then, and the
        // clean-up below does not touch a dead object.
        QPointer<QWidget> guard(top);
        m_act(top);
        if (guard && guard->isVisible()) {
            if (auto* dialog = qobject_cast<QDialog*>(guard.data())) {
                dialog->reject();
            } else {
                guard->close();
            }
        }
    }

    std::function<void(QWidget*)> m_act;
    QWidget* m_skip;
    QTimer m_timer;
};

// ---------------------------------------------------------------------------
// The three ways to the About box

TEST(AboutBoxReach, SystemMenuEndsWithSeparatorAndTheAboutEntry) {
    TestWindow w;
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));

    QStringList entries;
    NextTopWindow menu([&](QWidget* top) {
        auto* m = qobject_cast<QMenu*>(top);
        // A fatal assertion in a lambda leaves the lambda, not the test, so the test checks the
        // collected entries again once the menu has closed.
        ASSERT_NE(m, nullptr);
        const QList<QAction*> actions = m->actions();
        ASSERT_GE(actions.size(), 2);
        for (QAction* a : actions) {
            // Separators are written as a mark of their own, so the order of the last two entries
            // can be checked as plain strings.
            entries << (a->isSeparator() ? QStringLiteral("---") : a->text());
        }
        // Chosen as a user would: a click on the entry.
        QTest::mouseClick(m, Qt::LeftButton, {}, m->actionGeometry(actions.last()).center());
    });
    QContextMenuEvent rightClick(QContextMenuEvent::Mouse, QPoint(240, 5),
                                 w.mapToGlobal(QPoint(240, 5)));
    // Returns after the menu has been handled and closed, so `entries` is complete and the chosen
    // action has run by the next line.
    QApplication::sendEvent(&w, &rightClick);

    ASSERT_GE(entries.size(), 2);
    EXPECT_EQ(entries.last(), "&About Tarnvale Civilization Editor...");
    EXPECT_EQ(entries.at(entries.size() - 2), "---");
    EXPECT_EQ(w.aboutBoxes, 1);
}

// Each case gets a new window, so its count of boxes starts afresh and the expected number is that
// of a single key press.
TEST(AboutBoxReach, F1WithoutModifiersInTheMainWindow) {
    const struct {
        Qt::KeyboardModifiers mods;
        int boxes;
    } cases[] = {
        {Qt::NoModifier, 1},
        {Qt::ShiftModifier, 0},
        {Qt::ControlModifier, 0},
        {Qt::AltModifier, 0},
    };
    for (const auto& c : cases) {
        TestWindow w;
        w.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
        // From the control with the focus, as the key arrives.
        QTest::keyClick(w.Combo(), Qt::Key_F1, c.mods);
        EXPECT_EQ(w.aboutBoxes, c.boxes) << "modifiers " << c.mods.toInt();
    }
}

TEST(AboutBoxReach, TheHiddenButtonsHandler) {
    TestWindow w;
    QPushButton* about = w.Button(QStringLiteral("About"));
    ASSERT_NE(about, nullptr);
    // Asks whether the button would show if the window did. The window itself is not shown in this
    // test, so a plain visibility check would be false for any button.
    EXPECT_FALSE(about->isVisibleTo(&w));
    about->click();
    w.OnAbout();
    // One from the button's click and one from calling the handler directly.
    EXPECT_EQ(w.aboutBoxes, 2);
}

// The calls nest: OnAbout shows the first box, `outer` presses F1 in it, which shows the second,
// and `inner` presses that one's OK. The F1 key press then returns, Escape closes the first box,
// and OnAbout returns.
TEST(AboutBoxReach, F1InAnAboutBoxOpensASecondOverItAndEachClosesOnItsOwn) {
    TestWindow w;
    w.showRealAboutBox = true;
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));

    QPointer<QWidget> first;
    QPointer<QWidget> second;
    bool firstOpenAfterSecondClosed = false;
    bool secondWasAnAboutBox = false;
    std::unique_ptr<NextTopWindow> inner;
    NextTopWindow outer([&](QWidget* top) {
        first = top;
        ASSERT_NE(qobject_cast<CAboutBoxDlg*>(top), nullptr);
        EXPECT_EQ(top->parentWidget(), &w);
        EXPECT_TRUE(w.geometry().contains(top->geometry().center()));
        // Made before F1 is pressed, as the key press blocks while the second box is open. The
        // first box is passed as the one to skip, since it is still the active modal window until
        // the second appears.
        inner = std::make_unique<NextTopWindow>(
            [&](QWidget* top2) {
                second = top2;
                secondWasAnAboutBox = qobject_cast<CAboutBoxDlg*>(top2) != nullptr;
                // Closed with its own OK button.
                auto* ok = top2->findChild<QPushButton*>(QStringLiteral("okButton"));
                ASSERT_NE(ok, nullptr);
                ok->click();
            },
            top);
        QTest::keyClick(top, Qt::Key_F1);
        // Has to be read here, between the two closings: by the time OnAbout returns, both boxes
        // are gone.
        firstOpenAfterSecondClosed = first && first->isVisible();
        QTest::keyClick(top, Qt::Key_Escape);
    });
    w.OnAbout();

    ASSERT_TRUE(outer.seen);
    ASSERT_TRUE(inner && inner->seen);
    EXPECT_TRUE(secondWasAnAboutBox);
    // The first box was still alive while the second was open, so two different boxes cannot have
    // had the same address, though neither pointer may be followed now.
    EXPECT_NE(inner->seenAt, outer.seenAt);
    EXPECT_TRUE(firstOpenAfterSecondClosed);
    EXPECT_EQ(w.aboutBoxes, 2);
    // Each box lived only while shown.
    EXPECT_FALSE(first);
    EXPECT_FALSE(second);
}

// ---------------------------------------------------------------------------
// The About box itself

QLabel* Line(const CAboutBoxDlg& box, const char* name) {
    return box.findChild<QLabel*>(QString::fromLatin1(name));
}

TEST(AboutBox, ShowsTitleIconVersionOurLinesAndTheLink) {
    CAboutBoxDlg box;
    EXPECT_EQ(box.windowTitle(), "About Banneret");
    ASSERT_NE(Line(box, "versionLabel"), nullptr);
    EXPECT_EQ(Line(box, "versionLabel")->text(), "Tarnvale Civilization Editor Version 1.0.0.5");
    EXPECT_EQ(Line(box, "copyrightLabel")->text(),
              QStringLiteral("Copyright \u00a9 2026 The Tarnvale Civilization Editor developers"));
    EXPECT_EQ(Line(box, "licenceLabel")->text(), "Free software under the MIT licence");

    const QLabel* icon = Line(box, "iconLabel");
    ASSERT_NE(icon, nullptr);
    EXPECT_FALSE(icon->pixmap().isNull());
    EXPECT_EQ(icon->pixmap().size(), QSize(32, 32));

    auto* ok = box.findChild<QPushButton*>(QStringLiteral("okButton"));
    ASSERT_NE(ok, nullptr);
    EXPECT_EQ(ok->text(), "OK");
    EXPECT_TRUE(ok->isDefault());

    const CLinkStatic* link = box.LinkLabel();
    ASSERT_NE(link, nullptr);
    EXPECT_EQ(link->text(), QString::fromLatin1(kProjectAddress));
    EXPECT_EQ(link->LinkTarget(), link->text());
    EXPECT_EQ(link->toolTip(), link->text());
    EXPECT_EQ(link->cursor().shape(), Qt::PointingHandCursor);
}

TEST(AboutBox, NothingOverlapsAndAllFitsInside) {
    CAboutBoxDlg box;
    QList<QWidget*> parts;
    // Direct children only, so that widgets nested within a part are not compared with the part
    // that contains them.
    for (QWidget* child : box.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        parts << child;
    }
    ASSERT_EQ(parts.size(), 6); // icon, three lines, link, OK
    for (qsizetype i = 0; i < parts.size(); ++i) {
        const QRect a = parts[i]->geometry();
        EXPECT_TRUE(box.rect().contains(a)) << parts[i]->objectName().toStdString();
        // Each text is shown whole.
        if (auto* label = qobject_cast<QLabel*>(parts[i]); label && label->pixmap().isNull()) {
            EXPECT_GE(a.width(), label->sizeHint().width()) << label->objectName().toStdString();
        }
        // Starts at i + 1, so each pair is compared once and no part with itself.
        for (qsizetype j = i + 1; j < parts.size(); ++j) {
            EXPECT_FALSE(a.intersects(parts[j]->geometry()))
                << parts[i]->objectName().toStdString() << " / "
                << parts[j]->objectName().toStdString();
        }
    }
}

// The OK button keeps the template's gap to the texts beside it, also where
// the font makes them wider than the template's boxes.
TEST(AboutBox, TheOkButtonKeepsTheTemplatesGapToTheTextsBesideIt) {
    CAboutBoxDlg box;
    const QRect ok = box.findChild<QPushButton*>(QStringLiteral("okButton"))->geometry();
    // The texts start at 48 units and are 118 wide, so they end at 166; the button starts at 180.
    // That leaves 14 units, which is 21 pixels at a scale where 48 units make 72.
    const int templateGap = layout::dluToPxX(180 - (48 + 118));
    int beside = 0;
    for (const QLabel* label : box.findChildren<QLabel*>()) {
        const QRect text = label->geometry();
        // Beside the button means sharing at least one pixel row with it and starting to its left;
        // texts wholly above or below it do not count.
        if (text.top() <= ok.bottom() && ok.top() <= text.bottom() && text.left() < ok.left()) {
            ++beside;
            // Measured from where the text ends by its size hint, not from the label's right edge,
            // so a label narrower than its text cannot hide a gap that is too small.
            EXPECT_GE(ok.left() - (text.left() + label->sizeHint().width()), templateGap)
                << label->objectName().toStdString();
        }
    }
    // Guards against a layout in which no text is beside the button, where the loop would have
    // checked nothing.
    EXPECT_GT(beside, 0);
}

TEST(AboutBox, ClosesOnOkEnterEscapeAndItsCloseButton) {
    const std::pair<const char*, std::function<void(CAboutBoxDlg&)>> ways[] = {
        {"OK",
         [](CAboutBoxDlg& b) {
             b.findChild<QPushButton*>(QStringLiteral("okButton"))->click();
         }},
        {"Enter",
         [](CAboutBoxDlg& b) {
             QTest::keyClick(&b, Qt::Key_Return);
         }},
        {"Escape",
         [](CAboutBoxDlg& b) {
             QTest::keyClick(&b, Qt::Key_Escape);
         }},
        {"close button",
         [](CAboutBoxDlg& b) {
             b.close();
         }},
    };
    // A new box for each way, so that one already closed cannot make the next way pass.
    for (const auto& [name, close] : ways) {
        CAboutBoxDlg box;
        box.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&box));
        close(box);
        EXPECT_FALSE(box.isVisible()) << name;
    }
}

TEST(AboutBox, AsksForHelpOnF1WithoutModifiersOnly) {
    for (auto mods : {Qt::NoModifier, Qt::ShiftModifier, Qt::ControlModifier, Qt::AltModifier}) {
        CAboutBoxDlg box;
        box.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&box));
        QSignalSpy help(&box, &CAboutBoxDlg::helpRequested);
        QTest::keyClick(&box, Qt::Key_F1, mods);
        EXPECT_EQ(help.count(), mods == Qt::NoModifier ? 1 : 0) << int(mods);
        // The box only sends the signal. With nobody connected but the spy no second box opens,
        // and the key must not close this one.
        EXPECT_TRUE(box.isVisible());
    }
}

// ---------------------------------------------------------------------------
// The hyperlink label

const QColor kLink(0, 0, 238);
// Compared exactly, both with the colour the label reports and with the pixels it draws, so these
// must equal the label's own values.
const QColor kOpened(85, 26, 139);
const QColor kHover(255, 0, 0);

// The arguments of one ShowMessage call, kept for the checks in place of a box on screen.
struct ShownBox {
    QString caption;
    QString text;
    QMessageBox::Icon icon;
};

// The desktop's opener and the message box stood in for.
class TestLink : public CLinkStatic {
public:
    using CLinkStatic::CLinkStatic;
    // Must hold at least one answer before the label is clicked: with none, the index in OpenLink
    // wraps round and at() throws.
    std::vector<bool> openResults; // answered in turn; the last one repeats
    QStringList opened;
    std::vector<ShownBox> boxes;
    // When set, ShowMessage passes on to the real box, which is modal; the test then needs a
    // NextTopWindow waiting to close it.
    bool realMessageBox = false;

protected:
    bool OpenLink(const QString& address) override {
        opened << address;
        // The address is added first, so the size is at least 1. With {true, false}, the first
        // call takes index 0, the second index 1, and a third min(3, 2) - 1 = 1 again.
        const std::size_t i = std::min(std::size_t(opened.size()), openResults.size()) - 1;
        return openResults.at(i);
    }
    void ShowMessage(const QString& caption, const QString& text, QMessageBox::Icon icon) override {
        if (realMessageBox) {
            CLinkStatic::ShowMessage(caption, text, icon);
            return;
        }
        boxes.push_back({caption, text, icon});
    }
};

// Whether the label, drawn now, shows ink of exactly this colour.
bool DrawnIn(QWidget* label, const QColor& colour) {
    // Draws the widget into an image of its own. Smoothed edges of letters are blends of text and
    // background, so a match needs at least one pixel in the full text colour.
    const QImage image = label->grab().toImage();
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixelColor(x, y).rgb() == colour.rgb()) {
                return true;
            }
        }
    }
    return false;
}

class LinkLabel : public ::testing::Test {
protected:
    void SetUp() override {
        host.resize(400, 120);
        // The host owns the label and deletes it as its child; `link` is just a way to reach it.
        link = new TestLink(QString::fromLatin1(kProjectAddress), &host);
        link->SetMessageCaption(AppTitle());
        link->move(20, 30);
        // The label's area becomes that of its text, so the point 3,3 used by the pointer helpers
        // lies on the text.
        link->FitToText();
        host.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&host));
        // Start with the pointer away from the label.
        QTest::mouseMove(&host, QPoint(5, 5));
    }
    void PointerOnto() { QTest::mouseMove(link, QPoint(3, 3)); }
    // The label starts at x = 20, so x = 5 is outside it at any height.
    void PointerAway() { QTest::mouseMove(&host, QPoint(5, 110)); }
    void Click() { QTest::mouseClick(link, Qt::LeftButton, {}, QPoint(3, 3)); }
    // Checks the colour three ways, as the label reports it, in its palette and in what it draws,
    // so a state that was set but not painted fails too. `when` names the step in the failure
    // message.
    void ExpectState(const QColor& colour, bool underlined, const char* when) {
        SCOPED_TRACE(when);
        EXPECT_EQ(link->TextColor(), colour);
        EXPECT_EQ(link->palette().color(QPalette::WindowText), colour);
        EXPECT_TRUE(DrawnIn(link, colour));
        EXPECT_EQ(link->font().underline(), underlined);
        // The timer that watches for the pointer leaving runs exactly while
        // the text is underlined.
        EXPECT_EQ(link->IsHoverTimerRunning(), underlined);
    }

    QWidget host;
    TestLink* link = nullptr;
};

TEST_F(LinkLabel, TurnsRedAndUnderlinedUnderThePointerAndBackWhenItLeaves) {
    ExpectState(kLink, false, "at start");
    EXPECT_FALSE(DrawnIn(link, kHover));
    PointerOnto();
    ExpectState(kHover, true, "pointer over it");
    EXPECT_FALSE(DrawnIn(link, kLink));
    PointerAway();
    ExpectState(kLink, false, "pointer gone");
}

TEST_F(LinkLabel, TheTimerEndsTheHoverWhenNoLeaveEventCame) {
    // A move delivered while the pointer is really elsewhere: only the
    // timer's look at the pointer can end this hover.
    QMouseEvent move(QEvent::MouseMove, QPointF(3, 3), link->mapToGlobal(QPointF(3, 3)),
                     Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    // Sent straight to the label, so it starts to hover although the pointer was left at 5,5 in
    // the host by SetUp.
    QApplication::sendEvent(link, &move);
    ASSERT_TRUE(link->IsHovering());
    // Keeps the event loop running while it waits, which the label's timer needs in order to fire;
    // it goes on as soon as the hover ends.
    QTRY_VERIFY_WITH_TIMEOUT(!link->IsHovering(), 5000);
    ExpectState(kLink, false, "after the timer");
}

TEST_F(LinkLabel, ASuccessfulClickOpensTheAddressAndKeepsTheOpenedColour) {
    link->openResults = {true};
    PointerOnto();
    Click();
    EXPECT_EQ(link->opened, QStringList{QString::fromLatin1(kProjectAddress)});
    EXPECT_TRUE(link->boxes.empty());
    EXPECT_TRUE(link->IsOpened());
    // The hover colour ends at once; the underline stays until the pointer leaves.
    ExpectState(kOpened, true, "right after the click");
    // A different spot from the 3,3 of the click, so this is a real move within the label, which
    // brings the hover colour back.
    QTest::mouseMove(link, QPoint(6, 4));
    ExpectState(kHover, true, "moved over it again");
    PointerAway();
    ExpectState(kOpened, false, "pointer gone");
}

TEST_F(LinkLabel, AFailedClickBeepsExplainsAndShowsTheLinkColourEvenAfterASuccess) {
    // The first click succeeds and the second fails, which shows that a failure takes back the
    // opened state.
    link->openResults = {true, false};
    PointerOnto();
    Click();
    ASSERT_TRUE(link->IsOpened());
    Click();
    EXPECT_EQ(link->opened.size(), 2);
    EXPECT_FALSE(link->IsOpened());
    // The pointer is still over the label after the click; it has to leave before the colour at
    // rest and the missing underline can be seen.
    PointerAway();
    ExpectState(kLink, false, "after the failure");

    ASSERT_EQ(link->boxes.size(), 1u);
    const ShownBox& box = link->boxes.front();
    EXPECT_EQ(box.caption, AppTitle());
    EXPECT_EQ(box.icon, QMessageBox::Warning);
    EXPECT_TRUE(box.text.startsWith("Unable to open hyperlink:\n\n")) << box.text.toStdString();
    // Some explanation must follow the heading; its wording is left open.
    EXPECT_GT(box.text.size(), QStringLiteral("Unable to open hyperlink:\n\n").size());
}

TEST_F(LinkLabel, TheFailureMessageIsAWarningBoxCaptionedWithTheApplicationTitle) {
    link->openResults = {false};
    link->realMessageBox = true;
    QString caption;
    QString text;
    // Starts as a value the test does not expect, so if the reader gives up early the check below
    // fails.
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    NextTopWindow reader([&](QWidget* top) {
        auto* box = qobject_cast<QMessageBox*>(top);
        ASSERT_NE(box, nullptr);
        caption = box->windowTitle();
        text = box->text();
        icon = box->icon();
        QTest::keyClick(box, Qt::Key_Return);
    });
    // Blocks while the warning is open; `reader` copies its contents and closes it with Return
    // from inside that loop.
    Click();
    ASSERT_TRUE(reader.seen);
    EXPECT_EQ(caption, AppTitle());
    EXPECT_EQ(icon, QMessageBox::Warning);
    EXPECT_TRUE(text.startsWith("Unable to open hyperlink:\n\n")) << text.toStdString();
    EXPECT_FALSE(link->IsOpened());
}

TEST(LinkLabelFit, TakesTheSizeOfItsTextInTheUnderlinedFont) {
    // Placed at 10,20 in a 300 x 41 area, as a template might give it.
    const QRect area(10, 20, 300, 41);
    const struct {
        Qt::Alignment align;
        int frame;
        const char* name;
    } cases[] = {
        {Qt::AlignLeft | Qt::AlignTop, 0, "left, top: keeps the top left corner"},
        {Qt::AlignLeft | Qt::AlignTop, 2, "framed: the border is added"},
        {Qt::AlignRight | Qt::AlignTop, 0, "right-aligned: keeps the right edge"},
        {Qt::AlignHCenter | Qt::AlignVCenter, 0, "centred: keeps the centre"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QWidget host;
        // Declared after the host, so it is destroyed first and leaves the host's list of children
        // before the host would delete it.
        CLinkStatic link(QStringLiteral("https://example.org/a-rather-long-address"), &host);
        link.setAlignment(c.align);
        if (c.frame > 0) {
            // The shape is needed as well as the width: without a shape the frame takes no room,
            // whatever the line width.
            link.setFrameStyle(QFrame::Box | QFrame::Plain);
            link.setLineWidth(c.frame);
        }
        link.setGeometry(area);
        link.FitToText();

        QFont underlined = link.font();
        underlined.setUnderline(true);
        const QSize text = QFontMetrics(underlined).size(Qt::TextSingleLine, link.text());
        // The frame takes its width on both sides, so a frame of 2 adds 4 pixels each way.
        const QSize need = text + QSize(2 * c.frame, 2 * c.frame);
        const QRect got = link.geometry();
        EXPECT_EQ(got.size().width(), need.width());
        // A centred label splits the difference; an odd one leaves a pixel.
        EXPECT_LE(std::abs(got.height() - need.height()), c.align & Qt::AlignVCenter ? 1 : 0);
        if (c.align & Qt::AlignRight) {
            // QRect's right edge is the last pixel inside: 10 + 300 - 1 = 309 for this area.
            EXPECT_EQ(got.right(), area.right());
        } else if (c.align & Qt::AlignHCenter) {
            // Centres are whole pixels, here 159 for the area, so a width of the other parity can
            // put the label's centre one pixel off.
            EXPECT_LE(std::abs(got.center().x() - area.center().x()), 1);
        } else {
            EXPECT_EQ(got.left(), area.left());
        }
        if (c.align & Qt::AlignVCenter) {
            EXPECT_LE(std::abs(got.center().y() - area.center().y()), 1);
        } else {
            EXPECT_EQ(got.top(), area.top());
        }
        // What it draws, underlined, fits in it with nothing to spare.
        link.setFont(underlined);
        EXPECT_EQ(link.sizeHint().width(), got.width());
    }
}

TEST(LinkLabelFit, TheAboutBoxLinkIsAsLargeAsItsTextWhateverTheTemplateGives) {
    CAboutBoxDlg box;
    const CLinkStatic* link = box.LinkLabel();
    QFont underlined = link->font();
    underlined.setUnderline(true);
    // Compared with the bare text size, so this also requires that the link in the box has no
    // frame or margin.
    EXPECT_EQ(link->size(), QFontMetrics(underlined).size(Qt::TextSingleLine, link->text()));
    // The template's corner: 48, 16 dialog units.
    EXPECT_EQ(link->pos(), QPoint(72, 26));
}

} // namespace
} // namespace civ::test
