// The digital receipt: the e-receipt fetched from the printer's web folder, its upload to the
// printer maker's service and the mail through the notification hub, with the outcomes
// written to the user-activity log.
#include "common/core/datetime.h"
#include "common/db/programcontext.h"
#include "common/net/fakesmtpserver.h"
#include "hotel/fiscal/documents/fattura1.h"
#include "hotel/fiscal/ecr/scontrinodigitale.h"
#include "support/fakehttpserver.h"
#include <gtest/gtest.h>
#include <QTemporaryDir>

using namespace variz;
using namespace variz::test;

namespace {

const QByteArray cartella = "/www/dati-rt/e-receipt/20260305/";
const QByteArray nomeFile = "99MEY012345_20260305_101010_Z0012_N0345_E_RECEIPT.pdf";
const QByteArray pdf = "%PDF-1.4 scontrino 12-345";

class RecordingHub : public INotificationHub
{
public:
    QList<TNHEMailMessage> inviati;
    TNHResponse esito{true, {}};
    TNHResponse SendMessages(const TNHEMailMessage& m) override
    {
        inviati << m;
        return esito;
    }
};

class ScontrinoDigitaleTest : public testing::Test
{
protected:
    void SetUp() override
    {
        web.reply(cartella, 200, "text/html", "<html><a href=\"" + nomeFile + "\">r</a></html>");
        web.reply(cartella + nomeFile, 200, "application/pdf", pdf);
        token = ProgramContext::setWriteLogHook([this](const QString& t, bool force) {
            log << t;
            EXPECT_TRUE(force);
        });
        doc.ZReportNumber = 12;
        doc.fiscalReceiptNumber = 345;
        doc.fiscalReceiptDate = EncodeDate(2026, 3, 5);
        doc.FEthEcrInfo.ecrId = 2;
        doc.FEthEcrInfo.ecrIP = web.host();
        doc.digitalTicketUrl = QStringLiteral("precedente");
        s.matricola = QStringLiteral("99MEY012345");
        s.timeoutMs = 5000;
    }
    void TearDown() override { ProgramContext::removeWriteLogHook(token); }

    void caricamento(const QByteArray& json, int status = 200)
    {
        web.reply("/api/BlobStorage/", status, "application/json", json);
    }

    FakeHttpServer web;
    TPVOAPIRest pvo{web.url(QStringLiteral("/api"))};
    TFattura1 doc;
    TImpostazioniScontrinoDigitale s;
    QStringList log;
    std::uint64_t token = 0;
};

} // namespace

TEST_F(ScontrinoDigitaleTest, ReceiptReferenceIsZeroFilledInEveryPlaceholder)
{
    EXPECT_EQ(SostituisciRiferimentoScontrino(QStringLiteral("Nr.<SCONTRINORT> (<SCONTRINORT>)"), 12, 345),
              QStringLiteral("Nr.0012-0345 (0012-0345)"));
    EXPECT_EQ(SostituisciRiferimentoScontrino(QStringLiteral("Grazie"), 12, 345), QStringLiteral("Grazie"));
}

TEST_F(ScontrinoDigitaleTest, UploadOutcomeDecidesTheKeptAddress)
{
    struct Case
    {
        const char* nome;
        QByteArray risposta;
        int status;
        QString url;
        QString logRiga;
    };
    const Case cases[] = {
        {"lower-case ok with no address", R"({"ResponseStatus":0,"ErrorMessage":"ok","ErrorCode":"","Response":""})", 200, "", ""},
        {"address and status 1", R"({"ResponseStatus":1,"ErrorMessage":"OK","Response":"https://pvo/r/1"})", 200,
         "https://pvo/r/1", ""},
        {"upper-case OK without address", R"({"ResponseStatus":1,"ErrorMessage":"OK","Response":""})", 200, "precedente",
         "Errore invio scontrino digitale 12-345: OK. ResponseStatus: 1"},
        {"address with status 0", R"({"ResponseStatus":0,"ErrorMessage":"Matricola sconosciuta","Response":"x"})", 200,
         "precedente", "Errore invio scontrino digitale 12-345: Matricola sconosciuta. ResponseStatus: 0"},
        {"service error", "{}", 500, "precedente", "Errore download scontrino digitale 12-345: "},
    };
    for (const Case& c : cases) {
        caricamento(c.risposta, c.status);
        log.clear();
        doc.digitalTicketUrl = QStringLiteral("precedente");
        ConsegnaScontrinoDigitale(doc, s, pvo, nullptr);
        EXPECT_EQ(doc.digitalTicketUrl, c.url) << c.nome;
        const bool atteso = c.logRiga.isEmpty() ? log.isEmpty() : log.size() == 1 && log[0].startsWith(c.logRiga);
        EXPECT_TRUE(atteso) << c.nome << ": " << log.join('|').toStdString();
    }
    const auto& upload = web.requests().back();
    EXPECT_EQ(upload.method, "POST");
    EXPECT_TRUE(upload.body.contains(pdf.toBase64()));
    EXPECT_TRUE(upload.body.contains("\"Number\":\"99MEY012345\""));
}

TEST_F(ScontrinoDigitaleTest, NoEReceiptMeansNothingToDo)
{
    doc.fiscalReceiptNumber = 346;
    caricamento(R"({"ErrorMessage":"ok"})");
    RecordingHub hub;
    s.invioAttivo = true;
    doc.digitalTicketSendCustomer = true;
    ConsegnaScontrinoDigitale(doc, s, pvo, &hub);
    EXPECT_EQ(doc.digitalTicketUrl, QStringLiteral("precedente"));
    EXPECT_TRUE(log.isEmpty());
    EXPECT_TRUE(hub.inviati.isEmpty());
}

TEST_F(ScontrinoDigitaleTest, MailCarriesTheReferenceAndThePdf)
{
    caricamento(R"({"ResponseStatus":1,"ErrorMessage":"OK","Response":"https://pvo/r/1"})");
    FakeSmtpServer smtp;
    TNotificationHubSmtp hub({QStringLiteral("127.0.0.1"), {}, {}, QStringLiteral("noreply@hotelsole.it"), smtp.port, 0});
    s.invioAttivo = true;
    s.nomeAzienda = QStringLiteral("Hotel Sole");
    doc.digitalTicketSendCustomer = true;
    doc.digitalTicketEmailCustomer = QStringLiteral("cliente@example.it");
    smtp.start();
    ConsegnaScontrinoDigitale(doc, s, pvo, &hub);
    smtp.finish();
    EXPECT_TRUE(log.isEmpty()) << log.join('|').toStdString();
    EXPECT_TRUE(smtp.commands.contains("RCPT TO:<cliente@example.it>"));
    const QByteArray data = QByteArray(smtp.data).replace("\r\n", "");
    EXPECT_TRUE(smtp.data.contains("\r\nSubject: Scontrino Nr.0012-0345\r\n"));
    EXPECT_TRUE(data.contains(QByteArray("Gentile cliente, in allegato lo Scontrino Nr.0012-0345.").toBase64())) << "body";
    EXPECT_TRUE(data.contains(pdf.toBase64()));
    EXPECT_TRUE(data.contains(nomeFile));
}

TEST_F(ScontrinoDigitaleTest, MailRulesOfTheHub)
{
    caricamento(R"({"ErrorMessage":"ok","Response":"https://pvo/r/2"})");
    struct Case
    {
        const char* nome;
        bool attivo, operatore, cliente;
        QString emailCliente;
        TNHResponse esito;
        int inviati;
        QString logRiga;
    };
    const Case cases[] = {
        {"sending off", false, true, true, "c@example.it", {true, {}}, 0, ""},
        {"no copy asked", true, false, false, "c@example.it", {true, {}}, 0, ""},
        {"operator copy goes to the customer with the operator in copy", true, true, false, "c@example.it", {true, {}}, 1, ""},
        {"operator copy without a customer address", true, true, false, "", {true, {}}, 0,
         "Errore download scontrino digitale 12-345: Indirizzo e-mail \"\" non valido!."},
        {"hub refusal", true, false, true, "c@example.it", {false, "quota\r\nsuperata\x01"}, 1,
         "Errore invio scontrino digitale 12-345: quota superata "},
    };
    for (const Case& c : cases) {
        RecordingHub hub;
        hub.esito = c.esito;
        log.clear();
        s.invioAttivo = c.attivo;
        s.emailOperatore = QStringLiteral("cassa@hotelsole.it");
        doc.digitalTicketSendOperator = c.operatore;
        doc.digitalTicketSendCustomer = c.cliente;
        doc.digitalTicketEmailCustomer = c.emailCliente;
        ConsegnaScontrinoDigitale(doc, s, pvo, &hub);
        EXPECT_EQ(hub.inviati.size(), c.inviati) << c.nome;
        EXPECT_EQ(log.value(0), c.logRiga) << c.nome;
        EXPECT_EQ(doc.digitalTicketUrl, QStringLiteral("https://pvo/r/2")) << c.nome;
        if (c.inviati == 1 && c.operatore) {
            EXPECT_EQ(hub.inviati[0].receiver, QStringLiteral("c@example.it"));
            EXPECT_EQ(hub.inviati[0].ccAddress, QStringLiteral("cassa@hotelsole.it"));
        }
    }
}

TEST_F(ScontrinoDigitaleTest, TheHostConfigurationNamesTheOwnRegister)
{
    QTemporaryDir dir;
    QFile cfg(dir.filePath(QStringLiteral("Regivox.cfg")));
    ASSERT_TRUE(cfg.open(QIODevice::WriteOnly));
    cfg.write("PORT=21928\r\nECRIP=" + web.host().toLatin1() + "\r\n");
    cfg.close();
    caricamento(R"({"ErrorMessage":"ok","Response":"https://pvo/r/3"})");
    doc.FEthEcrInfo = TEthECRInfo();
    s.fileConfigurazioneHost = cfg.fileName();
    ConsegnaScontrinoDigitale(doc, s, pvo, nullptr);
    EXPECT_EQ(doc.digitalTicketUrl, QStringLiteral("https://pvo/r/3"));
    s.fileConfigurazioneHost = dir.filePath(QStringLiteral("manca.cfg"));
    EXPECT_THROW(ConsegnaScontrinoDigitale(doc, s, pvo, nullptr), Exception);
}
