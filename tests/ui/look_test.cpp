// The painted window's controls look the same under every desktop theme and
// style, and read well; the dialogs it opens follow the desktop.

#include "darkpalette.h"
#include "imagemeasure.h"
#include "testwindow.h"
#include "widgets/controllook.h"

#include <QApplication>
#include <QMessageBox>
#include <QPainter>
#include <QStyle>
#include <QStyleFactory>
#include <QStyleOptionComboBox>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

namespace civ::test {
namespace {

struct Theme {
    const char* name;
    const char* style; // the desktop's style; null: the platform's default
    bool dark;
};
// The order matters: the dialog and drop-down tests pick kThemes[1], dark Fusion, by index. The
// first entry names no style, so it is never skipped, and its pictures become the look the others
// are compared with.
const Theme kThemes[] = {
    {"the default style", nullptr, false}, {"Fusion, dark", "Fusion", true},
    {"Fusion", "Fusion", false},           {"Windows", "Windows", false},
    {"Windows, dark", "Windows", true},
};

// Puts a desktop's theme in place for one test and the default back after.
class DesktopTheme {
public:
    // A style this platform lacks leaves the current one in place and makes Available() false. The
    // palette is set all the same, so a caller that depends on the style has to ask and skip.
    explicit DesktopTheme(const Theme& theme) {
        if (theme.style != nullptr) {
            m_available = QStyleFactory::keys().contains(QLatin1String(theme.style));
            if (m_available) {
                // The application takes ownership of the new style and deletes the one it
                // replaces, so the default is remembered by name and created afresh in the
                // destructor.
                QApplication::setStyle(QStyleFactory::create(QLatin1String(theme.style)));
            }
        }
        // Has to follow setStyle(): the light palette is asked of the style now in place.
        QApplication::setPalette(theme.dark ? DarkPalette()
                                            : QApplication::style()->standardPalette());
    }
    ~DesktopTheme() {
        QApplication::setStyle(QStyleFactory::create(m_defaultStyle));
        QApplication::setPalette(QApplication::style()->standardPalette());
    }
    bool Available() const { return m_available; }

private:
    // Initialised before the constructor's body runs, so it still names the style that setStyle()
    // is about to replace.
    QString m_defaultStyle = QApplication::style()->name();
    bool m_available = true;
};

// A control with the text it shows and where in the control that text is.
struct Shown {
    const char* name;
    QWidget* control;
    // In the control's own coordinates, which are also those of the picture grab() makes of it.
    QRect textArea;
    QString text;
};

// visualItemRect() counts from the viewport's corner but a grab of the list counts from the
// list's, so the viewport's offset is added. The row must exist, as item() returns null for one
// out of range.
QRect ItemArea(QListWidget* list, int row) {
    return list->visualItemRect(list->item(row)).translated(list->viewport()->pos());
}

// The name field of a new window is empty and would have no ink to measure, so it is given a text
// first. The lists are read at row 0 and must not be empty.
std::vector<Shown> ShownTexts(TestWindow& w) {
    w.NameEdit()->setText(QStringLiteral("Rome"));
    QComboBox* combo = w.Combo();
    QStyleOptionComboBox option;
    option.initFrom(combo);
    option.editable = false;
    // The style's edit field leaves out the arrow, whose pixels could otherwise be taken for the
    // text's ink.
    const QRect field = combo->style()->subControlRect(QStyle::CC_ComboBox, &option,
                                                       QStyle::SC_ComboBoxEditField, combo);
    QListWidget* points = w.List("m_listPoints");
    QListWidget* increment = w.List("m_listIncrement");
    QListWidget* costs = w.List("m_listAvailCost");
    QListWidget* avail = w.List("m_listAvail");
    QLineEdit* name = w.NameEdit();
    return {
        {"the drop-down", combo, field, combo->currentText()},
        {"the name field", name, name->rect().adjusted(2, 2, -2, -2), name->text()},
        {"the available list", avail, ItemArea(avail, 0), avail->item(0)->text()},
        {"the cost list", costs, ItemArea(costs, 0), costs->item(0)->text()},
        {"the points box", points, ItemArea(points, 0), points->item(0)->text()},
        {"the increment box", increment, ItemArea(increment, 0), increment->item(0)->text()},
    };
}

TEST(Look, ControlsReadWellAndLookTheSameUnderEveryDesktopTheme) {
    std::vector<QImage> firstLook;
    for (const Theme& theme : kThemes) {
        SCOPED_TRACE(theme.name);
        // Declared before the window, so the window is built under this theme and destroyed before
        // the default style returns.
        DesktopTheme desktop(theme);
        if (!desktop.Available()) {
            continue;
        }
        TestWindow w;
        w.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
        const std::vector<Shown> shown = ShownTexts(w);
        std::vector<QImage> look;
        for (const Shown& s : shown) {
            SCOPED_TRACE(s.name);
            const QImage img = s.control->grab().toImage();
            const QRect area = s.textArea.intersected(img.rect());
            const QColor background = Background(img, area);
            const QColor ink = StrongestInk(img, area, background);
            // 4.5 to 1 is the contrast WCAG level AA asks for text of normal size.
            EXPECT_GE(Contrast(ink, background), 4.5)
                << qPrintable(ink.name()) << " on " << qPrintable(background.name());
            look.push_back(img);
        }
        // The first theme's pictures are the reference. Later ones must equal them pixel for
        // pixel, in the fixed order ShownTexts() returns, so index i is the same control in both.
        if (firstLook.empty()) {
            firstLook = look;
        } else {
            for (std::size_t i = 0; i < look.size(); ++i) {
                EXPECT_TRUE(look[i] == firstLook[i]) << shown[i].name << " looks different";
            }
        }
    }
}

// Draws with the box's own font and colours, so the width differs from the box's only if the box
// cuts something off. The canvas is much larger than three digits need.
int InkWidthUnclipped(const QFont& font, const QString& text, QColor ink, QColor background) {
    QImage img(200, 60, QImage::Format_RGB32);
    img.fill(background);
    QPainter p(&img);
    p.setFont(font);
    p.setPen(ink);
    p.drawText(img.rect(), Qt::AlignCenter, text);
    p.end();
    return InkBox(img, img.rect(), background).width();
}

TEST(Look, NumberBoxesShowTheirNumbersWhole) {
    TestWindow w;
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    // The widest each box shows: three digits of points, two of a cost
    // (they rise as bonuses are bought), one of an increment (at most 6).
    w.List("m_listPoints")->item(0)->setText(QStringLiteral("100"));
    w.List("m_listIncrement")->item(0)->setText(QStringLiteral("8"));
    w.List("m_listAvailCost")->item(0)->setText(QStringLiteral("88"));
    for (const char* name : {"m_listPoints", "m_listIncrement", "m_listAvailCost"}) {
        SCOPED_TRACE(name);
        QListWidget* list = w.List(name);
        const QImage img = list->viewport()->grab().toImage();
        const QRect item = list->visualItemRect(list->item(0)).intersected(img.rect());
        const QRect ink = InkBox(img, item, Background(img, item));
        // Inside the box with room on either side, and as wide as the same
        // text drawn where nothing clips it.
        const QPalette& pal = list->palette();
        const int whole = InkWidthUnclipped(list->font(), list->item(0)->text(),
                                            pal.color(QPalette::Text), pal.color(QPalette::Base));
        // Digits cut off at an edge would leave ink in the outermost column, so one clear column
        // is asked for on both sides.
        EXPECT_TRUE(img.rect().adjusted(1, 0, -1, 0).contains(ink))
            << ink.x() << "," << ink.width() << " in " << img.width();
        // Clear edges alone would also pass for a shortened text, so the width is compared too,
        // with one pixel of slack for how the glyphs fall on the pixel grid.
        EXPECT_GE(ink.width(), whole - 1);
    }
}

TEST(Look, ARowsOwnColourStillShows) {
    // Rows may carry a colour of their own (a muted row, say); the pinned
    // palette must not paint over it.
    TestWindow w;
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    QListWidget* avail = w.List("m_listAvail");
    const QColor muted(120, 100, 80);
    avail->item(0)->setForeground(muted);
    const QImage img = avail->viewport()->grab().toImage();
    const QRect row = avail->visualItemRect(avail->item(0));
    const QColor ink = StrongestInk(img, row, Background(img, row));
    // The three channel differences are added up. A sum below 30 leaves room for antialiasing,
    // which blends thin strokes with the background, yet is far from the usual text colour.
    EXPECT_LT(std::abs(ink.red() - muted.red()) + std::abs(ink.green() - muted.green()) +
                  std::abs(ink.blue() - muted.blue()),
              30)
        << qPrintable(ink.name());
}

TEST(Look, DialogsFollowTheDesktop) {
    DesktopTheme desktop(kThemes[1]);
    TestWindow w;
    QMessageBox box(QMessageBox::NoIcon, QStringLiteral("t"), QStringLiteral("x"), QMessageBox::Ok,
                    &w);
    // The box is never shown, and a widget gets its final style and palette only when polished, so
    // that is forced here.
    box.ensurePolished();
    EXPECT_EQ(box.style(), QApplication::style());
    EXPECT_EQ(box.palette().color(QPalette::Window), DarkPalette().color(QPalette::Window));
    EXPECT_EQ(box.palette().color(QPalette::ButtonText), DarkPalette().color(QPalette::ButtonText));
    // While the window's own controls keep theirs.
    EXPECT_EQ(w.Combo()->style(), ControlStyle());
    EXPECT_EQ(w.Combo()->palette().color(QPalette::ButtonText),
              ControlPalette().color(QPalette::ButtonText));
}

// The list opens in a popup window of its own, and Qt does not pass a widget's style on to its
// children. The combo's pinned style therefore proves nothing about the view or its popup, and
// both are checked.
TEST(Look, TheDropDownsListIsPinnedToo) {
    DesktopTheme desktop(kThemes[1]);
    TestWindow w;
    QAbstractItemView* view = w.Combo()->view();
    EXPECT_EQ(view->style(), ControlStyle());
    EXPECT_EQ(view->window()->style(), ControlStyle());
    EXPECT_EQ(view->palette().color(QPalette::Base), ControlPalette().color(QPalette::Base));
}

} // namespace
} // namespace civ::test
