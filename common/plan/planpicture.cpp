#include "common/plan/planpicture.h"
#include "common/plan/plancontrol.h"
#include <QPainter>

namespace variz {

TPlanPicture::TPlanPicture(TPlanControl* owner) : TPlanBox(owner) { FBrush.Color = clBlack; }

void TPlanPicture::SetPicture(const TPlanGraphic& g)
{
    FPicture = g;
    FStdPictureName.clear();
    NeedRepaint();
}

bool TPlanPicture::TakeStdPicture(const QString& name)
{
    const int i = FOwner->PictureIndex(name);
    if (i < 0)
        return false;
    FPicture = FOwner->Pictures(i)->Picture;
    FStdPictureName = name.toUpper();
    NeedRepaint();
    return true;
}

void TPlanPicture::SetStdPictureName(const QString& name)
{
    if (name == FStdPictureName)
        return;
    FStdPictureName.clear();
    if (!TakeStdPicture(name))
        FOwner->LoadStdPicture(name, this);
}

void TPlanPicture::SetTransparent(bool value)
{
    FPicture.SetTransparent(value);
    SetPropertyValue(QStringLiteral("Transparent"), value ? QStringLiteral("1") : QStringLiteral("0"));
    NeedRepaint();
}

void TPlanPicture::DrawPlaceholder(QPainter& p, const QRect& r) const
{
    ApplyBrush(p, FBrush);
    ApplyPen(p, TPlanPen{FOwner->Pen().Color, psDash, pmCopy, 1});
    p.drawRect(r);
}

void TPlanPicture::DrawDecorations(QPainter& p, QPoint a, QPoint b) const
{
    if (ShowHandles())
        DrawMarginPoints(p, FOwner->SelectColor(), a, b);
    if (FSelectColor != -1) {
        p.setPen(QPen(ToQColor(FSelectColor), 2));
        p.setBrush(Qt::NoBrush);
        p.drawRect(QRect(a, b).normalized());
    }
}

void TPlanPicture::Draw(QPainter& p, int cw, int ch)
{
    if (SkipDraw())
        return;
    const QPoint a = CanvasPoint1(cw, ch), b = CanvasPoint2(cw, ch);
    const QRect r = QRect(a, b).normalized();
    p.save();
    ApplyPen(p, FPen, FOwner->Printing());
    ApplyBrush(p, FBrush);
    if (FPicture.IsEmpty() || !FPicture.Draw(p, r))
        DrawPlaceholder(p, r);
    DrawDecorations(p, a, b);
    p.restore();
    DrawChildren(p, cw, ch);
}

void TPlanPicture::DoBlink()
{
    const int phase = FBlinkIndex;
    if (FBlinkType == btPicture)
        FPicture = phase == 0 ? FBlinkPicture : FSavePicture;
    TPlanBox::DoBlink();
}

void TPlanPicture::StartBlink(int interval)
{
    StopBlink();
    FSavePicture = FPicture;
    TPlanBox::StartBlink(interval);
}

void TPlanPicture::StopBlink()
{
    if (!Blinking())
        return;
    TPlanBox::StopBlink();
    FPicture = FSavePicture;
    NeedRepaint();
}

void TPlanPicture::FillObjectProperties()
{
    TPlanBox::FillObjectProperties();
    if (!FStdPictureName.isEmpty()) {
        SetPropertyValue(QStringLiteral("Graphic"), u'%' + FStdPictureName + u'%');
        SetPropertyValue(QStringLiteral("Transparent"), FPicture.Transparent() ? QStringLiteral("1") : QStringLiteral("0"));
        return;
    }
    if (!FPicture.IsEmpty()) {
        SetPropertyValue(QStringLiteral("Graphic"),
                         FOwner->HasOption(poSavePictures) ? StreamToHex(FPicture.data()) : QString());
        SetPropertyValue(QStringLiteral("Transparent"), FPicture.Transparent() ? QStringLiteral("1") : QStringLiteral("0"));
    }
    SetPropertyValue(QStringLiteral("Type"), FPicture.TypeText());
}

void TPlanPicture::UpdateObjectProperties()
{
    TPlanBox::UpdateObjectProperties();
    FPicture.Clear();
    FStdPictureName.clear();
    const QString graphic = PropertyValue(QStringLiteral("Graphic")).trimmed();
    int t = 0;
    const bool transparentRead = PlanStrToInt(PropertyValue(QStringLiteral("Transparent")), t);
    if (graphic.isEmpty()) {
        FOwner->LoadPicture(this);
    } else if (graphic.size() > 2 && graphic.startsWith(u'%') && graphic.endsWith(u'%')) {
        const QString name = graphic.mid(1, graphic.size() - 2).toUpper();
        if (TakeStdPicture(name)) {
            if (transparentRead)
                FPicture.SetTransparent(t != 0);
        } else {
            FOwner->LoadStdPicture(name, this);
        }
    } else if (graphic.size() > 2) {
        // Data of odd length or with a character that is no hex digit is refused: the object
        // shows its placeholder instead of a picture decoded from garbage.
        QByteArray bytes;
        if (graphic.size() <= TPlanGraphic::MaxHexLength && HexToBytes(graphic, bytes) &&
            FPicture.LoadFromBytes(PropertyValue(QStringLiteral("Type")), bytes) && transparentRead)
            FPicture.SetTransparent(t != 0);
    }
}

bool TPlanPicture::HasInternalProperty(const QString& name) const
{
    const QString up = name.toUpper();
    return up == u"GRAPHIC" || up == u"TYPE" || up == u"TRANSPARENT" || TPlanBox::HasInternalProperty(name);
}

} // namespace variz
