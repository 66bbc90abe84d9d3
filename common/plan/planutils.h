#pragma once
// The free routines of the plan component: colour texts of the plan format, font style
// letters, byte data as hexadecimal text, the 8-bit blank and replace routines, the geometry
// tests behind the objects' hit tests, and the stepped colour gradient that fills interiors.
#include <QByteArray>
#include <QColor>
#include <QPoint>
#include <QRect>
#include <QString>
#include <cstdint>

class QPainter;
class QPainterPath;

namespace variz {

// Colours are 32-bit values laid out as 00BBGGRR; negative values are system colours.
using TColor = int32_t;

enum TGradientFillDirection : uint8_t { fdTopToBottom, fdBottomToTop, fdLeftToRight, fdRightToLeft };

constexpr int MarginSize = 2;
constexpr TColor clBlack = 0x000000;
constexpr TColor clWhite = 0xFFFFFF;
constexpr TColor clSilver = 0xC0C0C0;

// The plan format's integer: decimal with an optional sign after leading blanks, or "$"
// followed by hexadecimal digits; trailing characters (a blank included) make it unreadable.
bool PlanStrToInt(const QString& text, int& value);

QString StrReplaceAll(const QString& s, const QString& pattern, const QString& replacement);
QString TrimLeftBlanks(const QString& s);
QString TrimRightBlanks(const QString& s);
QString TrimBlanks(const QString& s);
QString FillString(QChar ch, int n);

TColor TextToColor(const QString& s);
QString ColorToText(TColor c);
// The colour a painter uses; system colours take the usual light desktop scheme.
QColor ToQColor(TColor c);
TColor FromQColor(const QColor& c);

struct TPlanFont;
QString FontStyleToText(const TPlanFont& font);
// Bold, italic, underline and strike-out from the upper-case letters B, I, U, S anywhere in s.
void FontStyleFromText(TPlanFont& font, const QString& s);

int HexByteToInt(const QString& s);
QString StreamToHex(const QByteArray& bytes);
QByteArray HexToStream(const QString& text);
// Strict decoding for picture data: false on odd length or a character that is no hex digit.
bool HexToBytes(const QString& text, QByteArray& bytes);

int PointDistance(QPoint a, QPoint b);
QRect MarginRect(int x1, int y1, int x2, int y2);
bool PointInRectIncl(QPoint p, const QRect& r);
bool PointNearSegment(QPoint p, QPoint a, QPoint b, int width);
// The rectangle from (left, top) to (right, bottom) with every edge included, as QRect keeps it.
inline QRect RectLTRB(int l, int t, int r, int b) { return QRect(QPoint(l, t), QPoint(r - 1, b - 1)); }

// Fills r (right and bottom exclusive) with bands stepping from start to end colour.
void GradientFill(QPainter& p, int left, int top, int right, int bottom, TColor startColor, TColor endColor,
                  TGradientFillDirection direction, int colors);
void GradientFillRgn(QPainter& p, int left, int top, int right, int bottom, const QPainterPath& region,
                     TColor startColor, TColor endColor, TGradientFillDirection direction, int colors);

} // namespace variz
