#pragma once
// The selected objects of a plan control, in selection order; the list does not own them.
#include <QPoint>
#include <vector>

namespace variz {

class TPlanObject;

class TSelectedObjectList
{
public:
    ~TSelectedObjectList();
    int Count() const { return int(FList.size()); }
    TPlanObject* Items(int i) const { return FList[size_t(i)]; }
    int Add(TPlanObject* item);
    int IndexOf(const TPlanObject* item) const;
    // Removes the entry and unselects the object when it is still selected.
    void Delete(int index);
    // Removes the object's entry without touching the object.
    void DeleteObject(const TPlanObject* item);
    void EditMove(QPoint point);
    void Clear();

private:
    std::vector<TPlanObject*> FList;
};

} // namespace variz
