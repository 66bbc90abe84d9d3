#pragma once
// A text inside a box: wrapped at the box's right edge, clipped to it unless NoTextClip,
// aligned left, right or centred, turned by Escapement degrees; its font grows with the plan.
#include "common/plan/planbox.h"

namespace variz {

class TPlanText : public TPlanBox
{
public:
    static constexpr TPlanClass Class = pcText;
    enum TAlignment : uint8_t { taLeftJustify, taRightJustify, taCenter };

    explicit TPlanText(TPlanControl* owner);
    bool InheritsFrom(TPlanClass c) const override { return c == pcText || TPlanBox::InheritsFrom(c); }

    const QString& Text() const { return FText; }
    void SetText(const QString& text);
    const TPlanFont& Font() const { return FFont; }
    void SetFont(const TPlanFont& font);
    TAlignment Alignment() const { return FAlignment; }
    void SetAlignment(TAlignment a);
    int Escapement() const { return FEscapement; }
    void SetEscapement(int degrees);
    bool NoTextClip = false;
    QString BlinkText;
    TPlanFont& BlinkFont() { return FBlinkFont; }

    QString ObjectTypeDescr() const override { return QStringLiteral("Text"); }
    bool CanBeParent() const override { return false; }
    TPlanObject* Clone(TPlanObject* parent) override { return finishClone(new TPlanText(FOwner), parent); }
    void Draw(QPainter& p, int cw, int ch) override;
    void DoBlink() override;
    void StartBlink(int interval) override;
    void StopBlink() override;
    void FillObjectProperties() override;
    void UpdateObjectProperties() override;
    bool HasInternalProperty(const QString& name) const override;

private:
    QString FText, FSaveText;
    TPlanFont FFont, FSaveFont, FBlinkFont;
    TAlignment FAlignment = taCenter;
    int FEscapement = 0;
};

} // namespace variz
