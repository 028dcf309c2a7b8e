#pragma once

// Tooltips as a player reads them: broken into lines between words, at a
// width the eye takes in, and never inside a path.

#include <QString>

namespace civ {

// The longest line of a tooltip, in characters: counted rather than
// measured, so no font has to be loaded for a tooltip before it shows.
inline constexpr qsizetype kToolTipChars = 64;

// `path` as one word: its spaces no-break ones, so a text that holds it
// is never broken inside it.
QString AsOneWord(const QString& path);

// `text` broken into lines at its spaces, and only there, each line at most
// `width` characters long, or one word where a word is longer. Its own line
// breaks stay.
QString WrapByWords(const QString& text, qsizetype width = kToolTipChars);

// What to give setToolTip for `text`: wrapped, and shown as the same
// characters even where it looks like markup.
QString ToolTipText(const QString& text);

// Windows: a tooltip whose text the desktop's visual style colours too pale
// to read on its ground (Wine's light style: #A6A6A6 on white) takes the
// system's tooltip text colour instead. Elsewhere, and where the style's
// colour reads well, tooltips stay as the system paints them.
void KeepToolTipsReadable();

} // namespace civ
