// The About entry of the window's system menu on Windows. The entry goes
// into the native window's own copy of the menu, which is lost with the
// native window; so it is added again each time Qt creates one.
#include "ui/systemmenu.h"

#include <QEvent>
#include <QGuiApplication>
#include <QWidget>
#include <windows.h>

namespace civ {

namespace {

class CAboutEntry : public QObject {
public:
    CAboutEntry(QWidget& window, const QString& text)
        : QObject(&window), m_window(window), m_text(text) {
        window.installEventFilter(this);
        Add();
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == &m_window && event->type() == QEvent::WinIdChange) {
            Add();
        }
        return false;
    }

private:
    void Add() {
        // Other platforms (the tests' offscreen one) have ids of their own.
        if (QGuiApplication::platformName() != QLatin1String("windows")) {
            return;
        }
        const auto hwnd = reinterpret_cast<HWND>(m_window.internalWinId());
        if (hwnd == nullptr || hwnd == m_done) {
            return;
        }
        HMENU menu = GetSystemMenu(hwnd, FALSE);
        if (menu == nullptr) {
            return; // a window without a system menu
        }
        AppendMenuW(menu, MF_SEPARATOR, 0, nullptr);
        AppendMenuW(menu, MF_STRING, kAboutSysCommand,
                    reinterpret_cast<const wchar_t*>(m_text.utf16()));
        m_done = hwnd;
    }

    QWidget& m_window;
    const QString m_text;
    HWND m_done = nullptr;
};

} // namespace

// A dialog's: with the same flags Qt makes the same native window of both
// (styles, class, owner: the task bar button, Alt+Tab and the system menu
// are the flags'), but before it places a Qt::Window Qt's windows plugin
// asks Direct3D 9 which screen suits OpenGL, which loads the graphics
// driver and, under Wine, makes an OpenGL context: about as long as the
// rest of the start, and more memory than the whole program.
Qt::WindowType MainWindowType() {
    return Qt::Dialog;
}

bool HasNativeSystemMenu() {
    return true;
}

void AddAboutToSystemMenu(QWidget& window, const QString& text) {
    if (!text.isEmpty()) {
        new CAboutEntry(window, text);
    }
}

bool IsAboutSysCommand(const QByteArray& eventType, const void* message) {
    if (eventType != "windows_generic_MSG" || message == nullptr) {
        return false;
    }
    const auto* msg = static_cast<const MSG*>(message);
    // The system uses the lowest four bits of the command for itself.
    return msg->message == WM_SYSCOMMAND && (msg->wParam & ~WPARAM(0xF)) == kAboutSysCommand;
}

} // namespace civ
