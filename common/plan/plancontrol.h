#pragma once
// The plan control without its window: a plan of layers of plan objects stretched from
// ScaleX x ScaleY plan units over Width x Height pixels, the selection, mouse editing (fed
// with positions by the widget), drawing new objects, standard pictures, timers for blinking
// and animation, the plan text (Parse, SaveTo, files and streams) and painting on any
// QPainter, printing and export. TDadoduPlan (ui/) is the widget over it; a control that is
// never shown (the table-map zones, varizctl) uses this class directly.
#include "common/plan/plangifimage.h"
#include "common/plan/plangraphic.h"
#include "common/plan/planlayer.h"
#include "common/plan/planobject.h"
#include "common/plan/planselection.h"
#include "common/plan/plantypes.h"
#include <QStringList>
#include <functional>
#include <map>
#include <memory>
#include <vector>

class QIODevice;
class QPagedPaintDevice;
class QTimer;

namespace variz {

class TPlanObject;
class TPlanPicture;
class TPlanAniGif;

enum TPlanOption { poAutoAnimate, poSavePictures, poSaveStandardPictures, poSaveBackgroundPicture,
                   poChildrenClipping, poPrintProportional };
using TPlanOptions = uint8_t;
constexpr TPlanOptions PlanOption(TPlanOption o) { return TPlanOptions(1u << o); }

enum TPlanPrintMethod { ppMetafile, ppBitmap };

struct TPrintMargins
{
    int pmLeft = 50, pmTop = 50, pmRight = 50, pmBottom = 50;
};

// The text encodings a plan file can be in; a file is written back in the one it was read in.
enum class TPlanEncoding { Ansi, Utf8, Utf16LE, Utf16BE };

struct TPlanStandardPicture
{
    QString Name;
    TPlanGraphic Picture;
};

struct TPlanStandardAniGif
{
    QString Name;
    TPlanGifImage Gif;
};

using TPlanObjectFactory = std::function<TPlanObject*(TPlanControl*)>;

class TPlanControl
{
public:
    // Plan text from outside input is bounded: objects, nesting depth.
    static constexpr int MaxObjects = 100000;
    static constexpr int MaxNesting = 64;

    TPlanControl();
    virtual ~TPlanControl();
    TPlanControl(const TPlanControl&) = delete;
    TPlanControl& operator=(const TPlanControl&) = delete;

    // Geometry and scale.
    // The size plan units are stretched over: the window's, or the one given by SetSize.
    virtual int Width() const { return FWidth; }
    virtual int Height() const { return FHeight; }
    void SetSize(int width, int height);
    int ScaleX() const { return FScaleX; }
    int ScaleY() const { return FScaleY; }
    void SetScaleX(int value);
    void SetScaleY(int value);

    TPlanLayers Layers;
    TPlanLayer* CurrentLayer() const { return FCurLayer; }
    void SetCurrentLayer(TPlanLayer* layer);
    int ObjectCount() const;

    TPlanOptions Options() const { return FOptions; }
    void SetOptions(TPlanOptions value);
    bool HasOption(TPlanOption o) const { return FOptions & PlanOption(o); }
    const TPlanPen& Pen() const { return FPen; }
    void SetPen(const TPlanPen& pen) { FPen = pen; }
    const TPlanBrush& Brush() const { return FBrush; }
    void SetBrush(const TPlanBrush& brush) { FBrush = brush; }
    const TPlanFont& Font() const { return FFont; }
    void SetFont(const TPlanFont& font) { FFont = font; }
    TColor Color() const { return FColor; }
    void SetColor(TColor c) { FColor = c; RepaintAll(); }
    TColor SelectColor() const { return FSelectColor; }
    void SetSelectColor(TColor c) { FSelectColor = c; }
    bool ReadOnly() const { return FReadOnly; }
    void SetReadOnly(bool value);
    bool Printing() const { return FPrinting; }
    void SetPrinting(bool value) { FPrinting = value; }
    bool HoldCtrl() const { return FHoldCtrl; }
    void SetHoldCtrl(bool value) { FHoldCtrl = value; }
    bool Destroying() const { return FDestroying; }
    TPrintMargins& PrintMargins() { return FPrintMargins; }
    TPlanPrintMethod PlanPrintMethod = ppMetafile;
    const TPlanGraphic& BackgroundPicture() const { return FBackgroundPicture; }
    void SetBackgroundPicture(const TPlanGraphic& g) { FBackgroundPicture = g; RepaintAll(); }
    QString BackgroundPictureType() const { return FBackgroundPicture.IsEmpty() ? QString() : FBackgroundPicture.TypeText(); }

    // Selection and editing state.
    TPlanObject* ActiveObject() const { return FActiveObject; }
    void SetActiveObject(TPlanObject* object);
    TMarginType ActiveMarginType() const { return FActiveMarginType; }
    QPoint StartCoord() const { return FStartCoord; }
    TSelectedObjectList& SelectedObjects() { return FSelectedObjects; }
    int CurDrawingPointNum() const { return FCurDrawingPointNum; }
    TPlanObject* CurDrawingObject() const { return FCurDrawingObject; }
    int DisableRepaintCount() const { return FDisableRepaintCount; }
    void DisableRepaint() { ++FDisableRepaintCount; }
    void EnableRepaint();

    // Lookups over every layer in order; objects of T's class and its descendants match.
    template <class T> T* ObjectByID(int id) const;
    template <class T> T* ObjectByName(const QString& name) const;
    template <class T> T* ObjectByCustomProperty(const QString& key, const QString& value) const;
    template <class T> T* FindObject(const QString& name, int id) const;
    TPlanObject* ObjectUnderMouse(TMarginType& marginType) const;

    // Mouse editing, in control pixels.
    void MouseDown(Qt::MouseButton button, Qt::KeyboardModifiers mods, int x, int y);
    void MouseMove(Qt::MouseButtons buttons, Qt::KeyboardModifiers mods, int x, int y);
    void MouseUp(Qt::MouseButton button, Qt::KeyboardModifiers mods, int x, int y);
    void DblClick();
    void DrawNewObject(const TPlanObjectFactory& factory);
    void CancelDrawNewObject();

    void Clear();
    void Assign(const TPlanControl& source);

    // Timers of blinking and animation, on the thread of the user interface.
    int AddTimerEvent(std::function<void()> onTimer, int interval, bool cycled);
    void DeleteTimerEvent(int handle);
    QTimer* TimerByHandle(int handle) const;

    // Standard pictures and animated GIFs.
    int AddPicture(const QString& name, const TPlanGraphic& picture);
    int AddAniGif(const QString& name, const TPlanGifImage& gif);
    int PictureIndex(const QString& name) const;
    int AniGifIndex(const QString& name) const;
    int PictureCount() const { return int(FStandardPictures.size()); }
    int AniGifCount() const { return int(FStandardAniGifs.size()); }
    TPlanStandardPicture* Pictures(int i) const;
    TPlanStandardAniGif* AniGifs(int i) const;
    void DeletePicture(int index);
    void DeleteAniGif(int index);
    // The picture of a standard entry changed: every object that shows it takes the new one.
    void StdPictureChanged(int index);
    void LoadStdPicture(const QString& name, TPlanPicture* picture);
    void LoadPicture(TPlanPicture* picture);
    void LoadStdAniGif(const QString& name, TPlanAniGif* gif);
    void LoadAniGif(TPlanAniGif* gif);

    // The plan text.
    void Parse(const QStringList& planData);
    void SaveTo(QStringList& planData);
    const QStringList& PlanStrings();
    void SetPlanStrings(const QStringList& lines);
    void SaveToFile(const QString& fileName);
    void SaveToStream(QIODevice& stream);
    void LoadFromFile(const QString& fileName);
    void LoadFromStream(QIODevice& stream);
    TPlanEncoding Encoding() const { return FEncoding; }
    // Bytes of a plan text file: the encoding from a byte-order mark, else Windows-1252.
    static QStringList DecodePlanText(const QByteArray& bytes, TPlanEncoding& encoding);
    static QByteArray EncodePlanText(const QStringList& lines, TPlanEncoding encoding);
    static void RegisterPlanObjectClass(const QString& cmdString, TPlanObjectFactory factory);
    static TPlanObjectFactory FindPlanObjectClass(const QString& cmdString);

    // Painting, printing and export.
    void PaintToCanvas(QPainter& p, int cw, int ch);
    QImage GetBitmap();
    // The page rectangle a print uses for a page of the given size.
    QRect PrintTargetRect(int pageWidth, int pageHeight) const;
    void Print(QPagedPaintDevice& printer);
    void ExportToBitmap(const QString& fileName);
    void ExportToJpeg(const QString& fileName);
    void ExportToPng(const QString& fileName);
    void ExportToGif(const QString& fileName);
    void ExportToSvg(const QString& fileName);

    // Notifications.
    std::function<void(TPlanObject*, Qt::MouseButton, Qt::KeyboardModifiers, int, int)> OnObjectClick;
    std::function<void(TPlanObject*)> OnObjectDblClick, OnObjectMouseMove, OnObjectMouseEnter, OnObjectMouseLeave,
        OnAfterDrawNewObject, OnBeforeDrawNewObject, OnObjectBlink;
    std::function<void(int)> OnParseProgress;
    std::function<void()> OnAfterPaint;
    std::function<bool(const QString&)> OnNeedStdPicture, OnNeedStdAniGif;
    std::function<void(TPlanPicture*)> OnNeedPicture;
    std::function<void(TPlanAniGif*)> OnNeedAniGif;
    // An object is being released: the control forgets it wherever it remembers it.
    void ObjectReleased(TPlanObject* object);
    void DoObjectBlink(TPlanObject* object) { if (OnObjectBlink) OnObjectBlink(object); }

    // Hooks of the window: invalidate an area, repaint all, show a cursor.
    virtual void InvalidateRect(const QRect&) {}
    virtual void RepaintAll() {}
    virtual void SetCursorShape(Qt::CursorShape) {}

protected:
    void ResizeHandling();
    void FinishNewObject(bool clearSelection);
    void ResetDrawing();

    int FWidth = 0, FHeight = 0;
    int FScaleX = 500, FScaleY = 500;
    int FCurX = 0, FCurY = 0;
    QPoint FStartCoord;
    TPlanObject* FActiveObject = nullptr;
    TMarginType FActiveMarginType = mtNone;
    TPlanGraphic FBackgroundPicture;
    bool FReadOnly = false;
    QStringList FPlanStrings;
    TPlanEncoding FEncoding = TPlanEncoding::Ansi;
    TColor FSelectColor = clSilver;
    TPlanLayer* FCurLayer = nullptr;
    TPlanObject* FCurDrawingObject = nullptr;
    int FCurDrawingPointNum = 0;
    TPlanPen FPen;
    TPlanBrush FBrush;
    TPlanFont FFont;
    TColor FColor = clBlack;
    TPlanObject* NewObjUM = nullptr;
    TPlanObject* OldObjUM = nullptr;
    int FDisableRepaintCount = 0;
    bool FReadyToMoving = false;
    bool FPrinting = false;
    bool FWasMove = false;
    bool FHoldCtrl = false;
    bool FDestroying = false;
    TPlanOptions FOptions;
    TPrintMargins FPrintMargins;
    TSelectedObjectList FSelectedObjects;
    std::vector<std::unique_ptr<TPlanStandardPicture>> FStandardPictures;
    std::vector<std::unique_ptr<TPlanStandardAniGif>> FStandardAniGifs;
    std::map<int, std::unique_ptr<QTimer>> FTimers;
    int FNextTimerHandle = 0;

private:
    template <class T, class Pred> T* findFirst(Pred pred) const;
};

template <class T, class Pred> T* TPlanControl::findFirst(Pred pred) const
{
    for (int l = 0; l < Layers.Count(); ++l)
        for (int i = 0; i < Layers[l]->Count(); ++i)
            if (auto* o = PlanCast<T>(Layers[l]->Objects(i)); o && pred(o))
                return o;
    return nullptr;
}

template <class T> T* TPlanControl::ObjectByID(int id) const
{
    return findFirst<T>([&](T* o) { return o->ID() == id; });
}

template <class T> T* TPlanControl::ObjectByName(const QString& name) const
{
    return findFirst<T>([&](T* o) { return o->Name().compare(name, Qt::CaseInsensitive) == 0; });
}

template <class T> T* TPlanControl::ObjectByCustomProperty(const QString& key, const QString& value) const
{
    return findFirst<T>([&](T* o) { return o->PropertyValue(key).compare(value, Qt::CaseInsensitive) == 0; });
}

template <class T> T* TPlanControl::FindObject(const QString& name, int id) const
{
    return findFirst<T>([&](T* o) { return o->ID() == id && o->Name().compare(name, Qt::CaseInsensitive) == 0; });
}

} // namespace variz
