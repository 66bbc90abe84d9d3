#pragma once
// A box that shows a picture stretched over it: a picture of its own (kept in the plan text
// as hex data) or, by name, one of the control's standard pictures that many objects share.
// A picture that cannot be drawn shows a dashed placeholder.
#include "common/plan/planbox.h"
#include "common/plan/plangraphic.h"

namespace variz {

class TPlanPicture : public TPlanBox
{
public:
    static constexpr TPlanClass Class = pcPicture;
    explicit TPlanPicture(TPlanControl* owner);
    bool InheritsFrom(TPlanClass c) const override { return c == pcPicture || TPlanBox::InheritsFrom(c); }

    const TPlanGraphic& Picture() const { return FPicture; }
    void SetPicture(const TPlanGraphic& g);
    TPlanGraphic& BlinkPicture() { return FBlinkPicture; }
    const QString& StdPictureName() const { return FStdPictureName; }
    void SetStdPictureName(const QString& name);
    // Takes the control's standard picture of that name, without asking the host again.
    bool TakeStdPicture(const QString& name);
    bool Transparent() const { return FPicture.Transparent(); }
    void SetTransparent(bool value);

    QString ObjectTypeDescr() const override { return QStringLiteral("Picture"); }
    TPlanObject* Clone(TPlanObject* parent) override { return finishClone(new TPlanPicture(FOwner), parent); }
    void Draw(QPainter& p, int cw, int ch) override;
    void DoBlink() override;
    void StartBlink(int interval) override;
    void StopBlink() override;
    void FillObjectProperties() override;
    void UpdateObjectProperties() override;
    bool HasInternalProperty(const QString& name) const override;

protected:
    void DrawPlaceholder(QPainter& p, const QRect& r) const;
    // Handles and highlight frame over the rectangle.
    void DrawDecorations(QPainter& p, QPoint a, QPoint b) const;

    TPlanGraphic FPicture, FSavePicture, FBlinkPicture;
    QString FStdPictureName;
};

} // namespace variz
