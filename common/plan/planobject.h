#pragma once
// The base of every plan object: identity and naming, parent and children, layer membership,
// selection (also by colour), visibility and read-only state, blinking on the control's
// timers, hit testing, the frame of interactive moving and resizing, and the property list
// through which the object is written to and read from the plan text. Objects are created on
// the heap with their control as owner and released only through Free().
#include "common/plan/plantypes.h"
#include <QPainterPath>
#include <QStringList>
#include <vector>

namespace variz {

class TPlanControl;
class TPlanLayer;

// The plan object classes, for lookups by class without run-time type information; a host
// class takes a value from pcUser on.
enum TPlanClass { pcObject, pcLine, pcBox, pcEllipse, pcCircle, pcText, pcPicture, pcAniPicture, pcAniGif,
                  pcPolygon, pcPolyLine, pcTraceLine, pcComposite, pcUser = 100 };

class TPlanObject
{
public:
    static constexpr TPlanClass Class = pcObject;
    virtual bool InheritsFrom(TPlanClass c) const { return c == pcObject; }

    explicit TPlanObject(TPlanControl* owner);
    TPlanObject(const TPlanObject&) = delete;
    TPlanObject& operator=(const TPlanObject&) = delete;

    TPlanControl* Owner() const { return FOwner; }
    TPlanObject* Parent() const { return FParent; }
    void SetParent(TPlanObject* value);
    TPlanLayer* Layer() const { return FLayer; }
    virtual void SetLayer(TPlanLayer* value);
    int ID() const { return FID; }
    void SetID(int id) { FID = id; }
    const QString& Name() const { return FName; }
    void SetName(const QString& name);
    bool Selected() const { return FSelected; }
    virtual void SetSelected(bool value);
    const TPlanPen& Pen() const { return FPen; }
    virtual void SetPen(const TPlanPen& pen);
    const TPlanBrush& Brush() const { return FBrush; }
    virtual void SetBrush(const TPlanBrush& brush);
    bool Visible() const { return FVisible; }
    void SetVisible(bool value);
    bool ReadOnly() const { return FReadOnly; }
    void SetReadOnly(bool value);
    bool CanResize() const { return FCanResize; }
    void SetCanResize(bool value) { FCanResize = value; }
    int Cursor() const { return FCursor; }
    void SetCursor(int value) { FCursor = value; }
    TGradientRecord& GradientRecord() { return FGradient; }
    const QStringList& Properties() const { return FProperties; }
    void SetProperties(const QStringList& lines);
    QStringList& PropertyLines() { return FProperties; }
    // The value of a key of the property list (case-insensitive), empty when missing.
    QString PropertyValue(const QString& key) const;
    bool HasProperty(const QString& key) const;
    // Set-value semantics: replaced where it stands, appended when missing, removed when empty.
    void SetPropertyValue(const QString& key, const QString& value);

    virtual QString ObjectTypeDescr() const;
    virtual QRect DisplayRect() const = 0;
    int ChildrenCount() const { return int(FChildren.size()); }
    TPlanObject* Objects(int i) const { return FChildren[size_t(i)]; }
    int ObjectsCount() const;
    bool SelectedByColor() const { return FSelectColor != -1; }
    TColor SelectColor() const { return FSelectColor; }
    bool Blinking() const { return FBlinkTimerHandle != 0; }
    TBlinkType BlinkType() const { return FBlinkType; }
    void SetBlinkType(TBlinkType t) { FBlinkType = t; }
    TPlanPen& BlinkPen() { return FBlinkPen; }
    TPlanBrush& BlinkBrush() { return FBlinkBrush; }
    void SetTopObject(TPlanObject* child);

    virtual void SaveScrPosition();
    virtual void DrawChildren(QPainter& p, int cw, int ch);
    virtual void DoBlink();
    virtual QPainterPath CreateClipRegion() const;
    virtual void AddObjectDescr(int spaceNum, QStringList& sl);
    virtual bool AddPoint(int x, int y, TCallHandler handler) = 0;
    virtual bool CanBeParent() const = 0;
    virtual TPlanObject* Clone(TPlanObject* parent) = 0;
    virtual void Draw(QPainter& p, int cw, int ch) = 0;
    virtual void EditMove(QPoint point);
    virtual void EditResize(QPoint point) = 0;
    virtual void FillObjectProperties();
    // Releases the object, its subtree first; the object is deleted.
    virtual void Free();
    virtual bool HasInternalPoint(int x, int y) const = 0;
    virtual bool HasInternalProperty(const QString& name) const;
    virtual bool HasMarginPoint(int x, int y, TMarginType& marginType) const = 0;
    virtual void Move(int dx, int dy);
    virtual void Resize(int dx, int dy) = 0;
    virtual void NeedRepaint() = 0;
    virtual TPlanObject* ObjectFromCoord(int x, int y, TMarginType& marginType) const;
    virtual void ParentResized() {}
    virtual void Select();
    virtual void SelectByColor(TColor color);
    virtual void StartBlink(int interval);
    virtual void StopBlink();
    virtual void UnSelect();
    virtual void UnSelectColor();
    virtual void UpdateObjectProperties();

    // Plan unit <-> control pixel conversions on the control's size and scale.
    int ScrX(int planX) const;
    int ScrY(int planY) const;
    int CanvasX(int planX, int cw) const;
    int CanvasY(int planY, int ch) const;
    // The plan value for a pixel coordinate; keeps current when the pixel does not change.
    int PlanX(int scrX, int current) const;
    int PlanY(int scrY, int current) const;

protected:
    virtual ~TPlanObject();
    // The skip conditions of every Draw.
    bool SkipDraw() const;
    // Pen and brush into the painter, with the highlight colour and the printing rule.
    void PreparePainter(QPainter& p) const;
    bool ShowHandles() const;
    void DrawMarginPoints(QPainter& p, TColor color, QPoint p1, QPoint p2) const;
    void DrawHandle(QPainter& p, TColor color, QPoint c) const;
    void Invalidate(const QRect& r) const;
    // The common tail of Clone: copied properties without name and with ID 0, applied.
    void CloneProperties(TPlanObject* source, TPlanObject* parent);
    void ReleaseCommon();

    TPlanControl* FOwner;
    TPlanObject* FParent = nullptr;
    std::vector<TPlanObject*> FChildren;
    TPlanLayer* FLayer = nullptr;
    int FID = 0;
    QString FName;
    bool FSelected = false;
    TPlanPen FPen;
    TPlanBrush FBrush;
    TColor FSelectColor = -1;
    bool FVisible = true;
    bool FCanResize = true;
    bool FDestroying = false;
    bool FReadOnly = false;
    QStringList FProperties;
    int FCursor = 0;
    TGradientRecord FGradient;
    int FBlinkTimerHandle = 0;
    TBlinkType FBlinkType = btNone;
    TPlanPen FBlinkPen, FSavePen;
    TPlanBrush FBlinkBrush, FSaveBrush;
    int FBlinkIndex = 0;
};

// The object as T when it is of T's class or a descendant, else null.
template <class T> T* PlanCast(TPlanObject* o) { return o && o->InheritsFrom(T::Class) ? static_cast<T*>(o) : nullptr; }

} // namespace variz
