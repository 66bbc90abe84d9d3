// The hotel data module's record rules driven as a window drives them: the change log of
// reservations, rooms and daily rates (and its cloud records), the rows a charge brings with
// it, and the agency checks.
#include "common/core/clock.h"
#include "common/core/errors.h"
#include "common/core/prompt.h"
#include "common/db/connection.h"
#include "common/db/cursor.h"
#include "common/db/dbhelpers.h"
#include "common/db/programcontext.h"
#include "common/log/logcloud.h"
#include "common/log/userlog.h"
#include "hotel/data/dmhotel.h"
#include "hotel/settings/params/parametrifixture.h"
#include "hotel/settings/schema/schemafixture.h"
#include <gtest/gtest.h>

using namespace variz;

namespace {

struct LogLine
{
    QString text;
    bool force;
    int prenotazione;
};

class DmHotelRegoleTest : public test::CompanyDbFixture
{
protected:
    void SetUp() override
    {
        test::CompanyDbFixture::SetUp();
        SetDbAzienda(&conn());
        SetPromptService(&prompts);
        ProgramClock::setMachineClock([] { return QDateTime(QDate(2026, 3, 4), QTime(10, 30)); });
        m_hook = SetWriteLogHook([this](const QString& text, bool force) {
            log.push_back({text, force, CurrentLogPrenotazione()});
        });
        SetWriteLogCloudHook([this](const TLogCloudRecord& r) { cloud.push_back(r); });
    }
    void TearDown() override
    {
        SetWriteLogCloudHook({});
        RemoveWriteLogHook(m_hook);
        SetParametri(nullptr);
        settingsObject.reset();
        SetPromptService(nullptr);
        ProgramClock::setMachineClock({});
        SetDbAzienda(nullptr);
        test::CompanyDbFixture::TearDown();
    }

    void exec(const QString& sql) { ExecSQLConn(conn(), sql, -1); }
    QStringList rows(const QString& sql)
    {
        QStringList out;
        Cursor c(conn(), sql);
        c.open();
        for (; !c.eof(); c.next()) {
            QStringList cols;
            for (int i = 0; i < c.fieldCount(); ++i)
                cols << (c.field(i).isNullOrUnassigned() ? QStringLiteral("-") : c.field(i).toString());
            out << cols.join(u'|');
        }
        return out;
    }

    void loadSettings(std::initializer_list<std::pair<const char*, QString>> company,
                      std::initializer_list<std::pair<const char*, QString>> workstation = {})
    {
        const auto list = [](auto rows) {
            TParamList l;
            for (const auto& [k, v] : rows)
                l.Append(QString::fromLatin1(k), v);
            return l;
        };
        SetParametri(nullptr);
        settingsObject.reset();
        settings = std::make_unique<test::InMemorySettings>(list(company), list(workstation));
        settingsObject = settings->load(QStringLiteral("Variz"));
        SetParametri(settingsObject.get());
    }

    // Mario Rossi's reservation 100 from 1 to 5 March, deposit 100, agency 7 with half credit.
    void prenotazione()
    {
        exec("INSERT INTO CLIENTI (CODICE, COGNOME, NOME, OBSOLETO) VALUES (1, 'Rossi', 'Mario', ' ')");
        exec("INSERT INTO AGENZIE (CODICE, RAGSOC, PRIVACY, SPLITPAYMENT, OBSOLETO) VALUES (7, 'Viaggi Sole', ' ', ' ', ' ')");
        exec("INSERT INTO AGENZIE (CODICE, RAGSOC, PRIVACY, SPLITPAYMENT, OBSOLETO) VALUES (8, 'Mare Blu', ' ', ' ', ' ')");
        exec("INSERT INTO PRENOTAZ (CODICE, CODCLI, ARRIVO, PARTENZA, CAPARRA, AGENZIA, TIPOCREDITO, "
             "WEBCHECKOUT_PAYMENTAUTHORIZED) VALUES (100, 1, '2026-03-01', '2026-03-05', 100, 7, 1, ' ')");
    }

    void openReservation(TdmHotel& dm)
    {
        dm.tbClienti.open();
        ASSERT_TRUE(dm.tbClienti.locate(QStringLiteral("CODICE"), {Variant(1)}));
        dm.tbPrenotaz.open();
        ASSERT_EQ(dm.tbPrenotaz.recordCount(), 1);
    }

    // The messages shown since the last call.
    QStringList newMessages()
    {
        const QStringList all = prompts.messages();
        const QStringList fresh = all.mid(m_seen);
        m_seen = int(all.size());
        return fresh;
    }

    QStringList logTexts() const
    {
        QStringList out;
        for (const LogLine& l : log)
            out << l.text;
        return out;
    }

    ScriptedPromptService prompts;
    int m_seen = 0;
    std::unique_ptr<test::InMemorySettings> settings;
    std::unique_ptr<TParametri> settingsObject;
    std::vector<LogLine> log;
    std::vector<TLogCloudRecord> cloud;
    std::uint64_t m_hook = 0;
};

TEST_F(DmHotelRegoleTest, ReservationChangeLogByteForByte)
{
    prenotazione();
    const QString prima = QStringLiteral("Modificata prenot.  Rossi Mario arrivo 01/03/2026 partenza 05/03/2026. Modificato: ");
    struct Case
    {
        const char* name;
        std::function<void(DataSet&)> change;
        QString expected; // empty: nothing logged
    };
    const std::vector<Case> cases = {
        {"deposit and departure",
         [](DataSet& p) {
             p[QStringLiteral("CAPARRA")].setValue(Variant(150.0));
             p[QStringLiteral("PARTENZA")].setValue(Variant::fromDateTime(EncodeDate(2026, 3, 7)));
         },
         prima + QStringLiteral("Caparra da 100 a 150Partenza 07/03/2026")},
        {"agency removed", [](DataSet& p) { p[QStringLiteral("AGENZIA")].clear(); },
         prima + QStringLiteral("Agenzia (Cancellata agenzia: Viaggi Sole (7)) ")},
        {"agency changed and arrival", [](DataSet& p) {
             p[QStringLiteral("AGENZIA")].setValue(Variant(8));
             p[QStringLiteral("ARRIVO")].setValue(Variant::fromDateTime(EncodeDate(2026, 3, 2)));
         },
         prima + QStringLiteral("Agenzia da Viaggi Sole (7) a Mare Blu (8) Arrivo 02/03/2026 ")},
        {"credit 1 to 2", [](DataSet& p) { p[QStringLiteral("TIPOCREDITO")].setValue(Variant(2)); },
         prima + QStringLiteral("Tipo credito da Half credit a Full credit ")},
        {"credit 1 to null", [](DataSet& p) { p[QStringLiteral("TIPOCREDITO")].clear(); },
         prima + QStringLiteral("Tipo credito da Half credit a No credit ")},
        {"credit 1 to 3", [](DataSet& p) { p[QStringLiteral("TIPOCREDITO")].setValue(Variant(3)); },
         prima + QStringLiteral("Tipo credito (Cancellato Tipo Credito: Half credit) ")},
        {"unchanged", [](DataSet& p) { p[QStringLiteral("NOTE")].setValue(Variant(QStringLiteral("x"))); }, QString()},
    };
    loadSettings({{"HR_Cloud_Attivo", "si"}, {"HR_Cloud_EspScontiStorni", "si"}});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        log.clear();
        cloud.clear();
        TdmHotel dm;
        openReservation(dm);
        dm.tbPrenotaz.edit();
        c.change(dm.tbPrenotaz);
        dm.tbPrenotaz.post();
        if (c.expected.isEmpty()) {
            EXPECT_TRUE(log.empty()) << logTexts().join(u'\n').toStdString();
            EXPECT_TRUE(cloud.empty());
        } else {
            ASSERT_EQ(log.size(), 1u);
            EXPECT_EQ(log[0].text, c.expected);
            EXPECT_FALSE(log[0].force);
            EXPECT_EQ(log[0].prenotazione, 100);
            ASSERT_EQ(cloud.size(), 1u);
            EXPECT_EQ(cloud[0].tipo, 11);
            EXPECT_EQ(cloud[0].tavoloNumero, 100);
            EXPECT_EQ(cloud[0].clienteCodice, 1);
            EXPECT_EQ(cloud[0].note, c.expected);
            EXPECT_EQ(cloud[0].motivazioneDescr, QStringLiteral("Variazione prenotazione"));
            EXPECT_EQ(cloud[0].valoreStorno, Currency::fromUnits(-1));
        }
        // Put the reservation back for the next case.
        exec("UPDATE PRENOTAZ SET ARRIVO = '2026-03-01', PARTENZA = '2026-03-05', CAPARRA = 100, AGENZIA = 7, "
             "TIPOCREDITO = 1 WHERE CODICE = 100");
    }
}

TEST_F(DmHotelRegoleTest, ReservationLogWithoutClientsNewReservationsAndTheUserProfile)
{
    prenotazione();
    {
        // A board that shows reservations without their client: the client part is empty.
        TdmHotel dm;
        dm.tbPrenotaz.setMasterLink(nullptr, QString(), QString());
        dm.tbPrenotaz.open();
        ASSERT_TRUE(dm.tbPrenotaz.locate(QStringLiteral("CODICE"), {Variant(100)}));
        dm.tbPrenotaz.edit();
        dm.tbPrenotaz[QStringLiteral("CAPARRA")].setValue(Variant(150.0));
        dm.tbPrenotaz.post();
        EXPECT_EQ(logTexts(), QStringList{QStringLiteral(
                                  "Modificata prenot.  arrivo 01/03/2026 partenza 05/03/2026. Modificato: Caparra da 100 a 150")});
        EXPECT_TRUE(cloud.empty()) << "the cloud log is off";

        log.clear();
        dm.tbPrenotaz.append();
        dm.tbPrenotaz[QStringLiteral("CODICE")].setValue(Variant(101));
        dm.tbPrenotaz[QStringLiteral("ARRIVO")].setValue(Variant::fromDateTime(EncodeDate(2026, 4, 1)));
        dm.tbPrenotaz[QStringLiteral("PARTENZA")].setValue(Variant::fromDateTime(EncodeDate(2026, 4, 3)));
        dm.tbPrenotaz.post();
        EXPECT_TRUE(log.empty()) << "a new reservation logs nothing";
        EXPECT_EQ(rows("SELECT DATAINSERIMENTO, PRES, GRUPPO, WEBCHECKOUT_PAYMENTAUTHORIZED FROM PRENOTAZ WHERE CODICE = 101"),
                  QStringList{"04/03/2026|||"});
    }
    // A user whose profile does not log: the log manager keeps nothing of it.
    RemoveWriteLogHook(m_hook);
    TLogs logs(QStringLiteral("AZIENDA"), QStringLiteral("MARIO"), conn());
    logs.setSaveInterval(0);
    logs.setErrorHandler([](const QString&) {});
    logs.installWriteLogHook([] { return false; });
    TdmHotel dm;
    openReservation(dm);
    dm.tbPrenotaz.edit();
    dm.tbPrenotaz[QStringLiteral("CAPARRA")].setValue(Variant(200.0));
    dm.tbPrenotaz.post();
    EXPECT_TRUE(logs.pendingLines(TLogs::Utenti).isEmpty());
}

TEST_F(DmHotelRegoleTest, DailyRateLogAndItsCloudRecord)
{
    prenotazione();
    exec("INSERT INTO DETTPREN (ID, CODPRE, DAL, AL, TRATT, ADULTI1) VALUES (1, 100, '2026-03-01', '2026-03-05', 'MP', 2)");
    loadSettings({{"HR_Cloud_Attivo", "si"}, {"HR_Cloud_EspScontiStorni", "si"}});
    TdmHotel dm;
    openReservation(dm);
    dm.tbDettpren.open();
    dm.tbDettpren.edit();
    dm.tbDettpren[QStringLiteral("RETTA")].setValue(Variant(80.0));
    dm.tbDettpren.post();
    EXPECT_EQ(logTexts(), QStringList{QStringLiteral("Inserita retta prenotazione cliente Rossi Mario dal 01/03/2026 al 05/03/2026. Retta € 80")});
    EXPECT_TRUE(cloud.empty());

    log.clear();
    dm.tbDettpren.edit();
    dm.tbDettpren[QStringLiteral("RETTA")].setValue(Variant(95.0));
    dm.tbDettpren.post();
    const QString testo = QStringLiteral("Modificato dettaglio prenotazione cliente Rossi Mario dal 01/03/2026 al 05/03/2026. "
                                         "Modificato valore retta da € 80 a € 95");
    EXPECT_EQ(logTexts(), QStringList{testo});
    EXPECT_EQ(log[0].prenotazione, 100);
    ASSERT_EQ(cloud.size(), 1u);
    EXPECT_EQ(cloud[0].tipo, 12);
    EXPECT_EQ(cloud[0].valoreStorno, Currency::fromUnits(15));
    EXPECT_EQ(cloud[0].qtaStorno, Currency::fromUnits(1));
    EXPECT_EQ(cloud[0].motivazioneDescr, QStringLiteral("Variazione retta"));
    EXPECT_EQ(cloud[0].note, testo);

    log.clear();
    dm.tbDettpren.deleteRecord();
    EXPECT_EQ(logTexts(), QStringList{QStringLiteral("Eliminato dettaglio prenotazione cliente Rossi Mario dal 01/03/2026 al 05/03/2026.")});
    EXPECT_EQ(log[0].prenotazione, 0);
}

TEST_F(DmHotelRegoleTest, RoomSegmentsNeedTheirDataAndARoomMoveIsLoggedFromTheFirstRoom)
{
    prenotazione();
    exec("INSERT INTO CAMPRE (CODPRE, ARRIVO, PARTENZA, CODCAM) VALUES (100, '2026-03-01', '2026-03-05', 101)");
    loadSettings({{"HR_Cloud_Attivo", "si"}, {"HR_Cloud_EspScontiStorni", "si"}});
    TdmHotel dm;
    openReservation(dm);
    dm.tbCampre.open();
    dm.tbCampre.edit();
    dm.tbCampre[QStringLiteral("CODCAM")].setValue(Variant(103));
    dm.tbCampre[QStringLiteral("CODCAM")].setValue(Variant(105));
    dm.tbCampre.post();
    const QString testo = QStringLiteral("Modificata prenotazione cliente Rossi Mario arrivo 01/03/2026 partenza 05/03/2026. "
                                         "Modificato camera da 101 a 105.");
    EXPECT_EQ(logTexts(), QStringList{testo});
    ASSERT_EQ(cloud.size(), 1u);
    EXPECT_EQ(cloud[0].tipo, 13);
    EXPECT_EQ(cloud[0].motivazioneDescr, QStringLiteral("Variazione camera"));

    log.clear();
    dm.tbCampre.edit();
    dm.tbCampre[QStringLiteral("PARTENZA")].setValue(Variant::fromDateTime(EncodeDate(2026, 3, 6)));
    dm.tbCampre.post();
    EXPECT_TRUE(log.empty()) << "dates alone are not logged";

    // A segment without its room stays in insert, silently; the new one takes the reservation.
    dm.tbCampre.append();
    EXPECT_EQ(dm.tbCampre[QStringLiteral("CODPRE")].asInteger(), 100);
    dm.tbCampre[QStringLiteral("ARRIVO")].setValue(Variant::fromDateTime(EncodeDate(2026, 3, 1)));
    dm.tbCampre[QStringLiteral("PARTENZA")].setValue(Variant::fromDateTime(EncodeDate(2026, 3, 5)));
    EXPECT_THROW(dm.tbCampre.post(), EAbort);
    EXPECT_EQ(dm.tbCampre.state(), DataSet::State::Insert);
    dm.tbCampre.cancel();
}

TEST_F(DmHotelRegoleTest, RateLineCalculatedFieldsAndBoardKinds)
{
    prenotazione();
    exec("INSERT INTO PRODOTTI (ID, DESCRIZIONE, TIPOPREZZO, TRATTAMENTO) VALUES (901, 'Mezza pensione', 0, 'MP')");
    exec("INSERT INTO PACCHETTI (ID, DESCRIZIONE, PREZZOFISSO, ID_PRODOTTO) VALUES (9, 'Weekend', 1, 901)");
    exec("INSERT INTO DETTPREN (ID, CODPRE, DAL, AL, TRATT, ADULTI1, ADULTI2, BAMBINI1, RETTA, ID_PRODOTTO) "
         "VALUES (1, 100, '2026-08-01', '2026-08-08', 'MP', 2, 1, 1, 100, 901)");
    exec("INSERT INTO DETTPREN (ID, CODPRE, DAL, AL, TRATT, ADULTI1, RETTA, ID_PRODOTTO, ID_PACCHETTO) "
         "VALUES (2, 100, '2026-08-08', '2026-08-10', 'PC', 2, 100, 901, 9)");
    TdmHotel dm;
    openReservation(dm);
    dm.tbDettpren.open();
    const auto line = [&] {
        return QStringLiteral("%1|%2|%3|%4")
            .arg(dm.tbDettpren[QStringLiteral("GIORNI")].asInteger())
            .arg(dm.tbDettpren[QStringLiteral("PAX")].asInteger())
            .arg(dm.tbDettpren[QStringLiteral("TIPOPREZZO")].asInteger())
            .arg(dm.tbDettpren[QStringLiteral("TOTALEPERIODO")].value().toCurrency().toString());
    };
    EXPECT_EQ(line(), QStringLiteral("7|3|0|700"));
    dm.tbDettpren.next();
    EXPECT_EQ(line(), QStringLiteral("2|2|1|100")) << "a package's rate is the whole period; its price kind wins";

    dm.tbDettpren.edit();
    EXPECT_THROW(dm.tbDettpren[QStringLiteral("TRATT")].setValue(Variant(QStringLiteral("pc"))), EAbort);
    EXPECT_EQ(dm.tbDettpren[QStringLiteral("TRATT")].asString(), QStringLiteral("PC"));
    dm.tbDettpren[QStringLiteral("TRATT")].setValue(Variant(QStringLiteral("BB")));
    dm.tbDettpren.cancel();
}

class ChargeRulesTest : public DmHotelRegoleTest
{
protected:
    // Two rate lines meeting on 3 March: two adults up to it, three guests from it.
    void stay()
    {
        prenotazione();
        exec("INSERT INTO DETTPREN (ID, CODPRE, DAL, AL, TRATT, ADULTI1, RETTA) VALUES (1, 100, '2026-03-01', '2026-03-03', 'MP', 2, 80)");
        exec("INSERT INTO DETTPREN (ID, CODPRE, DAL, AL, TRATT, ADULTI1, RETTA) VALUES (2, 100, '2026-03-03', '2026-03-05', 'MP', 3, 90)");
        exec("INSERT INTO DETTPAXRETTA (IDDETTPREN, IDTIPOPAX, QUANTITA, PREZZO, SCONTOPERC) VALUES (1, 1, 2, 40, 0)");
        exec("INSERT INTO DETTPAXRETTA (IDDETTPREN, IDTIPOPAX, QUANTITA, PREZZO, SCONTOPERC) VALUES (2, 1, 2, 40, 0)");
        exec("INSERT INTO DETTPAXRETTA (IDDETTPREN, IDTIPOPAX, QUANTITA, PREZZO, SCONTOPERC) VALUES (2, 2, 1, 10, 50)");
        exec("INSERT INTO VOC (CODICE, VOCE, IDALIQUOTAIVA) VALUES (1, 'Camera', 3)");
        exec("INSERT INTO VOC (CODICE, VOCE) VALUES (4, 'Bar')");
    }

    void charge(TdmHotel& dm, int voce, TDateTime day, double importo, Variant extra = Variant::null(), double quant = 1)
    {
        dm.tbAddebiti.append();
        dm.tbAddebiti[QStringLiteral("DATA")].setValue(Variant::fromDateTime(day));
        dm.tbAddebiti[QStringLiteral("CODVOCE")].setValue(Variant(voce));
        dm.tbAddebiti[QStringLiteral("TRATT")].setValue(Variant(QStringLiteral("MP")));
        dm.tbAddebiti[QStringLiteral("CODEXTRA")].setValue(extra);
        dm.tbAddebiti[QStringLiteral("QUANT")].setValue(Variant(quant));
        dm.tbAddebiti[QStringLiteral("IMPORTO")].setValue(Variant(importo));
        dm.tbAddebiti.post();
    }
};

TEST_F(ChargeRulesTest, AStayChargeCopiesTheGuestsOfTheNightOnlyAndFillsTheTotals)
{
    stay();
    loadSettings({}, {{"HR_Settore", "3"}});
    TdmHotel dm;
    openReservation(dm);
    dm.tbAddebiti.open();
    charge(dm, 1, EncodeDate(2026, 3, 2), 80);
    charge(dm, 1, EncodeDate(2026, 3, 3), 90);
    EXPECT_EQ(rows("SELECT A.DATA, P.NUMPAX, P.IDTIPOPAX, P.SCONTOPERC FROM STOADDEBPAX P JOIN STOADDEB S ON S.CODICE = P.IDSTOADDEB "
                   "JOIN ADDEBITI A ON A.ID = S.CODICE_ADDEBITO ORDER BY A.DATA, P.IDTIPOPAX"),
              (QStringList{"02/03/2026|2|1|0", "03/03/2026|2|1|0", "03/03/2026|1|2|50"}))
        << "the day two lines meet takes the guests of the line that starts";
    EXPECT_EQ(rows("SELECT CODPRE, QUANT, QSTORNO, QESPORTATO, UTENTE, IDSETTORE, IDALIQUOTAIVA, EXTRACT(HOUR FROM ORA) FROM ADDEBITI ORDER BY DATA"),
              (QStringList{"100|1|0|0|ADMIN|3|3|10", "100|1|0|0|ADMIN|3|3|10"}));
    EXPECT_EQ(rows("SELECT DATA, DEFINITIVA, FATTURE FROM TOTGIORN ORDER BY DATA"),
              (QStringList{"02/03/2026||0", "03/03/2026||0"}));
    EXPECT_EQ(rows("SELECT DATA, CODVOCE, TOTALE FROM TOTVOC ORDER BY DATA"),
              (QStringList{"02/03/2026|1|80", "03/03/2026|1|90"}))
        << "the history row adds to the heading's daily total";

    // Another heading never touches the guests.
    charge(dm, 4, EncodeDate(2026, 3, 3), 5);
    EXPECT_EQ(rows("SELECT COUNT(*) FROM STOADDEBPAX"), QStringList{"3"});
}

TEST_F(ChargeRulesTest, AFailingGuestCopyLeavesNeitherTheChargeNorItsHistory)
{
    stay();
    exec("CREATE EXCEPTION E_PAX 'pax refused'");
    exec("CREATE TRIGGER STOADDEBPAX_NO FOR STOADDEBPAX BEFORE INSERT AS BEGIN EXCEPTION E_PAX; END");
    TdmHotel dm;
    openReservation(dm);
    dm.tbAddebiti.open();
    EXPECT_THROW(charge(dm, 1, EncodeDate(2026, 3, 3), 90), EDatabaseError);
    EXPECT_EQ(dm.tbAddebiti.state(), DataSet::State::Insert) << "the charge stays in the window to be retried";
    dm.tbAddebiti.cancel();
    EXPECT_EQ(rows("SELECT (SELECT COUNT(*) FROM ADDEBITI) || '|' || (SELECT COUNT(*) FROM STOADDEB) || '|' || "
                   "(SELECT COUNT(*) FROM TOTGIORN) FROM RDB$DATABASE"),
              QStringList{"0|0|0"});
}

TEST_F(ChargeRulesTest, VatRateComesFromTheExtraThenTheHeadingAndAnExtraLeavesTheWarehouse)
{
    stay();
    exec("INSERT INTO ALIQUOTEIVA (ID, DESCRIZIONE, ALIQUOTA) VALUES (5, 'Ridotta', 10)");
    exec("INSERT INTO LSE (CODICE, VOCEADD, DESCRIZIONE, PREZZO, CODMAG, IDALIQUOTAIVA, OBSOLETO) VALUES (20, 4, 'Acqua', 2.5, 'ACQ', 5, ' ')");
    exec("INSERT INTO LSE (CODICE, VOCEADD, DESCRIZIONE, PREZZO, OBSOLETO) VALUES (21, 1, 'Culla', 10, ' ')");
    exec("INSERT INTO LSE (CODICE, VOCEADD, DESCRIZIONE, PREZZO, OBSOLETO) VALUES (22, 4, 'Giornale', 1, ' ')");
    exec("INSERT INTO ARTICOLI (CODICE, DESCRIZIONE, IDCATMERC) VALUES ('ACQ', 'Acqua', 2)");
    exec("UPDATE PRENOTAZ SET CODINTERMEDIARIO = 6 WHERE CODICE = 100");
    loadSettings({}, {{"HR_MagScarico", "1"}});
    TdmHotel dm;
    openReservation(dm);
    dm.tbAddebiti.open();
    charge(dm, 4, EncodeDate(2026, 3, 3), 7.5, Variant(20), 3);
    charge(dm, 1, EncodeDate(2026, 3, 3), 10, Variant(21));
    dm.tbAddebiti.append();
    dm.tbAddebiti[QStringLiteral("CODVOCE")].setValue(Variant(4));
    dm.tbAddebiti[QStringLiteral("CODEXTRA")].setValue(Variant(22));
    dm.tbAddebiti[QStringLiteral("IDALIQUOTAIVA")].setValue(Variant(2));
    dm.tbAddebiti[QStringLiteral("IMPORTO")].setValue(Variant(1.0));
    dm.tbAddebiti.post();
    EXPECT_EQ(rows("SELECT CODEXTRA, IDALIQUOTAIVA, CODINTERMEDIARIO FROM ADDEBITI ORDER BY ID"),
              (QStringList{"20|5|6", "21|3|6", "22|2|6"}));
    EXPECT_EQ(rows("SELECT CODART, QUANT, TOTALE, PREZZO, DAMAGAZZINO, DATA FROM MOVMAG"),
              QStringList{"ACQ|-3|-7.5|2.5|1|03/03/2026"});
}

TEST_F(ChargeRulesTest, HistoryRowsSubHeadingsAndTotals)
{
    stay();
    loadSettings({}, {{"HR_Settore", "0"}});
    TdmHotel dm;
    dm.utente_extra = QStringLiteral("RECEPTIONIST-EXTRA");
    dm.tbStoAddebiti.open();
    dm.tbStoAddebiti.append();
    EXPECT_EQ(dm.tbStoAddebiti[QStringLiteral("UTENTE")].asString(), QStringLiteral("RECEPTIONIST"));
    dm.tbStoAddebiti[QStringLiteral("DATA")].setValue(Variant::fromDateTime(EncodeDate(2026, 3, 3)));
    dm.tbStoAddebiti[QStringLiteral("ORA")].setValue(Variant::fromDateTime(Time()));
    dm.tbStoAddebiti[QStringLiteral("CODVOCE")].setValue(Variant(4));
    dm.tbStoAddebiti[QStringLiteral("IDSETTORE")].setValue(Variant(9));
    dm.tbStoAddebiti.post();
    EXPECT_EQ(rows("SELECT UTENTE, IDSETTORE FROM STOADDEB"), QStringList{"RECEPTIONIST|-"}) << "no sector: null";

    exec("INSERT INTO SUBVOC (ID, DESCRIZIONE, CODICEVOC) VALUES (1, 'Minibar', 4)");
    exec("INSERT INTO SUBVOC (ID, DESCRIZIONE, CODICEVOC) VALUES (2, 'Libera', 4)");
    exec("INSERT INTO LSE (CODICE, VOCEADD, DESCRIZIONE, IDSUBVOC, OBSOLETO) VALUES (30, 4, 'Vecchio', 1, 'S')");
    dm.tbSubVoc.open();
    ASSERT_TRUE(dm.tbSubVoc.locate(QStringLiteral("ID"), {Variant(1)}));
    try {
        dm.tbSubVoc.deleteRecord();
        ADD_FAILURE() << "a sub-heading used by an obsolete extra was deleted";
    } catch (const Exception& e) {
        EXPECT_EQ(e.message(), QStringLiteral("La SottoVoce selezionata contiene extra, e non può pertanto essere eliminata!"));
    }
    ASSERT_TRUE(dm.tbSubVoc.locate(QStringLiteral("ID"), {Variant(2)}));
    dm.tbSubVoc.deleteRecord();
    EXPECT_EQ(logTexts(), QStringList{QStringLiteral("Tabella SubVoc: Cancellazione record Id: 2 Descrizione: Libera")});
    EXPECT_TRUE(log[0].force);
    dm.tbSubVoc.append();
    dm.tbSubVoc[QStringLiteral("DESCRIZIONE")].setValue(Variant(QStringLiteral("Nuova")));
    try {
        dm.tbSubVoc.post();
        ADD_FAILURE() << "a sub-heading without heading was stored";
    } catch (const Exception& e) {
        EXPECT_EQ(e.message(), QStringLiteral("La Voce di addebito non può rimanere vuota!"));
    }
    dm.tbSubVoc.cancel();

    exec("INSERT INTO TOTGIORN (DATA, DEFINITIVA, FATTURE, RICEVUTE, SCONTRINI, EXSOSP, CASSAFATRIC, SOSPCAPARRE, COMMISSIONICCR, "
         "CARDPREPAGATE, ALTREENTRATE) VALUES ('2026-03-01', ' ', 100, 50, 20, 10, 120, 5, 3, 2, 30)");
    exec("INSERT INTO TOTVOC (DATA, CODVOCE, TOTALE, DIVERSI, SCONTO) VALUES ('2026-03-01', 4, 100, 7.5, 12.25)");
    dm.tbTotGiorn.open();
    dm.tbTotVoc.open();
    const auto c = [](DataSet& ds, const char* f) { return ds[QLatin1String(f)].value().toCurrency().toString(); };
    EXPECT_EQ(c(dm.tbTotGiorn, "TOTALEDOCUMENTI") + u'|' + c(dm.tbTotGiorn, "TOTALESOSPESI") + u'|' + c(dm.tbTotGiorn, "TOTALECASSA"),
              QStringLiteral("160|30|150"));
    EXPECT_EQ(c(dm.tbTotVoc, "TOTALENETTO"), QStringLiteral("95.25"));

    exec("INSERT INTO CLIENTI (CODICE, COGNOME, NOME, OBSOLETO) VALUES (2, 'Bianchi', 'Luca', ' ')");
    exec("INSERT INTO MOVFISC (CODICE, TIPO, NUMERO, DATA, TIPOCLI, CODCLI, IMPO1, IVA1, IMPO3, IVA3) "
         "VALUES (1, 'F', 1, '2026-03-01', 'P', 2, 100, 10, 50.5, 11.11)");
    exec("INSERT INTO MOVFISC (CODICE, TIPO, NUMERO, DATA, TIPOCLI, CODCLI) VALUES (2, 'F', 2, '2026-03-01', 'P', 99)");
    exec("INSERT INTO MOVFISC (CODICE, TIPO, NUMERO, DATA, TIPOCLI, CODCLI) VALUES (3, 'F', 3, '2026-03-01', 'A', 7)");
    dm.tbClienti.open();
    dm.tbAgenzie.open();
    dm.tbMovFisc.open();
    EXPECT_EQ(dm.tbMovFisc[QStringLiteral("INTESTAZ")].asString(), QStringLiteral("Bianchi Luca"));
    EXPECT_EQ(c(dm.tbMovFisc, "IMPONIBILE") + u'|' + c(dm.tbMovFisc, "IVA"), QStringLiteral("150.5|21.11"));
    dm.tbMovFisc.next();
    EXPECT_TRUE(dm.tbMovFisc[QStringLiteral("INTESTAZ")].isNull()) << "a guest no longer there";
    EXPECT_EQ(dm.tbClienti[QStringLiteral("CODICE")].asInteger(), 2) << "the guests stay where they were";
    dm.tbMovFisc.next();
    EXPECT_EQ(dm.tbMovFisc[QStringLiteral("INTESTAZ")].asString(), QStringLiteral("Viaggi Sole"));
}

class AgencyRulesTest : public DmHotelRegoleTest
{
protected:
    void agenzie()
    {
        exec("INSERT INTO AGENZIE (CODICE, RAGSOC, PARTIVA, CODFISC, PRIVACY, SPLITPAYMENT, OBSOLETO) "
             "VALUES (1, 'Vecchia', '01234567897', NULL, ' ', ' ', 'S')");
        exec("INSERT INTO AGENZIE (CODICE, RAGSOC, PARTIVA, CODFISC, PRIVACY, SPLITPAYMENT, OBSOLETO) "
             "VALUES (2, 'Alfa', '12345678903', NULL, ' ', ' ', ' ')");
        exec("INSERT INTO AGENZIE (CODICE, RAGSOC, PARTIVA, CODFISC, PRIVACY, SPLITPAYMENT, OBSOLETO) "
             "VALUES (3, 'Beta', '00000000000', 'RSSMRA80A01H501U', ' ', ' ', ' ')");
    }
};

TEST_F(AgencyRulesTest, AgenziaEsistente)
{
    agenzie();
    TdmHotel dm;
    struct Case
    {
        const char* name;
        int codice;
        QString partitaIva, codiceFiscale;
        bool expected;
        QString info;
    };
    const QString coda = QStringLiteral("] è già presente in archivio in queste agenzie:\r\n");
    const std::vector<Case> cases = {
        {"new, number of an obsolete agency", 0, "01234567897", "", false, ""},
        {"edited to another's number", 3, " 12345678903", "", true,
         "Attenzione la partita iva:[ 12345678903" + coda + "Azienda:[Alfa]\r\n\r\nImpossibile salvare l'anagrafica!"},
        {"edited, its own number only", 2, "12345678903", "", false, ""},
        {"new, another's number", 0, "12345678903", "", true,
         "Attenzione la partita iva:[12345678903" + coda + "Azienda:[Alfa]\r\n\r\nImpossibile salvare l'anagrafica!"},
        {"empty number, used tax code", 0, "", "RSSMRA80A01H501U", true,
         "Attenzione il codice fiscale:[RSSMRA80A01H501U" + coda + "Azienda:[Beta]\r\n\r\nImpossibile salvare l'anagrafica!"},
        {"a quote in the number is only a value", 0, "1' OR '1'='1", "", false, ""},
        {"nothing given", 0, "", "", false, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QString info = QStringLiteral("old");
        EXPECT_EQ(dm.AgenziaEsistente(c.codice, c.partitaIva, c.codiceFiscale, false, info), c.expected);
        EXPECT_EQ(info, c.info);
    }

    QString info;
    EXPECT_FALSE(dm.AgenziaEsistente(0, QStringLiteral("12A45"), QString(), true, info));
    EXPECT_EQ(newMessages(), QStringList{QStringLiteral("Formato partita Iva non valido!")});

    loadSettings({{"HR_Obb_PIva", "si"}});
    try {
        dm.AgenziaEsistente(0, QStringLiteral("  "), QStringLiteral("RSSMRA80A01H501U"), false, info);
        ADD_FAILURE() << "no error for a missing compulsory VAT number";
    } catch (const Exception& e) {
        EXPECT_EQ(e.message(), QStringLiteral("Partita iva non inserita!"));
    }
}

TEST_F(AgencyRulesTest, TaxIdentityOfAgenciesOnPost)
{
    TdmHotel dm;
    dm.tbAgenzie.open();
    struct Case
    {
        const char* name;
        QString nazione, partitaIva, codFisc;
        QString message; // empty: stored
        QString coddestpa;
    };
    const std::vector<Case> cases = {
        {"foreign", "D", "DE123", "", "", "XXXXXXX"},
        {"san marino in lower case", "sm", "SM123", "", "", "2R4GTO8"},
        {"foreign with a tax code", "D", "DE123", "X", "Attenzione, la ditta estera non deve avere il Codice Fiscale!", ""},
        {"foreign without number", "GB", "", "", "Attenzione, la partita IVA è obbligatoria!", ""},
        {"italian, personal tax code only", "I", "", "RSSMRA80A01H501U", "", ""},
        {"italian, tax code of 11 from 0", "I", "", "01234567897", "Attenzione, la partita IVA è obbligatoria!", ""},
        {"italian, number that looks like a tax code", "", "80012345676", "",
         "Attenzione, il dato inserito come partita iva potrebbe essere\r\nun codice fiscale:\r\nverificare attentamente e, nel "
         "caso, inserirlo solamente\r\nnel campo Codice Fiscale.", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        newMessages();
        dm.tbAgenzie.append();
        dm.tbAgenzie[QStringLiteral("RAGSOC")].setValue(Variant(QString::fromLatin1(c.name)));
        dm.tbAgenzie[QStringLiteral("NAZIONE")].setValue(Variant(c.nazione));
        dm.tbAgenzie[QStringLiteral("CODFISC")].setValue(Variant(c.codFisc));
        // The number is typed last, as the field checks an Italian one when it is typed.
        dm.tbAgenzie[QStringLiteral("PARTIVA")].setValue(Variant(c.partitaIva));
        if (c.message.isEmpty()) {
            dm.tbAgenzie.post();
            EXPECT_EQ(dm.tbAgenzie[QStringLiteral("CODDESTPA")].asString(), c.coddestpa);
        } else {
            EXPECT_THROW(dm.tbAgenzie.post(), EAbort);
            EXPECT_EQ(newMessages(), QStringList{c.message});
            dm.tbAgenzie.cancel();
        }
    }
    // A wrong check digit is refused as typed, and the field keeps its value.
    dm.tbAgenzie.append();
    newMessages();
    EXPECT_THROW(dm.tbAgenzie[QStringLiteral("PARTIVA")].setValue(Variant(QStringLiteral("12345678901"))), EAbort);
    EXPECT_EQ(newMessages(), QStringList{QStringLiteral("Attenzione, la partita IVA inserita non è corretta.")});
    EXPECT_TRUE(dm.tbAgenzie[QStringLiteral("PARTIVA")].isNull());
    dm.tbAgenzie.cancel();
}

TEST_F(AgencyRulesTest, TheVatNumberGoesToEveryBranchOfficeOrToNone)
{
    exec("INSERT INTO AGENZIE (CODICE, RAGSOC, PARTIVA, PRIVACY, SPLITPAYMENT, OBSOLETO) VALUES (5, 'Gamma', '12345678903', ' ', ' ', ' ')");
    exec("INSERT INTO SEDI (ID, CODICEAGENZIA, RAGSOC, PARTIVA) VALUES (1, 5, 'Sede Roma', '12345678903')");
    exec("INSERT INTO SEDI (ID, CODICEAGENZIA, RAGSOC, PARTIVA) VALUES (2, 5, 'Sede Milano', '12345678903')");
    TdmHotel dm;
    dm.tbAgenzie.open();
    ASSERT_TRUE(dm.tbAgenzie.locate(QStringLiteral("CODICE"), {Variant(5)}));
    dm.tbSedi.open();
    ASSERT_EQ(dm.tbSedi.recordCount(), 2);

    dm.tbAgenzie.edit();
    dm.tbAgenzie[QStringLiteral("PARTIVA")].setValue(Variant(QStringLiteral("01234567897")));
    EXPECT_EQ(rows("SELECT PARTIVA FROM SEDI ORDER BY ID"), (QStringList{"01234567897", "01234567897"}));
    dm.tbAgenzie.post();

    // The second office refuses the number (a foreign office may not keep a tax code): the
    // first keeps its number too, and the agency's change is refused.
    exec("UPDATE SEDI SET NAZIONE = 'D', CODFISC = 'X' WHERE ID = 2");
    dm.tbSedi.refresh();
    dm.tbAgenzie.edit();
    EXPECT_ANY_THROW(dm.tbAgenzie[QStringLiteral("PARTIVA")].setValue(Variant(QStringLiteral("12345678903"))));
    EXPECT_EQ(rows("SELECT PARTIVA FROM SEDI ORDER BY ID"), (QStringList{"01234567897", "01234567897"}));
    dm.tbSedi.first();
    EXPECT_EQ(dm.tbSedi[QStringLiteral("PARTIVA")].asString(), QStringLiteral("01234567897"));
    EXPECT_EQ(dm.tbAgenzie[QStringLiteral("PARTIVA")].asString(), QStringLiteral("01234567897"));
    dm.tbAgenzie.cancel();
}

TEST_F(AgencyRulesTest, ClientsPrivacyDocumentKindAndTaxCode)
{
    exec("INSERT INTO CLIENTI (CODICE, COGNOME, NOME, NAZIONE, FLGPRIVACY, PRIVACY, OBSOLETO) "
         "VALUES (1, 'D''Amico', 'Anna', 'it', 1, ' ', ' ')");
    TdmHotel dm;
    dm.tbClienti.open();
    dm.tbClienti.edit();
    dm.tbClienti[QStringLiteral("FLGPRIVACY")].setValue(Variant(2));
    EXPECT_EQ(logTexts(), QStringList{QStringLiteral(
                              "Modificato il consenso della privacy da 'Si' a 'No' per il cliente D'Amico Anna codice 1")});
    EXPECT_TRUE(log[0].force);
    dm.tbClienti[QStringLiteral("COGNOME")].setValue(Variant(QStringLiteral("  D'Amico ")));
    dm.tbClienti[QStringLiteral("CAMPOASSOCIAZIONE2")].setValue(Variant(QStringLiteral("socio")));
    Field& tipo = dm.tbClienti[QStringLiteral("TIPODOCUMENTO")];
    tipo.setText(QStringLiteral("rf"));
    EXPECT_EQ(tipo.asString(), QStringLiteral("RF"));
    EXPECT_EQ(tipo.displayText(), QStringLiteral("Ricevuta Fiscale"));
    tipo.setText(QStringLiteral("fattura"));
    EXPECT_EQ(tipo.asString(), QStringLiteral("F"));
    tipo.setText(QStringLiteral("scontrino"));
    EXPECT_TRUE(tipo.isNull());
    // Nation "it" in lower case: the VAT number is checked, the tax code is not.
    EXPECT_THROW(dm.tbClienti[QStringLiteral("PARTIVA")].setValue(Variant(QStringLiteral("12345678901"))), EAbort);
    dm.tbClienti[QStringLiteral("CODFISC")].setValue(Variant(QStringLiteral("rssmra80a01h501u")));
    dm.tbClienti.post();
    EXPECT_EQ(rows("SELECT COGNOME, PRIVACY, TIPODOCUMENTO, PARTIVA, CAMPOASSOCIAZIONE2 FROM CLIENTI"),
              QStringList{"D'Amico |S|-|-|socio"}) << "only leading blanks go";

    // An Italian client's tax code in lower case is refused on post and the row stays in edit.
    dm.tbNaz.open();
    dm.tbClienti.edit();
    dm.tbClienti[QStringLiteral("NAZIONE")].setValue(Variant(QStringLiteral("I")));
    newMessages();
    EXPECT_THROW(dm.tbClienti.post(), EAbort);
    EXPECT_EQ(newMessages(), QStringList{QStringLiteral("Attenzione, il Codice Fiscale inserito non è corretto.")});
    EXPECT_EQ(dm.tbClienti.state(), DataSet::State::Edit);
    dm.tbClienti.cancel();
}

TEST_F(AgencyRulesTest, CompanionsBornInItalyAndBranchOfficeNames)
{
    exec("INSERT INTO NAZ (ID, SIGLA, NAZIONE) VALUES (44, 'I', 'ITALIA')");
    exec("INSERT INTO CLIENTI (CODICE, COGNOME, NOME, OBSOLETO) VALUES (1, 'Rossi', 'Mario', ' ')");
    exec("INSERT INTO PUBSIC (CODICE, CODCLI, ARRIVO, PARTENZA, PERSONE, TIPOALLOGGIATO) VALUES (5, 1, '2026-03-01', '2026-03-04', 2, 17)");
    exec("INSERT INTO COMPONPS (CODPS, COGNOME, NOME) VALUES (5, ' Rossi', 'Lucia ')");
    TdmHotel dm;
    ASSERT_EQ(dm.IdNazItalia(), 44);
    dm.tbClienti.open();
    dm.tbPubsic.open();
    dm.tbComponPS.open();
    ASSERT_EQ(dm.tbComponPS.recordCount(), 1);
    EXPECT_EQ(dm.tbComponPS[QStringLiteral("COGNOMENOME")].asString(), QStringLiteral("Rossi Lucia"));
    dm.tbComponPS.edit();
    dm.tbComponPS[QStringLiteral("IDCOMUNENASCITA")].setValue(Variant(0));
    EXPECT_TRUE(dm.tbComponPS[QStringLiteral("IDNAZIONENASCITA")].isNull());
    dm.tbComponPS[QStringLiteral("IDCOMUNENASCITA")].setValue(Variant(123));
    EXPECT_EQ(dm.tbComponPS[QStringLiteral("IDNAZIONENASCITA")].asInteger(), 44);
    EXPECT_EQ(dm.tbComponPS[QStringLiteral("IDNAZIONECITTADINANZA")].asInteger(), 44);
    dm.tbComponPS.cancel();

    exec("INSERT INTO AGENZIE (CODICE, RAGSOC, PARTIVA, PRIVACY, SPLITPAYMENT, OBSOLETO) VALUES (5, 'Gamma', '12345678903', ' ', ' ', ' ')");
    dm.tbAgenzie.open();
    ASSERT_TRUE(dm.tbAgenzie.locate(QStringLiteral("CODICE"), {Variant(5)}));
    EXPECT_TRUE(dm.tbSedi.isOpen()) << "an agency opens its branch offices";
    dm.tbSedi.append();
    try {
        dm.tbSedi[QStringLiteral("RAGSOC")].setValue(Variant(QStringLiteral("   ")));
        ADD_FAILURE() << "a blank office name was taken";
    } catch (const Exception& e) {
        EXPECT_EQ(e.message(), QStringLiteral("Questo campo non può essere vuoto."));
    }
    dm.tbSedi.cancel();
    dm.tbAgenzie.close();
    EXPECT_FALSE(dm.tbSedi.isOpen());
}

class PoliceCardRulesTest : public DmHotelRegoleTest
{
protected:
    void SetUp() override
    {
        DmHotelRegoleTest::SetUp();
        exec("INSERT INTO NAZ (ID, SIGLA, NAZIONE) VALUES (44, 'I', 'ITALIA')");
        exec("INSERT INTO CLIENTI (CODICE, COGNOME, NOME, PROVINCIA, NAZIONE, OBSOLETO) VALUES (1, 'Rossi', 'Mario', 'RM', 'I', ' ')");
    }
};

TEST_F(PoliceCardRulesTest, CardDatesNumberAndCompanions)
{
    TdmHotel dm;
    dm.tbClienti.open();
    dm.tbNaz.open();
    dm.tbPubsic.open();
    dm.tbComponPS.open();
    dm.tbPubsic.append();
    EXPECT_EQ(dm.tbPubsic[QStringLiteral("CODCLI")].asInteger(), 1);
    EXPECT_FALSE(dm.tbPubsic[QStringLiteral("CODICE")].isNull()) << "a new card has its number";
    EXPECT_EQ(dm.tbPubsic[QStringLiteral("ARRIVO")].value().toDateTime(), EncodeDate(2026, 3, 4));
    Field& partenza = dm.tbPubsic[QStringLiteral("PARTENZA")];
    const auto refused = [&](TDateTime day) {
        try {
            partenza.setValue(Variant::fromDateTime(day));
        } catch (const Exception& e) {
            return e.message();
        }
        return QString();
    };
    dm.tbPubsic[QStringLiteral("ARRIVO")].setValue(Variant::fromDateTime(EncodeDate(2024, 1, 1)));
    EXPECT_EQ(refused(EncodeDate(2024, 12, 31)), QString());
    EXPECT_EQ(refused(EncodeDate(2025, 1, 1)), QStringLiteral("Intervallo temporale troppo ampio."));
    EXPECT_EQ(refused(EncodeDate(2023, 12, 31)), QStringLiteral("Data Partenza minore di quella di arrivo"));
    EXPECT_EQ(refused(EncodeDate(2024, 1, 1)), QString());
    EXPECT_EQ(partenza.value().toDateTime(), EncodeDate(2024, 1, 1)) << "a refused date keeps the previous one";
    EXPECT_THROW(dm.tbPubsic[QStringLiteral("ARRIVO")].clear(), EAbort);
    dm.tbPubsic.cancel();

    dm.tbPubsic.append();
    dm.tbPubsic[QStringLiteral("ARRIVO")].setValue(Variant::fromDateTime(EncodeDate(2024, 1, 1)));
    dm.tbPubsic[QStringLiteral("TIPOALLOGGIATO")].setValue(Variant(16));

    // A single guest's card takes no companions.
    EXPECT_THROW(dm.tbComponPS.append(), EAbort);
    EXPECT_EQ(dm.tbComponPS.state(), DataSet::State::Browse);

    // A family head with two persons: the card is stored before its first companion.
    dm.tbPubsic[QStringLiteral("TIPOALLOGGIATO")].setValue(Variant(17));
    dm.tbPubsic[QStringLiteral("PERSONE")].setValue(Variant(2));
    dm.tbComponPS.append();
    EXPECT_EQ(rows("SELECT PARTENZA FROM PUBSIC"), QStringList{"02/01/2024"}) << "a card without departure leaves the next day";
    EXPECT_EQ(dm.tbComponPS[QStringLiteral("PROVINCIA")].asString(), QStringLiteral("RM"));
    EXPECT_EQ(dm.tbComponPS[QStringLiteral("IDNAZIONENASCITA")].asInteger(), 44);
    dm.tbComponPS[QStringLiteral("COGNOME")].setValue(Variant(QStringLiteral("Rossi")));
    dm.tbComponPS[QStringLiteral("PROVINCIA")].clear();
    try {
        dm.tbComponPS.post();
        ADD_FAILURE() << "an Italian companion without province was stored";
    } catch (const Exception& e) {
        EXPECT_EQ(e.message(), QStringLiteral("Il campo Provincia deve avere un valore"));
    }
    dm.tbComponPS[QStringLiteral("PROVINCIA")].setValue(Variant(QStringLiteral("RM")));
    dm.tbComponPS.post();
    EXPECT_EQ(dm.tbPubsic.state(), DataSet::State::Edit) << "the card was stored first and is edited again";
    dm.tbPubsic.post();
    EXPECT_EQ(rows("SELECT P.ARRIVO, P.PARTENZA, P.PERSONE, C.COGNOME FROM PUBSIC P JOIN COMPONPS C ON C.CODPS = P.CODICE"),
              QStringList{"01/01/2024|02/01/2024|2|Rossi"})
        << "a card without departure leaves the next day";
    dm.tbComponPS.append();
    dm.tbComponPS[QStringLiteral("COGNOME")].setValue(Variant(QStringLiteral("Verdi")));
    dm.tbComponPS.post();
    EXPECT_THROW(dm.tbComponPS.append(), EAbort) << "two persons, two companions: the card is full";
}

TEST_F(PoliceCardRulesTest, DeletingACardKeepsItsNamedCompanionsOnce)
{
    exec("INSERT INTO PUBSIC (CODICE, CODCLI, ARRIVO, PARTENZA, PERSONE, TIPOALLOGGIATO) VALUES (5, 1, '2026-03-01', '2026-03-04', 4, 18)");
    exec("INSERT INTO COMPONPS (CODPS, COGNOME, NOME, SESSO) VALUES (5, 'D''Angelo', 'Rita', 'F')");
    exec("INSERT INTO COMPONPS (CODPS, COGNOME, NOME) VALUES (5, 'Componente', 'gruppo')");
    exec("INSERT INTO COMPONPS (CODPS, COGNOME, NOME) VALUES (5, 'bianchi', 'luca')");
    exec("INSERT INTO STOCOMP (CODCLI, COGNOME, NOME) VALUES (1, 'BIANCHI', 'Luca')");
    TdmHotel dm;
    dm.tbClienti.open();
    dm.tbPubsic.open();
    ASSERT_EQ(dm.tbPubsic.recordCount(), 1);
    dm.tbPubsic.deleteRecord();
    EXPECT_EQ(rows("SELECT CODCLI, COGNOME, NOME, SESSO FROM STOCOMP ORDER BY COGNOME"),
              (QStringList{"1|BIANCHI|Luca|-", "1|D'Angelo|Rita|F"}));
    EXPECT_EQ(rows("SELECT COUNT(*) FROM PUBSIC"), QStringList{"0"});
    EXPECT_EQ(rows("SELECT COUNT(*) FROM COMPONPS"), QStringList{"0"});
}

TEST_F(DmHotelRegoleTest, PaymentTypesGuestKindsAndHeadingsAreCheckedAndLogged)
{
    exec("INSERT INTO CCR (CODICE, CARTA, COMMISSIONE) VALUES (3, 'Visa', 0)");
    exec("INSERT INTO TIPIPAGAMENTO (ID, DESCRIZIONE, TIPO, CCR, NATURA, OBSOLETO, SATISPAY) VALUES (90, 'Visa', 'C', 3, 2, ' ', 'S')");
    TdmHotel dm;
    dm.tbTipiPagamento.open();
    ASSERT_TRUE(dm.tbTipiPagamento.locate(QStringLiteral("ID"), {Variant(90)}));
    EXPECT_TRUE(dm.tbCcr.isOpen());
    dm.tbTipiPagamento.edit();
    dm.tbTipiPagamento[QStringLiteral("DESCRIZIONE")].setValue(Variant(QStringLiteral("Contanti")));
    dm.tbTipiPagamento[QStringLiteral("TIPO")].setValue(Variant(QStringLiteral("P")));
    dm.tbTipiPagamento[QStringLiteral("NATURA")].setValue(Variant(1));
    dm.tbTipiPagamento.post();
    EXPECT_EQ(rows("SELECT CCR, SATISPAY FROM TIPIPAGAMENTO WHERE ID = 90"), QStringList{"-|"}) << "cash names no card";
    ASSERT_EQ(log.size(), 1u);
    EXPECT_TRUE(log[0].text.startsWith(QStringLiteral(
        "Tabella TipiPagamento: Modificato record Id: 90. Elenco modifiche: DESCRIZIONE da Visa a Contanti; TIPO da C a P; ")))
        << log[0].text.toStdString();
    EXPECT_TRUE(log[0].force);

    dm.tbTipiPagamento.edit();
    EXPECT_THROW(dm.tbTipiPagamento[QStringLiteral("SUBTENDERCC")].setValue(Variant(2)), EAbort);
    EXPECT_EQ(newMessages(), QStringList{QStringLiteral(
                                 "Attenzione, il subtender è impostabile solo per pagamenti con natura carta di credito.")});
    dm.tbTipiPagamento[QStringLiteral("TIPO")].setValue(Variant(QStringLiteral("D")));
    try {
        dm.tbTipiPagamento.post();
        ADD_FAILURE() << "a card payment without card was stored";
    } catch (const Exception& e) {
        EXPECT_EQ(e.message(), QStringLiteral("Carta di credito non specificata!"));
    }
    dm.tbTipiPagamento.cancel();

    log.clear();
    dm.tbTipiPax.open();
    dm.tbTipiPax.append();
    EXPECT_EQ(dm.tbTipiPax[QStringLiteral("PREDEFINITO")].asString(), QStringLiteral(" "));
    dm.tbTipiPax[QStringLiteral("ID")].setValue(Variant(4));
    dm.tbTipiPax[QStringLiteral("DESCRIZIONE")].setValue(Variant(QStringLiteral("Bambino")));
    dm.tbTipiPax[QStringLiteral("TIPO")].setValue(Variant(QStringLiteral("b")));
    EXPECT_THROW(dm.tbTipiPax.post(), Exception);
    EXPECT_TRUE(log.empty()) << "a refused row logs nothing";
    dm.tbTipiPax[QStringLiteral("TIPO")].setValue(Variant(QStringLiteral("B")));
    dm.tbTipiPax.post();
    EXPECT_EQ(logTexts(), QStringList{QStringLiteral("Tabella TipiPax: Inserimento record Id: 4 Descrizione: Bambino")});

    log.clear();
    exec("INSERT INTO VOC (CODICE, VOCE, LISTINO) VALUES (1, 'Camera', 'S')");
    dm.tbVoc.open();
    EXPECT_TRUE(dm.tbReparti.isOpen() && dm.tbAliquoteIVA.isOpen());
    dm.tbVoc.edit();
    dm.tbVoc[QStringLiteral("VOCE")].setValue(Variant(QStringLiteral("Stanza")));
    dm.tbVoc.post();
    EXPECT_EQ(rows("SELECT VOCE, LISTINO FROM VOC"), QStringList{"Stanza|"}) << "the stay heading is never a price-list one";
    EXPECT_EQ(logTexts(), QStringList{QStringLiteral("Tabella Voc: Modificato record Codice: 1. Elenco modifiche: VOCE da Camera a Stanza; LISTINO da S a  ; ")});

}

TEST_F(DmHotelRegoleTest, AllotmentsHoldRoomsOfATypeOrOneRoomOfIt)
{
    exec("INSERT INTO TIP (CODICE, DESCRIZIONE) VALUES (2, 'Doppia')");
    exec("INSERT INTO TIP (CODICE, DESCRIZIONE) VALUES (3, 'Tripla')");
    exec("INSERT INTO CAMERE (NUMERO, TIPO) VALUES (12, 2)");
    TdmHotel dm;
    dm.tbAllotment.open();
    dm.tbAllotment.append();
    Field& tipo = dm.tbAllotment[QStringLiteral("TIPOCAM")];
    Field& camera = dm.tbAllotment[QStringLiteral("NCAM")];
    Field& quant = dm.tbAllotment[QStringLiteral("QUANT")];
    const auto message = [](const std::function<void()>& f) {
        try {
            f();
        } catch (const Exception& e) {
            return e.message();
        }
        return QString();
    };
    EXPECT_EQ(message([&] { dm.tbAllotment.post(); }), QStringLiteral("Non è stata specificata la tipologia della camera!"));
    tipo.setValue(Variant(3));
    EXPECT_EQ(message([&] { camera.setValue(Variant(12)); }), QStringLiteral("La camera non è associata alla tipologia selezionata!"));
    EXPECT_EQ(camera.asInteger(), 0);
    tipo.setValue(Variant(2));
    camera.setValue(Variant(12));
    EXPECT_EQ(quant.asInteger(), 1);
    quant.setValue(Variant(1));
    EXPECT_EQ(camera.asInteger(), 12) << "quantity 1 keeps the room";
    EXPECT_EQ(message([&] { quant.setValue(Variant(3)); }),
              QStringLiteral("Se viene specificata una quantità, non si può immettere un numero camera!"));
    EXPECT_EQ(quant.asInteger(), 3);
    EXPECT_EQ(camera.asInteger(), 0);
    quant.setValue(Variant(1));
    camera.setValue(Variant(12));
    tipo.setValue(Variant(3));
    EXPECT_EQ(camera.asInteger(), 0) << "another type clears the room";
    dm.tbAllotment.post();
}

TEST_F(DmHotelRegoleTest, AutomaticChargesStayWithinTheReservation)
{
    prenotazione();
    exec("INSERT INTO LSE (CODICE, VOCEADD, DESCRIZIONE, PREZZO, OBSOLETO) VALUES (20, 4, 'Parcheggio', 12.5, ' ')");
    TdmHotel dm;
    openReservation(dm);
    dm.tbLse.open();
    ASSERT_TRUE(dm.tbLse.locate(QStringLiteral("CODICE"), {Variant(20)}));
    dm.tbAddAuto.open();
    dm.tbAddAuto.append();
    EXPECT_EQ(dm.tbAddAuto[QStringLiteral("CODPRE")].asInteger(), 100);
    EXPECT_EQ(dm.tbAddAuto[QStringLiteral("AL")].value().toDateTime(), EncodeDate(2026, 3, 5));
    dm.tbAddAuto[QStringLiteral("CODEXTRA")].setValue(Variant(20));
    EXPECT_EQ(dm.tbAddAuto[QStringLiteral("PREZZO")].value().toCurrency(), Currency::fromDouble(12.5));
    dm.tbAddAuto[QStringLiteral("AL")].setValue(Variant::fromDateTime(EncodeDate(2026, 3, 6)));
    EXPECT_THROW(dm.tbAddAuto.post(), EAbort) << "a day after the departure";
    dm.tbAddAuto[QStringLiteral("AL")].setValue(Variant::fromDateTime(EncodeDate(2026, 3, 5)));
    dm.tbAddAuto.post();
    EXPECT_EQ(rows("SELECT CODPRE, DAL, AL, CODEXTRA, QUANT, PREZZO FROM ADDAUTO"), QStringList{"100|01/03/2026|05/03/2026|20|1|12.5"});
}

TEST_F(DmHotelRegoleTest, OneMessagePerKindAndCountry)
{
    TdmHotel dm;
    dm.tbMessaggiPredefiniti.open();
    const auto add = [&](const QString& tipo, const QString& naz) {
        dm.tbMessaggiPredefiniti.append();
        dm.tbMessaggiPredefiniti[QStringLiteral("TIPOMESSAGGIO")].setValue(Variant(tipo));
        dm.tbMessaggiPredefiniti[QStringLiteral("SIGLANAZ")].setValue(Variant(naz));
        dm.tbMessaggiPredefiniti.post();
    };
    add(QStringLiteral("Conferma'"), QStringLiteral("I"));
    add(QStringLiteral("Conferma'"), QStringLiteral("GB"));
    EXPECT_THROW(add(QStringLiteral("Conferma'"), QStringLiteral("I")), EAbort);
    EXPECT_EQ(newMessages(), QStringList{QStringLiteral("Messaggio già presente!")});
    dm.tbMessaggiPredefiniti.cancel();
    // Editing a message without changing its pair is allowed; taking another's pair is not.
    ASSERT_TRUE(dm.tbMessaggiPredefiniti.locate(QStringLiteral("SIGLANAZ"), {Variant(QStringLiteral("GB"))}));
    dm.tbMessaggiPredefiniti.edit();
    dm.tbMessaggiPredefiniti[QStringLiteral("OGGETTOMESSAGGIO")].setValue(Variant(QStringLiteral("Booking")));
    dm.tbMessaggiPredefiniti.post();
    dm.tbMessaggiPredefiniti.edit();
    dm.tbMessaggiPredefiniti[QStringLiteral("SIGLANAZ")].setValue(Variant(QStringLiteral("I")));
    EXPECT_THROW(dm.tbMessaggiPredefiniti.post(), EAbort);
    dm.tbMessaggiPredefiniti.cancel();
    EXPECT_EQ(rows("SELECT COUNT(*) FROM MESSAGGIPREDEFINITI WHERE TIPOMESSAGGIO STARTING WITH 'Conferma'"), QStringList{"2"});
}

TEST_F(DmHotelRegoleTest, NumberSeriesVouchersAndOpenBills)
{
    exec("INSERT INTO SEZIONALI (ID, CODICE, TIPODOCUMENTO, BLOCCATO, NUMERAZIONECENT, TIPONIMBARA) VALUES (50, 'X', 'I', ' ', ' ', 2)");
    exec("INSERT INTO BUONI (ID, DESCRIZIONE, VALORE, QFATT, QTOT) VALUES (1, 'Pranzo', 12.5, 3, 10)");
    exec("INSERT INTO BUONISOSP (ID, IDBUONO, QUANT) VALUES (1, 1, 4)");
    exec("INSERT INTO SOSPESI (PROGR, TIPO, NOTE) VALUES (7, 'S', '" + QString(60, u'n') + "')");
    exec("INSERT INTO SOSPESI (PROGR, TIPO) VALUES (8, 'S')");
    exec("INSERT INTO MOVPAG (ID, IDTIPIPAGAMENTO, DATA, ORA, IMPORTO, PROGRSOSPESI, SCADENZA) "
         "VALUES (1, 1, '2026-03-01', '10:00', 0, 7, '2026-04-30')");
    TdmHotel dm;
    dm.tbSezionali.open();
    ASSERT_TRUE(dm.tbSezionali.locate(QStringLiteral("ID"), {Variant(50)}));
    EXPECT_EQ(dm.tbSezionali[QStringLiteral("TIPODOCDESC")].asString(), QStringLiteral("Alloggiati e Istat"));
    EXPECT_EQ(dm.tbSezionali[QStringLiteral("TIPONIMBARADESC")].asString(), QStringLiteral("NBR Agg. Ristorazione"));
    dm.tbSezionali.append();
    EXPECT_EQ(dm.tbSezionali[QStringLiteral("TIPONIMBARA")].asInteger(), 0);
    EXPECT_EQ(dm.tbSezionali[QStringLiteral("ULTIMADATA")].value().toDateTime(), EncodeDate(2026, 3, 4));
    dm.tbSezionali.cancel();

    dm.tbBuoni.open();
    EXPECT_EQ(dm.tbBuoni[QStringLiteral("VFATT")].value().toCurrency().toString(), QStringLiteral("37.5"));
    EXPECT_EQ(dm.tbBuoni[QStringLiteral("VTOT")].value().toCurrency().toString(), QStringLiteral("125"));
    dm.tbBuoni.close();
    dm.tbBuoniSosp.open();
    EXPECT_EQ(dm.tbBuoniSosp[QStringLiteral("TOTALE")].value().toCurrency().toString(), QStringLiteral("50"));

    dm.tbSospesi.open();
    EXPECT_EQ(dm.tbSospesi[QStringLiteral("SCADENZA")].value().toDateTime(), EncodeDate(2026, 4, 30));
    EXPECT_EQ(dm.tbSospesi[QStringLiteral("NOTE")].displayText(), QString(50, u'n'));
    dm.tbSospesi.next();
    EXPECT_TRUE(dm.tbSospesi[QStringLiteral("SCADENZA")].isNull());
}

TEST_F(DmHotelRegoleTest, FieldsThatFollowAnotherField)
{
    exec("INSERT INTO TIP (CODICE, DESCRIZIONE, NLETTI) VALUES (2, 'Doppia', 2)");
    exec("INSERT INTO TIP (CODICE, DESCRIZIONE, NLETTI) VALUES (3, 'Tripla', 3)");
    exec("INSERT INTO CAMERE (NUMERO, TIPO, LETTI) VALUES (12, 2, 2)");
    exec("INSERT INTO SUBVOC (ID, DESCRIZIONE, CODICEVOC) VALUES (1, 'Minibar', 4)");
    exec("INSERT INTO LSE (CODICE, VOCEADD, DESCRIZIONE, IDSUBVOC, OBSOLETO) VALUES (30, 4, 'Acqua', 1, ' ')");
    exec("INSERT INTO COMUNI (ID, COMUNE, CAP, PROVINCIA) VALUES (1, 'Roma', '00100', 'RM')");
    exec("INSERT INTO AGENZIE (CODICE, RAGSOC, PARTIVA, PRIVACY, SPLITPAYMENT, OBSOLETO) VALUES (5, 'Gamma', '12345678903', ' ', ' ', ' ')");
    TdmHotel dm;
    // The beds follow the type the window stands on.
    dm.tbTip.open();
    dm.tbCamere.open();
    ASSERT_TRUE(dm.tbTip.locate(QStringLiteral("CODICE"), {Variant(3)}));
    dm.tbCamere.edit();
    dm.tbCamere[QStringLiteral("TIPO")].setValue(Variant(3));
    EXPECT_EQ(dm.tbCamere[QStringLiteral("LETTI")].asInteger(), 3);
    dm.tbCamere.cancel();
    // A sub-heading belongs to one heading.
    dm.tbLse.open();
    dm.tbLse.edit();
    dm.tbLse[QStringLiteral("VOCEADD")].setValue(Variant(5));
    EXPECT_TRUE(dm.tbLse[QStringLiteral("IDSUBVOC")].isNull());
    dm.tbLse.cancel();
    // A branch office's town typed in lower case takes the register's spelling and data.
    dm.tbComuni.open();
    dm.tbAgenzie.open();
    ASSERT_TRUE(dm.tbAgenzie.locate(QStringLiteral("CODICE"), {Variant(5)}));
    dm.tbSedi.append();
    dm.tbSedi[QStringLiteral("CITTA")].setValue(Variant(QStringLiteral("roma")));
    EXPECT_EQ(dm.tbSedi[QStringLiteral("CITTA")].asString() + u'|' + dm.tbSedi[QStringLiteral("CAP")].asString().trimmed() + u'|' +
                  dm.tbSedi[QStringLiteral("PROVINCIA")].asString() + u'|' + dm.tbSedi[QStringLiteral("NAZIONE")].asString().trimmed(),
              QStringLiteral("Roma|00100|RM|I"));
    dm.tbSedi.cancel();
}

TEST_F(DmHotelRegoleTest, AHallBookingKeepsAReservationOfItsOwn)
{
    prenotazione();
    exec("INSERT INTO SALE (CODICE, DESCRIZIONE) VALUES (1, 'Sala Blu')");
    exec("UPDATE AGENZIE SET CITTA = 'Roma', PARTIVA = '123456789012345' WHERE CODICE = 7");
    TdmHotel dm;
    dm.tbAgenzie.open();
    dm.tbPrenotaz.setMasterLink(nullptr, QString(), QString());
    dm.tbSale.open();
    dm.tbPrzSale.open();
    dm.tbPrzSale.append();
    dm.tbPrzSale[QStringLiteral("ARRIVO")].setValue(Variant::fromDateTime(EncodeDate(2026, 5, 1)));
    dm.tbPrzSale[QStringLiteral("PARTENZA")].setValue(Variant::fromDateTime(EncodeDate(2026, 5, 2)));
    dm.tbPrzSale[QStringLiteral("CODAG")].setValue(Variant(8));
    dm.tbPrzSale[QStringLiteral("CODAG")].setValue(Variant(7));
    EXPECT_TRUE(prompts.asked().empty()) << "a new booking asks nothing";
    dm.tbPrzSale.post();
    EXPECT_EQ(rows("SELECT P.AGENZIA, P.IDMASTER, P.ARRIVO, P.PARTENZA FROM PRZSALE S JOIN PRENOTAZ P ON P.CODICE = S.CODPRE"),
              QStringList{"7|-|01/05/2026|02/05/2026"});
    EXPECT_EQ(dm.tbPrzSale[QStringLiteral("CITTA_AGENZIA")].asString(), QStringLiteral("Roma"));
    EXPECT_EQ(dm.tbPrzSale[QStringLiteral("PARTIVA_AGENZIA")].asString(), QStringLiteral("12345678901"));

    dm.tbPrzSale.edit();
    prompts.answerConfirm(false);
    EXPECT_THROW(dm.tbPrzSale[QStringLiteral("CODAG")].setValue(Variant(8)), EAbort);
    EXPECT_EQ(dm.tbPrzSale[QStringLiteral("CODAG")].asInteger(), 7);
    EXPECT_EQ(dm.tbAgenzie[QStringLiteral("CODICE")].asInteger(), 8) << "the list stands on the refused agency";
    prompts.answerConfirm(true);
    dm.tbPrzSale[QStringLiteral("CODAG")].setValue(Variant(8));
    dm.tbPrzSale[QStringLiteral("IDMASTER")].setValue(Variant(33));
    dm.tbPrzSale.post();
    EXPECT_EQ(rows("SELECT P.AGENZIA, P.IDMASTER FROM PRZSALE S JOIN PRENOTAZ P ON P.CODICE = S.CODPRE"), QStringList{"8|33"});

    // A module whose reservations follow a client (none here) still carries the change.
    TdmHotel other;
    other.tbSale.open();
    other.tbPrzSale.open();
    other.tbPrzSale.edit();
    prompts.answerConfirm(true);
    other.tbPrzSale[QStringLiteral("CODAG")].setValue(Variant(7));
    other.tbPrzSale[QStringLiteral("IDMASTER")].clear();
    other.tbPrzSale.post();
    EXPECT_EQ(rows("SELECT P.AGENZIA, P.IDMASTER FROM PRZSALE S JOIN PRENOTAZ P ON P.CODICE = S.CODPRE"), QStringList{"7|-"});
}

TEST_F(DmHotelRegoleTest, CardsShowTheirKindDaysAndDiscount)
{
    exec("INSERT INTO TESSERE (TCODE, TIPO, GIORNIVALIDITA, SCONTO) VALUES (1, 3, 69, 12.5)");
    exec("INSERT INTO TESSERE (TCODE, TIPO, GIORNIVALIDITA) VALUES (2, 0, 127)");
    exec("INSERT INTO TESSERE (TCODE, TIPO, GIORNIVALIDITA) VALUES (3, 6, 0)");
    TdmHotel dm;
    OpenDataSet(dm.tbAgenzie); // another user of the agencies
    dm.tbTessere.open();
    EXPECT_TRUE(dm.tbAliquoteIVA.isOpen());
    QStringList shown;
    for (dm.tbTessere.first(); !dm.tbTessere.eof(); dm.tbTessere.next())
        shown << dm.tbTessere[QStringLiteral("TIPO_STR")].asString() + u'|' +
                     dm.tbTessere[QStringLiteral("GIORNIVALIDITA_STR")].asString() + u'|' +
                     dm.tbTessere[QStringLiteral("SCONTO")].displayText();
    EXPECT_EQ(shown, (QStringList{"privata a credito|Lun Mer Dom|12,50%", "promozionale|Tutti|",
                                  "privata prepagata ad accumulo sconto||"}));
    dm.tbTessere.close();
    EXPECT_TRUE(dm.tbAgenzie.isOpen()) << "closing the cards leaves the agencies of their other user";
    EXPECT_TRUE(dm.tbAliquoteIVA.isOpen()) << "which use the VAT rates too";
    CloseDataSet(dm.tbAgenzie);
    EXPECT_FALSE(dm.tbAgenzie.isOpen());
    EXPECT_FALSE(dm.tbAliquoteIVA.isOpen());
}

TEST_F(DmHotelRegoleTest, AGroupMasterShowsWhatItGathers)
{
    prenotazione();
    exec("INSERT INTO TIP (CODICE, DESCRIZIONE, SIGLA) VALUES (1, 'Singola', 'SGL')");
    exec("INSERT INTO TIP (CODICE, DESCRIZIONE, SIGLA) VALUES (2, 'Doppia', 'DBL')");
    exec("INSERT INTO STATOPRENOTAZ (CODICE, DESCRIZIONE) VALUES (3, 'Confermata')");
    exec("INSERT INTO SALE (CODICE, DESCRIZIONE) VALUES (1, 'Sala Blu')");
    exec("INSERT INTO GROUPMASTER (ID, MANIFESTAZ) VALUES (9, 'Congresso')");
    exec("UPDATE PRENOTAZ SET IDMASTER = 9, STATO = 3 WHERE CODICE = 100");
    exec("INSERT INTO CAMPRE (CODPRE, ARRIVO, PARTENZA, CODCAM, TIPOCAM) VALUES (100, '2026-03-01', '2026-03-03', 101, 2)");
    exec("INSERT INTO CAMPRE (CODPRE, ARRIVO, PARTENZA, CODCAM, TIPOCAM) VALUES (100, '2026-03-03', '2026-03-05', 101, 2)");
    exec("INSERT INTO TIPOCAMPRE (CODPRE, ARRIVO, PARTENZA, TIPOCAM, QTACAM) VALUES (100, '2026-03-01', '2026-03-05', 1, 2)");
    exec("INSERT INTO PRZSALE (CODICE, CODSALA, ARRIVO, PARTENZA, IDMASTER, CODSTATOPRZ, NOTE) "
         "VALUES (4, 1, '2026-03-02', '2026-03-02', 9, 3, '" + QString(300, u'x') + "')");
    exec("INSERT INTO PRZTAV (CODICE, CODCLI, AGENZIA, IDMASTER, IDPRZSALA) VALUES (6, 77, 8, 9, 4)");
    TdmHotel dm;
    dm.tbGroupMaster.open();
    dm.tbGroupMaster_Prenotaz.open();
    dm.tbGroupMaster_Sale.open();
    dm.tbGroupMaster_PrzTav.open();
    const auto v = [](DataSet& ds, const char* f) { return ds[QLatin1String(f)].asString(); };
    DataSet& p = dm.tbGroupMaster_Prenotaz;
    EXPECT_EQ(QStringList({v(p, "AGENZIA_DESC"), v(p, "CLIENTE_DESC"), v(p, "NUMCAMERE"), v(p, "NUMCAMRIC"), v(p, "NUMCAMTOT"),
                           v(p, "NUMCAMINFO"), v(p, "DESCSTATO")})
                  .join(u'|'),
              QStringLiteral("Viaggi Sole|Rossi Mario|1|2|3|SGL:2 DBL:1 |Confermata"));
    DataSet& s = dm.tbGroupMaster_Sale;
    EXPECT_EQ(v(s, "DESCSALA") + u'|' + v(s, "DESCSTATO"), QStringLiteral("Sala Blu|Confermata"));
    EXPECT_EQ(v(s, "NOTE_CUT"), QString(252, u'x') + QStringLiteral("..."));
    DataSet& t = dm.tbGroupMaster_PrzTav;
    EXPECT_EQ(v(t, "AGENZIA_DESC") + u'|' + v(t, "CLIENTE_DESC") + u'|' + v(t, "SALA_DESC"), QStringLiteral("Mare Blu| |Sala Blu"))
        << "a client no longer there reads as one blank";
}

} // namespace
