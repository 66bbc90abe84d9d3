#pragma once
// A picture whose bitmap holds ImageCount frames side by side; animating steps through them
// every Interval milliseconds. Only bitmaps animate; any other graphic shows the placeholder.
#include "common/plan/planpicture.h"

namespace variz {

class TPlanAniPicture : public TPlanPicture
{
public:
    static constexpr TPlanClass Class = pcAniPicture;
    using TPlanPicture::TPlanPicture;
    bool InheritsFrom(TPlanClass c) const override { return c == pcAniPicture || TPlanPicture::InheritsFrom(c); }

    int ImageIndex() const { return FImageIndex; }
    void SetImageIndex(int value);
    int ImageCount() const { return FImageCount; }
    void SetImageCount(int value);
    int Interval() const { return FInterval; }
    void SetInterval(int value) { FInterval = value; }
    // The width of one frame in pixels of the picture.
    int FrameWidth() const { return FFrameWidth; }
    void Animate(int interval) { StartBlink(interval); }
    void Stop() { StopBlink(); }

    QString ObjectTypeDescr() const override { return QStringLiteral("AniPicture"); }
    bool CanBeParent() const override { return false; }
    TPlanObject* Clone(TPlanObject* parent) override { return finishClone(new TPlanAniPicture(FOwner), parent); }
    void Draw(QPainter& p, int cw, int ch) override;
    void DoBlink() override;
    void StartBlink(int interval) override;
    void StopBlink() override;
    void FillObjectProperties() override;
    void UpdateObjectProperties() override;
    bool HasInternalProperty(const QString& name) const override;

private:
    int FImageIndex = 0;
    int FImageCount = 1;
    int FFrameWidth = 0;
    int FInterval = 1000;
};

} // namespace variz
