#include "common/printing/ttextprinter.h"
#include "common/core/codepage.h"
#include "common/printing/rawprinter.h"
#include "common/printing/userprintersettings.h"
#include <QSettings>

namespace variz {

namespace {

constexpr int DefaultPageLines = 66;
constexpr int InitialBufferSize = 16384;

int cpiOf(TTPCharacterSpacing spacing, bool condensed)
{
    switch (spacing) {
    case csPica: return condensed ? 17 : 10;
    case csElite: return condensed ? 20 : 12;
    case csFine: return 15;
    }
    return 10;
}

} // namespace

TTextPrinter::TTextPrinter(const QString& printerName)
{
    SetPrinterName(printerName);
}

TTextPrinter::~TTextPrinter()
{
    if (FCreatingDocument)
        AbortDoc();
}

void TTextPrinter::SetPrinterName(const QString& name)
{
    FPrinterName = name;
    const QSettings settings(TUserPrinterSettings::FilePath(), QSettings::IniFormat);
    const QString group = TUserPrinterSettings::GroupName(name) + u'/';
    bool ok = false;
    const int lines = settings.value(group + QStringLiteral("PageLines")).toString().toInt(&ok);
    FPageLines = ok ? lines : DefaultPageLines;
    FWide = settings.value(group + QStringLiteral("Wide"), false).toBool();
    const int type = settings.value(group + QStringLiteral("CSType")).toString().toInt(&ok);
    FCSType = ok && (type == csIBM || type == csCustom) ? TCSType(type) : csEpson;
    Fcs = StandardControlStrings(FCSType);
    if (FCSType == csCustom) {
        for (int i = 0; i < ControlStringCount; ++i) {
            const QString text = settings.value(group + ControlStringValueName(i)).toString();
            Fcs[size_t(i)] = text.left(ControlStringMaxLength).toLatin1();
        }
    }
    FCurrentCPI = 10;
    FHeading.clear();
    updateCPI();
}

void TTextPrinter::SaveParams() const
{
    QSettings settings(TUserPrinterSettings::FilePath(), QSettings::IniFormat);
    const QString group = TUserPrinterSettings::GroupName(FPrinterName);
    settings.remove(group);
    settings.beginGroup(group);
    settings.setValue(QStringLiteral("PageLines"), FPageLines);
    settings.setValue(QStringLiteral("Wide"), FWide);
    settings.setValue(QStringLiteral("CSType"), int(FCSType));
    if (FCSType == csCustom) {
        for (int i = 0; i < ControlStringCount; ++i)
            settings.setValue(ControlStringValueName(i), QString::fromLatin1(Fcs[size_t(i)]));
    }
    settings.endGroup();
    settings.sync();
}

void TTextPrinter::StartDoc(const QString& docName)
{
    FDocName = docName;
    FRow = FCol = FPageNum = 1;
    FCurrentCPI = 10;
    FSpacing = csPica;
    FCondensed = false;
    FCreatingDocument = false;
    updateCPI();
    Fbuf.clear();
    Fbuf.reserve(InitialBufferSize);
    if (!FNoReset)
        Fbuf.append(Fcs[cseReset]);
    FCreatingDocument = true;
    FStartOfPage = true;
}

void TTextPrinter::AddBuf(const QByteArray& bytes)
{
    Fbuf.append(bytes);
}

void TTextPrinter::addEntry(int entry)
{
    if (FCreatingDocument)
        AddBuf(Fcs[size_t(entry)]);
}

QString TTextPrinter::headingLine(const QString& line) const
{
    QString out;
    for (qsizetype i = 0; i < line.size(); ++i) {
        if (line[i] != u'&' || i + 1 == line.size()) {
            out += line[i];
            continue;
        }
        ++i;
        if (line[i] == u'p')
            out += QString::number(FPageNum);
        else
            out += line[i];
    }
    return out;
}

void TTextPrinter::Write(const QString& text)
{
    if (!FCreatingDocument)
        return;
    if (FStartOfPage) {
        FStartOfPage = false;
        const QStringList heading = FHeading;
        for (const QString& line : heading)
            WriteLn(headingLine(line));
    }
    QString out = text;
    out.replace(QChar(0x20AC), u'E');
    // The whole text goes out: lines of condensed print on a wide carriage reach 272 columns.
    AddBuf(EncodeCodePage(out, CodePage::CP850));
    FCol += int(out.size());
    if (FCol > FCols) {
        FCol -= FCols;
        SetRow(FRow + 1);
    }
}

void TTextPrinter::WriteLn(const QString& text)
{
    if (!FCreatingDocument)
        return;
    Write(text);
    AddBuf(QByteArrayLiteral("\r\n"));
    FCol = 1;
    SetRow(FRow + 1);
}

void TTextPrinter::Tab(int column)
{
    if (!FCreatingDocument || column == FCol)
        return;
    if (column < FCol)
        WriteLn();
    if (column > FCol)
        Write(QString(column - FCol, u' '));
}

void TTextPrinter::NewPage()
{
    if (!FCreatingDocument || FStartOfPage)
        return;
    AddBuf(QByteArrayLiteral("\x0c"));
    ++FPageNum;
    FRow = FCol = 1;
    FStartOfPage = true;
}

void TTextPrinter::Cut()
{
    if (!FCreatingDocument)
        return;
    AddBuf(Fcs[cseCut]);
    ++FPageNum;
    FRow = FCol = 1;
    FStartOfPage = true;
}

void TTextPrinter::SetRow(int row)
{
    if (row == FRow)
        return;
    FRow = row;
    if (FPageLines > 0 && FRow > FPageLines)
        NewPage();
}

void TTextPrinter::SetCondensed(bool on)
{
    if (on == FCondensed)
        return;
    FCondensed = on;
    updateCPI();
    addEntry(on ? cseCondensedOn : cseCondensedOff);
}

void TTextPrinter::SetSpacing(TTPCharacterSpacing spacing)
{
    if (spacing == FSpacing)
        return;
    FSpacing = spacing;
    if (spacing == csPica)
        FCondensed = false;
    updateCPI();
    addEntry(spacing == csPica ? csePica : spacing == csElite ? cseElite : cseFine);
}

void TTextPrinter::SetWide(bool wide)
{
    if (wide == FWide)
        return;
    FWide = wide;
    updateCPI();
}

void TTextPrinter::SetCSType(TCSType type)
{
    if (FCreatingDocument)
        return;
    FCSType = type;
    Fcs = StandardControlStrings(type);
}

void TTextPrinter::updateCPI()
{
    const int cpi = cpiOf(FSpacing, FCondensed);
    // 13.6 inches of a wide carriage, the characters that fit whole.
    FCols = FWide ? cpi * 136 / 10 : cpi * 8;
    if (FCreatingDocument && FCol > 1)
        FCol = cpi * FCol / FCurrentCPI;
    FCurrentCPI = cpi;
}

void TTextPrinter::closeDocument()
{
    Fbuf.clear();
    Fbuf.squeeze();
    FCreatingDocument = false;
}

void TTextPrinter::EndDoc()
{
    if (!FCreatingDocument)
        return;
    const QByteArray bytes = Fbuf;
    closeDocument();
    WriteRawToPrinter(FPrinterName, FDocName, bytes);
}

void TTextPrinter::AbortDoc()
{
    closeDocument();
}

QByteArray TTextPrinter::TakeDocument()
{
    const QByteArray bytes = Fbuf;
    closeDocument();
    return bytes;
}

} // namespace variz
