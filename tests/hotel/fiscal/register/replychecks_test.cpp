#include "common/core/errors.h"
#include "common/core/prompt.h"
#include "fakeregisterhost.h"
#include "hotel/fiscal/register/rccore3iregivox.h"
#include "hotel/fiscal/register/rccorecustom.h"
#include "hotel/fiscal/register/rccorecustomregivox.h"
#include "hotel/fiscal/register/rccoredtrregivox.h"
#include "hotel/fiscal/register/rccoreepsonfp.h"
#include "hotel/fiscal/register/rccoremicrelecregivox.h"
#include "hotel/fiscal/register/registerreplychecks.h"
#include "epsonprinter.h"
#include "ptyregister.h"
#include <gtest/gtest.h>
#include <thread>
#include "registertesthelpers.h"

using namespace variz;
using namespace variz::test;

namespace {

// Installs a scripted prompt service for the test's length.
struct ScriptedPrompts
{
    ScriptedPromptService service;
    ScriptedPrompts() { SetPromptService(&service); }
    ~ScriptedPrompts() { SetPromptService(nullptr); }
};

// Sends a batch the way the register operations do, then runs check on the link.
template <typename Link>
void sendBatch(Link& link, const QStringList& lines)
{
    for (const QString& l : lines)
        link.QueueCommand(l);
    link.SendCommandQueue();
    link.SendQueueToECR(QString(), 0);
}

} // namespace

TEST(HostErrorCheck, CodeZeroPassesOthersRaiseTheLinksText)
{
    {
        FakeRegisterHost host({says("[0]"), says("[0]")});
        TRCCoreCustomRegivox link(QStringLiteral("127.0.0.1"), host.port, -1, 2000);
        sendBatch(link, {QStringLiteral("3011")});
        EXPECT_NO_THROW(ControllaErroreHost(link));
    }
    {
        FakeRegisterHost host({says("[0]"), says("[47]")});
        TRCCoreCustomRegivox link(QStringLiteral("127.0.0.1"), host.port, -1, 2000);
        sendBatch(link, {QStringLiteral("3011")});
        EXPECT_EQ(raised([&] { ControllaErroreHost(link); }),
                  QStringLiteral("Il registratore di cassa potrebbe essere al momento in uso; riprovare. (Errore 47)"));
    }
    {
        FakeRegisterHost host({says("[0]"), says("[16]")});
        TRCCoreMicrelecRegivox micrelec(QStringLiteral("127.0.0.1"), host.port, -1, 2000);
        sendBatch(micrelec, {QStringLiteral("x")});
        const QString text = raised([&] { ControllaErroreHost(micrelec); });
        EXPECT_TRUE(text.startsWith(QStringLiteral("Impossibile completare l'operazione sul registratore di cassa:\r\n\r\n")))
            << text.toStdString();
        EXPECT_TRUE(text.endsWith(micrelec.BuildLastErrorMessage()));
    }
    {
        FakeRegisterHost host({says("[0]"), says("[16]")});
        TRCCoreDtrRegivox dtr(QStringLiteral("127.0.0.1"), host.port, -1, 2000);
        sendBatch(dtr, {QStringLiteral("x")});
        EXPECT_EQ(raised([&] { ControllaErroreHost(dtr); }), dtr.BuildLastErrorMessage()) << "the DTR text stands alone";
    }
}

TEST(HostErrorCheck, SilenceIsAFailureNotASuccess)
{
    FakeRegisterHost host({says("[0]"), FakeRegisterHost::Reply{}});
    TRCCore3IRegivox link(QStringLiteral("127.0.0.1"), host.port, -1, 300);
    sendBatch(link, {QStringLiteral("x")});
    ASSERT_EQ(link.FLastErrorCode, 0) << "no code came: the code alone would read as success";
    const QString text = raised([&] { ControllaErroreHost(link); });
    EXPECT_TRUE(text.startsWith(QStringLiteral("Si è verificato un errore durante il collegamento con il registratore di cassa: Nessuna risposta")))
        << text.toStdString();
}

TEST(CustomHostCheck, CoverOpenClearsTheHostQueueSends3013AndGoesOn)
{
    ScriptedPrompts prompts;
    FakeRegisterHost host({says("[0]"), says("[16]"), says("[0]"), says("[0]"), says("[0]")});
    TRCCoreCustomRegivox link(QStringLiteral("127.0.0.1"), host.port, -1, 2000);
    sendBatch(link, {QStringLiteral("33011"), QStringLiteral("3013")});
    EXPECT_NO_THROW(ControllaErroreCustomHost(link));

    const QList<QByteArray> m = host.messages();
    ASSERT_EQ(m.size(), 5);
    EXPECT_EQ(m[2], QByteArray("__CLEARQUEUE\x03"));
    EXPECT_EQ(m[3], QByteArray("3013\x03")) << "the batch is not sent again";
    EXPECT_EQ(m[4], QByteArray("__SENDTOECR\x1F\x1F" "0\x03"));
    EXPECT_EQ(prompts.service.messages(),
              QStringList{QStringLiteral("Il coperchio della stampante è aperto oppure la carta è esaurita. (Errore 16)")});
}

TEST(CustomHostCheck, OtherCodesRaise)
{
    ScriptedPrompts prompts;
    FakeRegisterHost host({says("[0]"), says("[47]")});
    TRCCoreCustomRegivox link(QStringLiteral("127.0.0.1"), host.port, -1, 2000);
    sendBatch(link, {QStringLiteral("3011")});
    EXPECT_EQ(raised([&] { ControllaErroreCustomHost(link); }),
              QStringLiteral("Il registratore di cassa potrebbe essere al momento in uso; riprovare. (Errore 47)"));
    EXPECT_EQ(host.messages().size(), 2) << "no recovery for other codes";
    EXPECT_TRUE(prompts.service.messages().isEmpty());
}

TEST(CustomSerialCheck, OnlyA12ByteErrFrameWithACodeAboveZeroRaises)
{
    struct Case
    {
        QByteArray reply;
        int code;
    } cases[] = {
        {QByteArray("\x02" "00" "0ERR00" "xx\x03", 12), 0},
        {QByteArray("\x02" "00" "0ERR05" "xx\x03", 12), 5},
        {QByteArray("\x02" "00" "0ERR1a" "xx\x03", 12), 0},
        {QByteArray("\x02" "00" "0ERR05" "xxx\x03", 13), 0},
        {QByteArray("x" "00" "0ERR05" "xx\x03", 12), 0},
        {QByteArray(), 0},
    };
    TRCCoreCustom link(QString(), 6, 4, 0, 0, 0);
    for (const Case& c : cases) {
        EXPECT_EQ(CodiceErroreCustom(c.reply), c.code) << c.reply.toStdString();
        link.FLastReply = c.reply;
        if (c.code == 0)
            EXPECT_NO_THROW(ControllaRispostaCustom(link));
        else
            EXPECT_EQ(raised([&] { ControllaRispostaCustom(link); }),
                      QStringLiteral("Si è verificato un errore durante l'invio dei dati al registratore di cassa (Errore 5)"));
    }
}

TEST(EpsonStatusCheck, CodesOfTheAnswer)
{
    struct Case
    {
        QByteArray reply;
        int code;
    } cases[] = {
        {QByteArray(), -1},
        {epsonError("07"), 7},
        {epsonError("xx"), 0},
        {epsonError("07").left(13), 0},
        {epsonError("07") + "x", 0},
        {QByteArray("x") + epsonError("07").mid(1), 0},
        {QByteArray("\x02" "00F" "ERR" "00" "07" "00\x03"), 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CodiceErroreEpsonFP(c.reply), c.code) << c.reply.toStdString();
}

struct EpsonCase
{
    const char* name;
    TEpsonFPForm form;
    QList<QByteArray> answers;   // per send
    QList<int> promptAnswers;
    QString raised;              // empty: done
    int sends;
};

class EpsonStatusLoop : public testing::TestWithParam<EpsonCase>
{
};

TEST_P(EpsonStatusLoop, OffLineAsksAndResendsOtherErrorsRaise)
{
    const EpsonCase& c = GetParam();
    ScriptedPrompts prompts;
    for (int a : c.promptAnswers)
        prompts.service.answerDlg(a);
    EpsonPrinter printer;
    printer.answers = c.answers;
    printer.start();
    TRCCoreEpsonFP link(printer.pty.path, 6, 4, 0, 0, 0);
    link.FReplyTimeout = 300;
    const QString text = raised([&] { InviaComandoEpsonFP(link, 1, 74, "AB", c.form); });
    link.Disconnect();
    printer.thread.join();
    EXPECT_EQ(text, c.raised.isEmpty() ? QStringLiteral("(nothing raised)") : c.raised);
    ASSERT_EQ(printer.frames.size(), c.sends);
    EXPECT_TRUE(printer.frames[0].contains("1074AB")) << "flag, command in three digits, data";
}

INSTANTIATE_TEST_SUITE_P(
    Cases, EpsonStatusLoop,
    testing::Values(
        EpsonCase{"DoneAtOnce", TEpsonFPForm::Stampa, {epsonError("00")}, {}, {}, 1},
        EpsonCase{"OtherCodesAreDone", TEpsonFPForm::Stampa, {epsonError("28")}, {}, {}, 1},
        EpsonCase{"HardwareErrorFirst", TEpsonFPForm::Stampa, {epsonError("07")}, {},
                  QStringLiteral("Errore hardware della stampante (codice 7)!\r\nImpossibile effettuare la stampa."), 1},
        EpsonCase{"HardwareErrorFirstAtStart", TEpsonFPForm::AvvioApplicazione, {epsonError("07")}, {},
                  QStringLiteral("Errore hardware della stampante (codice 7)!\r\nImpossibile avviare l'applicazione."), 1},
        EpsonCase{"OffTwiceThenError", TEpsonFPForm::Stampa, {QByteArray(), QByteArray(), epsonError("07")}, {mrOk, mrOk},
                  QStringLiteral("Errore hardware della stampante (codice 7)!\r\nImpossibile effettuare la stampa."), 3},
        EpsonCase{"OffTwiceThenErrorAtStart", TEpsonFPForm::AvvioApplicazione, {QByteArray(), QByteArray(), epsonError("09")},
                  {mrOk, mrOk},
                  QStringLiteral("Inviati dati errati alla stampante (codice errore 9)!\r\nImpossibile proseguire con l'avvio dell'applicazione."), 3},
        EpsonCase{"CoverOpenThenDone", TEpsonFPForm::Stampa, {epsonError("03"), epsonError("01")}, {mrOk}, {}, 2},
        // Data refused: after OK the printer is reset, then the command goes again.
        EpsonCase{"RefusedDataResetsAndResends", TEpsonFPForm::Stampa, {epsonError("17"), epsonError("00"), epsonError("00")},
                  {mrOk}, {}, 3},
        EpsonCase{"RefusedDataCancelled", TEpsonFPForm::Stampa, {epsonError("17")}, {mrCancel},
                  QStringLiteral("Inviati dati errati alla stampante (codice errore 17)!\r\nVerrà inviato il comando di reset "
                                 "stampante. Premere Ok per proseguire.\r\nImpossibile effettuare la stampa."), 1},
        // The loop has a way out: Annulla gives up with the first-error text.
        EpsonCase{"CancelledByTheUser", TEpsonFPForm::Stampa, {epsonError("03")}, {mrCancel},
                  QStringLiteral("Stampante off-line (coperchio aperto o carta esaurita)!\r\nImpossibile effettuare la stampa."), 1}),
    [](const testing::TestParamInfo<EpsonCase>& info) { return std::string(info.param.name); });

TEST(EpsonStatusLoop, PromptsCarryTheFormsTexts)
{
    ScriptedPrompts prompts;
    prompts.service.answerDlg(mrOk);
    EpsonPrinter printer;
    printer.answers = {QByteArray(), epsonError("14")};
    printer.start();
    TRCCoreEpsonFP link(printer.pty.path, 6, 4, 0, 0, 0);
    link.FReplyTimeout = 300;
    EXPECT_EQ(raised([&] { InviaComandoEpsonFP(link, 1, 74, "", TEpsonFPForm::Stampa); }),
              QStringLiteral("Stampante non immatricolata!\r\nImpossibile effettuare la stampa."));
    link.Disconnect();
    printer.thread.join();
    EXPECT_EQ(prompts.service.messages(),
              (QStringList{QStringLiteral("Stampante off-line (Stampante spenta)!\r\nRisolvere il problema e premere Ok per "
                                          "proseguire con la stampa, oppure selezionare Annulla per annullarla."),
                           QStringLiteral("Stampante non immatricolata!\r\nRisolvere il problema e premere Ok per proseguire "
                                          "con la stampa.")}));
}

TEST(CustomHostCheck, ARecoveryTheHostDoesNotAnswerIsAFailure)
{
    ScriptedPrompts prompts;
    FakeRegisterHost host({says("[0]"), says("[16]"), FakeRegisterHost::Reply{}});
    TRCCoreCustomRegivox link(QStringLiteral("127.0.0.1"), host.port, -1, 300);
    sendBatch(link, {QStringLiteral("33011")});
    EXPECT_TRUE(raised([&] { ControllaErroreCustomHost(link); })
                    .startsWith(QStringLiteral("Si è verificato un errore durante il collegamento con il registratore di cassa: ")));
    EXPECT_EQ(host.messages().size(), 3) << "nothing more after the silent clear request";
    EXPECT_TRUE(prompts.service.messages().isEmpty());
}
