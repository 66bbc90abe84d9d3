// Every command on the databases that the README's run command ("varizctl dbinfo --create")
// makes in a fresh home, without --db; and a database of the wrong kind named with --db.
#include "ctlfixture.h"
#include "common/net/fakesmtpserver.h"
#include "hotel/fiscal/register/fakeregisterhost.h"
#include "hotel/payments/terminals/fakeingenico.h"
#include "hotel/payments/terminals/tingenicoeth.h"
#include "hotel/restaurant/kitchen/fakeescposprinter.h"
#include "hotel/frontoffice/web/servizioweb.h"
#include "hotel/settings/params/secretcodecaesgcm.h"
#include <QRegularExpression>
#include <httplib.h>
#include <thread>
#include <set>

namespace variz::test {
namespace {

class DefaultDatabasesCtl : public CtlFixture
{
protected:
    void SetUp() override
    {
        CtlFixture::SetUp();
        const CtlRun r = ctl({QStringLiteral("dbinfo"), QStringLiteral("--create")});
        ASSERT_EQ(r.code, 0) << r;
        config = isolated().dataHome() + QStringLiteral("/variz/config.fdb");
        company = isolated().dataHome() + QStringLiteral("/variz/variz.fdb");
        ASSERT_TRUE(QFileInfo::exists(config) && QFileInfo::exists(company)) << r;
    }

    // The command names that "varizctl help" lists.
    std::set<QString> listedCommands()
    {
        const CtlRun r = ctl({QStringLiteral("help")});
        EXPECT_EQ(r.code, 0) << r;
        std::set<QString> names;
        const QString list = r.out.section(QStringLiteral("comandi:\n"), 1).section(QStringLiteral("\n\n"), 0, 0);
        for (const QString& line : list.split(u'\n', Qt::SkipEmptyParts))
            names.insert(line.trimmed().section(u' ', 0, 0));
        return names;
    }

    QString config;
    QString company;
};

TEST_F(DefaultDatabasesCtl, EveryCommandWorksWithoutDbOnTheDatabasesTheRunCommandMakes)
{
    const QString series = QStringLiteral(
        "INSERT INTO SEZIONALI (ID, CODICE, DESCRIZIONE, TIPODOCUMENTO, PROSSIMONUMERO, ULTIMADATA, SUFFISSO, BLOCCATO) "
        "VALUES (1, 'RF', 'Ricevute', 'R', 12, DATE '2024-05-02', 'B', 'S')");
    const QString content = path(QStringLiteral("modello.txt"));
    {
        QFile f(content);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("contenuto del modello");
    }
    FakeSmtpServer smtp;
    // A receipt for the register (ecr-render, ecr-print) and the register host it goes to.
    const QString receipt = path(QStringLiteral("scontrino.json"));
    {
        QFile f(receipt);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(R"({"tipo": 4, "totale": "4.5", "linee": [{"descrizione": "Acqua", "quant": "3", "prezzo": "1.5",
                    "importo": "4.5", "reparto": 1}], "scrittura": {}})");
    }
    FakeRegisterHost registerHost({{{"[0]", 0}}, {{"[0]", 0}}, {{"[0]", 0}}, {{"[0]", 0}}, {{"[0]", 0}}, {{"[0]", 0}}});
    const auto workstationSetting = [](const char* key, const QString& value) {
        return QStringList{QStringLiteral("setting-set"), QLatin1String(key), value, QStringLiteral("--level"),
                           QStringLiteral("workstation")};
    };
    // A report layout of ours and its data (layout-put, report-pdf).
    const QString layoutFile = path(QStringLiteral("elenco.vrp"));
    const QString reportData = path(QStringLiteral("dati.json"));
    {
        QFile f(layoutFile);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(R"({"format": "variz-report", "version": 1, "masterSource": "Righe",
                    "master": {"height": 5, "items": [{"type": "text", "width": 100, "height": 5, "text": "[VOCE]"}]},
                    "summary": {"height": 5, "items": [{"type": "text", "width": 100, "height": 5,
                                "text": "Totale [SUM(IMPORTO)|#,##0.00]"}]}})");
        QFile d(reportData);
        ASSERT_TRUE(d.open(QIODevice::WriteOnly));
        d.write(R"({"sources": {"Righe": [{"VOCE": "Camera", "IMPORTO": 1000}, {"VOCE": "Bar", "IMPORTO": 234.5}]}})");
    }
    // The workstation's card terminal, answering one day closure.
    using Terminale = FakeIngenico;
    Terminale terminale({Terminale::leggi(14), Terminale::scrivi(TIngenicoEth::AckPdu()), Terminale::leggi(26),
                         Terminale::scrivi(TIngenicoEth::AckPdu() +
                                           TIngenicoEth::BuildPdu("000000010C00" "0000000000012550" "0000000000012550")),
                         Terminale::leggi(3)});
    // A receipt without heading on series 1, paid in cash (document-issue).
    const QString issueFile = path(QStringLiteral("ricevuta.json"));
    {
        QFile f(issueFile);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(R"({"kind": 1, "series": 1, "lines": [{"description": "Bar", "amount": "12.20", "vat": 1}],
                    "payments": [{"type": 11, "amount": "12.20"}]})");
    }
    const QString bookingFile = path(QStringLiteral("prenotazione.json"));
    {
        QFile f(bookingFile);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(R"({"ospite": {"codice": 1}, "arrivo": "2026-07-04", "partenza": "2026-07-07", "camere": [101],
                    "occupanti": [{"tipo": 1, "numero": 2}], "prodotto": 4})");
    }
    QProcess udpServer;
    const int udpPort = startUdpServer(udpServer, {QStringLiteral("--count"), QStringLiteral("1"),
                                                   QStringLiteral("--reply"), QStringLiteral("ok")});
    ASSERT_GT(udpPort, 0);
    // A kitchen printer on the network (kitchen-test-print).
    FakeEscPosPrinter kitchenPrinter;
    {
        auto cfg = open(config);
        cfg->executeImmediate(QStringLiteral("INSERT INTO STAMPANTI_ESCPOS (ID, DESCRIZIONE, IPADDRESS, PORT, ENABLED) "
                                             "VALUES (1, 'Cucina', '127.0.0.1', %1, TRUE)").arg(kitchenPrinter.port()));
    }

    // A central kitchen monitor with one completed order in its statistics (kitchen-import).
    httplib::Server kitchenMonitor;
    kitchenMonitor.Post("/", [](const httplib::Request&, httplib::Response& res) {
        res.set_content(R"({"jsonrpc":"2.0","id":1,"result":[{"order":{"id":40,"operatorName":"Mario","referenceId":12,
                           "completionDateTime":"20260314121500000","resourceId":5,"creationDateTime":"20260314120000000",
                           "destinationId":1,"destinationDescription":"Cucina","sequence":1},"orderLineStatistics":[
                           {"orderLineId":100,"creationDateTime":"20260314120000000","completionDateTime":"20260314121000000",
                           "productId":10,"orderLineDescription":"Pizza"}]}]})",
                        "application/json");
    });
    const int kitchenMonitorPort = kitchenMonitor.bind_to_any_port("127.0.0.1");
    std::thread kitchenMonitorThread([&kitchenMonitor] { kitchenMonitor.listen_after_bind(); });
    struct StopServer
    {
        httplib::Server& server;
        std::thread& thread;
        ~StopServer()
        {
            server.stop();
            thread.join();
        }
    } stopKitchenMonitor{kitchenMonitor, kitchenMonitorThread};

    // The web booking service's stand-in, reached through the workstation's settings.
    const QString servizioWeb = path(QStringLiteral("servizio.fdb"));
    variz::test::CreaServizioWeb(servizioWeb, 7, QStringLiteral("admin"))->disconnect();
    const struct
    {
        QStringList args;
        QString out;   // a part of standard output the run must show
        QByteArray input = {};
    } runs[] = {
        {{QStringLiteral("dbinfo")}, QStringLiteral("database di configurazione: ") + config},
        {{QStringLiteral("schema-version")}, QString::number(SupportedVersion(DatabaseKind::Azienda)) + u'\n'},
        {{QStringLiteral("schema-update"), QStringLiteral("cfg")},
         QString::number(SupportedVersion(DatabaseKind::Cfg)) + u'\n'},
        {{QStringLiteral("schema-update"), QStringLiteral("azienda")},
         QString::number(SupportedVersion(DatabaseKind::Azienda)) + u'\n'},
        {{QStringLiteral("schema-dump")}, QStringLiteral("SEZIONALI")},
        {{QStringLiteral("sql"), series}, {}},
        {{QStringLiteral("backup"), path(QStringLiteral("azienda.fbk"))}, QStringLiteral("completato")},
        {{QStringLiteral("restore"), path(QStringLiteral("azienda.fbk")), QStringLiteral("--replace")},
         QStringLiteral("completato")},
        {{QStringLiteral("series-list")}, QStringLiteral("Ricevuta Fiscale")},
        {{QStringLiteral("series-next"), QStringLiteral("1")}, QStringLiteral("1\t12\tB\n")},
        {{QStringLiteral("locks-list")}, {}},
        {{QStringLiteral("locks-remove"), QStringLiteral("--all-dead")}, QStringLiteral("0\n")},
        // A restaurant table left occupied and locked by a workstation that stopped.
        {{QStringLiteral("sql"), QStringLiteral("INSERT INTO TAVOLI (CODICE, POSIZIONE, LOCKEDBY, ORAOCCUPAZ, PROGR) "
                                                "VALUES (5, 'T5', 'bob', '12:00', 2)")},
         {}},
        {{QStringLiteral("tables-unlock")}, QStringLiteral("Tavoli e prenotazioni sbloccati.\n")},
        {{QStringLiteral("table-free"), QStringLiteral("5")}, QStringLiteral("Tavolo 5 liberato.\n")},
        {{QStringLiteral("bookings-expire"), QStringLiteral("6")}, QStringLiteral("Prenotazioni scadute eliminate: 0\n")},
        {{QStringLiteral("restaurant-reset")}, QStringLiteral("Azzeramento giornaliero del ristorante eseguito.\n")},
        {{QStringLiteral("stock-produce")}, QStringLiteral("Non è stato trovato alcun articolo producibile con esistenza negativa.\n")},
        // A reservation with its room: checked in, and the check-in taken back.
        {{QStringLiteral("sql"), QStringLiteral("INSERT INTO PRENOTAZ (CODICE, ARRIVO, PARTENZA, WEBCHECKOUT_PAYMENTAUTHORIZED) "
                                                "VALUES (20, '2024-03-01', '2024-03-05', ' ')")},
         {}},
        {{QStringLiteral("sql"), QStringLiteral("INSERT INTO CAMPRE (CODPRE, CODCAM, ARRIVO, PARTENZA) VALUES (20, 101, "
                                                "'2024-03-01', '2024-03-05')")},
         {}},
        {{QStringLiteral("checkin"), QStringLiteral("20")}, QStringLiteral("Check in effettuato: prenotazione 20\n")},
        {{QStringLiteral("sql"), QStringLiteral("SELECT PRES FROM PRENOTAZ WHERE CODICE = 20")}, QStringLiteral("S")},
        {{QStringLiteral("checkin-undo"), QStringLiteral("20"), QStringLiteral("--config"), config},
         QStringLiteral("Check in annullato: prenotazione 20\n")},
        // The free rooms of the period, and a quote for two adults.
        {{QStringLiteral("free-rooms"), QStringLiteral("--from"), QStringLiteral("2024-03-01"), QStringLiteral("--to"),
          QStringLiteral("2024-03-05")},
         QStringLiteral("Tutte")},
        {{QStringLiteral("sql"), QStringLiteral("INSERT INTO TIPIPAX (ID, DESCRIZIONE, TIPO, PREDEFINITO) "
                                                "VALUES (1, 'Adulto', 'A', 'S')")},
         {}},
        {{QStringLiteral("quote"), QStringLiteral("--from"), QStringLiteral("2024-03-01"), QStringLiteral("--to"),
          QStringLiteral("2024-03-05"), QStringLiteral("--pax"), QStringLiteral("1=2")},
         QStringLiteral("Riepilogo preventivo: Dal 01/03/2024 al 05/03/2024 (4 giorni) per N. 2 persone.")},
        // Not stored yet: the key's default, as the program would use it.
        {{QStringLiteral("setting-get"), QStringLiteral("HR_TentativiSQL")}, QStringLiteral("-1\n")},
        {{QStringLiteral("setting-get"), QStringLiteral("HR_Sfondo")}, QStringLiteral("si\n")},
        {{QStringLiteral("setting-get"), QStringLiteral("P_Lingua")}, QStringLiteral("1\n")},
        {{QStringLiteral("setting-set"), QStringLiteral("P_Lingua"), QStringLiteral("2")},
         QStringLiteral("impostazione P_Lingua scritta\n")},
        {{QStringLiteral("setting-get"), QStringLiteral("P_Lingua")}, QStringLiteral("2\n")},
        {{QStringLiteral("key-create")}, isolated().defaultKeyFile() + u'\n'},
        {{QStringLiteral("setting-set"), QStringLiteral("H_GIESFTPPassword"), QStringLiteral("-")},
         QStringLiteral("impostazione H_GIESFTPPassword scritta\n"), "Segreta-1\n"},
        {{QStringLiteral("settings-dump")}, QStringLiteral("\"gies_FTPPAssword\": \"***\"")},
        {{QStringLiteral("settings-reseal")}, QStringLiteral("segreti cifrati: 0\n")},
        // A card number in the old enciphered form of client 1 (4111111111111111).
        {{QStringLiteral("sql"), QStringLiteral("INSERT INTO CLIENTI (CODICE, COGNOME, NUMCCR) VALUES (1, 'Rossi', "
                                                "'4bQcecfg9gAQYdiB3iwvxG')")},
         {}},
        {{QStringLiteral("cards-reseal")}, QStringLiteral("numeri di carta cifrati: 1\n")},
        // Client 1 in house from the 1st to the 5th of March at 50 a night: the advance bill
        // shows four nights, the posting on the 3rd charges three.
        {{QStringLiteral("sql"), QStringLiteral("INSERT INTO PRENOTAZ (CODICE, CODCLI, ARRIVO, PARTENZA, PRES, CTANTICIP) "
                                                "VALUES (500, 1, '2026-03-01', '2026-03-05', 'S', ' ')")},
         {}},
        {{QStringLiteral("sql"), QStringLiteral("INSERT INTO DETTPREN (CODPRE, DAL, AL, TRATT, ADULTI1, RETTA, PACCHETTO) "
                                                "VALUES (500, '2026-03-01', '2026-03-05', 'BB', 1, 50, ' ')")},
         {}},
        {{QStringLiteral("posting-simulate"), QStringLiteral("500"), QStringLiteral("--date"), QStringLiteral("2026-03-03")},
         QStringLiteral("04/03/2026\tRetta  1 pax\t\t50\nTotale: 200\n")},
        {{QStringLiteral("posting-run"), QStringLiteral("--date"), QStringLiteral("2026-03-03")},
         QStringLiteral("Addebiti registrati: 3\n")},
        // A new booking of client 1 in a double room, through the new booking's checks.
        {{QStringLiteral("sql"), QStringLiteral("INSERT INTO TIP (CODICE, DESCRIZIONE) VALUES (1, 'Doppia')")}, {}},
        {{QStringLiteral("sql"), QStringLiteral("INSERT INTO CAMERE (NUMERO, TIPO, STATO) VALUES (101, 1, 0)")}, {}},
        {{QStringLiteral("booking-create"), bookingFile}, QStringLiteral("inserita (cliente 1)\n")},
        // An agency with a commission of 10 %: its summary, with no document yet.
        {{QStringLiteral("sql"), QStringLiteral("INSERT INTO AGENZIE (CODICE, RAGSOC, PROVVIGIONE) VALUES (5, 'Viaggi', 10)")},
         {}},
        {{QStringLiteral("agency-commissions"), QStringLiteral("5"), QStringLiteral("--from"), QStringLiteral("2026-03-01"),
          QStringLiteral("--to"), QStringLiteral("2026-03-31")},
         QStringLiteral("Riepilogo provvigioni di Viaggi\n")},
        // A dish made of two stock articles, and a credit card with a movement of 30.00.
        {{QStringLiteral("sql"), QStringLiteral("INSERT INTO PIATTI (CODICE, CATEGORIA, DESCRIZIONE) VALUES (10, 1, 'Pizza')")}, {}},
        {{QStringLiteral("sql"), QStringLiteral("INSERT INTO ARTICOLI (CODICE, DESCRIZIONE, UNMIS, PRACQUISTO) VALUES ('FAR', 'Farina', 'kg', 0.8)")},
         {}},
        {{QStringLiteral("sql"), QStringLiteral("INSERT INTO INGRED (PIATTO, CODMAG, QUANT, PRODFINITO) VALUES (10, 'FAR', 0.25, 'N')")},
         {}},
        {{QStringLiteral("ingredients"), QStringLiteral("10:4")}, QStringLiteral("FAR\tFarina\tkg\t1\t0,8\n")},
        {{QStringLiteral("sql"), QStringLiteral("INSERT INTO TESSERE (TCODE, TIPO, CREDITO, RESIDUOCREDITO) VALUES (77, 1, 100, 0)")}, {}},
        {{QStringLiteral("sql"), QStringLiteral("INSERT INTO MOVCARD (TCODE, PIATTO, QUANT, PREZZO) VALUES (77, 10, 1, 30)")}, {}},
        {{QStringLiteral("setting-set"), QStringLiteral("HR_CartellaDocClientiDitte"), path(QString())},
         QStringLiteral("impostazione HR_CartellaDocClientiDitte scritta\n")},
        {{QStringLiteral("cards-align")}, QStringLiteral("AllineamentoCard.txt\n")},
        {{QStringLiteral("sql"), QStringLiteral("SELECT RESIDUOCREDITO FROM TESSERE WHERE TCODE = 77")}, QStringLiteral("70")},
        {{QStringLiteral("users-list")}, QStringLiteral("ADMIN\tAmministratore\t")},
        {{QStringLiteral("login-check"), QStringLiteral("--user"), QStringLiteral("admin"), QStringLiteral("--company"),
          QStringLiteral("AZIENDA")},
         QStringLiteral("accesso consentito: ADMIN, AZIENDA\n"), "\n\n"},
        {{QStringLiteral("card-enrol"), QStringLiteral("--user"), QStringLiteral("admin"), QStringLiteral("--uid"),
          QStringLiteral("04A1B2C3D4E580")},
         QStringLiteral("carta associata: ADMIN, 04A1B2C3D4E580\n")},
        {{QStringLiteral("userlog")}, QStringLiteral("DATAORA\tAZIENDA\tTIPO\tUTENTE\tDESCRIZIONE\tCODICEPRENOTAZ\n")},
        {{QStringLiteral("file-put"), QStringLiteral("MODELLO.TXT"), content}, QStringLiteral("salvato MODELLO.TXT")},
        {{QStringLiteral("file-list"), QStringLiteral("MODELLO*")}, QStringLiteral("MODELLO.TXT")},
        {{QStringLiteral("file-get"), QStringLiteral("MODELLO.TXT")}, QStringLiteral("contenuto del modello")},
        {{QStringLiteral("file-delete"), QStringLiteral("MODELLO.TXT")}, QStringLiteral("eliminato MODELLO.TXT\n")},
        {{QStringLiteral("layout-put"), layoutFile, QStringLiteral("Elenco")}, QStringLiteral("(A) Elenco\n")},
        {{QStringLiteral("layout-list")}, QStringLiteral("(A) Elenco\n")},
        {{QStringLiteral("layout-get"), QStringLiteral("(A) Elenco"), path(QStringLiteral("copia.vrp"))},
         path(QStringLiteral("copia.vrp"))},
        {{QStringLiteral("report-pdf"), QStringLiteral("(A) Elenco"), reportData, path(QStringLiteral("elenco.pdf"))},
         QStringLiteral("1 pagine scritte")},
        {{QStringLiteral("newdb"), QStringLiteral("alt"), path(QStringLiteral("archivio.fdb"))},
         path(QStringLiteral("archivio.fdb"))},
        {{QStringLiteral("createdb"), path(QStringLiteral("vuoto.fdb"))}, path(QStringLiteral("vuoto.fdb"))},
        {{QStringLiteral("connsettings")}, QStringLiteral("Cartella di configurazione: ")},
        {{QStringLiteral("crc32")}, QStringLiteral("CBF43926\n"), "123456789"},
        {{QStringLiteral("plan-check"), QStringLiteral(VARIZ_TEST_DATA_DIR "/plan/roundtrip.pln")},
         QStringLiteral("NewLayer Terrazza,1,0\r\n")},
        {{QStringLiteral("plan-render"), QStringLiteral(VARIZ_TEST_DATA_DIR "/plan/render.pln"), QStringLiteral("--png"),
          path(QStringLiteral("piano.png")), QStringLiteral("--width"), QStringLiteral("700"), QStringLiteral("--height"),
          QStringLiteral("600")},
         QStringLiteral("piano disegnato")},
        {{QStringLiteral("print-text"), content, QStringLiteral("--printer"), QStringLiteral("file:") + path(QStringLiteral("stampa.prn"))},
         QStringLiteral("stampato ")},
        {{QStringLiteral("check-cf"), QStringLiteral("RSSMRA85T10A562S")}, QStringLiteral("valido\n")},
        {{QStringLiteral("check-piva"), QStringLiteral("00743110157")}, QStringLiteral("valido\n")},
        {{QStringLiteral("mail-test"), QStringLiteral("--server"), QStringLiteral("127.0.0.1"), QStringLiteral("--port"),
          QString::number(smtp.port), QStringLiteral("--from"), QStringLiteral("hotel@esempio.it"),
          QStringLiteral("--to"), QStringLiteral("prova@esempio.it")},
         QStringLiteral("mail di prova inviata")},
        {{QStringLiteral("udp-send"), QStringLiteral("--host"), QStringLiteral("127.0.0.1"), QStringLiteral("--port"),
          QString::number(udpPort), QStringLiteral("ciao")},
         QStringLiteral("ok\n")},
        {{QStringLiteral("ecr-render"), QStringLiteral("--protocol"), QStringLiteral("14"), QStringLiteral("--kind"),
          QStringLiteral("receipt"), receipt},
         QStringLiteral("450H1R\n")},
        {workstationSetting("HR_Ext7Attivo", QStringLiteral("si")), QStringLiteral("scritta")},
        {workstationSetting("7Ext_Rc_Tipo", QStringLiteral("13")), QStringLiteral("scritta")},
        {workstationSetting("7Ext_Rc_HostPort", QString::number(registerHost.port)), QStringLiteral("scritta")},
        {{QStringLiteral("ecr-print"), QStringLiteral("--kind"), QStringLiteral("receipt"), receipt},
         QStringLiteral("documento inviato al registratore di cassa (protocollo 13)\n")},
        // A stored invoice (head, line, payment) printed again to a file.
        {{QStringLiteral("sql"), QStringLiteral("INSERT INTO ALIQUOTEIVA (ID, DESCRIZIONE, ALIQUOTA) VALUES (1, 'IVA 22', 22)")},
         {}},
        {{QStringLiteral("sql"), QStringLiteral("INSERT INTO TIPIPAGAMENTO (ID, DESCRIZIONE, TIPO, OBSOLETO, SATISPAY) "
                                                "VALUES (11, 'Contanti', 'P', ' ', ' ')")},
         {}},
        {{QStringLiteral("sql"), QStringLiteral("INSERT INTO MOVFISC (CODICE, TIPO, NUMERO, DATA, TOTALE, IMPO1, IVA1, "
                                                "SPLITPAYMENT, FLAG_EMESSOTAXFREE, ALLEGATI, INVIATONBR) VALUES (7, 'F', 5, "
                                                "DATE '2025-03-14', 122, 100, 22, ' ', ' ', ' ', ' ')")},
         {}},
        {{QStringLiteral("sql"), QStringLiteral("INSERT INTO LINEEFATTURE (CODMOVFISC, NUMEROLINEA, DESCRIZIONE, "
                                                "IDALIQUOTAIVA, QUANT, PREZZO, IMPORTO) VALUES (7, 1, 'Pernottamento', 1, 1, "
                                                "122, 122)")},
         {}},
        {{QStringLiteral("sql"), QStringLiteral("INSERT INTO MOVPAG (CODMOVFISC, IDTIPIPAGAMENTO, DATA, ORA, IMPORTO) "
                                                "VALUES (7, 11, DATE '2025-03-14', TIME '10:00:00', 122)")},
         {}},
        {{QStringLiteral("doc-print"), QStringLiteral("7"), QStringLiteral("--text"), path(QStringLiteral("doc.txt"))}, {}},
        {{QStringLiteral("doc-print"), QStringLiteral("7"), QStringLiteral("--pdf"), path(QStringLiteral("doc.pdf"))}, {}},
        {workstationSetting("HR_Ingenico_IP", QStringLiteral("127.0.0.1")), QStringLiteral("scritta")},
        {workstationSetting("HR_Ingenico_Porta", QString::number(terminale.porta())), QStringLiteral("scritta")},
        {workstationSetting("HR_Ingenico_IDTerminale", QStringLiteral("1")), QStringLiteral("scritta")},
        {{QStringLiteral("pos-closure")}, QStringLiteral("Chiusura POS eseguita\ntotale terminale\t125,50\n")},
        {{QStringLiteral("document-issue"), issueFile}, QStringLiteral("documento N. 12/B registrato")},
        {{QStringLiteral("ecr-summary"), QStringLiteral("--definitive"), QStringLiteral("--date"), QStringLiteral("14/03/2025")},
         QStringLiteral("Fatture (1)")},
        {{QStringLiteral("accounting-export"), QStringLiteral("2025"), QStringLiteral("--folder"), path(QString())},
         QStringLiteral("contab2025.csv\n")},
        {workstationSetting("WBV_Utente", QStringLiteral("admin")), QStringLiteral("scritta")},
        {workstationSetting("WBV_Id", QStringLiteral("7")), QStringLiteral("scritta")},
        {{QStringLiteral("web-sync"), QStringLiteral("--service"), servizioWeb}, QStringLiteral("Prenotazioni web importate: 0\n")},
        {{QStringLiteral("timed-lists"), QStringLiteral("1"), QStringLiteral("12:00"), QStringLiteral("15:00"),
          QStringLiteral("1111100")},
         QStringLiteral("Listino 1: si 12:00-15:00 1111100\n")},
        {{QStringLiteral("kitchen-test-print"), QStringLiteral("Cucina")},
         QStringLiteral("stampa di prova inviata a Cucina (127.0.0.1:%1)\n").arg(kitchenPrinter.port())},
        {{QStringLiteral("kitchen-import"), QStringLiteral("14/03/2026"), QStringLiteral("14/03/2026"),
          QStringLiteral("--monitors"), QStringLiteral("1,Centrale,127.0.0.1,%1,1").arg(kitchenMonitorPort)},
         QStringLiteral("Sono stati importati 1 records\n")},
        {{QStringLiteral("sql"), QStringLiteral("SELECT PRODUCT_DESCRIPTION FROM PRODUCTION_LINES_STATS WHERE ID = 100")},
         QStringLiteral("Pizza")},
        {{QStringLiteral("help")}, QStringLiteral("senza --db")},
    };
    std::set<QString> ran{QStringLiteral("udp-serve"), // started above, stopped by its --count below
                          QStringLiteral("server-setup")}; // needs a Firebird server: tests/server runs it
    for (const auto& c : runs) {
        SCOPED_TRACE(c.args.join(u' ').toStdString());
        if (c.args.first() == u"mail-test")
            smtp.start();
        const CtlRun r = ctl(c.args, c.input);
        if (c.args.first() == u"mail-test")
            smtp.finish();
        EXPECT_EQ(r.code, 0) << r;
        EXPECT_TRUE(r.out.contains(c.out)) << r;
        ran.insert(c.args.first());
    }
    QProcess pdftotext;
    pdftotext.start(QStringLiteral("pdftotext"), {path(QStringLiteral("elenco.pdf")), QStringLiteral("-")});
    ASSERT_TRUE(pdftotext.waitForFinished(30000));
    EXPECT_TRUE(pdftotext.readAllStandardOutput().contains("Totale 1.234,50"));
    ASSERT_EQ(kitchenPrinter.documents().size(), 1);
    EXPECT_TRUE(kitchenPrinter.documents().front().contains("  2 Caffe'")) << "the sample ticket, 7-bit";
    ASSERT_EQ(registerHost.messages().size(), 6);
    EXPECT_TRUE(registerHost.messages()[4].startsWith("70081")) << "the receipt went to the register host";
    ASSERT_TRUE(udpServer.waitForFinished(20000));
    EXPECT_EQ(udpServer.exitCode(), 0);
    EXPECT_EQ(udpServer.readAllStandardOutput(), QByteArray("ciao\n"));

    {
        QFile printed(path(QStringLiteral("stampa.prn")));
        ASSERT_TRUE(printed.open(QIODevice::ReadOnly));
        EXPECT_EQ(printed.readAll(), QByteArray("\x1b@contenuto del modello\r\n")) << "reset, the line, CR LF";
    }
    // The reprinted invoice, as text and as PDF: lines, VAT, total and payment as stored.
    const QString fattura = QStringLiteral("F 5 del 14/03/2025\nPernottamento\t122,00\nIVA 22,00%\t100,00\t22,00\n"
                                           "TOTALE\t122,00\nContanti\t122,00\n");
    {
        QFile f(path(QStringLiteral("doc.txt")));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        EXPECT_EQ(QString::fromUtf8(f.readAll()), fattura);
        QProcess pdftotext;
        pdftotext.start(QStringLiteral("pdftotext"), {path(QStringLiteral("doc.pdf")), QStringLiteral("-")});
        ASSERT_TRUE(pdftotext.waitForFinished(30000));
        // The PDF goes through the invoice form.
        const QString testo = QString::fromUtf8(pdftotext.readAllStandardOutput()).simplified();
        for (const char* campo : {"Fattura N. 5", "del 14/03/2025", "Pernottamento", "122,00 €", "Dettaglio IVA",
                                  "100,00 €", "22", "22,00 €", "Totale", "Contanti 122,00 €"})
            EXPECT_TRUE(testo.contains(QString::fromUtf8(campo))) << campo << " in " << testo.toStdString();
    }

    // What the commands wrote went to the database of its kind.
    EXPECT_EQ(value(company, QStringLiteral("SELECT COUNT(*) FROM SEZIONALI")).toInt(), 1);
    EXPECT_EQ(value(config, QStringLiteral("SELECT COUNT(*) FROM PARAMETRI WHERE ID_PARAMETRO = 'P_Lingua'")).toInt(), 1);
    EXPECT_EQ(AesGcmSecretCodec::FromKeyFile(isolated().defaultKeyFile())
                  ->Open(value(config, QStringLiteral("SELECT VAL_PARAMETRO FROM PARAMETRI "
                                                      "WHERE ID_PARAMETRO = 'H_GIESFTPPassword'"))
                             .toString(),
                         QStringLiteral("H_GIESFTPPassword")),
              QStringLiteral("Segreta-1"));
    EXPECT_EQ(AesGcmSecretCodec::FromKeyFile(isolated().defaultKeyFile())
                  ->Open(value(company, QStringLiteral("SELECT NUMCCR FROM CLIENTI WHERE CODICE = 1")).toString(),
                         QStringLiteral("CLIENTI.NUMCCR/1")),
              QStringLiteral("4111111111111111"));

    // No command of the program is left out: a new one gets its line above.
    const std::set<QString> listed = listedCommands();
    ASSERT_FALSE(listed.empty());
    for (const QString& name : listed)
        EXPECT_TRUE(ran.count(name)) << name.toStdString() << " was not run";
}

TEST_F(DefaultDatabasesCtl, HelpNamesTheDatabaseEachCommandOpensByDefault)
{
    const CtlRun r = ctl({QStringLiteral("help")});
    ASSERT_EQ(r.code, 0) << r;
    EXPECT_TRUE(r.err.isEmpty()) << r;
    const auto line = [&](const QString& head) {
        return r.out.section(head, 1).section(u'\n', 0, 0).split(QStringLiteral(", "));
    };
    const QStringList cfg = line(QStringLiteral("database di configurazione (") + config + QStringLiteral("): "));
    const QStringList az = line(QStringLiteral("database dell'azienda (") + company + QStringLiteral("): "));
    for (const char* name : {"setting-get", "setting-set", "settings-dump", "settings-reseal", "users-list", "login-check", "card-enrol", "userlog",
                             "file-list", "file-get", "file-put", "file-delete", "layout-list", "layout-get", "layout-put",
                             "timed-lists", "kitchen-test-print"})
        EXPECT_TRUE(cfg.contains(QLatin1String(name))) << name << "\n" << r;
    for (const char* name : {"series-list", "series-next", "locks-list", "locks-remove", "sql", "cards-reseal", "cards-align",
                             "ingredients", "table-free", "tables-unlock", "restaurant-reset", "bookings-expire",
                             "checkin", "checkin-undo", "kitchen-import", "stock-produce"})
        EXPECT_TRUE(az.contains(QLatin1String(name))) << name << "\n" << r;
}

TEST_F(DefaultDatabasesCtl, KitchenCommandsRefuseWhatTheyCannotReach)
{
    FakeEscPosPrinter gone;
    const int gonePort = gone.port();
    gone.Stop();
    {
        auto cfg = open(config);
        cfg->executeImmediate(QStringLiteral("INSERT INTO STAMPANTI_ESCPOS (ID, DESCRIZIONE, IPADDRESS, PORT, ENABLED) "
                                             "VALUES (1, 'Spenta', '127.0.0.1', %1, TRUE)").arg(gonePort));
        cfg->executeImmediate(QStringLiteral("INSERT INTO STAMPANTI_ESCPOS (ID, DESCRIZIONE, IPADDRESS, PORT, ENABLED) "
                                             "VALUES (2, 'Disabilitata', '127.0.0.1', %1, FALSE)").arg(gonePort));
    }
    const struct
    {
        QStringList args;
        int code;
        QString err; // a part of standard error
    } runs[] = {
        {{QStringLiteral("kitchen-test-print")}, 2, QStringLiteral("uso: varizctl kitchen-test-print")},
        {{QStringLiteral("kitchen-test-print"), QStringLiteral("Disabilitata")}, 1,
         QStringLiteral("Stampante ESC/POS non trovata o non abilitata: Disabilitata")},
        {{QStringLiteral("kitchen-test-print"), QStringLiteral("Spenta")}, 1,
         QStringLiteral("Stampa su ESC/POS (Spenta, 127.0.0.1:%1): [TESCPOSSocketPrinter]").arg(gonePort)},
        {{QStringLiteral("kitchen-import"), QStringLiteral("14/03/2026")}, 2, QStringLiteral("uso: varizctl kitchen-import")},
        {{QStringLiteral("kitchen-import"), QStringLiteral("14/03/2026"), QStringLiteral("31/02/2026"),
          QStringLiteral("--monitors"), QStringLiteral("Bar,127.0.0.1,1")},
         2, QStringLiteral("uso: varizctl kitchen-import")},
        {{QStringLiteral("kitchen-import"), QStringLiteral("14/03/2026"), QStringLiteral("14/03/2026"),
          QStringLiteral("--monitors"), QStringLiteral("Bar,127.0.0.1,1")},
         1, QStringLiteral("L'importazione non è andata a buon fine: Centrale Kitchen Monitor non trovata")},
    };
    for (const auto& c : runs) {
        SCOPED_TRACE(c.args.join(u' ').toStdString());
        const CtlRun r = ctl(c.args);
        EXPECT_EQ(r.code, c.code) << r;
        EXPECT_TRUE(r.err.contains(c.err)) << r;
    }
}

TEST_F(DefaultDatabasesCtl, SeriesListShowsEachSeriesAndWhoHoldsIt)
{
    EXPECT_EQ(ctl({QStringLiteral("series-list")}).out, QStringLiteral("Nessun sezionale.\n"));
    auto holder = open(company); // a live session, as a running program would have
    holder->executeImmediate(QStringLiteral(
        "INSERT INTO SEZIONALI (ID, CODICE, DESCRIZIONE, TIPODOCUMENTO, PROSSIMONUMERO, ULTIMADATA, SUFFISSO, "
        "BLOCCATO, LOCKEDBY, TIPONIMBARA, NUMERAZIONECENT) VALUES "
        "(1, 'FT', 'Fatture', 'F', 42, DATE '2024-03-01', 'A', 'S', 'CASSA|%1', 1, 'S')")
                                 .arg(holder->attachmentId()));
    holder->executeImmediate(QStringLiteral(
        "INSERT INTO SEZIONALI (ID, DESCRIZIONE, TIPODOCUMENTO, PROSSIMONUMERO, BLOCCATO, LOCKEDBY) VALUES "
        "(2, 'Scontrini cassa 2', 'S', 7, ' ', 'CASSA2|2000000000')"));
    holder->executeImmediate(QStringLiteral(
        "INSERT INTO SEZIONALI (ID, DESCRIZIONE, TIPODOCUMENTO, BLOCCATO, LOCKEDBY) VALUES "
        "(13, 'Vecchia', 'X', ' ', 'RECEPTION')"));
    const QString session = QString::number(holder->attachmentId());

    const CtlRun r = ctl({QStringLiteral("series-list")});
    ASSERT_EQ(r.code, 0) << r;
    const QStringList lines = r.out.split(u'\n', Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 4) << r;
    // Columns start where their heading starts.
    const QStringList headings{QStringLiteral("Id"), QStringLiteral("Codice"), QStringLiteral("Descrizione"),
                               QStringLiteral("Tipo doc."), QStringLiteral("Prox. numero"), QStringLiteral("Suff."),
                               QStringLiteral("Ultima data"), QStringLiteral("Numerazione"),
                               QStringLiteral("Tipo Nimbara"), QStringLiteral("In uso da")};
    const QList<QStringList> rows{
        {QStringLiteral("1"), QStringLiteral("FT"), QStringLiteral("Fatture"), QStringLiteral("Fattura"),
         QStringLiteral("42"), QStringLiteral("A"), QStringLiteral("01/03/2024"), QStringLiteral("centrale"),
         QStringLiteral("NBR Primario"), QStringLiteral("CASSA (sessione %1, attiva)").arg(session)},
        {QStringLiteral("2"), {}, QStringLiteral("Scontrini cassa 2"), QStringLiteral("Scontrino"), QStringLiteral("7"),
         {}, {}, QStringLiteral("locale"), QStringLiteral("Nessuno"),
         QStringLiteral("CASSA2 (sessione 2000000000, terminata)")},
        {QStringLiteral("13"), {}, QStringLiteral("Vecchia"), QStringLiteral("X"), QStringLiteral("0"), {}, {},
         QStringLiteral("locale"), QStringLiteral("Nessuno"), QStringLiteral("RECEPTION")},
    };
    QList<qsizetype> starts;
    for (const QString& h : headings) {
        starts << lines[0].indexOf(h, starts.isEmpty() ? 0 : starts.last());
        ASSERT_GE(starts.last(), 0) << h.toStdString() << "\n" << r;
    }
    for (int i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE(lines[i + 1].toStdString());
        EXPECT_FALSE(lines[i + 1].endsWith(u' '));
        for (int col = 0; col < headings.size(); ++col) {
            const qsizetype end = col + 1 < headings.size() ? starts[col + 1] : lines[i + 1].size();
            EXPECT_EQ(lines[i + 1].mid(starts[col], end - starts[col]).trimmed(), rows[i][col])
                << headings[col].toStdString();
        }
    }
    // Listing reads only.
    EXPECT_EQ(value(company, QStringLiteral("SELECT LIST(LOCKEDBY, ';') FROM SEZIONALI")).toString(),
              QStringLiteral("CASSA|%1;CASSA2|2000000000;RECEPTION").arg(session));
    EXPECT_EQ(ctl({QStringLiteral("series-list"), QStringLiteral("avanzo")}).code, 2);
}

TEST_F(DefaultDatabasesCtl, ADatabaseOfTheWrongKindIsNamedWithTheKindExpected)
{
    const QString archive = path(QStringLiteral("archivio.fdb"));
    ASSERT_EQ(ctl({QStringLiteral("newdb"), QStringLiteral("alt"), archive}).code, 0);
    const QString empty = path(QStringLiteral("vuoto.fdb"));
    ASSERT_EQ(ctl({QStringLiteral("createdb"), empty}).code, 0);
    const QString asConfig = QStringLiteral("non è un database di configurazione");
    const QString asCompany = QStringLiteral("non è un database dell'azienda");
    const QString isCompany = QStringLiteral(": è un database dell'azienda.");
    const QString isConfig = QStringLiteral(": è un database di configurazione.");
    const QString isArchive = QStringLiteral(": è un archivio dell'azienda.");
    const QString noTables = QStringLiteral(": non contiene le tabelle di un database del programma.");
    const struct
    {
        QStringList args;
        QString db;
        QString expected;   // the kind the command needs
        QString found;      // what the database is
    } cases[] = {
        {{QStringLiteral("setting-get"), QStringLiteral("P_Lingua")}, company, asConfig, isCompany},
        {{QStringLiteral("setting-set"), QStringLiteral("P_Lingua"), QStringLiteral("1")}, company, asConfig, isCompany},
        {{QStringLiteral("settings-dump")}, company, asConfig, isCompany},
        {{QStringLiteral("users-list")}, company, asConfig, isCompany},
        {{QStringLiteral("login-check"), QStringLiteral("--user"), QStringLiteral("ADMIN"), QStringLiteral("--company"),
          QStringLiteral("AZIENDA")},
         company, asConfig, isCompany},
        {{QStringLiteral("card-enrol"), QStringLiteral("--user"), QStringLiteral("ADMIN"), QStringLiteral("--uid"),
          QStringLiteral("04A1B2C3")},
         company, asConfig, isCompany},
        {{QStringLiteral("userlog")}, archive, asConfig, isArchive},
        {{QStringLiteral("file-list")}, empty, asConfig, noTables},
        {{QStringLiteral("file-get"), QStringLiteral("X.TXT")}, company, asConfig, isCompany},
        {{QStringLiteral("file-delete"), QStringLiteral("X.TXT")}, company, asConfig, isCompany},
        {{QStringLiteral("series-list")}, config, asCompany, isConfig},
        {{QStringLiteral("series-next"), QStringLiteral("1")}, config, asCompany, isConfig},
        {{QStringLiteral("locks-list")}, archive, asCompany, isArchive},
        {{QStringLiteral("locks-remove"), QStringLiteral("--all-dead")}, empty, asCompany, noTables},
    };
    const QString before = value(config, QStringLiteral("SELECT COUNT(*) FROM PARAMETRI")).toString();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.args.join(u' ').toStdString());
        const CtlRun r = ctl(c.args + QStringList{QStringLiteral("--db"), c.db});
        EXPECT_EQ(r.code, 1) << r;
        EXPECT_EQ(r.err, QStringLiteral("Il database %1 %2%3\n").arg(c.db, c.expected, c.found)) << r;
        EXPECT_TRUE(r.out.isEmpty()) << r;
    }
    // The same for the configuration database that series-next reads beside the company's,
    // for settings-reseal once a key exists, and for file-put before it stores anything.
    ASSERT_EQ(ctl({QStringLiteral("key-create")}).code, 0);
    const struct
    {
        QStringList args;
        QString db;
        QByteArray input;
    } more[] = {
        {{QStringLiteral("series-next"), QStringLiteral("1"), QStringLiteral("--config"), company}, company, {}},
        {{QStringLiteral("settings-reseal"), QStringLiteral("--db"), company}, company, {}},
        {{QStringLiteral("file-put"), QStringLiteral("X.TXT"), QStringLiteral("--db"), company}, company, "dati"},
    };
    for (const auto& c : more) {
        SCOPED_TRACE(c.args.join(u' ').toStdString());
        const CtlRun r = ctl(c.args, c.input);
        EXPECT_EQ(r.code, 1) << r;
        EXPECT_TRUE(r.err.startsWith(QStringLiteral("Il database %1 %2").arg(c.db, asConfig))) << r;
    }

    // The update steps of one kind never run on a database of another.
    const struct
    {
        QString kind;
        QString db;
        QString message;
    } updates[] = {{QStringLiteral("azienda"), config, asCompany + isConfig},
                   {QStringLiteral("cfg"), company, asConfig + isCompany}};
    for (const auto& u : updates) {
        const CtlRun r = ctl({QStringLiteral("schema-update"), u.kind, u.db});
        EXPECT_EQ(r.code, 1) << r;
        EXPECT_TRUE(r.err.contains(u.message)) << r;
    }
    EXPECT_EQ(value(config, QStringLiteral("SELECT COUNT(*) FROM RDB$RELATIONS WHERE RDB$RELATION_NAME = 'PRENOTAZ'"))
                  .toInt(),
              0);
    EXPECT_EQ(value(config, QStringLiteral("SELECT COUNT(*) FROM PARAMETRI")).toString(), before);

    // dbinfo tells the kind of a database it is given, and refuses one of another kind than named.
    CtlRun r = ctl({QStringLiteral("dbinfo"), archive});
    ASSERT_EQ(r.code, 0) << r;
    EXPECT_TRUE(r.out.contains(QStringLiteral("\ntipo: archivio dell'azienda\n"))) << r;
    r = ctl({QStringLiteral("dbinfo"), company, QStringLiteral("--kind"), QStringLiteral("cfg")});
    EXPECT_EQ(r.code, 1) << r;
    EXPECT_TRUE(r.err.contains(asConfig + isCompany)) << r;
}

} // namespace
} // namespace variz::test
