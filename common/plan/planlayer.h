#pragma once
// A layer of a plan and the list of layers. A layer lists every object on it, children
// included, in drawing and hit-test order (later = on top); its Index is the number the
// objects store as their "Layer" key.
#include "common/plan/plantypes.h"
#include <vector>

namespace variz {

class TPlanControl;
class TPlanObject;

class TPlanLayer
{
public:
    explicit TPlanLayer(TPlanControl* owner) : FOwner(owner) {}
    ~TPlanLayer();

    int Count() const { return int(FObjectList.size()); }
    TPlanObject* Objects(int i) const { return FObjectList[size_t(i)]; }
    int Add(TPlanObject* object);
    int IndexOf(const TPlanObject* object) const;
    // Takes the object out of the list without releasing it.
    void Remove(TPlanObject* object);
    void Delete(int index);
    void Clear();
    void Draw(QPainter& p, int cw, int ch);
    TPlanObject* ObjectFromCoord(int x, int y, TMarginType& marginType) const;
    void SetTopObject(TPlanObject* object);
    bool Visible() const { return FVisible; }
    void SetVisible(bool value);
    bool ReadOnly() const { return FReadOnly; }
    void SetReadOnly(bool value);
    TPlanControl* Owner() const { return FOwner; }

    QString Name;
    int Index = 0;

private:
    TPlanControl* FOwner;
    std::vector<TPlanObject*> FObjectList;
    bool FVisible = false;
    bool FReadOnly = false;
};

class TPlanLayers
{
public:
    static constexpr int MaxLayers = 1000;

    explicit TPlanLayers(TPlanControl* owner) : FOwner(owner) {}
    ~TPlanLayers() { Clear(); }

    int Count() const { return int(FLayersList.size()); }
    TPlanLayer* Layers(int i) const { return FLayersList[size_t(i)]; }
    TPlanLayer* operator[](int i) const { return Layers(i); }
    int Add(const QString& layerName);
    // Releases the layer with its objects; later layers are renumbered so that the objects'
    // "Layer" keys keep naming the right layers.
    void Delete(int index);
    int IndexOf(const QString& layerName) const;
    TPlanLayer* LayerByName(const QString& layerName) const;
    void Clear();
    void AddLayersDescr(QStringList& sl) const;

private:
    TPlanControl* FOwner;
    std::vector<TPlanLayer*> FLayersList;
};

} // namespace variz
