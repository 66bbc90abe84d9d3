// The seasons and the revenue split read straight from the price-list and heading tables of
// a company database built by the schema updater, and a stay priced by those seasons.
#include "common/db/statement.h"
#include "common/services/fascie.h"
#include "hotel/settings/schema/schemafixture.h"
#include "hotel/settings/seasons/ripartiz.h"
#include "hotel/settings/seasons/seasontables.h"
#include "hotel/settings/seasons/stagioni.h"
#include "hotel/settings/seasons/voctable.h"
#include <gtest/gtest.h>

using namespace variz;

namespace {

const TDateTime Lun = EncodeDate(2024, 7, 1);

class SeasonTablesTest : public variz::test::CompanyDbFixture
{
protected:
    void exec(const QString& sql)
    {
        Statement s(conn(), sql);
        s.execute();
    }
};

} // namespace

TEST_F(SeasonTablesTest, ClassicPriceListOfTheCurrentList)
{
    exec("INSERT INTO LISTINI (CODLIS, DAL, AL, TPC, TMP, TBB, TPN, AP1, AP8, PACCHETTO) "
         "VALUES (1, '2024-07-01', '2024-07-10', 80, 65.5, 50, 40, 5, 8, ' ')");
    exec("INSERT INTO LISTINI (CODLIS, DAL, AL, TPC, PACCHETTO) VALUES (1, '2024-07-11', '2024-07-31', 90, 'S')");
    exec("INSERT INTO LISTINI (CODLIS, DAL, AL, TPC) VALUES (2, '2024-07-01', '2024-07-31', 1)");
    exec("INSERT INTO LISTSUPP (CODLIS, DAL, AL, IDSUP, SUPPLEMENTOIMP, SUPPLEMENTOPERC) "
         "VALUES (1, '2024-07-01', '2024-07-31', 3, 12.5, NULL)");
    exec("INSERT INTO LISTSUPP (CODLIS, DAL, AL, IDSUP, SUPPLEMENTOIMP) VALUES (2, '2024-07-01', '2024-07-31', 4, 1)");
    exec("INSERT INTO LISTRID (CODLIS, DAL, AL, IDTIPOPAX, SCONTOIMP, SCONTOPERC) "
         "VALUES (1, '2024-07-11', '2024-07-31', 2, NULL, 50)");

    TSeasonTables tables(conn());
    tables.SetListinoCorrente(1);
    TStagioni s(tables);
    s.Refresh();
    ASSERT_EQ(s.Count(), 2);
    const TStagione& a = s.GetItem(0);
    EXPECT_EQ(a.Dal, Lun);
    EXPECT_EQ(a.Al, Lun + 9);
    EXPECT_EQ(a.MP, Currency::fromRaw(655000));
    EXPECT_EQ(a.AP[0], Currency::fromUnits(5));
    EXPECT_EQ(a.AP[1], Currency()) << "null reads as 0";
    EXPECT_EQ(a.AP[7], Currency::fromUnits(8));
    EXPECT_FALSE(a.Pacchetto);
    EXPECT_TRUE(s.GetItem(1).Pacchetto);
    for (int i = 0; i < 2; ++i) {
        ASSERT_EQ(s.GetItem(i).Supplementi.size(), 1) << i;
        EXPECT_EQ(s.GetItem(i).Supplementi[0].IdSupp, 3);
        EXPECT_EQ(s.GetItem(i).Supplementi[0].PrezzoImp, Currency::fromRaw(125000));
    }
    EXPECT_EQ(s.GetItem(0).IndiceRiduzione(2), -1);
    ASSERT_EQ(s.GetItem(1).IndiceRiduzione(2), 0);
    EXPECT_EQ(s.GetItem(1).Riduzioni[0].ScontoPerc, Currency::fromUnits(50));

}

TEST_F(SeasonTablesTest, ProductAndPackagePriceLists)
{
    exec("INSERT INTO PRODOTTI (ID, DESCRIZIONE, TIPOPREZZO, TRATTAMENTO) VALUES (901, 'Mezza pensione', 0, 'MP')");
    exec("INSERT INTO PRODOTTI (ID, DESCRIZIONE, TIPOPREZZO, TRATTAMENTO) VALUES (902, 'Camera', 1, 'PN')");
    exec("INSERT INTO LIST_PRODOTTI (ID, CODLIS, ID_PRODOTTO, DATAINIZIO, DATAFINE, PREZZOPAXBASE, FLAG_LUN, FLAG_MAR, "
         "FLAG_MER, FLAG_GIO, FLAG_VEN, FLAG_SAB, FLAG_DOM) VALUES (11, 5, 901, '2024-07-15', '2024-07-31', 70, "
         "'S', 'S', 'S', 'S', 'S', 'N', 'N')");
    exec("INSERT INTO LIST_PRODOTTI (ID, CODLIS, ID_PRODOTTO, DATAINIZIO, DATAFINE, PREZZOPAXBASE) "
         "VALUES (10, 5, 901, '2024-07-01', '2024-07-14', 60)");
    exec("INSERT INTO LIST_PRODOTTI (ID, CODLIS, ID_PRODOTTO, DATAINIZIO, DATAFINE) VALUES (12, 5, 902, '2024-07-01', '2024-07-31')");
    exec("INSERT INTO LIST_RIDUZIONI (CODLIS, ID_LISTPRODOTTO, ID_TIPOPAX, SCONTOIMPORTO, SCONTOPERCENTUALE) "
         "VALUES (5, 10, 3, 0, 33.333333)");
    exec("INSERT INTO LIST_TIPOCAM (CODLIS, ID_LISTPRODOTTO, ID_TIPOCAM, PREZZO) VALUES (5, 12, 4, 110)");
    exec("INSERT INTO PACCHETTI_PREZZI (ID, DATAINIZIO, DATAFINE, CODLIS, ID_PACCHETTO) VALUES (21, '2024-08-01', '2024-08-07', 5, 9)");
    exec("INSERT INTO PACCHETTI_PREZZI (ID, DATAINIZIO, DATAFINE, CODLIS, ID_PACCHETTO) VALUES (20, '2024-07-01', '2024-07-07', 5, 9)");
    exec("INSERT INTO PACCHETTI_PREZZI (ID, DATAINIZIO, DATAFINE, CODLIS, ID_PACCHETTO) VALUES (22, '2024-07-01', '2024-07-07', 5, 8)");
    exec("INSERT INTO LISTSUPP (CODLIS, DAL, AL, IDSUP, SUPPLEMENTOIMP) VALUES (5, '2024-07-01', '2024-07-07', 6, 15)");

    TSeasonTables tables(conn());
    tables.SetListinoCorrente(5);
    tables.SetFiltroListProdotti(5, 901);
    TStagioni s(tables);
    s.RefreshNew(true);
    ASSERT_EQ(s.Count(), 2);
    EXPECT_EQ(s.GetItem(0).ID_FasciaPrezzo, 10) << "in DATAINIZIO order";
    EXPECT_EQ(s.GetItem(0).PrezzoBase, Currency::fromUnits(60));
    ASSERT_EQ(s.GetItem(0).Riduzioni.size(), 1);
    EXPECT_EQ(s.GetItem(0).Riduzioni[0].ScontoPerc, Currency::fromRaw(333333));
    EXPECT_EQ(s.GetItem(0).F_Lun, QString()) << "null flag";
    EXPECT_EQ(s.GetItem(1).F_Sab, QStringLiteral("N"));

    tables.SetFiltroListProdotti(5, 902);
    s.RefreshNew(true);
    ASSERT_EQ(s.Count(), 1);
    ASSERT_EQ(s.GetItem(0).TipoCam.size(), 1);
    EXPECT_EQ(s.GetItem(0).TipoCam[0].Prezzo, Currency::fromUnits(110));

    tables.SetFiltroPacchettiPrezzi(5, 9);
    s.RefreshNew(false);
    ASSERT_EQ(s.Count(), 2);
    EXPECT_EQ(s.GetItem(0).ID_FasciaPrezzo, 20);
    EXPECT_TRUE(s.GetItem(0).Pacchetto);
    EXPECT_EQ(s.GetItem(0).IndiceSupplemento(6), 0);
    EXPECT_EQ(s.GetItem(1).IndiceSupplemento(6), -1);

    // A week's package priced as one period.
    TFascie f;
    f.ValorizzaFascie(s, Lun, Lun + 7, 0);
    EXPECT_EQ(f.Periodi, (QList<TPeriodo>{{0, Lun, Lun + 7, true, 20}}));
}

TEST_F(SeasonTablesTest, RevenueSplitFromVoc)
{
    exec("INSERT INTO VOC (CODICE, VOCE, RIPPC, RIPMP) VALUES (2, 'Colazione', 0.1, 0.15)");
    exec("INSERT INTO VOC (CODICE, VOCE, RIPPC, RIPMP, RIPBB, RIPPN, RIPAP) VALUES (1, 'Camera', 9, 9, 9, 9, 9)");
    exec("INSERT INTO VOC (CODICE, VOCE, RIPPC, RIPMP, RIPBB, RIPPN, RIPAP) VALUES (3, 'Pasti', 0.3, 12, 0, 0, 0)");
    exec("INSERT INTO VOC (CODICE, VOCE) VALUES (4, 'Bar')");
    TVocTable voc(conn());
    const TRipartiz r(voc);
    ASSERT_EQ(r.Fisse.size(), 1);
    EXPECT_EQ(r.Fisse[0].voce, 3);
    ASSERT_EQ(r.Perc.size(), 1);
    EXPECT_EQ(r.Perc[0].voce, 2);
    EXPECT_EQ(r.Perc[0].valoreMP, Currency::fromRaw(1500));
}
