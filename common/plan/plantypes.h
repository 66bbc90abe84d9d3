#pragma once
// The value types the plan objects carry (pen, brush, font, gradient) with the ordinals that
// stored plans use for pen styles, pen modes and brush styles, the enumerations of handles,
// mouse calls and blink kinds, and the component's exception.
#include "common/core/errors.h"
#include "common/plan/planutils.h"
#include <QImage>
#include <QString>

class QPainter;
class QPen;
class QBrush;
class QFont;

namespace variz {

class EDadoduPlanException : public Exception
{
public:
    using Exception::Exception;
};

enum TMarginType { mtNone, mtLeft, mtTopLeft, mtTop, mtTopRight, mtRight, mtBottomRight, mtBottom, mtBottomLeft, mtMovePoint };
enum TCallHandler { chMouseDown, chMouseMove, chMouseUp };
enum TBlinkType { btNone, btPen, btBrush, btPicture, btFont, btText };

// Ordinals as stored: solid 0, dash 1, dot 2, dash-dot 3, dash-dot-dot 4, clear 5, inside-frame 6.
enum TPenStyle { psSolid, psDash, psDot, psDashDot, psDashDotDot, psClear, psInsideFrame };
// Ordinals as stored: black 0 ... copy 4 ... xor 14, not-xor 15.
enum TPenMode { pmBlack, pmWhite, pmNop, pmNot, pmCopy, pmNotCopy, pmMergePenNot, pmMaskPenNot, pmMergeNotPen,
                pmMaskNotPen, pmMerge, pmNotMerge, pmMask, pmNotMask, pmXor, pmNotXor };
// Ordinals as stored: solid 0, clear 1, horizontal 2, vertical 3, forward diagonal 4,
// backward diagonal 5, cross 6, diagonal cross 7.
enum TBrushStyle { bsSolid, bsClear, bsHorizontal, bsVertical, bsFDiagonal, bsBDiagonal, bsCross, bsDiagCross };

struct TPlanPen
{
    TColor Color = clBlack;
    int Style = psSolid;
    int Mode = pmCopy;
    int Width = 1;
    bool operator==(const TPlanPen&) const = default;
};

struct TPlanBrush
{
    TColor Color = clWhite;
    int Style = bsSolid;
    QImage Bitmap; // a pattern bitmap, when the brush has one
    bool operator==(const TPlanBrush& o) const { return Color == o.Color && Style == o.Style && Bitmap == o.Bitmap; }
};

struct TPlanFont
{
    QString Name = QStringLiteral("Arial");
    int Charset = 1;
    int Size = 10;
    TColor Color = clBlack;
    bool Italic = false, Bold = false, Underline = false, StrikeOut = false;
    bool operator==(const TPlanFont&) const = default;
};

struct TGradientRecord
{
    TColor StartColor = clBlack;
    TColor EndColor = clBlack;
    TGradientFillDirection Direction = fdTopToBottom;
    uint8_t Colors = 255;
    bool Active = false;
};

// The painter set-up of a pen, brush and font; whitePenBlack draws a white pen black (printing).
void ApplyPen(QPainter& p, const TPlanPen& pen, bool whitePenBlack = false);
void ApplyBrush(QPainter& p, const TPlanBrush& brush);
QFont ToQFont(const TPlanFont& font, double pointScale = 1.0);

} // namespace variz
