#pragma once
// TVocTable: the charge headings' revenue shares read straight from the company database's
// VOC table, in heading-code order (the order of the hotel data module's table).
#include "hotel/settings/seasons/irevenuesplitsource.h"

namespace variz {

class Connection;

class TVocTable : public IRevenueSplitSource
{
public:
    explicit TVocTable(Connection& conn) : m_conn(&conn) {}
    QList<Voce> Voci() override;

private:
    Connection* m_conn;
};

} // namespace variz
