/*
 * Builds the palette that stands for a dark desktop theme in the window's tests and screenshots.
 */
#pragma once

// A dark desktop: light text on dark grey everywhere.

#include <QColor>
#include <QPalette>

namespace civ::test {

inline QPalette DarkPalette() {
    // Button colour, then window colour; Qt derives the other roles from these two.
    QPalette p(QColor(53, 53, 53), QColor(45, 45, 45));
    p.setColor(QPalette::Base, QColor(30, 30, 30));
    p.setColor(QPalette::AlternateBase, QColor(45, 45, 45));
    for (auto role : {QPalette::Text, QPalette::WindowText, QPalette::ButtonText}) {
        p.setColor(role, QColor(230, 230, 230));
    }
    p.setColor(QPalette::Highlight, QColor(42, 130, 218));
    p.setColor(QPalette::HighlightedText, Qt::white);
    return p;
}

} // namespace civ::test
