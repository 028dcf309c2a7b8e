#include "ui/tooltiptext.h"

#include <QStringList>
#include <QTextDocument>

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

} // namespace civ
