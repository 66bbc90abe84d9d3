#pragma once
// A box that plays an animated GIF of its own or, by name, one of the control's standard
// animated GIFs; each frame shows for its own delay (50 ms to 10 s).
#include "common/plan/planbox.h"
#include "common/plan/plangifimage.h"

namespace variz {

class TPlanAniGif : public TPlanBox
{
public:
    static constexpr TPlanClass Class = pcAniGif;
    using TPlanBox::TPlanBox;
    bool InheritsFrom(TPlanClass c) const override { return c == pcAniGif || TPlanBox::InheritsFrom(c); }

    const TPlanGifImage& GIFImage() const { return FImage; }
    void SetGIFImage(const TPlanGifImage& gif);
    const QString& StdAniGifName() const { return FStdAniGifName; }
    void SetStdAniGifName(const QString& name);
    bool TakeStdAniGif(const QString& name);
    int FrameIndex() const { return FFrameIndex; }
    void SetFrameIndex(int value);
    int FrameCount() const { return FImage.FrameCount(); }
    void Animate() { StartBlink(0); }
    void Stop() { StopBlink(); }

    QString ObjectTypeDescr() const override { return QStringLiteral("AniGif"); }
    bool CanBeParent() const override { return false; }
    TPlanObject* Clone(TPlanObject* parent) override { return finishClone(new TPlanAniGif(FOwner), parent); }
    void Draw(QPainter& p, int cw, int ch) override;
    void DoBlink() override;
    void StartBlink(int interval) override;
    void StopBlink() override;
    void FillObjectProperties() override;
    void UpdateObjectProperties() override;
    bool HasInternalProperty(const QString& name) const override;

private:
    TPlanGifImage FImage;
    QString FStdAniGifName;
    int FFrameIndex = 0;
};

} // namespace variz
