#include "common/printing/ui/tfrmtxt.h"
#include "common/printing/rawtextrender.h"
#include <QApplication>
#include <QKeyEvent>
#include <QProgressBar>
#include <QTextCursor>
#include <QTextEdit>
#include <QVBoxLayout>

namespace variz {

TfrmTxt::TfrmTxt(QWidget* owner) : QWidget(owner, Qt::Window)
{
    setWindowTitle(QStringLiteral("Risultati"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    txt = new QTextEdit(this);
    txt->setLineWrapMode(QTextEdit::NoWrap);
    txt->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    txt->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    txt->setTabChangesFocus(false);
    QFont font(QStringLiteral("Courier New"));
    font.setStyleHint(QFont::Monospace);
    font.setPixelSize(13);
    txt->setFont(font);
    pb = new QProgressBar(this);
    pb->setVisible(false);
    layout->addWidget(txt);
    layout->addWidget(pb);
    resize(800, 600);
}

void TfrmTxt::PrintRaw(const QByteArray& bytes)
{
    FCreatingDocument = true;
    txt->setVisible(false);
    pb->setVisible(true);
    const QList<TRawTextLine> lines = TRawTextRender::Render(bytes);
    pb->setMaximum(int(lines.size()));
    QTextCursor cursor(txt->document());
    cursor.movePosition(QTextCursor::End);
    const QFont base = txt->font();
    const bool appending = !txt->document()->isEmpty();
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (i > 0 || appending)
            cursor.insertBlock();
        for (const TRawTextRun& run : lines[i]) {
            QTextCharFormat format;
            QFont font = base;
            font.setBold(run.bold);
            // The condensed size is the printer's 8 against its normal 10.
            font.setPixelSize(base.pixelSize() * run.pointSize / 10);
            format.setFont(font);
            cursor.insertText(run.text, format);
        }
        if (i % 256 == 0) {
            pb->setValue(int(i));
            QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        }
    }
    txt->moveCursor(QTextCursor::Start);
    txt->setVisible(true);
    pb->setVisible(false);
    FCreatingDocument = false;
}

void TfrmTxt::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape) {
        if (!FCreatingDocument)
            close();
        return;
    }
    QWidget::keyPressEvent(event);
}

TfrmTxt* Preview(TTextPrinter& printer, TfrmTxt* window)
{
    if (!window) {
        window = new TfrmTxt();
        window->setAttribute(Qt::WA_DeleteOnClose);
    }
    window->setWindowTitle(printer.DocName());
    window->PrintRaw(printer.TakeDocument());
    window->show();
    return window;
}

} // namespace variz
