#include "common/printing/rawtextrender.h"
#include "common/core/codepage.h"
#include <QStringList>

namespace variz {

namespace {

class LineBuilder
{
public:
    void add(QChar c)
    {
        if (m_line.isEmpty() || m_line.last().bold != m_bold || m_line.last().pointSize != m_size)
            m_line.append(TRawTextRun{QString(), m_bold, m_size});
        m_line.last().text += c;
    }
    void endLine()
    {
        m_lines.append(m_line);
        m_line.clear();
    }
    void emptyLines(int n)
    {
        for (int k = 0; k < n; ++k)
            m_lines.append(TRawTextLine());
    }
    void setBold(bool b) { m_bold = b; }
    void setSize(int s) { m_size = s; }
    QList<TRawTextLine> finish()
    {
        if (!m_line.isEmpty())
            endLine();
        return m_lines;
    }

private:
    QList<TRawTextLine> m_lines;
    TRawTextLine m_line;
    bool m_bold = false;
    int m_size = 10;
};

} // namespace

QList<TRawTextLine> TRawTextRender::Render(const QByteArray& bytes)
{
    const QString text = DecodeCodePage(bytes, CodePage::CP850);
    LineBuilder b;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        switch (c.unicode()) {
        case 0x0C: b.emptyLines(2); break;
        case 0x0D:
            b.endLine();
            ++i; // the line feed
            break;
        case 0x0F: b.setSize(8); break;
        case 0x12: b.setSize(10); break;
        case 0x1B:
            if (i + 1 < text.size()) {
                if (text[i + 1] == u'G')
                    b.setBold(true);
                else if (text[i + 1] == u'H')
                    b.setBold(false);
            }
            ++i;
            break;
        default: b.add(c);
        }
    }
    return b.finish();
}

QStringList TRawTextRender::PlainLines(const QList<TRawTextLine>& lines)
{
    QStringList out;
    for (const TRawTextLine& line : lines) {
        QString s;
        for (const TRawTextRun& run : line)
            s += run.text;
        out.append(s);
    }
    return out;
}

} // namespace variz
