#include "widgets/facebutton.h"

#include <QKeyEvent>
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

// Not being the dialog's auto-default, the button takes Enter itself while
// it has the focus.
void CFaceButton::keyPressEvent(QKeyEvent* event) {
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) &&
        (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
        click();
        return;
    }
    QPushButton::keyPressEvent(event);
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
