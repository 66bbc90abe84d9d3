#include "common/plan/planselection.h"
#include "common/plan/planobject.h"

namespace variz {

TSelectedObjectList::~TSelectedObjectList() { FList.clear(); }

int TSelectedObjectList::Add(TPlanObject* item)
{
    if (IndexOf(item) >= 0)
        return -1;
    FList.push_back(item);
    return Count() - 1;
}

int TSelectedObjectList::IndexOf(const TPlanObject* item) const
{
    auto it = std::find(FList.begin(), FList.end(), item);
    return it == FList.end() ? -1 : int(it - FList.begin());
}

void TSelectedObjectList::Delete(int index)
{
    if (index < 0 || index >= Count())
        return;
    TPlanObject* o = FList[size_t(index)];
    FList.erase(FList.begin() + index);
    if (o->Selected())
        o->UnSelect();
}

void TSelectedObjectList::DeleteObject(const TPlanObject* item) { std::erase(FList, item); }

void TSelectedObjectList::EditMove(QPoint point)
{
    const std::vector<TPlanObject*> items = FList;
    for (TPlanObject* o : items)
        o->EditMove(point);
}

void TSelectedObjectList::Clear()
{
    while (!FList.empty())
        Delete(0);
}

} // namespace variz
