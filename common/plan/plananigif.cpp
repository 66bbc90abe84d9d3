#include "common/plan/plananigif.h"
#include "common/plan/plancontrol.h"
#include <QPainter>
#include <QTimer>

namespace variz {

void TPlanAniGif::SetGIFImage(const TPlanGifImage& gif)
{
    const bool running = Blinking();
    StopBlink();
    FStdAniGifName.clear();
    FImage = gif;
    FFrameIndex = 0;
    if (running)
        Animate();
    NeedRepaint();
}

bool TPlanAniGif::TakeStdAniGif(const QString& name)
{
    const int i = FOwner->AniGifIndex(name);
    if (i < 0)
        return false;
    FImage = FOwner->AniGifs(i)->Gif;
    FFrameIndex = 0;
    FStdAniGifName = name;
    NeedRepaint();
    return true;
}

void TPlanAniGif::SetStdAniGifName(const QString& name)
{
    if (name == FStdAniGifName)
        return;
    const bool running = Blinking();
    StopBlink();
    FStdAniGifName.clear();
    if (!TakeStdAniGif(name))
        FOwner->LoadStdAniGif(name, this);
    if (running)
        Animate();
}

void TPlanAniGif::SetFrameIndex(int value)
{
    if (Blinking() || value < 0 || value > FrameCount() - 1)
        return;
    FFrameIndex = value;
    NeedRepaint();
}

void TPlanAniGif::Draw(QPainter& p, int cw, int ch)
{
    if (SkipDraw())
        return;
    const QPoint a = CanvasPoint1(cw, ch), b = CanvasPoint2(cw, ch);
    const QRect r = QRect(a, b).normalized();
    p.save();
    ApplyPen(p, FPen, FOwner->Printing());
    ApplyBrush(p, FBrush);
    if (FImage.IsEmpty()) {
        ApplyPen(p, TPlanPen{FOwner->Pen().Color, psDash, pmCopy, 1});
        p.drawRect(r);
    } else {
        p.drawImage(r, FImage.Frame(std::min(FFrameIndex, FrameCount() - 1)));
    }
    if (FSelectColor != -1) {
        p.setPen(QPen(ToQColor(FSelectColor), 2));
        p.setBrush(Qt::NoBrush);
        p.drawRect(r);
    }
    if (ShowHandles())
        DrawMarginPoints(p, FOwner->SelectColor(), a, b);
    p.restore();
}

void TPlanAniGif::DoBlink()
{
    if (FImage.IsEmpty()) {
        StopBlink();
        return;
    }
    const int next = FFrameIndex + 1 >= FrameCount() ? 0 : FFrameIndex + 1;
    if (next != FFrameIndex) {
        FFrameIndex = next;
        FOwner->DoObjectBlink(this);
        NeedRepaint();
    }
    if (QTimer* t = FOwner->TimerByHandle(FBlinkTimerHandle))
        t->setInterval(std::max(1, FImage.FrameDelay(FFrameIndex)));
}

void TPlanAniGif::StartBlink(int)
{
    StopBlink();
    if (FImage.IsEmpty())
        return;
    FBlinkTimerHandle = FOwner->AddTimerEvent([this] { DoBlink(); }, FImage.FrameDelay(FFrameIndex), true);
}

void TPlanAniGif::StopBlink()
{
    if (!Blinking())
        return;
    FFrameIndex = 0;
    FOwner->DeleteTimerEvent(FBlinkTimerHandle);
    FBlinkType = btNone;
    FBlinkTimerHandle = 0;
    if (FVisible)
        NeedRepaint();
}

void TPlanAniGif::FillObjectProperties()
{
    TPlanBox::FillObjectProperties();
    if (!FStdAniGifName.isEmpty())
        SetPropertyValue(QStringLiteral("Graphic"), u'%' + FStdAniGifName + u'%');
    else if (!FImage.IsEmpty())
        SetPropertyValue(QStringLiteral("Graphic"), FOwner->HasOption(poSavePictures) ? StreamToHex(FImage.data()) : QString());
}

void TPlanAniGif::UpdateObjectProperties()
{
    TPlanBox::UpdateObjectProperties();
    FImage.Clear();
    FStdAniGifName.clear();
    FFrameIndex = 0;
    const QString graphic = PropertyValue(QStringLiteral("Graphic")).trimmed();
    if (graphic.isEmpty()) {
        FOwner->LoadAniGif(this);
    } else if (graphic.size() > 2 && graphic.startsWith(u'%') && graphic.endsWith(u'%')) {
        const QString name = graphic.mid(1, graphic.size() - 2).toUpper();
        if (!TakeStdAniGif(name))
            FOwner->LoadStdAniGif(name, this);
    } else if (graphic.size() > 2) {
        QByteArray bytes;
        if (graphic.size() <= TPlanGraphic::MaxHexLength && HexToBytes(graphic, bytes))
            FImage.LoadFromBytes(bytes);
    }
    if (FOwner->HasOption(poAutoAnimate) && FrameCount() > 1)
        Animate();
}

bool TPlanAniGif::HasInternalProperty(const QString& name) const
{
    return name.toUpper() == u"GRAPHIC" || TPlanBox::HasInternalProperty(name);
}

} // namespace variz
