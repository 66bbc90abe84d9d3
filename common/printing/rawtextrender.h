#pragma once
// TRawTextRender: reads a printer byte stream back as the lines a preview shows, imitating
// the printout: bold (ESC G / ESC H), condensed (SI, smaller text) and normal (DC2) print,
// form feeds as two empty lines, CR LF as line ends; the character after any other ESC is
// dropped. The bytes are read in code page 850, the page the text printer wrote them in.
// A last line without CR LF is shown too, so nothing written is hidden.
#include <QByteArray>
#include <QList>
#include <QString>

namespace variz {

struct TRawTextRun
{
    QString text;
    bool bold = false;
    int pointSize = 10;
    bool operator==(const TRawTextRun&) const = default;
};

using TRawTextLine = QList<TRawTextRun>;

class TRawTextRender
{
public:
    static QList<TRawTextLine> Render(const QByteArray& bytes);
    // The lines' text without styles.
    static QStringList PlainLines(const QList<TRawTextLine>& lines);
};

} // namespace variz
