// Copy and paste of the civilization, and what is dropped onto the window:
// the text form (civtext/) for people, the .civ bytes for programs.

#include "civfile/controlchars.h"
#include "ui/civmimedata.h"
#include "ui/language.h"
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

void CTarnvaleCivilizationEditorDlg::OnCopyAsText() {
    QGuiApplication::clipboard()->setMimeData(
        CivMimeData(m_pDocument->Name(), Civilization(), CLanguage::Current()).release());
}

void CTarnvaleCivilizationEditorDlg::OnPaste() {
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    const QString nothing = tr("Nothing on the clipboard was recognised as a civilization.");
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
    const CivFromData civ = ReadCivData(data, kListedUnrecognisedLines);
    if (civ.tooLarge) {
        ShowMessage(tr("Could not read the text: it is larger than %n bytes.", nullptr,
                       int(civtext::kMaxTextSize)),
                    QMessageBox::Warning);
        return;
    }
    if (!civ.recognised) {
        ShowMessage(nothingFound, QMessageBox::Warning);
        return;
    }
    // The name goes in as typed would: the field's length applies, and the
    // checks wait for Save.
    ReplaceCivilization(tr("Paste"), civ.civ, civ.name);
    if (civ.unrecognisedCount > 0) {
        ShowMessage(NotRecognisedText(civ.unrecognised, civ.unrecognisedCount),
                    QMessageBox::Warning);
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
    std::shared_ptr<QMimeData> copy = CopyOfCivData(*event->mimeData());
    QTimer::singleShot(0, this, [this, copy] {
        ApplyCivilizationData(*copy, tr("Nothing in the dropped text was recognised "
                                        "as a civilization."));
    });
}

} // namespace civ
