#pragma once

#include <QColor>
#include <QFont>
#include <QLabel>
#include <QMessageBox>
#include <QString>

namespace civ {

// A label that behaves like a link on a web page: its text is the address it
// opens. Underlined and red while the pointer is over it; after a successful
// open it keeps the colour of a visited link.
class CLinkStatic : public QLabel {
    Q_OBJECT
public:
    explicit CLinkStatic(const QString& address, QWidget* parent = nullptr);
    ~CLinkStatic() override;

    // Makes the label exactly as large as its text in the underlined font,
    // anchored according to its alignment (top left for the usual left/top).
    void FitToText();

    // The caption of the message box shown when the address cannot be opened.
    void SetMessageCaption(const QString& caption) { m_strMessageCaption = caption; }

    const QString& LinkTarget() const { return m_strLinkTarget; }
    bool IsHovering() const { return m_bHovering; }
    bool IsOpened() const { return m_bOpened; }
    bool IsHoverTimerRunning() const { return m_nHoverTimerId != 0; }
    // The colour the text is drawn in now.
    QColor TextColor() const;

    // Opens the address as a click does: by Enter once Tab has brought the
    // focus here, and by a screen reader's press.
    void Activate();

protected:
    // Seams for the tests: the desktop's opener and the message box.
    virtual bool OpenLink(const QString& address);
    virtual void ShowMessage(const QString& caption, const QString& text, QMessageBox::Icon icon);

    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void timerEvent(QTimerEvent* event) override;

private:
    void StartHover();
    void EndHover();
    void OnLabelClicked();
    void MarkOpened();
    void ShowOpenError();
    void ApplyColor();

    QColor m_clrLink{0, 0, 238};
    QColor m_clrOpened{85, 26, 139};
    QColor m_clrHover{255, 0, 0};
    bool m_bHovering = false;
    bool m_bOpened = false;
    QString m_strLinkTarget;
    QString m_strMessageCaption;
    QFont m_fontUnderlined;
    QFont m_fontPlain;
    // Runs exactly while the text is underlined; 0 when stopped.
    int m_nHoverTimerId = 0;
};

} // namespace civ
