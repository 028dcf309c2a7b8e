#pragma once

#include <QDialog>

namespace civ {

class CLinkStatic;

// The project's web address: the About box's link shows it and opens it.
inline constexpr char kProjectAddress[] = "https://tarnvale.org/civ-editor";

// Names the program and its version, shows its icon and the project's link.
// Built afresh for each showing, so the link's states start anew.
class CAboutBoxDlg : public QDialog {
    Q_OBJECT
public:
    explicit CAboutBoxDlg(QWidget* parent = nullptr);
    ~CAboutBoxDlg() override;

    CLinkStatic* LinkLabel() const { return m_linkLabel; }

signals:
    // F1 without Shift, Ctrl or Alt; the main window answers it as it
    // answers its own help requests.
    void helpRequested();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    CLinkStatic* m_linkLabel = nullptr;
};

} // namespace civ
