// The seasons of a price list loaded from the hotel data module's rows: classic and product
// layouts, and the range of seasons that a supplement or reduction row applies to.
#include "fakeseasonsource.h"
#include "hotel/settings/seasons/stagioni.h"
#include <gtest/gtest.h>
#include <vector>

using namespace variz;
using namespace variz::test;

namespace {

// Five back-to-back seasons of ten days: 0-9, 10-19, 20-29, 30-39, 40-49.
FakeSeasonSource fiveSeasons()
{
    FakeSeasonSource src;
    for (int i = 0; i < 5; ++i)
        src.addListino(i * 10, i * 10 + 9);
    return src;
}

// The seasons (by position) holding supplement idSupp, with its amount in units.
std::vector<std::pair<int, double>> holding(const TStagioni& s, int idSupp)
{
    std::vector<std::pair<int, double>> out;
    for (int i = 0; i < s.Count(); ++i)
        if (const int k = s.GetItem(i).IndiceSupplemento(idSupp); k >= 0)
            out.push_back({i, s.GetItem(i).Supplementi[k].PrezzoImp.toDouble()});
    return out;
}

} // namespace

TEST(Stagioni, RefreshReadsTheClassicRows)
{
    FakeSeasonSource src;
    ISeasonSource::ListinoRow r;
    r.dal = Lun;
    r.al = Lun + 9;
    r.tpc = Eur(80);
    r.tmp = Eur(65.5);
    r.tbb = Eur(50);
    r.tpn = Eur(40.25);
    for (int i = 0; i < 8; ++i)
        r.ap[size_t(i)] = Eur(i + 1);
    r.pacchetto = QStringLiteral("S");
    src.listini.append(r);
    src.addListino(10, 19);

    TStagioni s(src);
    s.Add(); // replaced by the load
    s.Refresh();
    ASSERT_EQ(s.Count(), 2);
    const TStagione& a = s.GetItem(0);
    EXPECT_EQ(a.Dal, Lun);
    EXPECT_EQ(a.Al, Lun + 9);
    EXPECT_EQ(a.PC, Eur(80));
    EXPECT_EQ(a.MP, Eur(65.5));
    EXPECT_EQ(a.BB, Eur(50));
    EXPECT_EQ(a.PN, Eur(40.25));
    EXPECT_EQ(a.AP[7], Eur(8));
    EXPECT_TRUE(a.Pacchetto);
    EXPECT_EQ(a.ID_FasciaPrezzo, 0);
    EXPECT_TRUE(a.F_Lun.isEmpty());
    EXPECT_FALSE(s.GetItem(1).Pacchetto);
}

TEST(Stagioni, RangeOfASupplementRow)
{
    struct Case { const char* name; int dal, al; std::vector<int> seasons; };
    const Case cases[] = {
        {"first day of season 1 to last day of season 3", 10, 39, {1, 2, 3}},
        {"one season", 20, 29, {2}},
        {"ends one day before a season's end", 10, 38, {}},
        {"starts one day after a season's start", 11, 19, {}},
        {"end before the start", 20, 19, {}},
        {"the whole list", 0, 49, {0, 1, 2, 3, 4}},
    };
    for (const Case& c : cases) {
        FakeSeasonSource src = fiveSeasons();
        src.supplementi.append({Lun + c.dal, Lun + c.al, 7, Eur(5), Eur(10)});
        TStagioni s(src);
        s.Refresh();
        std::vector<int> got;
        for (const auto& [i, imp] : holding(s, 7))
            got.push_back(i);
        EXPECT_EQ(got, c.seasons) << c.name;
    }
}

TEST(Stagioni, OverlappingSeasonsStartTheRangeAtTheLaterOne)
{
    FakeSeasonSource src;
    src.addListino(0, 9);
    src.addListino(0, 4);   // same first day, listed later
    src.addListino(5, 9);
    src.supplementi.append({Lun, Lun + 9, 1, Eur(3), {}});
    TStagioni s(src);
    s.Refresh();
    EXPECT_EQ(holding(s, 1), (std::vector<std::pair<int, double>>{{1, 3.0}, {2, 3.0}}));
}

TEST(Stagioni, LaterRowsOverwriteAndReductionsFollowTheSameRule)
{
    FakeSeasonSource src = fiveSeasons();
    src.supplementi.append({Lun, Lun + 19, 1, Eur(3), Eur(0)});
    src.supplementi.append({Lun + 10, Lun + 19, 1, Eur(4), Eur(2.5)});
    src.supplementi.append({Lun + 10, Lun + 19, 2, Eur(6), Eur(0)});
    src.riduzioni.append({Lun + 20, Lun + 39, 3, Eur(1.5), Eur(30)});
    src.riduzioni.append({Lun + 20, Lun + 38, 4, Eur(1), Eur(1)}); // off the limits
    TStagioni s(src);
    s.Refresh();
    EXPECT_EQ(holding(s, 1), (std::vector<std::pair<int, double>>{{0, 3.0}, {1, 4.0}}));
    const TStagione& s1 = s.GetItem(1);
    ASSERT_EQ(s1.Supplementi.size(), 2);
    EXPECT_EQ(s1.Supplementi[s1.IndiceSupplemento(1)].PrezzoPerc, Eur(2.5));
    EXPECT_EQ(s1.IndiceSupplemento(2), 1);
    EXPECT_EQ(s1.IndiceSupplemento(9), -1);
    for (int i : {2, 3}) {
        const TStagione& st = s.GetItem(i);
        ASSERT_EQ(st.IndiceRiduzione(3), 0) << i;
        EXPECT_EQ(st.Riduzioni[0].ScontoImp, Eur(1.5));
        EXPECT_EQ(st.Riduzioni[0].ScontoPerc, Eur(30));
        EXPECT_EQ(st.IndiceRiduzione(4), -1);
    }
    EXPECT_EQ(s.GetItem(0).IndiceRiduzione(3), -1) << "a season without reductions";
}

TEST(Stagioni, InData)
{
    FakeSeasonSource src;
    src.addListino(0, 9);
    src.addListino(5, 14);
    src.addListino(20, 29);
    TStagioni s(src);
    s.Refresh();
    struct Case { int day; int season; };
    const Case cases[] = {{0, 0}, {9, 0}, {7, 0}, {10, 1}, {14, 1}, {15, -1}, {19, -1}, {20, 2}, {29, 2}, {30, -1}, {-1, -1}};
    for (const Case& c : cases) {
        const TStagione* found = s.InData(Lun + c.day);
        int position = -1;
        for (int i = 0; i < s.Count(); ++i)
            if (found == &s.GetItem(i))
                position = i;
        EXPECT_EQ(position, c.season) << c.day;
        EXPECT_EQ(found == nullptr, c.season < 0) << c.day;
    }
}

TEST(Stagioni, RefreshNewProducts)
{
    FakeSeasonSource src;
    auto product = [&](int id, int idProdotto, int dal, int al) {
        ISeasonSource::ListProdottoRow r;
        r.id = id;
        r.codlis = 2;
        r.idProdotto = idProdotto;
        r.dataInizio = Lun + dal;
        r.dataFine = Lun + al;
        r.prezzoPaxBase = Eur(55);
        r.flag = {"S", "S", "S", "S", "S", "N", "N"};
        src.prodotti.append(r);
    };
    product(101, 1, 0, 9);    // per person
    product(102, 2, 10, 19);  // per room type
    product(103, 3, 20, 29);  // price kind null
    product(104, 4, 30, 39);  // product missing
    product(105, 5, 40, 49);  // another kind
    src.tipoPrezzo = {{1, Variant(0)}, {2, Variant(1)}, {3, Variant::null()}, {5, Variant(7)}};
    src.listRiduzioni[101] = {{1, Eur(10), 12.345678}, {2, Eur(0), 50}};
    src.listTipoCam[102] = {{3, Eur(120)}, {4, Eur(150)}};
    src.listRiduzioni[102] = {{1, Eur(99), 99}};       // not read for a price per room
    src.supplementi.append({Lun + 10, Lun + 19, 8, Eur(12), Eur(0)});
    src.riduzioni.append({Lun, Lun + 9, 1, Eur(1), Eur(1)}); // classic reductions are not loaded

    TStagioni s(src);
    s.RefreshNew(true);
    ASSERT_EQ(s.Count(), 5);
    const TStagione& pax = s.GetItem(0);
    EXPECT_EQ(pax.ID_FasciaPrezzo, 101);
    EXPECT_FALSE(pax.Pacchetto);
    EXPECT_EQ(pax.F_Lun, QStringLiteral("S"));
    EXPECT_EQ(pax.F_Sab, QStringLiteral("N"));
    EXPECT_EQ(pax.PrezzoBase, Eur(55));
    ASSERT_EQ(pax.Riduzioni.size(), 2);
    EXPECT_EQ(pax.Riduzioni[0].ScontoImp, Eur(10));
    EXPECT_EQ(pax.Riduzioni[0].ScontoPerc, Currency::fromRaw(123457)) << "to four decimals";
    EXPECT_EQ(pax.Riduzioni[1].IdTipoPax, 2);
    EXPECT_TRUE(pax.TipoCam.isEmpty());

    const TStagione& room = s.GetItem(1);
    EXPECT_EQ(room.PrezzoBase, Currency());
    EXPECT_TRUE(room.Riduzioni.isEmpty());
    ASSERT_EQ(room.TipoCam.size(), 2);
    EXPECT_EQ(room.TipoCam[1].IdTipocam, 4);
    EXPECT_EQ(room.TipoCam[1].Prezzo, Eur(150));
    EXPECT_EQ(room.IndiceSupplemento(8), 0);

    for (int i : {2, 3, 4}) {
        const TStagione& none = s.GetItem(i);
        EXPECT_EQ(none.PrezzoBase, Currency()) << i;
        EXPECT_TRUE(none.Riduzioni.isEmpty() && none.TipoCam.isEmpty()) << i;
        EXPECT_EQ(none.Dal, Lun + i * 10) << i;
        EXPECT_EQ(none.F_Ven, QStringLiteral("S")) << i;
    }
}

TEST(Stagioni, RefreshNewPackages)
{
    FakeSeasonSource src;
    src.pacchetti = {{7, Lun, Lun + 13}, {8, Lun + 14, Lun + 27}};
    src.supplementi.append({Lun + 14, Lun + 27, 2, Eur(9), Eur(0)});
    TStagioni s(src);
    s.RefreshNew(false);
    ASSERT_EQ(s.Count(), 2);
    for (int i = 0; i < 2; ++i) {
        const TStagione& p = s.GetItem(i);
        EXPECT_TRUE(p.Pacchetto);
        EXPECT_EQ(p.ID_FasciaPrezzo, 7 + i);
        for (const QString* f : {&p.F_Lun, &p.F_Mar, &p.F_Mer, &p.F_Gio, &p.F_Ven, &p.F_Sab, &p.F_Dom})
            EXPECT_EQ(*f, QStringLiteral("S"));
    }
    EXPECT_EQ(s.GetItem(0).IndiceSupplemento(2), -1);
    EXPECT_EQ(s.GetItem(1).IndiceSupplemento(2), 0);
}
