/*
 * Presents a marked list widget to assistive technology as static text with a value, and shows
 * tooltips for such lists from an event filter on their window. A dynamic property on the list
 * ties the parts together: the accessibility factory and the tooltip filter both act only on
 * widgets that carry it. Readers that query get the value from the list's first row, while changes
 * are pushed to them as events.
 */
#include "widgets/valuebox.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QHelpEvent>
#include <QListWidget>
#include <QToolTip>

namespace civ {

namespace {

constexpr char kValueBoxProperty[] = "civValueBox";

AnnouncementWatcher g_watcher = nullptr;

QString RowText(const QListWidget* list) {
    return list->count() > 0 ? list->item(0)->text() : QString();
}

class ValueBoxAccessible : public QAccessibleWidget, public QAccessibleValueInterface {
public:
    explicit ValueBoxAccessible(QListWidget* list)
        : QAccessibleWidget(list, QAccessible::StaticText) {}

    // The cast holds because the constructor accepts only a QListWidget.
    QListWidget* List() const { return static_cast<QListWidget*>(widget()); }

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Value) {
            return RowText(List());
        }
        return QAccessibleWidget::text(t);
    }
    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        // Disabled only so no one selects in it; what it shows is current.
        s.disabled = false;
        s.focusable = false;
        return s;
    }
    int childCount() const override { return 0; }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }

    // QAccessibleWidget knows nothing of the value interface added here; without this override,
    // valueInterface() would return null and currentValue() would not be reached.
    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::ValueInterface) {
            return static_cast<QAccessibleValueInterface*>(this);
        }
        return QAccessibleWidget::interface_cast(type);
    }

    // Parsed from the row on each query: "12" gives 12, while an empty list or a text such as "12
    // pts" gives an invalid QVariant, not 0.
    QVariant currentValue() const override {
        bool ok = false;
        const int value = RowText(List()).toInt(&ok);
        return ok ? QVariant(value) : QVariant();
    }
    void setCurrentValue(const QVariant&) override {} // shown, never edited
    QVariant maximumValue() const override { return {}; }
    QVariant minimumValue() const override { return {}; }
    QVariant minimumStepSize() const override { return 1; }
};

class ToolTipShower : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        auto* window = qobject_cast<QWidget*>(watched);
        if (event->type() != QEvent::ToolTip || window == nullptr) {
            return false;
        }
        const auto* help = static_cast<QHelpEvent*>(event);
        // childAt() returns the deepest child, which over a list is its viewport, so the walk
        // climbs through the parents to reach the widget that has the property.
        for (QWidget* w = window->childAt(help->pos()); w != nullptr && w != window;
             w = w->parentWidget()) {
            if (w->property(kValueBoxProperty).toBool() && !w->toolTip().isEmpty()) {
                QToolTip::showText(help->globalPos(), w->toolTip(), w);
                return true;
            }
        }
        return false;
    }
};

// Returning null lets Qt go on to its other factories, so unmarked widgets keep their usual
// interface.
QAccessibleInterface* ValueBoxFactory(const QString& /*className*/, QObject* object) {
    auto* list = qobject_cast<QListWidget*>(object);
    if (list != nullptr && list->property(kValueBoxProperty).toBool()) {
        return new ValueBoxAccessible(list);
    }
    return nullptr;
}

} // namespace

void MakeValueBox(QListWidget* list) {
    static const bool installed = [] {
        QAccessible::installFactory(ValueBoxFactory);
        return true;
    }();
    (void)installed;
    // Must precede the query below, which may itself call the factory, and the factory checks this
    // property.
    list->setProperty(kValueBoxProperty, true);
    // Naming the list made Qt build and keep its list interface; drop it,
    // so the next query comes to the factory. Nothing holds it yet: the
    // window is not shown.
    if (QAccessibleInterface* built = QAccessible::queryAccessibleInterface(list);
        built != nullptr && built->role() != QAccessible::StaticText) {
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(built));
    }
}

// The window owns the filter as its parent. Each call adds another one, so call it once per
// window.
void ShowValueBoxToolTips(QWidget* window) {
    window->installEventFilter(new ToolTipShower(window));
}

// Update the row first: a reader that answers the event by querying gets the row's text, not
// `value`. The event lives on the stack, so a watcher must not keep the pointer.
void AnnounceValue(QListWidget* list, int value) {
    QAccessibleValueChangeEvent event(list, value);
    if (g_watcher != nullptr) {
        g_watcher(&event);
    }
    QAccessible::updateAccessibility(&event);
}

void SetAnnouncementWatcher(AnnouncementWatcher watcher) {
    g_watcher = watcher;
}

} // namespace civ
