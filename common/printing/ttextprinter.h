#pragma once
// TTextPrinter: composes a document for a dot-matrix or ticket printer as plain text with the
// printer's own control codes, keeping track of column, line and page (with page headings),
// and sends it as one raw job (WriteRawToPrinter) or hands its bytes to a preview.
//
// Text goes out in code page 850, the code page these printers are set to; the euro sign,
// which that page lacks, is printed as "E". Each printer's lines per page, carriage width and
// control-code set are the current user's settings (TUserPrinterSettings).
//
// A send that fails raises ERawPrintError (and is logged); the document is closed either way.
// Writing, tabbing and style changes outside an open document do nothing.
#include "common/printing/textprintertypes.h"
#include <QByteArray>
#include <QString>
#include <QStringList>

namespace variz {

class TTextPrinter
{
public:
    explicit TTextPrinter(const QString& printerName = {});
    ~TTextPrinter();
    TTextPrinter(const TTextPrinter&) = delete;
    TTextPrinter& operator=(const TTextPrinter&) = delete;

    void StartDoc(const QString& docName);
    void Write(const QString& text);
    void WriteLn(const QString& text = {});
    void Tab(int column);
    void NewPage();
    void Cut();
    // Sends the document and closes it; raises ERawPrintError when the printer refuses it.
    void EndDoc();
    void AbortDoc();
    // Closes the document and gives its bytes to the caller (the preview shows them).
    QByteArray TakeDocument();
    void SaveParams() const;
    // Appends bytes as they are (control codes the sets do not name).
    void AddBuf(const QByteArray& bytes);

    void SetBold(bool on) { addEntry(on ? cseBoldOn : cseBoldOff); }
    void SetItalic(bool on) { addEntry(on ? cseItalicOn : cseItalicOff); }
    void SetUnderline(bool on) { addEntry(on ? cseUnderlineOn : cseUnderlineOff); }
    void SetExpanded(bool on) { addEntry(on ? cseExpandedOn : cseExpandedOff); }
    void SetCondensed(bool on);
    bool Condensed() const { return FCondensed; }
    void SetSpacing(TTPCharacterSpacing spacing);
    TTPCharacterSpacing Spacing() const { return FSpacing; }
    void SetWide(bool wide);
    bool Wide() const { return FWide; }
    void SetRow(int row);
    int Row() const { return FRow; }
    void SetCSType(TCSType type);
    TCSType CSType() const { return FCSType; }
    void SetPrinterName(const QString& name);
    const QString& PrinterName() const { return FPrinterName; }
    const QString& DocName() const { return FDocName; }
    const TControlStrings& ControlStrings() const { return Fcs; }
    void SetControlStrings(const TControlStrings& cs) { Fcs = cs; }
    int PageLines() const { return FPageLines; }
    void SetPageLines(int lines) { FPageLines = lines; }
    void SetNoReset(bool noReset) { FNoReset = noReset; }
    QStringList& Heading() { return FHeading; }
    int Col() const { return FCol; }
    int Cols() const { return FCols; }
    int PageNum() const { return FPageNum; }
    bool CreatingDocument() const { return FCreatingDocument; }
    // The bytes of the open document so far.
    const QByteArray& Buffer() const { return Fbuf; }

private:
    void addEntry(int entry);
    void updateCPI();
    void closeDocument();
    QString headingLine(const QString& line) const;

    QByteArray Fbuf;
    bool FWide = false;
    int FPageNum = 1;
    int FRow = 1;
    int FCol = 1;
    int FPageLines = 66;
    int FCols = 80;
    TTPCharacterSpacing FSpacing = csPica;
    bool FCondensed = false;
    TControlStrings Fcs;
    TCSType FCSType = csEpson;
    int FCurrentCPI = 10;
    bool FCreatingDocument = false;
    bool FNoReset = false;
    QString FPrinterName;
    QString FDocName;
    QStringList FHeading;
    bool FStartOfPage = true;
};

} // namespace variz
