#include "ui/facebutton.h"

#include <QPainter>

namespace civ {

CFaceButton::CFaceButton(const QString& text, QWidget* parent) : QPushButton(text, parent) {
    setFlat(true);
    setAccessibleName(text);
    // A click leaves the focus where the user works (a list, the name), as
    // clicking a painted face should; Tab still reaches the button.
    setFocusPolicy(Qt::TabFocus);
    setCursor(Qt::ArrowCursor);
}

void CFaceButton::paintEvent(QPaintEvent*) {
    if (!hasFocus()) {
        return;
    }
    QPainter painter(this);
    QPen pen(QColor(255, 236, 160), 1, Qt::DotLine);
    painter.setPen(pen);
    painter.drawRect(rect().adjusted(1, 1, -2, -2));
}

} // namespace civ
