#include "common/plan/plancontrol.h"
#include "common/plan/plananigif.h"
#include "common/plan/planpicture.h"
#include <QTimer>

namespace variz {

TPlanControl::TPlanControl() : Layers(this)
{
    FCurLayer = Layers[Layers.Add(QStringLiteral("Default"))];
    FPen = TPlanPen{clWhite, psSolid, pmCopy, 1};
    FBrush = TPlanBrush{clBlack, bsSolid, {}};
    FFont.Color = clWhite;
    FOptions = PlanOption(poAutoAnimate) | PlanOption(poSavePictures) | PlanOption(poSaveStandardPictures);
}

TPlanControl::~TPlanControl()
{
    FDestroying = true;
    Layers.Clear();
    FTimers.clear();
}

void TPlanControl::ObjectReleased(TPlanObject* object)
{
    if (NewObjUM == object)
        NewObjUM = nullptr;
    if (OldObjUM == object)
        OldObjUM = nullptr;
    if (FCurDrawingObject == object)
        ResetDrawing();
}

void TPlanControl::SetSize(int width, int height)
{
    if (width == FWidth && height == FHeight)
        return;
    FWidth = width;
    FHeight = height;
    ResizeHandling();
}

void TPlanControl::SetScaleX(int value)
{
    if (value > 0)
        FScaleX = value;
    ResizeHandling();
}

void TPlanControl::SetScaleY(int value)
{
    if (value > 0)
        FScaleY = value;
    ResizeHandling();
}

void TPlanControl::ResizeHandling()
{
    if (FDestroying)
        return;
    for (int l = 0; l < Layers.Count(); ++l)
        for (int i = 0; i < Layers[l]->Count(); ++i)
            Layers[l]->Objects(i)->ParentResized();
    RepaintAll();
}

void TPlanControl::SetCurrentLayer(TPlanLayer* layer)
{
    if (FActiveObject)
        FActiveObject->UnSelect();
    FCurLayer = layer;
    RepaintAll();
}

int TPlanControl::ObjectCount() const
{
    int n = 0;
    for (int l = 0; l < Layers.Count(); ++l)
        n += Layers[l]->Count();
    return n;
}

void TPlanControl::SetOptions(TPlanOptions value)
{
    FOptions = value;
    RepaintAll();
}

void TPlanControl::SetReadOnly(bool value)
{
    FReadOnly = value;
    if (value && FActiveObject)
        FActiveObject->UnSelect();
    RepaintAll();
}

void TPlanControl::SetActiveObject(TPlanObject* object)
{
    FActiveObject = object;
    if (object && FCurLayer)
        FCurLayer->SetTopObject(object);
}

void TPlanControl::EnableRepaint()
{
    if (FDisableRepaintCount > 0)
        --FDisableRepaintCount;
    if (FDisableRepaintCount == 0)
        RepaintAll();
}

TPlanObject* TPlanControl::ObjectUnderMouse(TMarginType& marginType) const
{
    marginType = mtNone;
    if (!FCurLayer || !FCurLayer->Visible())
        return nullptr;
    return FCurLayer->ObjectFromCoord(FCurX, FCurY, marginType);
}

void TPlanControl::ResetDrawing()
{
    FCurDrawingObject = nullptr;
    FCurDrawingPointNum = 0;
}

void TPlanControl::FinishNewObject(bool clearSelection)
{
    TPlanObject* o = FCurDrawingObject;
    ResetDrawing();
    o->FillObjectProperties();
    if (clearSelection)
        FSelectedObjects.Clear();
    o->Select();
    if (OnAfterDrawNewObject)
        OnAfterDrawNewObject(o);
}

void TPlanControl::MouseDown(Qt::MouseButton button, Qt::KeyboardModifiers mods, int x, int y)
{
    FCurX = x;
    FCurY = y;
    TMarginType m = mtNone;
    if (FReadOnly || (FCurLayer && FCurLayer->ReadOnly())) {
        FActiveObject = ObjectUnderMouse(m);
        FActiveMarginType = mtNone;
        return;
    }
    if (FCurDrawingObject) {
        TPlanObject* o = FCurDrawingObject;
        if (FCurDrawingPointNum == 0) {
            if (TPlanObject* parent = ObjectUnderMouse(m); parent && parent != o)
                o->SetParent(parent);
            o->SetVisible(true);
            o->PropertyLines() << QStringLiteral("Layer=%1").arg(o->Layer() ? o->Layer()->Index : 0);
        }
        try {
            if (OnBeforeDrawNewObject)
                OnBeforeDrawNewObject(o);
        } catch (...) {
            CancelDrawNewObject();
            return;
        }
        FActiveObject = o;
        if (o->AddPoint(x, y, chMouseDown))
            ++FCurDrawingPointNum;
        else
            FinishNewObject(true);
        return;
    }
    TPlanObject* o = ObjectUnderMouse(m);
    FActiveObject = o;
    FActiveMarginType = m;
    if (!o)
        return;
    FStartCoord = {x, y};
    if ((mods & Qt::ControlModifier) || FHoldCtrl) {
        o->SetSelected(!o->Selected());
    } else {
        if (!o->Selected())
            FSelectedObjects.Clear();
        o->Select();
    }
    FWasMove = false;
    FReadyToMoving = button == Qt::LeftButton;
}

void TPlanControl::MouseMove(Qt::MouseButtons buttons, Qt::KeyboardModifiers, int x, int y)
{
    FCurX = x;
    FCurY = y;
    TMarginType m = mtNone;
    NewObjUM = ObjectUnderMouse(m);
    if (NewObjUM != OldObjUM) {
        if (OldObjUM && OnObjectMouseLeave)
            OnObjectMouseLeave(OldObjUM);
        if (NewObjUM && OnObjectMouseEnter)
            OnObjectMouseEnter(NewObjUM);
    }
    if (NewObjUM && OnObjectMouseMove)
        OnObjectMouseMove(NewObjUM);
    OldObjUM = NewObjUM;
    if (FReadOnly || (FCurLayer && FCurLayer->ReadOnly()) || (FActiveObject && FActiveObject->ReadOnly())) {
        SetCursorShape(NewObjUM ? Qt::CursorShape(NewObjUM->Cursor()) : Qt::ArrowCursor);
        return;
    }
    if (FCurDrawingObject && FCurDrawingPointNum > 0) {
        SetCursorShape(Qt::ArrowCursor);
        if (!FCurDrawingObject->AddPoint(x, y, chMouseMove))
            FinishNewObject(false);
        return;
    }
    if ((buttons & Qt::LeftButton) && FActiveObject) {
        if (FActiveMarginType != mtNone)
            FActiveObject->EditResize({x, y});
        else if (FReadyToMoving) {
            FSelectedObjects.EditMove({x, y});
            FWasMove = true;
        }
    } else if (!NewObjUM || FCurDrawingObject) {
        SetCursorShape(Qt::ArrowCursor);
    } else if (NewObjUM->ReadOnly() || !NewObjUM->CanResize()) {
        SetCursorShape(Qt::CursorShape(NewObjUM->Cursor()));
    } else {
        static const Qt::CursorShape shapes[] = {Qt::ArrowCursor,    Qt::SizeHorCursor, Qt::SizeFDiagCursor, Qt::SizeVerCursor,
                                                 Qt::SizeBDiagCursor, Qt::SizeHorCursor, Qt::SizeFDiagCursor, Qt::SizeVerCursor,
                                                 Qt::SizeBDiagCursor, Qt::DragMoveCursor};
        SetCursorShape(shapes[m]);
    }
    FReadyToMoving = buttons & Qt::LeftButton;
}

void TPlanControl::MouseUp(Qt::MouseButton button, Qt::KeyboardModifiers mods, int x, int y)
{
    FCurX = x;
    FCurY = y;
    if (FCurDrawingObject) {
        if (!FCurDrawingObject->AddPoint(x, y, chMouseUp)) {
            FinishNewObject(true);
            RepaintAll();
        }
    }
    if (!FHoldCtrl && !FWasMove && !(mods & Qt::ControlModifier) && !FCurDrawingObject) {
        FSelectedObjects.Clear();
        if (FActiveObject)
            FActiveObject->Select();
    }
    TMarginType m = mtNone;
    if (TPlanObject* o = ObjectUnderMouse(m); o && OnObjectClick)
        OnObjectClick(o, button, mods, x, y);
    FReadyToMoving = false;
    FWasMove = false;
}

void TPlanControl::DblClick()
{
    if (FActiveObject && OnObjectDblClick)
        OnObjectDblClick(FActiveObject);
}

void TPlanControl::DrawNewObject(const TPlanObjectFactory& factory)
{
    CancelDrawNewObject();
    TPlanObject* o = factory(this);
    o->SetVisible(false);
    FCurDrawingObject = o;
    FCurDrawingPointNum = 0;
}

void TPlanControl::CancelDrawNewObject()
{
    TPlanObject* o = FCurDrawingObject;
    ResetDrawing();
    if (o) {
        try {
            o->Free();
        } catch (...) {
        }
    }
}

void TPlanControl::Clear()
{
    CancelDrawNewObject();
    FSelectedObjects.Clear();
    Layers.Clear();
    FActiveObject = nullptr;
    NewObjUM = OldObjUM = nullptr;
    FStandardPictures.clear();
    FStandardAniGifs.clear();
    FCurLayer = Layers[Layers.Add(QStringLiteral("Default"))];
    FPlanStrings.clear();
    FBackgroundPicture.Clear();
    RepaintAll();
}

void TPlanControl::Assign(const TPlanControl& source)
{
    DisableRepaint();
    try {
        Clear();
        FBackgroundPicture = source.FBackgroundPicture;
        for (const auto& p : source.FStandardPictures)
            AddPicture(p->Name, p->Picture);
        for (const auto& g : source.FStandardAniGifs)
            AddAniGif(g->Name, g->Gif);
        FScaleX = source.FScaleX;
        FScaleY = source.FScaleY;
        FOptions = source.FOptions;
        FBrush = source.FBrush;
        FPen = source.FPen;
        FFont = source.FFont;
        FSelectColor = source.FSelectColor;
        auto& src = const_cast<TPlanControl&>(source);
        const TPlanOptions saved = src.FOptions;
        src.FOptions = PlanOption(poSavePictures);
        QStringList text;
        try {
            src.SaveTo(text);
        } catch (...) {
            src.FOptions = saved;
            throw;
        }
        src.FOptions = saved;
        Parse(text);
        if (source.FCurLayer)
            if (TPlanLayer* l = Layers.LayerByName(source.FCurLayer->Name))
                FCurLayer = l;
    } catch (...) {
    }
    EnableRepaint();
}

int TPlanControl::AddTimerEvent(std::function<void()> onTimer, int interval, bool cycled)
{
    const int handle = ++FNextTimerHandle;
    auto timer = std::make_unique<QTimer>();
    timer->setInterval(std::max(1, interval));
    timer->setSingleShot(!cycled);
    QObject::connect(timer.get(), &QTimer::timeout, std::move(onTimer));
    timer->start();
    FTimers[handle] = std::move(timer);
    return handle;
}

void TPlanControl::DeleteTimerEvent(int handle)
{
    auto it = FTimers.find(handle);
    if (it == FTimers.end())
        return;
    it->second->stop();
    it->second.release()->deleteLater();
    FTimers.erase(it);
}

QTimer* TPlanControl::TimerByHandle(int handle) const
{
    auto it = FTimers.find(handle);
    return it == FTimers.end() ? nullptr : it->second.get();
}

int TPlanControl::AddPicture(const QString& name, const TPlanGraphic& picture)
{
    if (PictureIndex(name) >= 0)
        throw EDadoduPlanException(QStringLiteral("Standard Picture \"%1\" already exists").arg(name));
    auto p = std::make_unique<TPlanStandardPicture>();
    p->Name = name;
    p->Picture = picture;
    FStandardPictures.push_back(std::move(p));
    return PictureCount() - 1;
}

int TPlanControl::AddAniGif(const QString& name, const TPlanGifImage& gif)
{
    if (AniGifIndex(name) >= 0)
        throw EDadoduPlanException(QStringLiteral("Standard AniGif \"%1\" already exists").arg(name));
    auto g = std::make_unique<TPlanStandardAniGif>();
    g->Name = name;
    g->Gif = gif;
    FStandardAniGifs.push_back(std::move(g));
    return AniGifCount() - 1;
}

int TPlanControl::PictureIndex(const QString& name) const
{
    for (int i = 0; i < PictureCount(); ++i)
        if (FStandardPictures[size_t(i)]->Name.toUpper() == name.toUpper())
            return i;
    return -1;
}

int TPlanControl::AniGifIndex(const QString& name) const
{
    for (int i = 0; i < AniGifCount(); ++i)
        if (FStandardAniGifs[size_t(i)]->Name.toUpper() == name.toUpper())
            return i;
    return -1;
}

TPlanStandardPicture* TPlanControl::Pictures(int i) const
{
    return i >= 0 && i < PictureCount() ? FStandardPictures[size_t(i)].get() : nullptr;
}

TPlanStandardAniGif* TPlanControl::AniGifs(int i) const
{
    return i >= 0 && i < AniGifCount() ? FStandardAniGifs[size_t(i)].get() : nullptr;
}

void TPlanControl::DeletePicture(int index)
{
    if (index >= 0 && index < PictureCount())
        FStandardPictures.erase(FStandardPictures.begin() + index);
}

void TPlanControl::DeleteAniGif(int index)
{
    if (index >= 0 && index < AniGifCount())
        FStandardAniGifs.erase(FStandardAniGifs.begin() + index);
}

void TPlanControl::StdPictureChanged(int index)
{
    const TPlanStandardPicture* std = Pictures(index);
    if (!std)
        return;
    DisableRepaint();
    for (int l = 0; l < Layers.Count(); ++l)
        for (int i = 0; i < Layers[l]->Count(); ++i)
            if (auto* p = PlanCast<TPlanPicture>(Layers[l]->Objects(i));
                p && p->StdPictureName().toUpper() == std->Name.toUpper())
                p->TakeStdPicture(std->Name);
    EnableRepaint();
}

// A handler that answers true but adds nothing is not asked again: the object then stays
// empty instead of asking for ever.
void TPlanControl::LoadStdPicture(const QString& name, TPlanPicture* picture)
{
    if (OnNeedStdPicture && OnNeedStdPicture(name))
        picture->TakeStdPicture(name);
}

void TPlanControl::LoadPicture(TPlanPicture* picture)
{
    if (OnNeedPicture)
        OnNeedPicture(picture);
}

void TPlanControl::LoadStdAniGif(const QString& name, TPlanAniGif* gif)
{
    if (OnNeedStdAniGif && OnNeedStdAniGif(name))
        gif->TakeStdAniGif(name);
}

void TPlanControl::LoadAniGif(TPlanAniGif* gif)
{
    if (OnNeedAniGif)
        OnNeedAniGif(gif);
}

} // namespace variz
