#include "common/plan/plananipicture.h"
#include "common/plan/plancontrol.h"
#include <QPainter>

namespace variz {

void TPlanAniPicture::SetImageIndex(int value)
{
    if (value == FImageIndex || value < 0 || value >= FImageCount)
        return;
    FImageIndex = value;
    NeedRepaint();
}

void TPlanAniPicture::SetImageCount(int value)
{
    if (value == FImageCount || FPicture.IsEmpty() || value <= 0)
        return;
    FImageCount = value;
    FFrameWidth = FPicture.image().width() / value;
}

void TPlanAniPicture::Draw(QPainter& p, int cw, int ch)
{
    if (SkipDraw())
        return;
    const QPoint a = CanvasPoint1(cw, ch), b = CanvasPoint2(cw, ch);
    const QRect r = QRect(a, b).normalized();
    p.save();
    ApplyPen(p, FPen, FOwner->Printing());
    ApplyBrush(p, FBrush);
    if (FPicture.kind() == TPlanGraphic::Bitmap && !FPicture.image().isNull() && FFrameWidth > 0)
        p.drawImage(r, FPicture.image(), QRect(FImageIndex * FFrameWidth, 0, FFrameWidth, FPicture.image().height()));
    else
        DrawPlaceholder(p, r);
    DrawDecorations(p, a, b);
    p.restore();
}

void TPlanAniPicture::DoBlink()
{
    if (FPicture.kind() != TPlanGraphic::Bitmap)
        return;
    FImageIndex = FImageIndex + 1 >= FImageCount ? 0 : FImageIndex + 1;
    FOwner->DoObjectBlink(this);
    NeedRepaint();
}

void TPlanAniPicture::StartBlink(int interval)
{
    StopBlink();
    if (FImageCount == 0)
        return;
    FInterval = interval;
    FBlinkTimerHandle = FOwner->AddTimerEvent([this] { DoBlink(); }, interval, true);
}

void TPlanAniPicture::StopBlink()
{
    if (!Blinking())
        return;
    FImageIndex = 0;
    FOwner->DeleteTimerEvent(FBlinkTimerHandle);
    FBlinkType = btNone;
    FBlinkTimerHandle = 0;
    if (FVisible)
        NeedRepaint();
}

void TPlanAniPicture::FillObjectProperties()
{
    TPlanPicture::FillObjectProperties();
    SetPropertyValue(QStringLiteral("ImageCount"), QString::number(FImageCount));
    SetPropertyValue(QStringLiteral("Interval"), QString::number(FInterval));
}

void TPlanAniPicture::UpdateObjectProperties()
{
    TPlanPicture::UpdateObjectProperties();
    int v = 0;
    if (!HasProperty(QStringLiteral("Interval")))
        FInterval = 100;
    else if (PlanStrToInt(PropertyValue(QStringLiteral("Interval")), v))
        FInterval = v;
    FImageCount = 0; // the setter recomputes the frame width from the picture just loaded
    if (!HasProperty(QStringLiteral("ImageCount")))
        SetImageCount(1);
    else if (PlanStrToInt(PropertyValue(QStringLiteral("ImageCount")), v))
        SetImageCount(v);
    if (FImageCount == 0)
        FImageCount = 1;
    if (FOwner->HasOption(poAutoAnimate) && FImageCount > 0 && FPicture.kind() == TPlanGraphic::Bitmap)
        Animate(FInterval);
}

bool TPlanAniPicture::HasInternalProperty(const QString& name) const
{
    const QString up = name.toUpper();
    return up == u"IMAGECOUNT" || up == u"INTERVAL" || TPlanPicture::HasInternalProperty(name);
}

} // namespace variz
