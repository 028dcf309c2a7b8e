// The floor of the start-up benchmark: a bare dialog with the editor's
// widgets at the same places, in the same font and showing the same texts
// (the drop-down and the lists filled as at the editor's start), and no
// behaviour, no picture, no icon and none of the editor's own start-up work.

#include "catalog/bonuscatalog.h"
#include "ui/dialoglayout.h"
#include "ui/dialogstyle.h"

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

namespace layout = civ::layout;

namespace {

QRect At(int id) {
    const layout::PxRect r = layout::controlPx(id);
    return {r.x, r.y, r.w, r.h};
}

QString Text(std::string_view s) {
    return QString::fromLatin1(s.data(), qsizetype(s.size()));
}

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
#ifdef _WIN32
    // On Windows a bare dialog of QDialog's own type, as Qt makes it there.
    QDialog dialog(nullptr, Qt::Dialog | Qt::FramelessWindowHint);
#else
    QDialog dialog(nullptr, Qt::Window | Qt::FramelessWindowHint);
#endif
    dialog.setFixedSize(layout::kClientWidth, layout::kClientHeight);
    dialog.setFont(civ::DialogFont());

    auto* combo = new QComboBox(&dialog);
    for (std::string_view label : civ::kCategoryLabels) {
        combo->addItem(Text(label));
    }
    const QRect comboRect = At(1007);
    combo->setGeometry(comboRect.x(), comboRect.y(), comboRect.width(), layout::kComboClosedHeight);
    auto* name = new QLineEdit(&dialog);
    name->setGeometry(At(1008));
    QListWidget* lists[5];
    const int ids[5] = {1000, 1002, 1004, 1010, 1017};
    for (int i = 0; i < 5; ++i) {
        lists[i] = new QListWidget(&dialog);
        lists[i]->setGeometry(At(ids[i]));
    }
    // The texts the editor shows at start: the first category's bonuses and
    // their costs, the whole budget, the category's increment.
    for (const civ::CatalogRow& row : civ::kCatalog) {
        if (row.category == civ::kCategoryLabels[0]) {
            lists[0]->addItem(Text(row.name));
            lists[1]->addItem(QString::number(row.cost));
            lists[3]->clear();
            lists[3]->addItem(QString::number(row.increment));
        }
    }
    lists[2]->addItem(QStringLiteral("100"));
    for (const layout::Control& c : layout::kControls) {
        if (c.kind == layout::Kind::FaceButton || c.kind == layout::Kind::HiddenButton) {
            auto* button = new QPushButton(Text(c.text), &dialog);
            button->setGeometry(At(c.id));
            button->setFlat(true);
            button->setVisible(c.visible);
        }
    }
    auto* face = new QLabel(&dialog);
    face->setGeometry(0, 0, layout::kClientWidth, layout::kClientHeight);
    face->lower();

    dialog.show();
    return app.exec();
}
