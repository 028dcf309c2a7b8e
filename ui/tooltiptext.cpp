#include "ui/tooltiptext.h"

#include <QApplication>
#include <QEvent>
#include <QPalette>
#include <QStringList>
#include <QTextDocument>
#include <QToolTip>
#include <QWidget>
#include <algorithm>
#include <cmath>

namespace civ {

QString AsOneWord(const QString& path) {
    QString word = path;
    word.replace(QLatin1Char(' '), QChar::Nbsp);
    return word;
}

QString WrapByWords(const QString& text, qsizetype width) {
    QStringList lines;
    for (const QString& paragraph : text.split(QLatin1Char('\n'))) {
        QString line;
        for (const QString& word : paragraph.split(QLatin1Char(' '))) {
            const QString longer = line.isEmpty() ? word : line + QLatin1Char(' ') + word;
            if (!line.isEmpty() && longer.size() > width) {
                lines << line;
                line = word;
            } else {
                line = longer;
            }
        }
        lines << line;
    }
    return lines.join(QLatin1Char('\n'));
}

QString ToolTipText(const QString& text) {
    // Wrapped here, the tooltip never wraps itself: Qt would break a line
    // wider than the screen anywhere, a path too, and leave space under it.
    const QString wrapped = WrapByWords(text);
    // A text that looks like markup ("<name>", a folder with "<") would be
    // read as rich text; the escaped form shows the same characters.
    return Qt::mightBeRichText(wrapped) ? QStringLiteral("<p style='white-space:pre'>") +
                                              wrapped.toHtmlEscaped() + QStringLiteral("</p>")
                                        : wrapped;
}

#ifdef Q_OS_WIN
namespace {

// The accessibility guidelines' contrast, from 1 (the same colour) to 21
// (black on white).
double ContrastRatio(const QColor& a, const QColor& b) {
    const auto luminance = [](const QColor& c) {
        const auto linear = [](double v) {
            return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * linear(c.redF()) + 0.7152 * linear(c.greenF()) + 0.0722 * linear(c.blueF());
    };
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// What text read at a glance needs against its ground.
constexpr double kReadableContrast = 4.5;

// The style sets a tooltip's text colour as it polishes it, while Qt makes
// the tooltip; the Show event comes after that and before the first paint.
class ReadableToolTips : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show && watched->inherits("QTipLabel")) {
            auto* tip = static_cast<QWidget*>(watched);
            QPalette palette = tip->palette();
            const QColor ground = palette.color(QPalette::ToolTipBase);
            if (ContrastRatio(palette.color(QPalette::ToolTipText), ground) < kReadableContrast) {
                palette.setColor(QPalette::ToolTipText,
                                 QToolTip::palette().color(QPalette::ToolTipText));
                tip->setPalette(palette);
            }
        }
        return false;
    }
};

} // namespace
#endif

void KeepToolTipsReadable() {
#ifdef Q_OS_WIN
    qApp->installEventFilter(new ReadableToolTips(qApp));
#endif
}

} // namespace civ
