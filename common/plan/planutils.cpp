#include "common/plan/planutils.h"
#include "common/plan/plantypes.h"
#include <QFont>
#include <QPaintEngine>
#include <QPainter>
#include <QPainterPath>
#include <cmath>

namespace variz {

namespace {

struct NamedColor
{
    const char* name;
    TColor value;
};

// In the order the names are compared.
constexpr NamedColor kColors[] = {
    {"Black", 0x000000},  {"Maroon", 0x000080}, {"Green", 0x008000}, {"Olive", 0x008080},
    {"Navy", 0x800000},   {"Purple", 0x800080}, {"Teal", 0x808000},  {"Gray", 0x808080},
    {"Silver", 0xC0C0C0}, {"Red", 0x0000FF},    {"Lime", 0x00FF00},  {"Yellow", 0x00FFFF},
    {"Blue", 0xFF0000},   {"Fuchsia", 0xFF00FF}, {"Aqua", 0xFFFF00}, {"White", 0xFFFFFF},
};

// The light desktop scheme for system colours (index = the low byte of the negative value).
constexpr TColor kSystemColors[] = {
    0xC8D0D4, 0x984E00, 0x6A240A, 0x808080, 0xF0F0F0, 0xFFFFFF, 0x000000, 0x000000, 0x000000, 0xFFFFFF,
    0xC8D0D4, 0xC8D0D4, 0x808080, 0x6A240A, 0xFFFFFF, 0xF0F0F0, 0xA0A0A0, 0x808080, 0x000000, 0x000000,
    0xFFFFFF, 0x696969, 0xE3E3E3, 0x000000, 0xE1FFFF, 0x000000, 0xCC6600, 0xEAB999, 0xF2E4D7, 0xFF9933,
    0xF0F0F0};

int mulDiv(int a, int b, int c)
{
    if (c == 0)
        return -1;
    return int(std::llround(double(int64_t(a) * b) / c));
}

} // namespace

bool PlanStrToInt(const QString& text, int& value)
{
    int i = 0;
    const int n = text.size();
    while (i < n && text[i] == u' ')
        ++i;
    bool neg = false;
    if (i < n && (text[i] == u'-' || text[i] == u'+')) {
        neg = text[i] == u'-';
        ++i;
    }
    int base = 10;
    if (i < n && text[i] == u'$') {
        base = 16;
        ++i;
    } else if (i + 1 < n && text[i] == u'0' && (text[i + 1] == u'x' || text[i + 1] == u'X')) {
        base = 16;
        i += 2;
    }
    if (i >= n)
        return false;
    int64_t v = 0;
    for (; i < n; ++i) {
        const int d = QChar(text[i]).isDigit() && text[i].unicode() < 128 ? text[i].unicode() - '0'
                      : base == 16 && text[i].toUpper() >= u'A' && text[i].toUpper() <= u'F'
                          ? text[i].toUpper().unicode() - 'A' + 10
                          : -1;
        if (d < 0)
            return false;
        v = v * base + d;
        if (v > (base == 16 ? 0xFFFFFFFFLL : 0x80000000LL))
            return false;
    }
    if (base == 16)
        v = int32_t(uint32_t(v));
    else if (!neg && v > 0x7FFFFFFF)
        return false;
    value = int(neg ? -v : v);
    return true;
}

QString StrReplaceAll(const QString& s, const QString& pattern, const QString& replacement)
{
    if (s.isEmpty() || pattern.isEmpty())
        return {};
    QString r = s;
    r.replace(pattern, replacement);
    return r;
}

QString TrimLeftBlanks(const QString& s)
{
    int i = 0;
    while (i < s.size() && s[i] == u' ')
        ++i;
    return s.mid(i);
}

QString TrimRightBlanks(const QString& s)
{
    int n = s.size();
    while (n > 0 && s[n - 1] == u' ')
        --n;
    return s.left(n);
}

QString TrimBlanks(const QString& s) { return TrimLeftBlanks(TrimRightBlanks(s)); }

QString FillString(QChar ch, int n) { return n <= 0 ? QString() : QString(n, ch); }

TColor TextToColor(const QString& s)
{
    const QString up = s.toUpper();
    for (const auto& c : kColors)
        if (up == QString::fromLatin1(c.name).toUpper())
            return c.value;
    int v = 0;
    if (PlanStrToInt(s, v))
        return v;
    return clWhite;
}

QString ColorToText(TColor c)
{
    for (const auto& n : kColors)
        if (n.value == c)
            return QString::fromLatin1(n.name);
    return QString::number(c);
}

QColor ToQColor(TColor c)
{
    if (c < 0) {
        const int index = c & 0xFF;
        c = index < int(std::size(kSystemColors)) ? kSystemColors[index] : 0x808080;
    }
    return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF);
}

TColor FromQColor(const QColor& c) { return TColor(c.red() | (c.green() << 8) | (c.blue() << 16)); }

QString FontStyleToText(const TPlanFont& font)
{
    QString s;
    if (font.Italic)
        s += u'I';
    if (font.Bold)
        s += u'B';
    if (font.Underline)
        s += u'U';
    if (font.StrikeOut)
        s += u'S';
    return s;
}

void FontStyleFromText(TPlanFont& font, const QString& s)
{
    font.Italic = s.contains(u'I');
    font.Bold = s.contains(u'B');
    font.Underline = s.contains(u'U');
    font.StrikeOut = s.contains(u'S');
}

int HexByteToInt(const QString& s)
{
    int v = 0;
    return PlanStrToInt(s.contains(u'$') ? s : u'$' + s, v) ? v : 0;
}

QString StreamToHex(const QByteArray& bytes) { return QString::fromLatin1(bytes.toHex().toUpper()); }

QByteArray HexToStream(const QString& text)
{
    QByteArray out;
    out.reserve(text.size() / 2 + 1);
    for (int i = 0; i < text.size(); i += 2)
        out.append(char(HexByteToInt(text.mid(i, 2))));
    return out;
}

bool HexToBytes(const QString& text, QByteArray& bytes)
{
    if (text.size() % 2 != 0)
        return false;
    for (const QChar ch : text)
        if (!std::isxdigit(ch.unicode() < 128 ? ch.unicode() : 'x'))
            return false;
    bytes = QByteArray::fromHex(text.toLatin1());
    return true;
}

int PointDistance(QPoint a, QPoint b)
{
    const double dx = a.x() - b.x(), dy = a.y() - b.y();
    return int(std::sqrt(dx * dx + dy * dy));
}

QRect MarginRect(int x1, int y1, int x2, int y2)
{
    return RectLTRB(std::min(x1, x2) - MarginSize, std::min(y1, y2) - MarginSize, std::max(x1, x2) + MarginSize + 1,
                    std::max(y1, y2) + MarginSize + 1);
}

bool PointInRectIncl(QPoint p, const QRect& r)
{
    return r.left() <= p.x() && p.x() <= r.right() && r.top() <= p.y() && p.y() <= r.bottom();
}

bool PointNearSegment(QPoint p, QPoint a, QPoint b, int width)
{
    const int64_t c = int64_t(b.x() - a.x()) * (b.x() - a.x()) + int64_t(b.y() - a.y()) * (b.y() - a.y());
    const int lim = width + MarginSize;
    if (c == 0)
        return std::abs(p.x() - a.x()) <= lim && std::abs(p.y() - a.y()) <= lim;
    const double pa = double(p.x() - a.x()) * (p.x() - a.x()) + double(p.y() - a.y()) * (p.y() - a.y());
    const double pb = double(p.x() - b.x()) * (p.x() - b.x()) + double(p.y() - b.y()) * (p.y() - b.y());
    const double t = double(c) - pa - pb;
    const double d = std::abs(4 * pa * pb - t * t) / (4.0 * double(c));
    return d <= double(lim) * lim && PointInRectIncl(p, MarginRect(a.x(), a.y(), b.x(), b.y()));
}

void GradientFill(QPainter& p, int left, int top, int right, int bottom, TColor startColor, TColor endColor,
                  TGradientFillDirection direction, int colors)
{
    if (right <= left || bottom <= top)
        return;
    p.save();
    p.setPen(Qt::NoPen);
    if (colors < 2) {
        p.fillRect(QRect(left, top, right - left, bottom - top), ToQColor(startColor));
        p.restore();
        return;
    }
    const bool reverse = direction == fdBottomToTop || direction == fdRightToLeft;
    const QColor s = ToQColor(startColor), e = ToQColor(endColor);
    const QColor base = reverse ? e : s;
    const int dr = reverse ? s.red() - e.red() : e.red() - s.red();
    const int dg = reverse ? s.green() - e.green() : e.green() - s.green();
    const int db = reverse ? s.blue() - e.blue() : e.blue() - s.blue();
    const bool vertical = direction == fdTopToBottom || direction == fdBottomToTop;
    const int extent = vertical ? bottom - top : right - left;
    const int n = std::max(2, std::min(colors, extent));
    const int size = extent / n;
    auto band = [&](int from, int to, int i) {
        const QColor c(base.red() + mulDiv(i, dr, n - 1), base.green() + mulDiv(i, dg, n - 1),
                       base.blue() + mulDiv(i, db, n - 1));
        const QRect r = vertical ? QRect(left, top + from, right - left, to - from)
                                 : QRect(left + from, top, to - from, bottom - top);
        p.fillRect(r, c);
    };
    if (size > 0)
        for (int i = 0; i < n; ++i)
            band(i * size, (i + 1) * size, i);
    const int rest = extent % n;
    if (rest > 0)
        band(extent - rest, extent, n - 1);
    p.restore();
}

void GradientFillRgn(QPainter& p, int left, int top, int right, int bottom, const QPainterPath& region,
                     TColor startColor, TColor endColor, TGradientFillDirection direction, int colors)
{
    p.save();
    p.setClipPath(region, Qt::ReplaceClip);
    GradientFill(p, left, top, right, bottom, startColor, endColor, direction, colors);
    p.restore();
}

void ApplyPen(QPainter& p, const TPlanPen& pen, bool whitePenBlack)
{
    TColor c = pen.Color;
    if (whitePenBlack && c == clWhite)
        c = clBlack;
    if (pen.Style == psClear || pen.Mode == pmNop) {
        p.setPen(Qt::NoPen);
        return;
    }
    QPen qp(ToQColor(pen.Mode == pmBlack ? clBlack : pen.Mode == pmWhite ? clWhite : c));
    qp.setWidth(std::max(1, pen.Width));
    static const Qt::PenStyle styles[] = {Qt::SolidLine, Qt::DashLine, Qt::DotLine, Qt::DashDotLine,
                                          Qt::DashDotDotLine, Qt::NoPen, Qt::SolidLine};
    qp.setStyle(pen.Style >= 0 && pen.Style <= psInsideFrame ? styles[pen.Style] : Qt::SolidLine);
    p.setPen(qp);
    if (p.device() && p.paintEngine() && p.paintEngine()->hasFeature(QPaintEngine::RasterOpModes)) {
        switch (pen.Mode) {
        case pmXor: p.setCompositionMode(QPainter::RasterOp_SourceXorDestination); break;
        case pmNot: p.setCompositionMode(QPainter::RasterOp_NotDestination); break;
        case pmNotCopy: p.setCompositionMode(QPainter::RasterOp_NotSource); break;
        default: p.setCompositionMode(QPainter::CompositionMode_SourceOver); break;
        }
    }
}

void ApplyBrush(QPainter& p, const TPlanBrush& brush)
{
    static const Qt::BrushStyle styles[] = {Qt::SolidPattern, Qt::NoBrush,   Qt::HorPattern,   Qt::VerPattern,
                                            Qt::BDiagPattern,  Qt::FDiagPattern, Qt::CrossPattern, Qt::DiagCrossPattern};
    if (!brush.Bitmap.isNull() && brush.Style != bsClear) {
        p.setBrush(QBrush(brush.Bitmap));
        return;
    }
    QBrush b(ToQColor(brush.Color));
    b.setStyle(brush.Style >= 0 && brush.Style <= bsDiagCross ? styles[brush.Style] : Qt::SolidPattern);
    p.setBrush(b);
}

QFont ToQFont(const TPlanFont& font, double pointScale)
{
    QFont f(font.Name);
    f.setPointSizeF(std::max(1.0, std::trunc(font.Size * pointScale)));
    f.setItalic(font.Italic);
    f.setBold(font.Bold);
    f.setUnderline(font.Underline);
    f.setStrikeOut(font.StrikeOut);
    return f;
}

} // namespace variz
