#pragma once
// TfrmTxt: the window that shows a raw text document as the printer would print it ("Risultati"):
// a monospaced editor (tabs accepted), no word wrap, bold and condensed runs as the stream asks
// (TRawTextRender reads the stream). Esc closes it, except while a printout is rendering.
#include "common/printing/ttextprinter.h"
#include <QWidget>

class QTextEdit;
class QProgressBar;

namespace variz {

class TfrmTxt : public QWidget
{
    Q_OBJECT
public:
    explicit TfrmTxt(QWidget* owner = nullptr);

    // Renders a printer byte stream (code page 850) into the editor.
    void PrintRaw(const QByteArray& bytes);
    bool CreatingDocument() const { return FCreatingDocument; }

    QTextEdit* txt = nullptr;
    QProgressBar* pb = nullptr;

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    bool FCreatingDocument = false;
};

// Shows the printer's document in a window instead of printing it: the given one, or a new
// window (deleted when closed) captioned with the document name. The document is closed.
TfrmTxt* Preview(TTextPrinter& printer, TfrmTxt* window = nullptr);

} // namespace variz
