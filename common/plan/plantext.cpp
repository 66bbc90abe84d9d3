#include "common/plan/plantext.h"
#include "common/plan/plancontrol.h"
#include <QPainter>
#include <QTextOption>
#include <cmath>
#include <numbers>

namespace variz {

TPlanText::TPlanText(TPlanControl* owner) : TPlanBox(owner), FFont(owner->Font())
{
    FPen.Mode = pmNop;
}

void TPlanText::SetText(const QString& text)
{
    if (text == FText)
        return;
    NeedRepaint();
    FText = text;
    NeedRepaint();
}

void TPlanText::SetFont(const TPlanFont& font)
{
    FFont = font;
    NeedRepaint();
}

void TPlanText::SetAlignment(TAlignment a)
{
    if (a == FAlignment)
        return;
    FAlignment = a;
    NeedRepaint();
}

void TPlanText::SetEscapement(int degrees)
{
    if (degrees < 0)
        return;
    if (degrees % 360 != FEscapement)
        FEscapement = degrees % 360;
    NeedRepaint();
}

void TPlanText::Draw(QPainter& p, int cw, int ch)
{
    if (SkipDraw())
        return;
    const QPoint a = CanvasPoint1(cw, ch), b = CanvasPoint2(cw, ch);
    const QRect box = MarginRect(a.x(), a.y(), b.x(), b.y());
    const int shrink = 2 * MarginSize;
    const QRect r = box.adjusted(shrink, shrink, -shrink, -shrink);
    p.save();
    PreparePainter(p);
    TPlanPen pen = FPen;
    TColor fontColor = FSelectColor != -1 ? FSelectColor : FFont.Color;
    if (fontColor == clWhite && FOwner->Printing())
        fontColor = clBlack;
    if (FText.isEmpty()) {
        pen = TPlanPen{FOwner->Pen().Color, psDash, pmCopy, 1};
        ApplyPen(p, pen);
    }
    if (FGradient.Active)
        FillGradient(p, a, b);
    if (pen.Mode != pmNop)
        p.drawRect(QRect(a, b).normalized());
    p.setFont(ToQFont(FFont, double(FOwner->Width()) / FOwner->ScaleX()));
    p.setPen(ToQColor(fontColor));
    if (FEscapement != 0) {
        p.setClipRect(DisplayRect(), p.hasClipping() ? Qt::IntersectClip : Qt::ReplaceClip);
        const double rad = FEscapement * std::numbers::pi / 180.0;
        const int w = r.right() + 1 - r.left(), h = r.bottom() + 1 - r.top();
        const int left = r.left(), top = r.top(), right = r.right() + 1, bottom = r.bottom() + 1;
        QPoint start(left, top);
        if (FEscapement >= 0 && FEscapement <= 90)
            start = {left, top + int(std::trunc(h * std::sin(rad)))};
        else if (FEscapement <= 180)
            start = {left + int(std::trunc(w * std::abs(std::cos(rad)))), bottom};
        else if (FEscapement <= 270)
            start = {right, bottom + int(std::trunc(h * std::sin(rad)))};
        else if (FEscapement <= 359)
            start = {right - int(std::trunc(w * std::abs(std::cos(rad)))), top};
        p.translate(start);
        p.rotate(-FEscapement); // counter-clockwise on screen
        p.drawText(QPoint(0, p.fontMetrics().ascent()), FText);
    } else {
        QTextOption option(FAlignment == taLeftJustify    ? Qt::AlignLeft
                           : FAlignment == taRightJustify ? Qt::AlignRight
                                                          : Qt::AlignHCenter);
        option.setWrapMode(QTextOption::WordWrap);
        if (!NoTextClip)
            p.setClipRect(r, p.hasClipping() ? Qt::IntersectClip : Qt::ReplaceClip);
        p.drawText(QRectF(r.left(), r.top(), r.width(), NoTextClip ? 1e6 : r.height()), FText, option);
    }
    p.restore();
    if (ShowHandles())
        DrawMarginPoints(p, FOwner->SelectColor(), a, b);
}

void TPlanText::DoBlink()
{
    const int phase = FBlinkIndex;
    if (FBlinkType == btFont)
        FFont = phase == 0 ? FBlinkFont : FSaveFont;
    else if (FBlinkType == btText)
        FText = phase == 0 ? BlinkText : FSaveText;
    TPlanBox::DoBlink();
}

void TPlanText::StartBlink(int interval)
{
    StopBlink();
    FSaveFont = FFont;
    FSaveText = FText;
    TPlanBox::StartBlink(interval);
}

void TPlanText::StopBlink()
{
    if (!Blinking())
        return;
    TPlanBox::StopBlink();
    FFont = FSaveFont;
    FText = FSaveText;
    NeedRepaint();
}

void TPlanText::FillObjectProperties()
{
    TPlanBox::FillObjectProperties();
    SetPropertyValue(QStringLiteral("Caption"), FText);
    SetPropertyValue(QStringLiteral("FontName"), FFont.Name);
    SetPropertyValue(QStringLiteral("FontCharset"), QString::number(FFont.Charset));
    SetPropertyValue(QStringLiteral("FontSize"), QString::number(FFont.Size));
    SetPropertyValue(QStringLiteral("FontColor"), ColorToText(FFont.Color));
    SetPropertyValue(QStringLiteral("Style"), FontStyleToText(FFont));
    static const char* const names[] = {"Left", "Right", "Center"};
    SetPropertyValue(QStringLiteral("Alignment"), QLatin1String(names[FAlignment]));
    SetPropertyValue(QStringLiteral("Escapement"), QString::number(FEscapement));
}

void TPlanText::UpdateObjectProperties()
{
    TPlanBox::UpdateObjectProperties();
    FText = PropertyValue(QStringLiteral("Caption"));
    if (const QString name = PropertyValue(QStringLiteral("FontName")); !name.isEmpty())
        FFont.Name = name;
    int v = 0;
    if (PlanStrToInt(PropertyValue(QStringLiteral("FontCharset")), v))
        FFont.Charset = v;
    FontStyleFromText(FFont, PropertyValue(QStringLiteral("Style")));
    if (PlanStrToInt(PropertyValue(QStringLiteral("FontSize")), v))
        FFont.Size = v;
    if (HasProperty(QStringLiteral("FontColor")))
        FFont.Color = TextToColor(PropertyValue(QStringLiteral("FontColor")));
    if (HasProperty(QStringLiteral("Escapement")))
        FEscapement = PlanStrToInt(PropertyValue(QStringLiteral("Escapement")), v) ? v : 0;
    const QString align = PropertyValue(QStringLiteral("Alignment"));
    if (align == u"Left")
        FAlignment = taLeftJustify;
    else if (align == u"Right")
        FAlignment = taRightJustify;
    else if (align == u"Center")
        FAlignment = taCenter;
}

bool TPlanText::HasInternalProperty(const QString& name) const
{
    static const char* const keys[] = {"CAPTION", "FONTNAME", "FONTSIZE", "STYLE", "ALIGNMENT", "FONTCOLOR", "ESCAPEMENT"};
    const QString up = name.toUpper();
    for (const char* k : keys)
        if (up == QLatin1String(k))
            return true;
    return TPlanBox::HasInternalProperty(name);
}

} // namespace variz
