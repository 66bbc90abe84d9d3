#pragma once
// TStagioni: the seasons of one hotel price list in memory, loaded from the hotel data
// module, so that a stay can be priced night by night. Refresh loads the classic layout
// (board prices per season, with supplements and reductions); RefreshNew the product layout
// (a price per product or package and period, with supplements).
#include "common/services/istagioni.h"
#include "common/pricing/stagione.h"
#include <QList>
#include <memory>
#include <vector>

namespace variz {

class ISeasonSource;

class TStagioni : public IStagioni
{
public:
    explicit TStagioni(ISeasonSource& dm) : m_dm(&dm) {}

    int Count() const override { return int(m_items.size()); }
    const TStagione& GetItem(int index) const override { return *m_items.at(size_t(index)); }
    TStagione& Item(int index) { return *m_items.at(size_t(index)); }
    TStagione& Add();
    void Clear() { m_items.clear(); }

    // The first season, in collection order, holding the day; nullptr when none.
    const TStagione* InData(TDateTime d) const;

    // Reloads from the current price list's LISTINI, LISTSUPP and LISTRID rows.
    void Refresh();
    // Reloads from the product rows (listini true) or the package price rows (false) as
    // the caller filtered them, with the supplements of LISTSUPP.
    void RefreshNew(bool listini);

private:
    // A supplement or reduction row applies from the last season starting on its first day
    // to the last season ending on its last day; rows off the season limits apply nowhere.
    bool Range(TDateTime dal, TDateTime al, int& first, int& last) const;
    void LoadSupplementi();

    ISeasonSource* m_dm;
    std::vector<std::unique_ptr<TStagione>> m_items;
};

} // namespace variz
