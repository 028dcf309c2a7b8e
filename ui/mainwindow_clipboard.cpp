// Copy and paste of the civilization, and what is dropped onto the window:
// the text form (civtext/) for people, the .civ bytes for programs.

#include "civfile/controlchars.h"
#include "ui/civmimedata.h"
#include "ui/mainwindow.h"

#include <QClipboard>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QGuiApplication>
#include <QMimeData>
#include <QTimer>
#include <QUrl>
#include <memory>

namespace civ {

namespace {

constexpr int kListedLines = 10;
constexpr qsizetype kListedLength = 60;

QString NotRecognised(const std::vector<civtext::TextLine>& lines, std::size_t all) {
    const auto count = qsizetype(all);
    QStringList shown;
    for (qsizetype i = 0; i < qsizetype(lines.size()) && i < kListedLines; ++i) {
        QString text = QString::fromStdString(civfile::ShowControls(lines[std::size_t(i)].text));
        if (text.size() > kListedLength) {
            text = text.left(kListedLength - 3) + QStringLiteral("...");
        }
        shown << QLatin1Char('"') + text + QLatin1Char('"');
    }
    QString list = shown.join(QStringLiteral(", "));
    if (count > kListedLines) {
        list += QStringLiteral(" and %1 more").arg(count - kListedLines);
    }
    return count == 1 ? QStringLiteral("1 line was not recognised: %1").arg(list)
                      : QStringLiteral("%1 lines were not recognised: %2").arg(count).arg(list);
}

bool CanTake(const QMimeData* data) {
    if (data == nullptr) {
        return false;
    }
    if (data->hasUrls()) {
        return !CivDataFile(*data).isEmpty(); // never several files, nor a web address
    }
    return data->hasFormat(kCivMimeType) || data->hasText();
}

// A copy, never a move: the source keeps what was dragged.
bool AcceptAsCopy(QDropEvent* event) {
    if (!CanTake(event->mimeData()) || !(event->possibleActions() & Qt::CopyAction)) {
        event->ignore();
        return false;
    }
    event->setDropAction(Qt::CopyAction);
    event->accept();
    return true;
}

} // namespace

void CTarnvaleCivilizationEditorDlg::OnCopyAsText() {
    QGuiApplication::clipboard()->setMimeData(
        CivMimeData(m_pDocument->Name(), Civilization()).release());
}

void CTarnvaleCivilizationEditorDlg::OnPaste() {
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    const QString nothing =
        QStringLiteral("Nothing on the clipboard was recognised as a civilization.");
    if (data == nullptr) {
        ShowMessage(nothing, QMessageBox::Warning);
        return;
    }
    // A .civ file copied in a file manager opens as if dropped.
    if (const QString file = CivDataFile(*data); !file.isEmpty()) {
        LoadCivFile(file);
        return;
    }
    ApplyCivilizationData(*data, nothing);
}

void CTarnvaleCivilizationEditorDlg::ApplyCivilizationData(const QMimeData& data,
                                                           const QString& nothingFound) {
    const CivFromData civ = ReadCivData(data, kListedLines);
    if (civ.tooLarge) {
        ShowMessage(QStringLiteral("Could not read the text: it is larger than %1 bytes.")
                        .arg(civtext::kMaxTextSize),
                    QMessageBox::Warning);
        return;
    }
    if (!civ.recognised) {
        ShowMessage(nothingFound, QMessageBox::Warning);
        return;
    }
    // The name goes in as typed would: the field's length applies, and the
    // checks wait for Save.
    ReplaceCivilization(QStringLiteral("Paste"), civ.civ, civ.name);
    if (civ.unrecognisedCount > 0) {
        ShowMessage(NotRecognised(civ.unrecognised, civ.unrecognisedCount), QMessageBox::Warning);
    }
}

void CTarnvaleCivilizationEditorDlg::dragEnterEvent(QDragEnterEvent* event) {
    AcceptAsCopy(event);
}

void CTarnvaleCivilizationEditorDlg::dragMoveEvent(QDragMoveEvent* event) {
    AcceptAsCopy(event);
}

void CTarnvaleCivilizationEditorDlg::dropEvent(QDropEvent* event) {
    if (!AcceptAsCopy(event)) {
        return;
    }
    // Handled once the drop has returned: a message box must not hold the
    // application the drag came from. The data belongs to the drag, so it is
    // copied first.
    const QString file = CivDataFile(*event->mimeData());
    if (!file.isEmpty()) {
        QTimer::singleShot(0, this, [this, file] { LoadCivFile(file); });
        return;
    }
    auto copy = std::make_shared<QMimeData>();
    for (const QString& format : {kCivMimeType, QStringLiteral("text/plain")}) {
        if (event->mimeData()->hasFormat(format)) {
            copy->setData(format, event->mimeData()->data(format));
        }
    }
    if (!copy->hasText() && event->mimeData()->hasText()) {
        copy->setText(event->mimeData()->text());
    }
    QTimer::singleShot(0, this, [this, copy] {
        ApplyCivilizationData(*copy, QStringLiteral("Nothing in the dropped text was recognised "
                                                    "as a civilization."));
    });
}

} // namespace civ
