// The web booking exchange against a second embedded database standing in for the service:
// what is imported once, what is published and removed, what a failure leaves; the import's
// choices; the web agent's file against one written by hand.
#include "common/core/errors.h"
#include "common/db/cursor.h"
#include "common/db/statement.h"
#include "hotel/frontoffice/web/dmweb.h"
#include "hotel/frontoffice/web/esportabookwise.h"
#include "hotel/frontoffice/web/esportawebvane.h"
#include "hotel/frontoffice/web/importawebvane.h"
#include "hotel/settings/schema/schemafixture.h"
#include "servizioweb.h"
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace variz;
using namespace variz::test;

namespace {

void Esegui(Connection& c, const QString& sql)
{
    Statement st(c, sql);
    st.execute();
}

int64_t Valore(Connection& c, const QString& sql)
{
    Cursor cur(c, sql);
    cur.open();
    return cur.eof() || cur.isNull(0) ? -1 : cur.field(0).toInt64();
}

QString Testo(Connection& c, const QString& sql)
{
    Cursor cur(c, sql);
    cur.open();
    QStringList righe;
    for (; !cur.eof(); cur.next()) {
        QStringList campi;
        for (int i = 0; i < cur.fieldCount(); ++i)
            campi << cur.field(i).toString();
        righe << campi.join(u'|');
    }
    return righe.join(u'\n');
}

class WebTest : public CompanyDbFixture
{
protected:
    void SetUp() override
    {
        CompanyDbFixture::SetUp();
        webPath = dir.filePath(QStringLiteral("servizio.fdb"));
        web = CreaServizioWeb(webPath, 7, QStringLiteral("Mario"));
        for (const char* s : {
                 "INSERT INTO HOTEL (ID, USERNAME) VALUES (8, 'altro')",
                 "INSERT INTO TRATTAMENTI (HOTEL_FK, IDTRATT, SIGLA) VALUES (7, 1, 'PC')",   // stale
                 "INSERT INTO TRATTAMENTI (HOTEL_FK, IDTRATT, SIGLA) VALUES (8, 1, 'PC')",   // another hotel's
                 "INSERT INTO PRENWEB (IDPREN, HOTEL_FK, COGNOME, NOME, CITTA, NOTE) VALUES (500, 7, 'Verdi', 'Ugo', 'Roma', 'Vista mare')",
                 "INSERT INTO PRENWEBCAMERE (IDPREN_FK, CAMERA, DAL, AL) VALUES (500, 101, '2026-08-01', '2026-08-04')",
                 "INSERT INTO PRENWEBRETTE (IDPRENWEBRETTE, IDPREN_FK, IDTRATTAMENTO, DAL, AL, RETTAGIORN) "
                 "VALUES (900, 500, 3, '2026-08-01', '2026-08-04', 120)",
                 "INSERT INTO PRENWEBRETTEDETTAGLIO (IDPRENWEBRETTE, IDTIPOPAX, NRPAX, PREZZO, SCONTOIMP, SCONTOPERC) "
                 "VALUES (900, 1, 2, 50, 0, 12.345678)",
                 "INSERT INTO PRENWEBRETTEDETTAGLIO (IDPRENWEBRETTE, IDTIPOPAX, NRPAX, PREZZO, SCONTOIMP, SCONTOPERC) "
                 "VALUES (900, 2, 1, 20, 0, 0)",
                 "INSERT INTO PRENWEBRETTEDETTAGLIO (IDPRENWEBRETTE, IDTIPOPAX, NRPAX, PREZZO, SCONTOIMP, SCONTOPERC) "
                 "VALUES (900, 9, 1, 15, 0, 0)",   // a guest type the hotel does not have
                 "INSERT INTO PRENWEBRETTESUPPL (IDPRENWEBRETTE, IDSUPPLEMENTO, QTA, PREZZO, SCONTOIMP, SCONTOPERC) "
                 "VALUES (900, 4, 1, 10, 0, 0)",
                 "INSERT INTO PRENWEB (IDPREN, HOTEL_FK, COGNOME) VALUES (600, 8, 'Altro hotel')",
             })
            Esegui(*web, QString::fromUtf8(s));
        for (const char* s : {
                 "INSERT INTO TIP (CODICE, DESCRIZIONE, SIGLA) VALUES (1, 'Doppia dell''ospite', 'DBL')",
                 "INSERT INTO TIP (CODICE, DESCRIZIONE, SIGLA) VALUES (40, 'Suite', 'STE')",
                 "INSERT INTO CAMERE (NUMERO, TIPO, LETTI, SISTEMAZ, BKWATTIVA) VALUES (101, 1, 2, 3, 'S')",
                 "INSERT INTO CAMERE (NUMERO, TIPO, LETTI, BKWATTIVA) VALUES (102, 40, 4, 'S')",
                 "INSERT INTO CAMERE (NUMERO, TIPO, LETTI, BKWATTIVA) VALUES (103, 1, 2, ' ')",
                 "INSERT INTO TIPIPAX (ID, DESCRIZIONE, TIPO) VALUES (1, 'Adulto', 'A')",
                 "INSERT INTO TIPIPAX (ID, DESCRIZIONE, TIPO) VALUES (2, 'Bambino', 'B')",
                 "INSERT INTO LISTINI (CODLIS, DAL, AL, TBB) VALUES (1, '2026-06-01', '2026-09-30', 85.5)",
                 "INSERT INTO LISTINI (CODLIS, DAL, AL, TBB) VALUES (2, '2026-06-01', '2026-09-30', 99)",
                 "INSERT INTO VINCOLI (DAL, AL, GINIZIO) VALUES ('2026-08-01', '2026-08-31', 1)",
                 "INSERT INTO VINCOLI (DAL, AL, GINIZIO) VALUES ('2026-08-01', '2026-08-31', 2)",
                 "INSERT INTO VINCOLI (DAL, AL, GINIZIO) VALUES ('2026-08-01', '2026-08-31', 0)",
                 "INSERT INTO PRENOTAZ (CODICE, ARRIVO, PARTENZA) VALUES (1001, '2026-07-01', '2026-07-03')",
                 "INSERT INTO CAMPRE (CODPRE, CODCAM, ARRIVO, PARTENZA) VALUES (1001, 102, '2026-07-01', '2026-07-03')",
                 "INSERT INTO CAMPRE (CODPRE, CODCAM, ARRIVO, PARTENZA) VALUES (1001, 103, '2026-07-01', '2026-07-03')",
             })
            Esegui(conn(), QString::fromUtf8(s));
        imp.database = webPath;
        imp.utente = QStringLiteral("MARIO");
        imp.password = QStringLiteral("segreta");
        imp.hotel = 7;
        pub.trattamenti = TrattamentiDaImpostazione(QStringLiteral("2"));
        pub.tipiCamera = TipiCameraPubblicati(conn());
        pub.listino = 1;
        pub.descrizioniTrattamenti[2] = QStringLiteral("Pernottamento e colazione");
        pub.footer[0] = QStringLiteral("Grazie");
    }
    void TearDown() override
    {
        web->disconnect();
        CompanyDbFixture::TearDown();
    }

    TImportazioneWeb scambio()
    {
        TdmWeb dm(imp);
        TBkwSelezioneAutomatica tutte;
        return esporta_webvane(dm, conn(), pub, tutte);
    }

    QTemporaryDir dir;
    QString webPath;
    std::unique_ptr<Connection> web;
    TImpostazioniWeb imp;
    TPubblicazioneWeb pub;
};

TEST_F(WebTest, AnExchangeImportsThePendingBookingAndReplacesTheHotelsPublishedData)
{
    const TImportazioneWeb esito = scambio();

    EXPECT_EQ(esito.importate, std::vector<int64_t>{500});
    // The reservation, its client, room and stay detail with per-guest rates and supplement.
    EXPECT_EQ(Testo(conn(), "SELECT P.ARRIVO, P.PARTENZA, P.NOTE, P.COLORE, P.IDPRENOTAZIONEWEB, C.COGNOME, C.NOME, C.CITTA "
                            "FROM PRENOTAZ P JOIN CLIENTI C ON C.CODICE = P.CODCLI WHERE P.BKWID = 500"),
              QStringLiteral("01/08/2026|04/08/2026|Vista mare|16711680|500|Verdi|Ugo|Roma"));
    EXPECT_EQ(Testo(conn(), "SELECT C.CODCAM, C.TIPOCAM, C.SISTEMAZ FROM CAMPRE C JOIN PRENOTAZ P ON P.CODICE = C.CODPRE "
                            "WHERE P.BKWID = 500"),
              QStringLiteral("101|1|3"));
    EXPECT_EQ(Testo(conn(), "SELECT D.TRATT, D.RETTA, D.ADULTI1, D.BAMBINI1, D.PREZZO FROM DETTPREN D "
                            "JOIN PRENOTAZ P ON P.CODICE = D.CODPRE WHERE P.BKWID = 500"),
              QStringLiteral("BB|120|2|1|15"));
    EXPECT_EQ(Testo(conn(), "SELECT IDTIPOPAX, QUANTITA, PREZZO, SCONTOPERC FROM DETTPAXRETTA ORDER BY IDTIPOPAX"),
              QStringLiteral("1|2|50|12.3457\n2|1|20|0\n9|1|15|0"));
    EXPECT_EQ(Testo(conn(), "SELECT IDSUP, QUANTITA, PREZZO FROM DETTSUPRETTA"), QStringLiteral("4|1|10"));

    // The service holds the hotel's current data, the other hotel's rows untouched.
    EXPECT_EQ(Testo(*web, "SELECT HOTEL_FK, IDTRATT, SIGLA, DESCR_TRATT FROM TRATTAMENTI ORDER BY HOTEL_FK"),
              QStringLiteral("7|3|BB|Pernottamento e colazione\n8|1|PC|"));
    EXPECT_EQ(Testo(*web, "SELECT ID, DESCR FROM TIPICAMERE"), QStringLiteral("1|Doppia dell'ospite"));
    EXPECT_EQ(Testo(*web, "SELECT NUMERO, TIPO_FK FROM CAMERE ORDER BY NUMERO"), QStringLiteral("101|1\n102|40"));
    EXPECT_EQ(Testo(*web, "SELECT DAL, BB FROM LISTCAMERE"), QStringLiteral("01/06/2026|85.5"));
    EXPECT_EQ(Testo(*web, "SELECT GIORNOINIZIO FROM VINCOLI ORDER BY GIORNOINIZIO"), QStringLiteral("-1\n1\n7"));
    EXPECT_EQ(Testo(*web, "SELECT CAMERA, DAL FROM PRENOTAZIONI ORDER BY DAL"),
              QStringLiteral("102|01/07/2026\n101|01/08/2026"));
    EXPECT_EQ(Testo(*web, "SELECT FOOTER1 FROM FOOTERS WHERE HOTEL_FK = 7"), QStringLiteral("Grazie"));
    EXPECT_EQ(Testo(*web, "SELECT IDPREN FROM PRENWEB"), QStringLiteral("600"));
    EXPECT_EQ(Valore(*web, "SELECT COUNT(*) FROM PRENWEBRETTEDETTAGLIO"), 0);
}

TEST_F(WebTest, AFailedPublishKeepsTheBookingOnTheServiceAndTheNextExchangeDoesNotImportItAgain)
{
    web->executeImmediate(QStringLiteral("DROP TABLE FOOTERS"));
    EXPECT_THROW(scambio(), Exception);
    EXPECT_EQ(Valore(conn(), "SELECT COUNT(*) FROM PRENOTAZ WHERE BKWID = 500"), 1);
    EXPECT_EQ(Valore(*web, "SELECT COUNT(*) FROM PRENWEB WHERE IDPREN = 500"), 1);
    EXPECT_EQ(Testo(*web, "SELECT HOTEL_FK, SIGLA FROM TRATTAMENTI ORDER BY HOTEL_FK"), QStringLiteral("7|PC\n8|PC"));

    web->executeImmediate(QStringLiteral("CREATE TABLE FOOTERS (HOTEL_FK INTEGER, FOOTER1 VARCHAR(200), FOOTER2 VARCHAR(200), "
                                         "FOOTER3 VARCHAR(200), FOOTER4 VARCHAR(200), FOOTER5 VARCHAR(200))"));
    web->executeImmediate(QStringLiteral("GRANT ALL ON FOOTERS TO PUBLIC"));
    const TImportazioneWeb esito = scambio();

    EXPECT_TRUE(esito.importate.empty());
    EXPECT_EQ(esito.presenti, std::vector<int64_t>{500});
    EXPECT_EQ(Valore(conn(), "SELECT COUNT(*) FROM PRENOTAZ WHERE BKWID = 500"), 1);
    EXPECT_EQ(Valore(conn(), "SELECT COUNT(*) FROM CLIENTI"), 1);
    EXPECT_EQ(Valore(*web, "SELECT COUNT(*) FROM PRENWEB WHERE HOTEL_FK = 7"), 0);
}

struct CasoConnessione
{
    const char* nome;
    int hotel;
    const char* utente;
    bool percorsoErrato;
    const char* messaggio;
};
class ConnessioneWebTest : public WebTest, public ::testing::WithParamInterface<CasoConnessione> {};

TEST_P(ConnessioneWebTest, IsRefusedAndNothingIsImportedOrWritten)
{
    imp.hotel = GetParam().hotel;
    imp.utente = QString::fromUtf8(GetParam().utente);
    if (GetParam().percorsoErrato)
        imp.database = dir.filePath(QStringLiteral("manca.fdb"));
    try {
        scambio();
        FAIL() << "no error";
    } catch (const Exception& e) {
        EXPECT_TRUE(e.message().startsWith(QString::fromUtf8(GetParam().messaggio))) << e.message().toStdString();
    }
    EXPECT_EQ(Valore(conn(), "SELECT COUNT(*) FROM PRENOTAZ"), 1);
    EXPECT_EQ(Valore(*web, "SELECT COUNT(*) FROM PRENWEB"), 2);
}
INSTANTIATE_TEST_SUITE_P(
    Casi, ConnessioneWebTest,
    ::testing::Values(CasoConnessione{"hotel_mancante", 9, "Mario", false, "Variz non presente nel database remoto"},
                      CasoConnessione{"altro_utente", 8, "Mario", false, "Utente non abilitato per questo hotel"},
                      CasoConnessione{"database_mancante", 7, "Mario", true, "Impossibile connettersi con il database remoto\r\n"}),
    [](const auto& info) { return std::string(info.param.nome); });

// A source and a choice written in the test: two bookings of a known client.
struct Sorgente : IBkwSorgente
{
    std::vector<TBkwPrenotaz> prenotazioni;
    std::vector<TBkwPrenotaz> Carica() override { return prenotazioni; }
};
struct Scelta : IBkwSelezione
{
    std::function<void(std::vector<TBkwPrenotaz>&)> scegli;
    bool Scegli(std::vector<TBkwPrenotaz>& p) override
    {
        scegli(p);
        return true;
    }
};

class ImportaTest : public WebTest
{
protected:
    TBkwPrenotaz prenotazione(int64_t id)
    {
        TBkwPrenotaz p;
        p.id = id;
        p.cognome = QStringLiteral("Nuovo");
        p.citta = QStringLiteral("Milano");
        p.arrivo = EncodeDate(2026, 8, 1);
        p.partenza = EncodeDate(2026, 8, 2);
        p.camere.push_back({101, p.arrivo, p.partenza});
        return p;
    }
};

TEST_F(ImportaTest, AKnownClientIsReplacedOnlyWhenChosenAndUntickedBookingsStay)
{
    Esegui(conn(), QStringLiteral("INSERT INTO CLIENTI (CODICE, COGNOME, CITTA) VALUES (50, 'Vecchio', 'Torino')"));
    Esegui(conn(), QStringLiteral("INSERT INTO CLIENTI (CODICE, COGNOME, CITTA) VALUES (51, 'Vecchio', 'Torino')"));
    Sorgente s;
    s.prenotazioni = {prenotazione(1), prenotazione(2), prenotazione(3)};
    Scelta scelta;
    scelta.scegli = [](std::vector<TBkwPrenotaz>& p) {
        p[0].scelta = true;
        p[0].codcli = 50;   // kept as it is
        p[1].scelta = true;
        p[1].codcli = 51;
        p[1].replace = true;
    };

    const TImportazioneWeb esito = importa_webvane(conn(), s, scelta, 0);

    EXPECT_EQ(esito.importate, (std::vector<int64_t>{1, 2}));
    EXPECT_EQ(Testo(conn(), "SELECT CODICE, COGNOME, CITTA FROM CLIENTI ORDER BY CODICE"),
              QStringLiteral("50|Vecchio|Torino\n51|Nuovo|Milano"));
    EXPECT_EQ(Testo(conn(), "SELECT BKWID, CODCLI FROM PRENOTAZ WHERE BKWID IS NOT NULL ORDER BY BKWID"),
              QStringLiteral("1|50\n2|51"));
}

TEST_F(ImportaTest, ABookingThatFailsRollsBackAloneAfterTheOnesBeforeItWereCommitted)
{
    Sorgente s;
    s.prenotazioni = {prenotazione(1), prenotazione(2)};
    s.prenotazioni[1].camere.push_back({999, s.prenotazioni[1].arrivo, s.prenotazioni[1].partenza});
    TBkwSelezioneAutomatica tutte;

    EXPECT_THROW(importa_webvane(conn(), s, tutte, 0), Exception);

    EXPECT_EQ(Testo(conn(), "SELECT BKWID FROM PRENOTAZ WHERE BKWID IS NOT NULL"), QStringLiteral("1"));
    EXPECT_EQ(Valore(conn(), "SELECT COUNT(*) FROM CLIENTI"), 1);
}

TEST(GiornoInizioWeb, CountsFromMondayAndKeepsNoDayApart)
{
    const std::pair<int, int> casi[] = {{1, 7}, {2, 1}, {7, 6}, {0, -1}};
    for (auto [locale, web] : casi)
        EXPECT_EQ(GiornoInizioWeb(locale), web) << locale;
    EXPECT_EQ(TrattamentiDaImpostazione(QStringLiteral("0, 4,9,x")), 0b10001);
}

TEST_F(WebTest, TheWebAgentFileMatchesTheOneWrittenByHand)
{
    for (const char* s : {
             "DELETE FROM CAMPRE", "DELETE FROM PRENOTAZ", "DELETE FROM CAMERE",
             "INSERT INTO CAMERE (NUMERO, TIPO, LETTI, BKWATTIVA) VALUES (101, 1, 2, 'S')",
             "INSERT INTO CAMERE (NUMERO, TIPO, LETTI, BKWATTIVA) VALUES (102, 1, 3, ' ')",
             "INSERT INTO STATOPRENOTAZ (CODICE, DESCRIZIONE) VALUES (1, 'Confermata')",
             "INSERT INTO STATOPRENOTAZ (CODICE, DESCRIZIONE) VALUES (2, 'Cancellata')",
             "INSERT INTO STATOPRENOTAZ (CODICE, DESCRIZIONE) VALUES (3, 'Opzione')",
             "INSERT INTO CLIENTI (CODICE, COGNOME, NOME) VALUES (1, 'X', 'Y')",
             "INSERT INTO CLIENTI (CODICE, COGNOME, NOME) VALUES (2, 'Rossi|Bianchi', 'Anna')",
             "INSERT INTO CLIENTI (CODICE, COGNOME, NOME) VALUES (3, 'Neri', 'Luca')",
             "INSERT INTO CLIENTI (CODICE, COGNOME, NOME) VALUES (4, 'Z', 'W')",
             "INSERT INTO PRENOTAZ (CODICE, CODCLI, STATO, ARRIVO, PARTENZA) VALUES (1, 1, 1, '2026-08-01', '2026-08-05')",
             "INSERT INTO PRENOTAZ (CODICE, CODCLI, STATO, ARRIVO, PARTENZA) VALUES (2, 2, 3, '2026-08-05', '2026-08-07')",
             "INSERT INTO PRENOTAZ (CODICE, CODCLI, STATO, ARRIVO, PARTENZA) VALUES (3, 3, 2, '2026-08-10', '2026-08-12')",
             "INSERT INTO PRENOTAZ (CODICE, CODCLI, STATO, ARRIVO, PARTENZA) VALUES (4, 4, 1, '2026-08-01', '2026-08-05')",
             "INSERT INTO CAMPRE (CODPRE, CODCAM, ARRIVO, PARTENZA) VALUES (1, 101, '2026-08-01', '2026-08-05')",
             "INSERT INTO CAMPRE (CODPRE, CODCAM, ARRIVO, PARTENZA) VALUES (2, 101, '2026-08-05', '2026-08-07')",
             "INSERT INTO CAMPRE (CODPRE, CODCAM, ARRIVO, PARTENZA) VALUES (3, 101, '2026-08-10', '2026-08-12')",
             "INSERT INTO CAMPRE (CODPRE, CODCAM, ARRIVO, PARTENZA) VALUES (4, 102, '2026-08-01', '2026-08-05')",
         })
        Esegui(conn(), QString::fromUtf8(s));
    TImpostazioniBookwise bkw{dir.path(), QStringLiteral("1"), QStringLiteral("2")};

    esporta_bookwise(conn(), bkw, TFormatSettings::Italian());

    QFile scritto(dir.filePath(QStringLiteral("BKWIMP.TXT"))), atteso(QStringLiteral(VARIZ_TEST_DATA_DIR "/web/BKWIMP.TXT"));
    ASSERT_TRUE(scritto.open(QIODevice::ReadOnly));
    ASSERT_TRUE(atteso.open(QIODevice::ReadOnly));
    EXPECT_EQ(scritto.readAll(), atteso.readAll());

    // The same code for both states: confirmed.
    bkw.statoCancellato = bkw.statoConfermato;
    EXPECT_TRUE(TestoBookwise(conn(), bkw, TFormatSettings::Italian()).contains("|X|Y|1|0\r\n"));
    bkw.cartella = dir.filePath(QStringLiteral("manca"));
    EXPECT_THROW(esporta_bookwise(conn(), bkw, TFormatSettings::Italian()), Exception);
}

} // namespace
