#pragma once

// The window's native system menu (Alt+Space, the task bar button's menu),
// where the window system has one: Windows. Elsewhere there is none, and the
// window's context menu stands in for it. Also the kind of native window
// that carries it.

#include <QByteArray>
#include <QString>
#include <Qt>

class QWidget;

namespace civ {

// The type of the main window, a top-level window with a task bar button, a
// place in Alt+Tab and this menu.
Qt::WindowType MainWindowType();

// The command id of the About entry, as the system menu reports its choice.
inline constexpr unsigned kAboutSysCommand = 16;

// True where the window system opens the window's system menu itself, on
// Alt+Space among others.
bool HasNativeSystemMenu();

// Ends the system menu of `window` with a separator and `text` (command
// kAboutSysCommand), now if its native window exists and whenever it is
// created again. An empty text adds nothing.
void AddAboutToSystemMenu(QWidget& window, const QString& text);

// True when the native message (as QWidget::nativeEvent has it) is the
// choice of that entry.
bool IsAboutSysCommand(const QByteArray& eventType, const void* message);

} // namespace civ
