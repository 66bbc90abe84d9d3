#include "common/plan/planobject.h"
#include "common/core/codepage.h"
#include "common/plan/plancontrol.h"
#include <QPainter>
#include <cmath>

namespace variz {

namespace {

// Property lines pass through the 8-bit code page of plan files, as they do when written.
QString through1252(const QString& s)
{
    return DecodeCodePage(EncodeCodePage(s, CodePage::Windows1252), CodePage::Windows1252);
}

// The key of a property line, without copying it.
QStringView keyOf(const QString& line)
{
    const qsizetype eq = line.indexOf(u'=');
    return eq < 0 ? QStringView(line) : QStringView(line).left(eq);
}

const char* const kCommonKeys[] = {"NAME", "LAYER", "ID", "PENCOLOR", "PENWIDTH", "PENSTYLE", "BRUSHCOLOR",
                                   "BRUSHSTYLE", "BRUSHBITMAP", "READONLY", "CURSOR", "PENMODE",
                                   "GRADIENTSTARTCOLOR", "GRADIENTENDCOLOR", "GRADIENTDIRECTION",
                                   "GRADIENTCOLORS", "GRADIENTACTIVE", "VISIBLE", "SELECTCOLOR"};

} // namespace

TPlanObject::TPlanObject(TPlanControl* owner) : FOwner(owner)
{
    if (!owner)
        throw EDadoduPlanException(QStringLiteral("Plan object owner is not TDadoduPlan"));
    FPen = owner->Pen();
    FBrush = owner->Brush();
    FLayer = owner->CurrentLayer();
    if (FLayer)
        FLayer->Add(this);
}

TPlanObject::~TPlanObject() = default;

int TPlanObject::ScrX(int planX) const { return CanvasX(planX, FOwner->Width()); }
int TPlanObject::ScrY(int planY) const { return CanvasY(planY, FOwner->Height()); }
int TPlanObject::CanvasX(int planX, int cw) const { return int(std::trunc(planX * (double(cw) / FOwner->ScaleX()))); }
int TPlanObject::CanvasY(int planY, int ch) const { return int(std::trunc(planY * (double(ch) / FOwner->ScaleY()))); }

int TPlanObject::PlanX(int scrX, int current) const
{
    if (FOwner->Width() <= 0 || scrX == ScrX(current))
        return current;
    return int(std::trunc(scrX * (double(FOwner->ScaleX()) / FOwner->Width())));
}

int TPlanObject::PlanY(int scrY, int current) const
{
    if (FOwner->Height() <= 0 || scrY == ScrY(current))
        return current;
    return int(std::trunc(scrY * (double(FOwner->ScaleY()) / FOwner->Height())));
}

void TPlanObject::SetParent(TPlanObject* value)
{
    if (FParent)
        std::erase(FParent->FChildren, this);
    FParent = value;
    if (FParent)
        FParent->FChildren.push_back(this);
}

void TPlanObject::SetLayer(TPlanLayer* value)
{
    if (!value || value == FLayer)
        return;
    if (FOwner->ActiveObject() == this)
        FOwner->SetActiveObject(nullptr);
    UnSelect();
    FOwner->DisableRepaint();
    if (FLayer)
        FLayer->Remove(this);
    FLayer = value;
    FLayer->Add(this);
    FOwner->EnableRepaint();
}

void TPlanObject::SetName(const QString& name)
{
    if (!name.isEmpty() && FLayer) {
        for (int i = 0; i < FLayer->Count(); ++i) {
            const TPlanObject* o = FLayer->Objects(i);
            if (o != this && o->FName.compare(name, Qt::CaseInsensitive) == 0)
                throw EDadoduPlanException(QStringLiteral("Object named \"%1\" already exists").arg(name));
        }
    }
    FName = name;
}

void TPlanObject::SetSelected(bool value) { value ? Select() : UnSelect(); }

void TPlanObject::SetPen(const TPlanPen& pen)
{
    FPen = pen;
    FSelectColor = -1;
    NeedRepaint();
}

void TPlanObject::SetBrush(const TPlanBrush& brush)
{
    FBrush = brush;
    NeedRepaint();
}

void TPlanObject::SetVisible(bool value)
{
    if (FVisible == value)
        return;
    FVisible = value;
    NeedRepaint();
}

void TPlanObject::SetReadOnly(bool value)
{
    FReadOnly = value;
    if (value && FOwner->ActiveObject() == this)
        UnSelect();
}

void TPlanObject::SetProperties(const QStringList& lines)
{
    FProperties.clear();
    for (const QString& l : lines)
        FProperties << TrimLeftBlanks(l);
}

QString TPlanObject::PropertyValue(const QString& key) const
{
    for (const QString& l : FProperties)
        if (keyOf(l).compare(key, Qt::CaseInsensitive) == 0)
            return l.mid(l.indexOf(u'=') + 1);
    return {};
}

bool TPlanObject::HasProperty(const QString& key) const
{
    for (const QString& l : FProperties)
        if (l.contains(u'=') && keyOf(l).compare(key, Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

void TPlanObject::SetPropertyValue(const QString& key, const QString& value)
{
    for (int i = 0; i < FProperties.size(); ++i) {
        if (FProperties[i].contains(u'=') && keyOf(FProperties[i]).compare(key, Qt::CaseInsensitive) == 0) {
            if (value.isEmpty())
                FProperties.removeAt(i);
            else
                FProperties[i] = key + u'=' + value;
            return;
        }
    }
    if (!value.isEmpty())
        FProperties << key + u'=' + value;
}

QString TPlanObject::ObjectTypeDescr() const { return PropertyValue(QStringLiteral("ObjectType")); }

int TPlanObject::ObjectsCount() const
{
    int n = 0;
    for (const TPlanObject* c : FChildren)
        n += 1 + c->ObjectsCount();
    return n;
}

void TPlanObject::SetTopObject(TPlanObject* child)
{
    auto it = std::find(FChildren.begin(), FChildren.end(), child);
    if (it == FChildren.end())
        return;
    FChildren.erase(it);
    FChildren.push_back(child);
}

void TPlanObject::SaveScrPosition()
{
    for (TPlanObject* c : FChildren)
        c->SaveScrPosition();
}

void TPlanObject::DrawChildren(QPainter& p, int cw, int ch)
{
    if (FOwner->DisableRepaintCount() > 0 || !CanBeParent() || FChildren.empty())
        return;
    if (FOwner->HasOption(poChildrenClipping)) {
        p.save();
        p.setClipPath(CreateClipRegion(), p.hasClipping() ? Qt::IntersectClip : Qt::ReplaceClip);
        for (TPlanObject* c : FChildren)
            c->Draw(p, cw, ch);
        p.restore();
    } else {
        for (TPlanObject* c : FChildren)
            c->Draw(p, cw, ch);
    }
}

void TPlanObject::DoBlink()
{
    const int phase = FBlinkIndex;
    FBlinkIndex = phase ^ 1;
    if (FBlinkType == btNone)
        return;
    if (FBlinkType == btPen)
        FPen = phase == 0 ? FBlinkPen : FSavePen;
    else if (FBlinkType == btBrush)
        FBrush = phase == 0 ? FBlinkBrush : FSaveBrush;
    FOwner->DoObjectBlink(this);
    // A window paints only inside its paint event: the area is always invalidated.
    NeedRepaint();
}

QPainterPath TPlanObject::CreateClipRegion() const
{
    QPainterPath path;
    path.addRect(DisplayRect());
    return path;
}

void TPlanObject::AddObjectDescr(int spaceNum, QStringList& sl)
{
    const QString indent = FillString(u' ', spaceNum);
    sl << indent + QStringLiteral("Object ") + ObjectTypeDescr();
    for (QString& l : FProperties)
        l = TrimLeftBlanks(l);
    FillObjectProperties();
    for (const QString& l : FProperties)
        sl << indent + QStringLiteral("  ") + TrimLeftBlanks(through1252(l));
    for (TPlanObject* c : FChildren)
        c->AddObjectDescr(spaceNum + 2, sl);
    sl << indent + QStringLiteral("End");
}

void TPlanObject::EditMove(QPoint point)
{
    for (TPlanObject* c : FChildren)
        c->EditMove(point);
}

void TPlanObject::FillObjectProperties()
{
    auto flag = [](bool b) { return b ? QStringLiteral("1") : QStringLiteral("0"); };
    SetPropertyValue(QStringLiteral("Name"), FName);
    SetPropertyValue(QStringLiteral("ID"), QString::number(FID));
    SetPropertyValue(QStringLiteral("Layer"), QString::number(FLayer ? FLayer->Index : 0));
    SetPropertyValue(QStringLiteral("PenColor"), ColorToText(FPen.Color));
    SetPropertyValue(QStringLiteral("PenStyle"), QString::number(FPen.Style));
    SetPropertyValue(QStringLiteral("PenMode"), QString::number(FPen.Mode));
    SetPropertyValue(QStringLiteral("PenWidth"), QString::number(FPen.Width));
    SetPropertyValue(QStringLiteral("BrushColor"), ColorToText(FBrush.Color));
    SetPropertyValue(QStringLiteral("BrushStyle"), QString::number(FBrush.Style));
    SetPropertyValue(QStringLiteral("Cursor"), QString::number(FCursor));
    if (!FBrush.Bitmap.isNull()) {
        TPlanGraphic g;
        g.SetImage(FBrush.Bitmap);
        SetPropertyValue(QStringLiteral("BrushBitmap"), StreamToHex(g.data()));
    }
    SetPropertyValue(QStringLiteral("ReadOnly"), flag(FReadOnly));
    SetPropertyValue(QStringLiteral("GradientStartColor"), ColorToText(FGradient.StartColor));
    SetPropertyValue(QStringLiteral("GradientEndColor"), ColorToText(FGradient.EndColor));
    SetPropertyValue(QStringLiteral("GradientDirection"), QString::number(int(FGradient.Direction)));
    SetPropertyValue(QStringLiteral("GradientColors"), QString::number(int(FGradient.Colors)));
    SetPropertyValue(QStringLiteral("GradientActive"), flag(FGradient.Active));
    SetPropertyValue(QStringLiteral("Visible"), flag(FVisible));
    if (FSelectColor != -1 || HasProperty(QStringLiteral("SelectColor")))
        SetPropertyValue(QStringLiteral("SelectColor"), ColorToText(FSelectColor));
}

void TPlanObject::UpdateObjectProperties()
{
    for (QString& l : FProperties)
        l = TrimLeftBlanks(StrReplaceAll(through1252(l), QStringLiteral(" = "), QStringLiteral("=")));
    auto has = [this](const char* k) { return HasProperty(QLatin1String(k)); };
    auto val = [this](const char* k) { return PropertyValue(QLatin1String(k)); };
    auto readInt = [&](const char* k, int& target) {
        int v = 0;
        if (has(k) && PlanStrToInt(val(k), v)) {
            target = v;
            return true;
        }
        return false;
    };
    FName = val("Name");
    readInt("ID", FID);
    if (FLayer)
        FLayer->Remove(this);
    if (has("Layer")) {
        int li = -1;
        TPlanLayer* target = nullptr;
        if (PlanStrToInt(val("Layer"), li) && li >= 0 && li < FOwner->Layers.Count())
            target = FOwner->Layers[li];
        else if (FOwner->Layers.Count() > 0)
            target = FOwner->Layers[0];
        if (target)
            FLayer = target;
    }
    if (FLayer)
        FLayer->Add(this);
    if (has("PenColor"))
        FPen.Color = TextToColor(val("PenColor"));
    if (has("BrushColor"))
        FBrush.Color = TextToColor(val("BrushColor"));
    readInt("PenStyle", FPen.Style);
    readInt("PenMode", FPen.Mode);
    readInt("PenWidth", FPen.Width);
    if (!readInt("BrushStyle", FBrush.Style) && !has("BrushStyle"))
        FBrush.Style = bsClear;
    if (!readInt("Cursor", FCursor) && !has("Cursor"))
        FCursor = 0;
    if (has("BrushBitmap")) {
        QByteArray bytes;
        TPlanGraphic g;
        if (HexToBytes(val("BrushBitmap"), bytes) && g.LoadFromBytes(QStringLiteral("Bitmap"), bytes))
            FBrush.Bitmap = g.image();
    }
    int v = 0;
    if (readInt("ReadOnly", v))
        SetReadOnly(v != 0);
    if (has("GradientStartColor"))
        FGradient.StartColor = TextToColor(val("GradientStartColor"));
    if (has("GradientEndColor"))
        FGradient.EndColor = TextToColor(val("GradientEndColor"));
    if (readInt("GradientDirection", v))
        FGradient.Direction = TGradientFillDirection(uint8_t(v) & 3);
    if (readInt("GradientColors", v))
        FGradient.Colors = uint8_t(v);
    if (has("GradientActive"))
        FGradient.Active = PlanStrToInt(val("GradientActive"), v) && v != 0;
    if (has("Visible"))
        FVisible = !PlanStrToInt(val("Visible"), v) || v != 0;
    if (has("SelectColor"))
        FSelectColor = TextToColor(val("SelectColor"));
}

bool TPlanObject::HasInternalProperty(const QString& name) const
{
    const QString up = name.toUpper();
    for (const char* k : kCommonKeys)
        if (up == QLatin1String(k))
            return true;
    return false;
}

void TPlanObject::Move(int dx, int dy)
{
    for (TPlanObject* c : FChildren)
        c->Move(dx, dy);
}

TPlanObject* TPlanObject::ObjectFromCoord(int x, int y, TMarginType& marginType) const
{
    marginType = mtNone;
    if (!FVisible && FOwner->ReadOnly())
        return nullptr;
    for (auto it = FChildren.rbegin(); it != FChildren.rend(); ++it) {
        TPlanObject* c = *it;
        TMarginType m = mtNone;
        if (c->HasMarginPoint(x, y, m)) {
            marginType = m;
            return c;
        }
        if (c->HasInternalPoint(x, y)) {
            TPlanObject* inner = c->ObjectFromCoord(x, y, m);
            marginType = inner ? m : mtNone;
            return inner ? inner : c;
        }
    }
    return nullptr;
}

void TPlanObject::Select()
{
    if (FOwner->Destroying())
        return;
    FSelected = true;
    SaveScrPosition();
    FOwner->SetActiveObject(this);
    FOwner->SelectedObjects().Add(this);
    NeedRepaint();
}

void TPlanObject::UnSelect()
{
    if (!FSelected || FOwner->Destroying())
        return;
    FSelected = false;
    FOwner->SelectedObjects().DeleteObject(this);
    NeedRepaint();
}

void TPlanObject::SelectByColor(TColor color)
{
    FSelectColor = color;
    NeedRepaint();
}

void TPlanObject::UnSelectColor()
{
    FSelectColor = -1;
    NeedRepaint();
}

void TPlanObject::StartBlink(int interval)
{
    StopBlink();
    FSavePen = FPen;
    FSaveBrush = FBrush;
    FBlinkTimerHandle = FOwner->AddTimerEvent([this] { DoBlink(); }, interval, true);
}

void TPlanObject::StopBlink()
{
    if (FBlinkTimerHandle == 0)
        return;
    FOwner->DeleteTimerEvent(FBlinkTimerHandle);
    FBlinkType = btNone;
    FPen = FSavePen;
    FBrush = FSaveBrush;
    FBlinkTimerHandle = 0;
    NeedRepaint();
}

bool TPlanObject::SkipDraw() const
{
    return FOwner->DisableRepaintCount() > 0 || (FLayer && !FLayer->Visible()) || (!FVisible && FOwner->ReadOnly());
}

void TPlanObject::PreparePainter(QPainter& p) const
{
    TPlanPen pen = FPen;
    if (FSelectColor != -1)
        pen.Color = FSelectColor;
    ApplyPen(p, pen, FOwner->Printing());
    ApplyBrush(p, FBrush);
}

bool TPlanObject::ShowHandles() const
{
    return FSelected && !FOwner->ReadOnly() && !(FLayer && FLayer->ReadOnly()) && !FReadOnly;
}

void TPlanObject::DrawHandle(QPainter& p, TColor color, QPoint c) const
{
    p.save();
    p.setCompositionMode(QPainter::CompositionMode_SourceOver);
    p.setPen(QPen(ToQColor(color), 1));
    p.setBrush(ToQColor(color));
    p.drawRect(QRect(c.x() - MarginSize, c.y() - MarginSize, 2 * MarginSize, 2 * MarginSize));
    p.restore();
}

void TPlanObject::DrawMarginPoints(QPainter& p, TColor color, QPoint p1, QPoint p2) const
{
    DrawHandle(p, color, p1);
    DrawHandle(p, color, QPoint(p2.x(), p1.y()));
    DrawHandle(p, color, p2);
    DrawHandle(p, color, QPoint(p1.x(), p2.y()));
}

void TPlanObject::Invalidate(const QRect& r) const
{
    if (!FDestroying && !FOwner->Destroying())
        FOwner->InvalidateRect(r);
}

void TPlanObject::CloneProperties(TPlanObject* source, TPlanObject* parent)
{
    source->FillObjectProperties();
    SetParent(parent);
    FProperties += source->FProperties;
    SetPropertyValue(QStringLiteral("Name"), {});
    SetPropertyValue(QStringLiteral("ID"), QStringLiteral("0"));
    UpdateObjectProperties();
}

void TPlanObject::ReleaseCommon()
{
    FVisible = false;
    if (!FOwner->Destroying())
        NeedRepaint();
    FDestroying = true;
    StopBlink();
}

void TPlanObject::Free()
{
    if (!FDestroying)
        ReleaseCommon();
    if (FOwner->ActiveObject() == this)
        FOwner->SetActiveObject(nullptr);
    FOwner->SelectedObjects().DeleteObject(this);
    FOwner->ObjectReleased(this);
    while (!FChildren.empty())
        FChildren.back()->Free();
    if (FLayer)
        FLayer->Remove(this);
    if (FParent)
        std::erase(FParent->FChildren, this);
    delete this;
}

} // namespace variz
