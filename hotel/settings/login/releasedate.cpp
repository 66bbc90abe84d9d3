#include "hotel/settings/login/releasedate.h"
#include "common/core/errors.h"
#include <QDate>
#include <algorithm>
#include <iterator>
#include <vector>

namespace variz {

namespace {

struct Range
{
    int first;
    int last;
};

// The builds that were released; the numbers between them never were.
constexpr Range kBuilds[] = {
    {1250, 1318}, {1320, 1324}, {1326, 1334}, {1336, 1336}, {1338, 1338}, {1340, 1340},
    {1342, 1349}, {1351, 1354}, {1356, 1356}, {1358, 1363}, {1367, 1367}, {1369, 1369},
    {1372, 1376}, {1379, 1380}, {1383, 1383}, {1385, 1386}, {1390, 1393}, {1395, 1398},
    {1400, 1401}, {1403, 1403}, {1405, 1409}, {1413, 1414}, {1416, 1429}, {1431, 1431},
    {1433, 1435}, {1437, 1438}, {1441, 1445}, {1450, 1450}, {1452, 1452}, {1454, 1454},
    {1460, 1461}, {1470, 1472}, {1500, 1512}, {1515, 1518}, {1521, 1521}, {1523, 1523},
    {1525, 1527}, {1529, 1535}, {1537, 1547}, {1552, 1553}, {1556, 1557}, {1559, 1573},
    {1578, 1582}, {1584, 1598}, {1600, 1610}, {1613, 1614}, {1618, 1625}, {1627, 1649},
    {1651, 1658}, {1660, 1795},
    // Our own releases continue here, one row (or range) each.
};

struct Known
{
    int build;
    int year, month, day;
};

// Dates known for certain builds: the first build of each year and the last releases. The
// builds between two of them get dates spread evenly between theirs, so dates never
// decrease as the build number grows.
constexpr Known kKnown[] = {
    {1250, 2005, 9, 1},   {1259, 2006, 2, 1},   {1275, 2007, 1, 16},  {1294, 2008, 1, 3},
    {1307, 2009, 2, 13},  {1331, 2010, 1, 7},   {1383, 2011, 2, 2},   {1408, 2012, 1, 9},
    {1441, 2013, 1, 14},  {1505, 2014, 1, 14},  {1557, 2015, 1, 16},  {1600, 2016, 1, 15},
    {1636, 2017, 1, 13},  {1660, 2018, 2, 5},   {1682, 2019, 1, 17},  {1713, 2020, 2, 3},
    {1737, 2021, 2, 1},   {1758, 2022, 2, 7},   {1769, 2023, 3, 17},  {1776, 2024, 1, 9},
    {1786, 2025, 2, 19},  {1787, 2025, 3, 3},   {1788, 2025, 5, 6},   {1789, 2025, 6, 13},
    {1790, 2025, 7, 2},   {1791, 2025, 7, 28},  {1792, 2025, 7, 29},  {1793, 2025, 9, 2},
    {1794, 2025, 9, 19},  {1795, 2026, 1, 13},
};

struct Row
{
    int build;
    qint64 day;   // Julian day
};

std::vector<Row> buildTable()
{
    std::vector<Row> rows;
    for (const Range& r : kBuilds)
        for (int b = r.first; b <= r.last; ++b)
            rows.push_back({b, 0});
    auto indexOf = [&](int build) {
        return std::lower_bound(rows.begin(), rows.end(), build,
                                [](const Row& r, int b) { return r.build < b; }) - rows.begin();
    };
    for (size_t k = 0; k + 1 < std::size(kKnown); ++k) {
        const Known& a = kKnown[k];
        const Known& b = kKnown[k + 1];
        const auto ia = indexOf(a.build);
        const auto ib = indexOf(b.build);
        const qint64 da = QDate(a.year, a.month, a.day).toJulianDay();
        const qint64 db = QDate(b.year, b.month, b.day).toJulianDay();
        for (auto i = ia; i <= ib; ++i)
            rows[i].day = ib == ia ? da : da + (db - da) * (i - ia) / (ib - ia);
    }
    return rows;
}

const std::vector<Row>& table()
{
    static const std::vector<Row> rows = buildTable();
    return rows;
}

} // namespace

TDateTime ReleaseDate(int build)
{
    const auto& rows = table();
    const auto it = std::lower_bound(rows.begin(), rows.end(), build,
                                     [](const Row& r, int b) { return r.build < b; });
    if (it == rows.end() || it->build != build)
        throw Exception(QStringLiteral("ReleaseDate: build %1 non schedata!").arg(build));
    return ToDateTime(QDate::fromJulianDay(it->day));
}

int ReleaseDateCount()
{
    return int(table().size());
}

} // namespace variz
