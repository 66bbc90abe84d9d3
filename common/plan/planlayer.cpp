#include "common/plan/planlayer.h"
#include "common/plan/plancontrol.h"
#include "common/plan/planobject.h"

namespace variz {

TPlanLayer::~TPlanLayer() { Clear(); }

int TPlanLayer::Add(TPlanObject* object)
{
    FObjectList.push_back(object);
    return int(FObjectList.size()) - 1;
}

int TPlanLayer::IndexOf(const TPlanObject* object) const
{
    auto it = std::find(FObjectList.begin(), FObjectList.end(), object);
    return it == FObjectList.end() ? -1 : int(it - FObjectList.begin());
}

void TPlanLayer::Remove(TPlanObject* object) { std::erase(FObjectList, object); }

void TPlanLayer::Delete(int index)
{
    if (index >= 0 && index < Count())
        FObjectList[size_t(index)]->Free();
}

void TPlanLayer::Clear()
{
    while (!FObjectList.empty())
        Delete(0);
}

void TPlanLayer::Draw(QPainter& p, int cw, int ch)
{
    if (FOwner->DisableRepaintCount() > 0 || !FVisible)
        return;
    const std::vector<TPlanObject*> objects = FObjectList;
    for (TPlanObject* o : objects)
        if (!o->Parent())
            o->Draw(p, cw, ch);
}

TPlanObject* TPlanLayer::ObjectFromCoord(int x, int y, TMarginType& marginType) const
{
    marginType = mtNone;
    if (!FVisible)
        return nullptr;
    for (auto it = FObjectList.rbegin(); it != FObjectList.rend(); ++it) {
        TPlanObject* o = *it;
        const bool eligible = o->Visible() || !o->ReadOnly();
        TMarginType m = mtNone;
        if (o->HasMarginPoint(x, y, m) && eligible) {
            marginType = m;
            return o;
        }
        if (o->HasInternalPoint(x, y) && eligible) {
            TPlanObject* inner = o->ObjectFromCoord(x, y, m);
            if (inner) {
                marginType = m;
                return inner;
            }
            return o;
        }
    }
    return nullptr;
}

void TPlanLayer::SetTopObject(TPlanObject* object)
{
    const int i = IndexOf(object);
    if (i < 0)
        return;
    FObjectList.erase(FObjectList.begin() + i);
    FObjectList.push_back(object);
    if (object->Parent())
        object->Parent()->SetTopObject(object);
}

void TPlanLayer::SetVisible(bool value)
{
    if (FVisible == value)
        return;
    FVisible = value;
    FOwner->RepaintAll();
}

void TPlanLayer::SetReadOnly(bool value)
{
    FReadOnly = value;
    TPlanObject* active = FOwner->ActiveObject();
    if (value && active && active->Layer() == this)
        active->UnSelect();
}

int TPlanLayers::Add(const QString& layerName)
{
    if (Count() >= MaxLayers)
        throw EDadoduPlanException(QStringLiteral("Too many layers"));
    auto* layer = new TPlanLayer(FOwner);
    layer->Name = layerName;
    layer->Index = Count();
    layer->SetVisible(true);
    FLayersList.push_back(layer);
    return Count() - 1;
}

void TPlanLayers::Delete(int index)
{
    if (index < 0 || index >= Count())
        return;
    TPlanLayer* layer = FLayersList[size_t(index)];
    FLayersList.erase(FLayersList.begin() + index);
    delete layer;
    for (int i = index; i < Count(); ++i)
        FLayersList[size_t(i)]->Index = i;
}

int TPlanLayers::IndexOf(const QString& layerName) const
{
    for (int i = 0; i < Count(); ++i)
        if (FLayersList[size_t(i)]->Name.compare(layerName, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

TPlanLayer* TPlanLayers::LayerByName(const QString& layerName) const
{
    const int i = IndexOf(layerName);
    return i < 0 ? nullptr : FLayersList[size_t(i)];
}

void TPlanLayers::Clear()
{
    while (!FLayersList.empty())
        Delete(0);
}

void TPlanLayers::AddLayersDescr(QStringList& sl) const
{
    for (const TPlanLayer* l : FLayersList)
        sl << QStringLiteral("NewLayer %1,%2,%3").arg(l->Name, l->Visible() ? u"1" : u"0", l->ReadOnly() ? u"1" : u"0");
}

} // namespace variz
