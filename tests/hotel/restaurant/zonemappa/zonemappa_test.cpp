// The table-map zones read from the plan "Map.pln" of a configuration database made by the
// schema updater: one zone per layer, tables from identifiers that are multiples of 10, the
// most specific copy of the plan, and what a missing or damaged plan leaves.
#include "common/db/dbfilesystem.h"
#include "hotel/restaurant/zonemappa.h"
#include "hotel/settings/schema/schemafixture.h"
#include <gtest/gtest.h>

using namespace variz;
using namespace variz::test;

namespace {

class ZoneMappaTest : public ConfigurationDbFixture
{
protected:
    void store(const Variant& azienda, const Variant& postazione, const QStringList& lines)
    {
        QByteArray bytes;
        for (const QString& l : lines)
            bytes += l.toLatin1() + "\r\n";
        TDBFileSystem(conn()).SaveDBFile(QStringLiteral("Map.pln"), azienda, postazione, 0, bytes, true);
    }

    std::vector<TZonaMappa> zone() { return CaricaZoneMappa(conn(), QStringLiteral("AZIENDA"), QStringLiteral("CASSA1")); }

    static QStringList object(int id, int layer)
    {
        return {QStringLiteral("Object Box"), QStringLiteral("ID=%1").arg(id), QStringLiteral("Layer=%1").arg(layer),
                QStringLiteral("End")};
    }
};

TEST_F(ZoneMappaTest, WithoutAPlanThereIsOneDefaultZone)
{
    const auto z = zone();
    ASSERT_EQ(z.size(), 1u);
    EXPECT_EQ(z[0].FId, 1);
    EXPECT_EQ(z[0].FDescrizione, u"-");
    EXPECT_EQ(z[0].FTag, u"0");
    EXPECT_TRUE(z[0].FElencoOggetti.empty());
}

TEST_F(ZoneMappaTest, EachLayerIsAZoneWithTheTablesDrawnOnIt)
{
    QStringList plan = {QStringLiteral("Scale 720,640"), QStringLiteral("NewLayer Sala,1,0"),
                        QStringLiteral("NewLayer Terrazza,1,0"), QStringLiteral("NewLayer Bar,1,0")};
    for (int id : {120, 121, 122, 130, 7})
        plan += object(id, 0);
    plan += object(0, 2);
    store(Variant("AZIENDA"), Variant::null(), plan);
    const auto z = zone();
    ASSERT_EQ(z.size(), 3u);
    const char* names[] = {"Sala", "Terrazza", "Bar"};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(z[size_t(i)].FId, i + 1);
        EXPECT_EQ(z[size_t(i)].FDescrizione, QLatin1String(names[i]));
        EXPECT_EQ(z[size_t(i)].FTag, QString::number(i));
    }
    EXPECT_EQ(z[0].FElencoOggetti, (std::vector<int>{12, 13}));
    EXPECT_TRUE(z[1].FElencoOggetti.empty()) << "a layer without tables is still a zone";
    EXPECT_EQ(z[2].FElencoOggetti, (std::vector<int>{0}));
}

TEST_F(ZoneMappaTest, TheMostSpecificPlanWins)
{
    store(Variant::null(), Variant::null(), {QStringLiteral("NewLayer Generale,1,0")});
    EXPECT_EQ(zone()[0].FDescrizione, u"Generale");
    store(Variant("AZIENDA"), Variant::null(), {QStringLiteral("NewLayer Azienda,1,0")});
    EXPECT_EQ(zone()[0].FDescrizione, u"Azienda");
    store(Variant("AZIENDA"), Variant("CASSA1"), {QStringLiteral("NewLayer Cassa,1,0")});
    EXPECT_EQ(zone()[0].FDescrizione, u"Cassa");
    EXPECT_EQ(CaricaZoneMappa(conn(), QStringLiteral("AZIENDA"), QStringLiteral("CASSA2"))[0].FDescrizione, u"Azienda");
}

TEST_F(ZoneMappaTest, APlanThatFailsHalfWayKeepsTheZonesReadBefore)
{
    store(Variant("AZIENDA"), Variant::null(),
          QStringList{QStringLiteral("NewLayer Sala,1,0"), QStringLiteral("NewLayer Bar,1,0")} + object(50, 1) +
              QStringList{QStringLiteral("Object Sedia"), QStringLiteral("End")} + object(60, 1));
    const auto z = zone();
    ASSERT_EQ(z.size(), 2u);
    EXPECT_EQ(z[1].FElencoOggetti, (std::vector<int>{5}));
    store(Variant("AZIENDA"), Variant::null(), {QStringLiteral("Object Sedia")});
    const auto d = zone();
    ASSERT_EQ(d.size(), 1u) << "only the reader's own Default layer";
}

} // namespace
