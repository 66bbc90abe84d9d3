#include "common/core/errors.h"
#include "hotel/fiscal/register/inviacomandiela.h"
#include "hotel/fiscal/register/italianamacchi.h"
#include "hotel/fiscal/register/rcsendcontext.h"
#include "hotel/settings/params/postazione.h"
#include <gtest/gtest.h>
#include <deque>
#include "registertesthelpers.h"

using namespace variz;
using namespace variz::test;

namespace {

// The driver control as a recording fake: every call is kept in order, results come from
// queues (0 when a queue is empty).
struct ElaRecord
{
    QStringList calls;
    std::deque<int> initialize, lock, begin, send;
    static int next(std::deque<int>& q)
    {
        if (q.empty())
            return 0;
        const int v = q.front();
        q.pop_front();
        return v;
    }
};

class RecordingEla : public IELAControl
{
public:
    explicit RecordingEla(ElaRecord& r) : m_r(r) {}
    int Initialize(int mode) override { m_r.calls << QStringLiteral("Initialize %1").arg(mode); return ElaRecord::next(m_r.initialize); }
    int LockPeriphericals() override { m_r.calls << QStringLiteral("Lock"); return ElaRecord::next(m_r.lock); }
    int UnlockPeriphericals() override { m_r.calls << QStringLiteral("Unlock"); return 0; }
    int BeginWorkSession() override { m_r.calls << QStringLiteral("Begin"); return ElaRecord::next(m_r.begin); }
    int EndWorkSession() override { m_r.calls << QStringLiteral("End"); return 0; }
    int SendCommand(const QString& cmd, QString&) override { m_r.calls << QStringLiteral("Send ") + cmd; return ElaRecord::next(m_r.send); }
    int DirectIO(QString& s) override { m_r.calls << QStringLiteral("DirectIO ") + s; return 0; }

private:
    ElaRecord& m_r;
};

class ElaSender : public testing::Test
{
protected:
    ElaRecord rec;
    TParamList params;
    std::unique_ptr<TPostazione> ws;

    void SetUp() override
    {
        RegisterELAControlFactory([this] { return std::make_unique<RecordingEla>(rec); });
    }
    void TearDown() override { RegisterELAControlFactory(nullptr); }
    TRCSendContext context()
    {
        ws = std::make_unique<TPostazione>(QStringLiteral("pc"), QStringLiteral("1"), nullptr, params);
        TRCSendContext c;
        c.postazione = ws.get();
        return c;
    }
};

} // namespace

TEST_F(ElaSender, InitialisesOnceThenEveryCallLocksOpensClosesAndUnlocks)
{
    const QStringList direct{QStringLiteral("<dio/>")};
    InviaComandiELA({QStringLiteral("<A/>"), QStringLiteral("<_directiocommand>1234</_DIRECTIOCOMMAND>")}, &direct, context());
    InviaComandiELA({QStringLiteral("<B/>")}, nullptr, context());
    EXPECT_EQ(rec.calls, (QStringList{QStringLiteral("Initialize 2"), QStringLiteral("Lock"), QStringLiteral("Begin"),
                                      QStringLiteral("DirectIO <dio/>"), QStringLiteral("Send <A/>"), QStringLiteral("DirectIO 1234"),
                                      QStringLiteral("End"), QStringLiteral("Unlock"),
                                      QStringLiteral("Lock"), QStringLiteral("Begin"), QStringLiteral("Send <B/>"),
                                      QStringLiteral("End"), QStringLiteral("Unlock")}));
}

TEST_F(ElaSender, AFailedInitialisationIsTriedAgainNextTime)
{
    params.SetValue(QStringLiteral("7Ext_Rc_ELANetwork"), QStringLiteral("si"));
    rec.initialize = {7};
    EXPECT_EQ(raised([&] { InviaComandiELA({}, nullptr, context()); }), QStringLiteral("Errore inizializzazione ELA NetworkActivation"));
    EXPECT_NO_THROW(InviaComandiELA({}, nullptr, context()));
    EXPECT_EQ(rec.calls.first(), QStringLiteral("Initialize 1"));
    EXPECT_EQ(rec.calls.count(QStringLiteral("Initialize 1")), 2);
}

TEST_F(ElaSender, TheLockIsTriedThreeTimes)
{
    rec.lock = {1, 1, 1};
    EXPECT_EQ(raised([&] { InviaComandiELA({QStringLiteral("<A/>")}, nullptr, context()); }),
              QStringLiteral("Impossibile accedere alla periferica ELA"));
    EXPECT_EQ(rec.calls.count(QStringLiteral("Lock")), 3);
    EXPECT_FALSE(rec.calls.contains(QStringLiteral("Begin")));
}

TEST_F(ElaSender, CodesOfTheSessionAndOfTheCommandsHaveTheirTexts)
{
    struct Case
    {
        int begin, send;
        QString text;
    } cases[] = {
        {1012, 0, QStringLiteral("Errore (1012): controllare rotoli carta stampante")},
        {3022, 0, QStringLiteral("Chiusura fiscale interrotta: sono trascorsi oltre 2 giorni dall'ultima chiusura effettuata!\r\n"
                                 "Ripetere l'operazione se si vuole portare a termine la chiusura fiscale. (3022)")},
        {5, 0, QStringLiteral("Errore apertura sessione di lavoro ELA (5)")},
        {0, 1007, QStringLiteral("Errore (1007): controllare rotoli carta stampante")},
        {0, 42, QStringLiteral("Errore invio comando ELA (error code 42): \r\n\r\n<A/>")},
    };
    for (const Case& c : cases) {
        rec.calls.clear();
        rec.begin = {c.begin};
        rec.send = {c.send};
        EXPECT_EQ(raised([&] { InviaComandiELA({QStringLiteral("<A/>"), QStringLiteral("<B/>")}, nullptr, context()); }).toStdString(),
                  c.text.toStdString());
        EXPECT_EQ(rec.calls.mid(rec.calls.size() - 2), (QStringList{QStringLiteral("End"), QStringLiteral("Unlock")}))
            << "the session is closed and the device unlocked also on error";
        EXPECT_FALSE(rec.calls.contains(QStringLiteral("Send <B/>")));
    }
}

TEST_F(ElaSender, AForcedPauseSendsNothing)
{
    InviaComandiELA({QStringLiteral("<_FORZA__PAUSA_>")}, nullptr, context());
    EXPECT_EQ(rec.calls, (QStringList{QStringLiteral("Initialize 2"), QStringLiteral("Lock"), QStringLiteral("Begin"),
                                      QStringLiteral("End"), QStringLiteral("Unlock")}));
}

TEST(ElaSenderWithoutControl, SaysTheDriverIsMissing)
{
    RegisterELAControlFactory(nullptr);
    EXPECT_EQ(raised([] { InviaComandiELA({QStringLiteral("<A/>")}, nullptr, TRCSendContext()); }),
              QStringLiteral("Il driver ELA non è disponibile su questo sistema."));
}

namespace {

// The Italiana Macchi link as a recording fake: answers codes from a queue.
class RecordingMacchi : public IItalianaMacchiLink
{
public:
    std::deque<int> codes;
    QStringList sent;
    int SendCommand(char command, const QByteArray& data, int resends) override
    {
        sent << QStringLiteral("%1|%2|%3").arg(QChar::fromLatin1(command), QString::fromLatin1(data)).arg(resends);
        return next();
    }
    int SendFrame(const QByteArray& frame, int resends) override
    {
        sent << QStringLiteral("frame %1|%2").arg(QString::fromLatin1(frame)).arg(resends);
        return next();
    }

private:
    int next()
    {
        if (codes.empty())
            return 5;
        const int v = codes.front();
        codes.pop_front();
        return v;
    }
};

} // namespace

TEST(ItalianaMacchi, AnswerCodesAndRecoveries)
{
    const QString head = QStringLiteral("Errore durante la comunicazione col registratore di cassa!\r\n");
    struct Case
    {
        int code;
        bool n, p;
        QString text;        // empty: no error
        QStringList sent;    // after the command itself
    } cases[] = {
        {0, false, false, QString(), {}},
        {1, false, false, head + QStringLiteral("(NACK = errore fisico)"), {}},
        {2, false, false, head + QStringLiteral("(CR = registratore non pronto a ricevere comandi)"), {}},
        {3, false, true, head + QStringLiteral("(LF+ACK = errore logico gestito sul registratore)"),
         {QStringLiteral("p|03                        0|%1").arg(ItalianaMacchiRecoveryResends)}},
        {3, true, true, head + QStringLiteral("(LF+ACK = errore logico gestito sul registratore)"), {QStringLiteral("N||0")}},
        {3, false, false, head + QStringLiteral("(LF+ACK = errore logico gestito sul registratore)"), {}},
        {4, true, true, head + QStringLiteral("(LF = errore logico non gestito sul registratore)"), {}},
        {5, false, false, head + QStringLiteral("(Nessuna risposta ricevuta)"), {}},
    };
    for (const Case& c : cases) {
        RecordingMacchi link;
        link.codes = {c.code};
        const QString text = raised([&] { InviaComandoItalianaMacchi(link, 'j', "12", c.n, c.p); });
        EXPECT_EQ(text, c.text.isEmpty() ? QStringLiteral("(nothing raised)") : c.text) << c.code;
        EXPECT_EQ(link.sent, QStringList{QStringLiteral("j|12|0")} + c.sent) << c.code;
    }
    RecordingMacchi link;
    link.codes = {0};
    EXPECT_NO_THROW(InviaTestoItalianaMacchi(link, "\x02" "001x", false, false));
    EXPECT_EQ(link.sent, QStringList{QStringLiteral("frame \x02" "001x|0")});
}
