// The hotel data module's frame: connections, names, master-detail, the current price list,
// and its tables as the source of the seasons and the revenue split (the same results as
// the tables read directly).
#include "common/db/connection.h"
#include "common/db/dbhelpers.h"
#include "common/db/programcontext.h"
#include "common/core/errors.h"
#include "hotel/data/dmhotel.h"
#include "hotel/settings/params/parametrifixture.h"
#include "hotel/settings/schema/schemafixture.h"
#include "hotel/settings/seasons/ripartiz.h"
#include "hotel/settings/seasons/seasontables.h"
#include "hotel/settings/seasons/stagioni.h"
#include "hotel/settings/seasons/voctable.h"
#include <gtest/gtest.h>

using namespace variz;

namespace {

QString money(const Currency& c)
{
    return c.toString();
}

// Everything a season holds, one line per season.
QStringList dump(const TStagioni& s)
{
    QStringList out;
    for (int i = 0; i < s.Count(); ++i) {
        const TStagione& t = s.GetItem(i);
        QString line = QStringLiteral("%1-%2 P%3 F%4 [%5] %6/%7/%8/%9 base %10")
                           .arg(t.Dal).arg(t.Al).arg(int(t.Pacchetto)).arg(t.ID_FasciaPrezzo)
                           .arg(QStringList{t.F_Lun, t.F_Mar, t.F_Mer, t.F_Gio, t.F_Ven, t.F_Sab, t.F_Dom}.join(u','))
                           .arg(money(t.PC), money(t.MP), money(t.BB), money(t.PN)).arg(money(t.PrezzoBase));
        for (const Currency& ap : t.AP)
            line += u' ' + money(ap);
        for (const TTipoCam& c : t.TipoCam)
            line += QStringLiteral(" cam%1=%2").arg(c.IdTipocam).arg(money(c.Prezzo));
        for (const TSupp& x : t.Supplementi)
            line += QStringLiteral(" sup%1=%2/%3").arg(x.IdSupp).arg(money(x.PrezzoImp), money(x.PrezzoPerc));
        for (const TRiduzione& r : t.Riduzioni)
            line += QStringLiteral(" rid%1=%2/%3").arg(r.IdTipoPax).arg(money(r.ScontoImp), money(r.ScontoPerc));
        out << line;
    }
    return out;
}

class DmHotelTest : public test::CompanyDbFixture
{
protected:
    void SetUp() override
    {
        test::CompanyDbFixture::SetUp();
        SetDbAzienda(&conn());
    }
    void TearDown() override
    {
        SetDbAzienda(nullptr);
        test::CompanyDbFixture::TearDown();
    }
    void exec(const QString& sql) { ExecSQLConn(conn(), sql, -1); }

    // Two price lists in both layouts, the product and package bands, and the headings.
    void priceLists()
    {
        exec(QStringLiteral("INSERT INTO LISTINI (CODLIS, DAL, AL, TPC, TMP, TBB, TPN, AP1, AP8, PACCHETTO) "
                            "VALUES (1, '2024-07-01', '2024-07-10', 80, 65.5, 50, 40, 5, 8, ' ')"));
        exec(QStringLiteral("INSERT INTO LISTINI (CODLIS, DAL, AL, TPC, PACCHETTO) VALUES (1, '2024-07-11', '2024-07-31', 90, 'S')"));
        exec(QStringLiteral("INSERT INTO LISTINI (CODLIS, DAL, AL, TPC, TMP) VALUES (2, '2024-07-01', '2024-07-31', 1, 2)"));
        exec(QStringLiteral("INSERT INTO LISTSUPP (CODLIS, DAL, AL, IDSUP, SUPPLEMENTOIMP) VALUES (1, '2024-07-01', '2024-07-31', 3, 12.5)"));
        exec(QStringLiteral("INSERT INTO LISTSUPP (CODLIS, DAL, AL, IDSUP, SUPPLEMENTOIMP) VALUES (2, '2024-07-01', '2024-07-31', 4, 1)"));
        exec(QStringLiteral("INSERT INTO LISTRID (CODLIS, DAL, AL, IDTIPOPAX, SCONTOPERC) VALUES (1, '2024-07-11', '2024-07-31', 2, 50)"));
        exec(QStringLiteral("INSERT INTO LISTRID (CODLIS, DAL, AL, IDTIPOPAX, SCONTOIMP) VALUES (2, '2024-07-01', '2024-07-31', 2, 7)"));
        exec(QStringLiteral("INSERT INTO PRODOTTI (ID, DESCRIZIONE, TIPOPREZZO, TRATTAMENTO) VALUES (901, 'Mezza pensione', 0, 'MP')"));
        exec(QStringLiteral("INSERT INTO PRODOTTI (ID, DESCRIZIONE, TIPOPREZZO, TRATTAMENTO) VALUES (902, 'Camera', 1, 'PN')"));
        exec(QStringLiteral("INSERT INTO LIST_PRODOTTI (ID, CODLIS, ID_PRODOTTO, DATAINIZIO, DATAFINE, PREZZOPAXBASE, FLAG_SAB) "
                            "VALUES (11, 5, 901, '2024-07-08', '2024-07-14', 70, 'N')"));
        exec(QStringLiteral("INSERT INTO LIST_PRODOTTI (ID, CODLIS, ID_PRODOTTO, DATAINIZIO, DATAFINE, PREZZOPAXBASE, FLAG_LUN) "
                            "VALUES (10, 5, 901, '2024-07-01', '2024-07-07', 60, 'S')"));
        exec(QStringLiteral("INSERT INTO LIST_PRODOTTI (ID, CODLIS, ID_PRODOTTO, DATAINIZIO, DATAFINE) VALUES (12, 5, 902, '2024-07-01', '2024-07-31')"));
        exec(QStringLiteral("INSERT INTO LIST_RIDUZIONI (CODLIS, ID_LISTPRODOTTO, ID_TIPOPAX, SCONTOIMPORTO, SCONTOPERCENTUALE) "
                            "VALUES (5, 10, 2, 0, 33.3333)"));
        exec(QStringLiteral("INSERT INTO LIST_TIPOCAM (CODLIS, ID_LISTPRODOTTO, ID_TIPOCAM, PREZZO) VALUES (5, 12, 4, 110)"));
        exec(QStringLiteral("INSERT INTO PACCHETTI_PREZZI (ID, DATAINIZIO, DATAFINE, CODLIS, ID_PACCHETTO) VALUES (21, '2024-08-01', '2024-08-07', 5, 9)"));
        exec(QStringLiteral("INSERT INTO PACCHETTI_PREZZI (ID, DATAINIZIO, DATAFINE, CODLIS, ID_PACCHETTO) VALUES (20, '2024-07-01', '2024-07-07', 5, 9)"));
        exec(QStringLiteral("INSERT INTO PACCHETTI_PREZZI (ID, DATAINIZIO, DATAFINE, CODLIS, ID_PACCHETTO) VALUES (22, '2024-07-01', '2024-07-07', 5, 8)"));
        exec(QStringLiteral("INSERT INTO LISTSUPP (CODLIS, DAL, AL, IDSUP, SUPPLEMENTOIMP) VALUES (5, '2024-07-01', '2024-07-07', 6, 15)"));
        exec(QStringLiteral("INSERT INTO VOC (CODICE, VOCE, RIPPC, RIPMP) VALUES (2, 'Colazione', 0.1, 0.15)"));
        exec(QStringLiteral("INSERT INTO VOC (CODICE, VOCE, RIPPC, RIPMP, RIPBB, RIPPN, RIPAP) VALUES (3, 'Pasti', 0.3, 12, 0, 0, 0)"));
        exec(QStringLiteral("INSERT INTO VOC (CODICE, VOCE, RIPPC, RIPMP, RIPBB, RIPPN, RIPAP) VALUES (1, 'Camera', 9, 9, 9, 9, 9)"));
        exec(QStringLiteral("INSERT INTO VOC (CODICE, VOCE) VALUES (4, 'Bar')"));
    }
};

TEST_F(DmHotelTest, SeasonsOverTheModuleAreTheSeasonsOverTheTables)
{
    priceLists();
    TdmHotel dm;
    TSeasonTables tables(conn());
    TStagioni overModule(dm), overTables(tables);

    for (int codlis : {1, 2, 3}) {
        SCOPED_TRACE(codlis);
        dm.SetListinoCorrente(codlis);
        tables.SetListinoCorrente(codlis);
        overModule.Refresh();
        overTables.Refresh();
        EXPECT_EQ(dump(overModule), dump(overTables));
        EXPECT_EQ(overModule.Count(), codlis == 1 ? 2 : codlis == 2 ? 1 : 0) << "the module follows its current list";
    }

    dm.SetListinoCorrente(5);
    tables.SetListinoCorrente(5);
    for (int prodotto : {901, 902}) {
        SCOPED_TRACE(prodotto);
        dm.SetFiltroListProdotti(5, prodotto);
        tables.SetFiltroListProdotti(5, prodotto);
        overModule.RefreshNew(true);
        overTables.RefreshNew(true);
        EXPECT_EQ(dump(overModule), dump(overTables));
        EXPECT_FALSE(dump(overModule).isEmpty());
    }
    dm.SetFiltroPacchettiPrezzi(5, 9);
    tables.SetFiltroPacchettiPrezzi(5, 9);
    overModule.RefreshNew(false);
    overTables.RefreshNew(false);
    EXPECT_EQ(dump(overModule), dump(overTables));
    EXPECT_EQ(overModule.Count(), 2);
    for (int id : {901, 902, 903}) {
        EXPECT_EQ(dm.TipoPrezzo(id).isUnassigned(), tables.TipoPrezzo(id).isUnassigned()) << id;
        EXPECT_EQ(dm.TipoPrezzo(id).toString(), tables.TipoPrezzo(id).toString()) << id;
    }

    TVocTable voc(conn());
    const TRipartiz a(dm), b(voc);
    ASSERT_EQ(a.Fisse.size(), b.Fisse.size());
    ASSERT_EQ(a.Perc.size(), b.Perc.size());
    ASSERT_EQ(a.Perc.size(), 1);
    EXPECT_EQ(a.Perc[0].voce, b.Perc[0].voce);
    EXPECT_EQ(a.Perc[0].valoreMP, b.Perc[0].valoreMP);
    EXPECT_EQ(a.Fisse[0].valoreMP, b.Fisse[0].valoreMP);
}

// A window holding the list tables open sees them refiltered and on their first row.
TEST_F(DmHotelTest, CurrentPriceListRefiltersTheOpenListTables)
{
    priceLists();
    TdmHotel dm;
    dm.tbListini.open();
    dm.tbListsupp.open();
    EXPECT_EQ(dm.tbListini.recordCount(), 0) << "list 0 after creation";
    dm.SetListinoCorrente(1);
    EXPECT_EQ(dm.tbListini.recordCount(), 2);
    EXPECT_EQ(dm.tbListsupp.recordCount(), 1);
    dm.tbListini.last();
    dm.SetListinoCorrente(1);
    EXPECT_EQ(dm.tbListini.recNo(), 2) << "the same list moves nothing";
    dm.SetListinoCorrente(2);
    EXPECT_EQ(dm.tbListini.recNo(), 1);
    EXPECT_EQ(dm.tbListini[QStringLiteral("TPC")].value().toCurrency(), Currency::fromUnits(1));

}

// Price-list rows are edited through the module: a row of one list changes alone (rows of
// other lists with the same dates untouched), and a new row goes into the current list with
// its key known, so it can be edited again before the window reloads.
TEST_F(DmHotelTest, PriceListRowsAreEditedAndAddedThroughTheModule)
{
    priceLists();
    TdmHotel dm;
    dm.tbListini.open();
    dm.tbListrid.open();
    dm.SetListinoCorrente(2);
    dm.tbListini.edit();
    dm.tbListini[QStringLiteral("TPC")].setValue(Variant(Currency::fromUnits(3)));
    dm.tbListini.post();
    dm.tbListrid.append();
    dm.tbListrid[QStringLiteral("DAL")].setText(QStringLiteral("01/08/2024"));
    dm.tbListrid[QStringLiteral("AL")].setText(QStringLiteral("31/08/2024"));
    dm.tbListrid[QStringLiteral("IDTIPOPAX")].setValue(Variant(3));
    dm.tbListrid.post();
    dm.tbListrid.edit();
    dm.tbListrid[QStringLiteral("SCONTOPERC")].setValue(Variant(Currency::fromUnits(20)));
    dm.tbListrid.post();
    const auto sql = [&](const char* q) {
        return SQLValueDefConn(conn(), QLatin1String(q), QString(), true).toString();
    };
    EXPECT_EQ(sql("SELECT LIST(CODLIS || ':' || CAST(TPC AS INTEGER), ' ') FROM (SELECT CODLIS, TPC FROM LISTINI ORDER BY CODLIS, DAL)"),
              QStringLiteral("1:80 1:90 2:3"));
    EXPECT_EQ(sql("SELECT CODLIS || ':' || IDTIPOPAX || ':' || CAST(SCONTOPERC AS INTEGER) FROM LISTRID WHERE DAL = '2024-08-01'"),
              QStringLiteral("2:3:20"));
}

TEST_F(DmHotelTest, ModulesAliveAtOnceBearDifferentNames)
{
    auto first = std::make_unique<TdmHotel>();
    TdmHotel second;
    EXPECT_EQ(first->Name(), QStringLiteral("dmHotel1"));
    EXPECT_EQ(second.Name(), QStringLiteral("dmHotel2"));
    first.reset();
    EXPECT_EQ(second.Name(), QStringLiteral("dmHotel2"));
    TdmHotel third;
    EXPECT_EQ(third.Name(), QStringLiteral("dmHotel1")) << "the smallest free number";
}

TEST_F(DmHotelTest, WorksOnGivenConnectionsOnlyWhenBothAreGiven)
{
    Connection own(dbPath());
    own.connect();
    Connection config(dbPath());
    TdmHotel onProgram;
    TdmHotel onlyOne(&own, nullptr);
    TdmHotel given(&own, &config);
    EXPECT_EQ(&onProgram.DBAzienda(), &conn());
    EXPECT_EQ(&onlyOne.DBAzienda(), &conn());
    EXPECT_EQ(onlyOne.DBConfig(), nullptr);
    EXPECT_EQ(&given.DBAzienda(), &own);
    EXPECT_EQ(given.DBConfig(), &config);
    EXPECT_EQ(&given.tbClienti.connection(), &own);
}

TEST_F(DmHotelTest, StartsWithTheNaturesOfPaymentAndTheIdOfItaly)
{
    {
        TdmHotel dm;
        EXPECT_EQ(dm.IdNazItalia(), -1);
        ASSERT_EQ(dm.cdsNaturaPag.recordCount(), 3);
        EXPECT_EQ(dm.cdsNaturaPag.lookup(QStringLiteral("ID"), {Variant(2)}, QStringLiteral("DESCRIZIONE")).toString(),
                  QStringLiteral("Carta di credito"));
        EXPECT_FALSE(dm.tbClienti.isOpen());
    }
    exec(QStringLiteral("INSERT INTO NAZ (ID, NAZIONE, SIGLA) VALUES (7, 'ITALIA', 'I')"));
    TdmHotel dm;
    EXPECT_EQ(dm.IdNazItalia(), 7);
}

// Two clients with two reservations each: moving the client refreshes the reservations, and
// moving the reservation its rooms, rate lines (with their composition) and charges.
TEST_F(DmHotelTest, MasterDetailFollowsClientAndReservation)
{
    for (int c : {1, 2}) {
        exec(QStringLiteral("INSERT INTO CLIENTI (CODICE, COGNOME) VALUES (%1, 'C%1')").arg(c));
        for (int p : {c * 10, c * 10 + 1}) {
            exec(QStringLiteral("INSERT INTO PRENOTAZ (CODICE, CODCLI, ARRIVO, PARTENZA) VALUES (%1, %2, '2024-07-01', '2024-07-05')").arg(p).arg(c));
            exec(QStringLiteral("INSERT INTO CAMPRE (CODPRE, CODCAM, ARRIVO, PARTENZA, TIPOCAM) VALUES (%1, %1, '2024-07-01', '2024-07-05', 1)").arg(p));
            exec(QStringLiteral("INSERT INTO DETTPREN (ID, CODPRE, DAL, AL, TRATT) VALUES (%1, %1, '2024-07-01', '2024-07-05', 'MP')").arg(p));
            exec(QStringLiteral("INSERT INTO DETTPAXRETTA (IDDETTPREN, IDTIPOPAX, QUANTITA, PREZZO, SCONTOIMP, SCONTOPERC) VALUES (%1, 1, 2, %1, 0, 0)").arg(p));
            exec(QStringLiteral("INSERT INTO ADDEBITI (CODPRE, DATA, ORA, CODVOCE, IMPORTO, TRATT) VALUES (%1, '2024-07-02', '10:00', 1, %1, 'MP')").arg(p));
        }
    }
    TdmHotel dm;
    for (DataSet* ds : std::initializer_list<DataSet*>{&dm.tbClienti, &dm.tbPrenotaz, &dm.tbCampre, &dm.tbDettpren,
                                                       &dm.tbDettPaxRetta, &dm.tbAddebiti})
        ds->open();
    const auto shown = [&] {
        return QStringLiteral("%1 %2 %3 %4 %5 %6")
            .arg(dm.tbClienti[QStringLiteral("CODICE")].value().toInt())
            .arg(dm.tbPrenotaz[QStringLiteral("CODICE")].value().toInt())
            .arg(dm.tbCampre[QStringLiteral("CODCAM")].value().toInt())
            .arg(dm.tbDettpren[QStringLiteral("ID")].value().toInt())
            .arg(dm.tbDettPaxRetta[QStringLiteral("PREZZO")].value().toInt())
            .arg(dm.tbAddebiti[QStringLiteral("IMPORTO")].value().toInt());
    };
    ASSERT_TRUE(dm.tbClienti.locate(QStringLiteral("CODICE"), {Variant(1)}));
    EXPECT_EQ(dm.tbPrenotaz.recordCount(), 2);
    EXPECT_EQ(shown(), QStringLiteral("1 10 10 10 10 10"));
    dm.tbPrenotaz.next();
    EXPECT_EQ(shown(), QStringLiteral("1 11 11 11 11 11"));
    ASSERT_TRUE(dm.tbClienti.locate(QStringLiteral("CODICE"), {Variant(2)}));
    EXPECT_EQ(shown(), QStringLiteral("2 20 20 20 20 20"));
    EXPECT_EQ(dm.tbCampre.recordCount(), 1);
    EXPECT_EQ(dm.tbAddebiti.recordCount(), 1);
}

// Extras show their headings and sub-headings: opening them opens those (counted, so a
// heading table opened by someone else stays open), closing them closes what they opened.
TEST_F(DmHotelTest, CompanionDataSetsOpenAndCloseWithTheirUsers)
{
    TdmHotel dm;
    OpenDataSet(dm.tbVoc);
    OpenDataSet(dm.tbLse);
    EXPECT_EQ(dm.tbVoc.useCount(), 2);
    EXPECT_TRUE(dm.qryLseSubVoc.isOpen());
    CloseDataSet(dm.tbLse);
    EXPECT_FALSE(dm.qryLseSubVoc.isOpen());
    EXPECT_TRUE(dm.tbVoc.isOpen());
    CloseDataSet(dm.tbVoc);
    EXPECT_FALSE(dm.tbVoc.isOpen());

    for (auto [user, companion] : {std::pair<DataSet*, DataSet*>{&dm.tbSubVoc, &dm.tbVoc},
                                   {&dm.tbSup, &dm.tbProdotti},
                                   {&dm.tbReparti, &dm.tbAliquoteIVA}}) {
        SCOPED_TRACE(user->name().toStdString());
        user->open();
        EXPECT_TRUE(companion->isOpen());
        user->close();
        EXPECT_FALSE(companion->isOpen());
    }
}

TEST_F(DmHotelTest, VatRatesAreNeitherAddedNorDeleted)
{
    exec(QStringLiteral("INSERT INTO ALIQUOTEIVA (ID, DESCRIZIONE, ALIQUOTA) VALUES (1, 'IVA 10%', 10)"));
    TdmHotel dm;
    dm.tbAliquoteIVA.open();
    EXPECT_THROW(dm.tbAliquoteIVA.append(), EAbort);
    EXPECT_THROW(dm.tbAliquoteIVA.deleteRecord(), EAbort);
    EXPECT_FALSE(dm.tbAliquoteIVA.isEditing());
    EXPECT_EQ(dm.tbAliquoteIVA.recordCount(), 1);
    dm.tbAliquoteIVA.edit();
    dm.tbAliquoteIVA[QStringLiteral("DESCRIZIONE")].setValue(Variant(QStringLiteral("Ridotta")));
    dm.tbAliquoteIVA.post();
    EXPECT_EQ(SQLValueConn(conn(), QStringLiteral("SELECT DESCRIZIONE FROM ALIQUOTEIVA")).toString(), QStringLiteral("Ridotta"));
}

// The tourist-tax extra's heading, sub-heading and revenue centre come from its LSE row;
// a heading of 0 is not taken while the other two are.
TEST_F(DmHotelTest, TouristTaxExtraFromTheSettings)
{
    exec(QStringLiteral("INSERT INTO SUBVOC (ID, DESCRIZIONE, CODICEVOC) VALUES (3, 'Tassa', 1)"));
    exec(QStringLiteral("INSERT INTO LSE (CODICE, VOCEADD, DESCRIZIONE, IDSUBVOC, IDCENTRORICAVO, OBSOLETO) "
                        "VALUES (17, 0, 'Tassa di soggiorno', 3, 4, ' ')"));
    exec(QStringLiteral("INSERT INTO LSE (CODICE, VOCEADD, DESCRIZIONE, OBSOLETO) VALUES (18, 5, 'Vecchia', 'S')"));
    const auto values = [](const TdmHotel& dm) {
        return QStringLiteral("%1 %2 %3").arg(dm.TassaSoggiornoVoceAddebito()).arg(dm.TassaSoggiornoSubVoc())
            .arg(dm.TassaSoggiornoCentroRicavo());
    };
    EXPECT_EQ(values(TdmHotel()), QStringLiteral("-1 -1 -1")) << "no settings object";
    for (auto [extra, expected] : {std::pair<const char*, const char*>{"17", "-1 3 4"}, {"18", "-1 -1 -1"}, {"0", "-1 -1 -1"}}) {
        SCOPED_TRACE(extra);
        TParamList company;
        company.Append(QStringLiteral("H_TASSA_SOGGIORNO_EXTRA"), QString::fromLatin1(extra));
        test::InMemorySettings settings(company, {});
        std::unique_ptr<TParametri> p = settings.load(QStringLiteral("Variz"));
        SetParametri(p.get());
        TdmHotel dm;
        EXPECT_EQ(values(dm), QString::fromLatin1(expected));
        EXPECT_FALSE(dm.tbLse.isOpen());
        EXPECT_FALSE(dm.tbVoc.isOpen());
        SetParametri(nullptr);
    }
}

} // namespace
