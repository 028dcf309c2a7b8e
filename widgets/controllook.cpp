#include "widgets/controllook.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QPointer>
#include <QProxyStyle>
#include <QStyle>
#include <QStyleFactory>
#include <QWidget>

namespace civ {

namespace {

// Fusion, with the item text's padding taken off the boxes that only show a
// number: the cost list is 18 pixels wide, and Fusion's three pixels a side
// would clip a two-digit cost.
class ControlStyleImpl : public QProxyStyle {
public:
    ControlStyleImpl() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {}

    int pixelMetric(PixelMetric metric, const QStyleOption* option,
                    const QWidget* widget) const override {
        const auto* view = qobject_cast<const QAbstractItemView*>(widget);
        if (metric == PM_FocusFrameHMargin && view != nullptr &&
            view->selectionMode() == QAbstractItemView::NoSelection) {
            return 0;
        }
        return QProxyStyle::pixelMetric(metric, option, widget);
    }
};

QPalette MakeControlPalette() {
    const QColor parchment(246, 236, 210);
    const QColor ink(40, 28, 16);
    // Derived shades (light, mid, dark, shadow) from a parchment button.
    QPalette p(QColor(232, 218, 186), parchment);
    for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        p.setColor(group, QPalette::Base, parchment);
        p.setColor(group, QPalette::AlternateBase, QColor(238, 226, 196));
        p.setColor(group, QPalette::Text, ink);
        p.setColor(group, QPalette::WindowText, ink);
        p.setColor(group, QPalette::ButtonText, ink);
        p.setColor(group, QPalette::BrightText, Qt::white);
        p.setColor(group, QPalette::PlaceholderText, QColor(110, 92, 70));
        p.setColor(group, QPalette::Highlight, QColor(128, 32, 24));
        p.setColor(group, QPalette::HighlightedText, QColor(255, 246, 224));
        p.setColor(group, QPalette::ToolTipBase, parchment);
        p.setColor(group, QPalette::ToolTipText, ink);
        p.setColor(group, QPalette::Link, QColor(128, 32, 24));
        p.setColor(group, QPalette::LinkVisited, QColor(96, 40, 80));
    }
    // The points and increment boxes are disabled but must read as well as
    // the rest, so the disabled group keeps the ink.
    return p;
}

} // namespace

QPalette ControlPalette() {
    static const QPalette palette = MakeControlPalette();
    return palette;
}

QStyle* ControlStyle() {
    static QPointer<QStyle> style;
    if (style.isNull()) {
        style = new ControlStyleImpl;
        style->setParent(qApp);
    }
    return style;
}

void PinControlLook(QWidget* control) {
    // The style goes to every part, as a style does not pass to children. The
    // palette does, except to windows: a drop-down's list is one, and Qt
    // builds it as the drop-down's style is set.
    QStyle* style = ControlStyle();
    control->setStyle(style);
    control->setPalette(ControlPalette());
    for (QWidget* part : control->findChildren<QWidget*>()) {
        part->setStyle(style);
        if (part->isWindow()) {
            part->setPalette(ControlPalette());
        }
    }
}

} // namespace civ
