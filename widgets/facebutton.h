#pragma once

#include <QPushButton>

namespace civ {

// An invisible click area over a button face painted in the background
// picture. It draws nothing but a thin focus frame, so keyboard users can
// see where they are.
class CFaceButton : public QPushButton {
    Q_OBJECT
public:
    CFaceButton(const QString& text, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
};

} // namespace civ
