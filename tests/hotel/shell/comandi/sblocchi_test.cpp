// The unlock commands against the holder of each mark: this session, an ended session, a
// session alive elsewhere (double confirmation), a mark written without a session.
#include "common/core/prompt.h"
#include "common/db/connection.h"
#include "common/db/dbhelpers.h"
#include "hotel/settings/params/lockowner.h"
#include "common/db/programcontext.h"
#include "hotel/settings/company/companyfixture.h"
#include "hotel/settings/schema/schemafixture.h"
#include "hotel/shell/comandi/sblocchi.h"
#include <gtest/gtest.h>

using namespace variz;
using namespace variz::test;

namespace {

const QString kQui = QStringLiteral("PC-CASSA");

enum class Chi { Nessuno, QuestaSessione, Terminata, AttivaAltrove, SenzaSessione };

class SblocchiTest : public CompanyDbFixture
{
protected:
    void SetUp() override
    {
        CompanyDbFixture::SetUp();
        if (HasFatalFailure())
            return;
        SetPromptService(&prompts);
        altra = std::make_unique<Connection>(dbPath());
        altra->connect();
    }
    void TearDown() override
    {
        SetPromptService(nullptr);
        altra.reset();
        CompanyDbFixture::TearDown();
    }
    QString proprietario(Chi chi)
    {
        switch (chi) {
        case Chi::QuestaSessione: return LockOwnerText(kQui, conn().attachmentId());
        case Chi::Terminata: return LockOwnerText(QStringLiteral("PC2"), 987654321);
        case Chi::AttivaAltrove: return LockOwnerText(QStringLiteral("PC2"), altra->attachmentId());
        case Chi::SenzaSessione: return QStringLiteral("PC2");
        case Chi::Nessuno: break;
        }
        return {};
    }
    void tavolo(int codice, const QString& posizione, Chi chi, const Variant& principale = Variant::null())
    {
        const QString owner = proprietario(chi);
        ExecSQLConn(conn(), QStringLiteral("INSERT INTO TAVOLI (CODICE, POSIZIONE, LOCKEDBY, LOCKOWNER, TAVPRINC) "
                                           "VALUES (:C, :P, :L, :O, :M)"),
                    {{QStringLiteral("C"), codice}, {QStringLiteral("P"), posizione},
                     {QStringLiteral("L"), owner.isEmpty() ? Variant::null() : Variant(QStringLiteral("MARIO"))},
                     {QStringLiteral("O"), owner.isEmpty() ? Variant::null() : Variant(owner)},
                     {QStringLiteral("M"), principale}}, -1);
    }
    int sezionale(const QString& descrizione, Chi chi, bool fatturaCentrale = false)
    {
        const QString owner = proprietario(chi);
        ExecSQLConn(conn(), QStringLiteral("INSERT INTO SEZIONALI (CODICE, DESCRIZIONE, TIPODOCUMENTO, BLOCCATO, "
                                           "NUMERAZIONECENT, LOCKEDBY) VALUES (:D, :D, :T, ' ', :CENT, :L)"),
                    {{QStringLiteral("D"), descrizione}, {QStringLiteral("T"), fatturaCentrale ? QStringLiteral("F") : QStringLiteral("R")},
                     {QStringLiteral("CENT"), fatturaCentrale ? QStringLiteral("S") : QStringLiteral(" ")},
                     {QStringLiteral("L"), owner.isEmpty() ? Variant::null() : Variant(owner)}}, -1);
        return SQLValueConn(conn(), QStringLiteral("SELECT ID FROM SEZIONALI WHERE DESCRIZIONE = :D"), {{QStringLiteral("D"), descrizione}}).toInt();
    }
    bool tavoloBloccato(int codice)
    {
        return !SQLValueConn(conn(), QStringLiteral("SELECT LOCKOWNER FROM TAVOLI WHERE CODICE = :C"), {{QStringLiteral("C"), codice}}).isNullOrUnassigned();
    }
    QString detentoreSezionale(int id)
    {
        const Variant v = SQLValueConn(conn(), QStringLiteral("SELECT LOCKEDBY FROM SEZIONALI WHERE ID = :ID"), {{QStringLiteral("ID"), id}});
        return v.isNullOrUnassigned() ? QString() : v.toString();
    }
    int domande() const
    {
        int n = 0;
        for (const auto& a : prompts.asked())
            n += a.kind == ScriptedPromptService::Asked::Confirm;
        return n;
    }

    ScriptedPromptService prompts;
    std::unique_ptr<Connection> altra;
};

struct CasoTavolo
{
    const char* nome;
    Chi chi;
    std::vector<bool> risposte;
    int domande;
    bool liberato;
    const char* messaggio; // the first line; nullptr: no message at all
};

class SbloccoTavolo : public SblocchiTest, public ::testing::WithParamInterface<CasoTavolo> {};

TEST_P(SbloccoTavolo, FreesByTheHolderAndSaysSoOnlyWhenARowChanged)
{
    const CasoTavolo& c = GetParam();
    tavolo(12, QStringLiteral("12"), c.chi);
    for (bool r : c.risposte)
        prompts.answerConfirm(r);
    TSblocchi(conn(), kQui).SbloccaTavolo(QStringLiteral("12"));
    EXPECT_EQ(domande(), c.domande);
    EXPECT_EQ(tavoloBloccato(12), c.chi != Chi::Nessuno && !c.liberato);
    const QStringList m = prompts.messages();
    if (!c.messaggio) {
        EXPECT_TRUE(m.isEmpty());
        return;
    }
    ASSERT_EQ(m.size(), 1);
    EXPECT_TRUE(m[0].startsWith(QString::fromUtf8(c.messaggio))) << m[0].toStdString();
    if (c.liberato) {
        EXPECT_TRUE(m[0].contains(QStringLiteral("MARIO"))) << "the message names the holder";
    }
    if (c.domande > 0) {
        EXPECT_TRUE(prompts.asked()[0].text.contains(QStringLiteral("MARIO sulla postazione PC2 (sessione")))
            << prompts.asked()[0].text.toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(
    Detentori, SbloccoTavolo,
    ::testing::Values(CasoTavolo{"QuestaSessione", Chi::QuestaSessione, {}, 0, true, "Tavolo 12 sbloccato."},
                      CasoTavolo{"Terminata", Chi::Terminata, {}, 0, true, "Tavolo 12 sbloccato."},
                      CasoTavolo{"AttivaConfermata", Chi::AttivaAltrove, {true, true}, 2, true, "Tavolo 12 sbloccato."},
                      CasoTavolo{"AttivaRifiutata", Chi::AttivaAltrove, {true, false}, 2, false, nullptr},
                      CasoTavolo{"SenzaSessione", Chi::SenzaSessione, {false}, 1, false, nullptr},
                      CasoTavolo{"Libero", Chi::Nessuno, {}, 0, false, "Il tavolo 12 non era bloccato."}),
    [](const auto& info) { return std::string(info.param.nome); });

TEST_F(SblocchiTest, UnlockingATableFreesTheTablesJoinedToIt)
{
    tavolo(12, QStringLiteral("12"), Chi::Nessuno);
    tavolo(13, QStringLiteral("13"), Chi::Nessuno, 12);
    tavolo(14, QStringLiteral("14"), Chi::Nessuno, 12);
    TSblocchi(conn(), kQui).SbloccaTavolo(QStringLiteral("12"));
    EXPECT_EQ(SQLValueConn(conn(), QStringLiteral("SELECT COUNT(*) FROM TAVOLI WHERE TAVPRINC IS NOT NULL")).toInt(), 0);
    EXPECT_EQ(prompts.messages(), QStringList{QStringLiteral("Tavolo 12 sbloccato.")});
}

TEST_F(SblocchiTest, APositionIsABoundValue)
{
    const QString pos = QStringLiteral("12'; --");
    tavolo(12, pos, Chi::Terminata);
    tavolo(20, QStringLiteral("20"), Chi::Terminata);
    TSblocchi(conn(), kQui).SbloccaTavoloPosizione(QStringLiteral("  ") + pos);
    EXPECT_FALSE(tavoloBloccato(12));
    EXPECT_TRUE(tavoloBloccato(20));
    ASSERT_EQ(prompts.messages().size(), 1);
    EXPECT_TRUE(prompts.messages()[0].startsWith(QStringLiteral("Tavolo 12'; -- sbloccato.")));
}

TEST_F(SblocchiTest, NoNumberOrAnEmptyPositionDoesNothing)
{
    tavolo(12, QStringLiteral("12"), Chi::Terminata);
    TSblocchi s(conn(), kQui);
    s.SbloccaTavolo(QStringLiteral("dodici"));
    s.SbloccaTavoloPosizione(QStringLiteral("   "));
    EXPECT_TRUE(tavoloBloccato(12));
    EXPECT_TRUE(prompts.asked().empty());
}

TEST_F(SblocchiTest, OneSeries)
{
    const int morto = sezionale(QStringLiteral("Ricevute"), Chi::Terminata);
    const int centrale = sezionale(QStringLiteral("Fatture"), Chi::Terminata, true);
    const int vivo = sezionale(QStringLiteral("Scontrini"), Chi::AttivaAltrove);
    TSblocchi s(conn(), kQui);
    s.SbloccaSezionale(morto);
    s.SbloccaSezionale(centrale);
    prompts.answerConfirm(false);
    s.SbloccaSezionale(vivo);
    s.SbloccaSezionale(999);
    EXPECT_EQ(detentoreSezionale(morto), QString());
    EXPECT_EQ(detentoreSezionale(centrale), proprietario(Chi::Terminata)) << "central numbering takes no lock";
    EXPECT_EQ(detentoreSezionale(vivo), proprietario(Chi::AttivaAltrove));
    const QStringList m = prompts.messages();
    ASSERT_EQ(m.size(), 3);
    EXPECT_TRUE(m[0].startsWith(QStringLiteral("Sezionale Ricevute sbloccato."))) << m[0].toStdString();
    EXPECT_EQ(m[1], QStringLiteral("Il sezionale Fatture non era bloccato."));
    EXPECT_EQ(m[2], QStringLiteral("Il sezionale  non era bloccato."));
}

TEST_F(SblocchiTest, AllSeriesLeaveTheLiveOnesWhenTheUserSaysNo)
{
    const int mio = sezionale(QStringLiteral("A"), Chi::QuestaSessione);
    const int morto = sezionale(QStringLiteral("B"), Chi::Terminata);
    const int vivo = sezionale(QStringLiteral("C"), Chi::AttivaAltrove);
    prompts.answerConfirm(false);
    TSblocchi(conn(), kQui).SbloccaTuttiSezionali();
    EXPECT_EQ(detentoreSezionale(mio), QString());
    EXPECT_EQ(detentoreSezionale(morto), QString());
    EXPECT_EQ(detentoreSezionale(vivo), proprietario(Chi::AttivaAltrove));
    EXPECT_EQ(prompts.messages(),
              QStringList{QStringLiteral("Sono stati sbloccati 2 sezionali; quelli in uso da sessioni attive sono rimasti bloccati.")});
}

TEST_F(SblocchiTest, TheWorkstationsSeriesAreOnlyItsOwn)
{
    const int mio = sezionale(QStringLiteral("A"), Chi::QuestaSessione);
    const int altrui = sezionale(QStringLiteral("B"), Chi::Terminata);
    TSblocchi s(conn(), kQui);
    s.SbloccaSezionaliPostazione();
    EXPECT_EQ(detentoreSezionale(mio), QString());
    EXPECT_EQ(detentoreSezionale(altrui), proprietario(Chi::Terminata));
    s.SbloccaSezionaliPostazione();
    EXPECT_EQ(prompts.messages(),
              (QStringList{QStringLiteral("Tutti i sezionali bloccati da PC-CASSA sono stati sbloccati."),
                           QStringLiteral("Nessun sezionale bloccato da PC-CASSA è stato sbloccato.")}));
}

TEST_F(SblocchiTest, LockManagerLocksOfThisWorkstationOrOfAll)
{
    struct Riga
    {
        int rif;
        const char* postazione;
        int64_t sessione;
    };
    const Riga righe[] = {{1, "PC-CASSA", conn().attachmentId()}, {2, "PC-CASSA", 987654321}, {3, "PC2", altra->attachmentId()},
                          {4, "PC3", 987654322}};
    for (const Riga& r : righe)
        ExecSQLConn(conn(), QStringLiteral("INSERT INTO LOCKS (TIPO, RIF1, POSTAZIONE, ID_SESSIONE) VALUES (2, :R, :P, :S)"),
                    {{QStringLiteral("R"), r.rif}, {QStringLiteral("P"), QString::fromLatin1(r.postazione)},
                     {QStringLiteral("S"), Variant(r.sessione)}}, -1);
    auto rimasti = [this] {
        QStringList out;
        Cursor c(conn(), QStringLiteral("SELECT RIF1 FROM LOCKS ORDER BY RIF1"));
        for (c.open(); !c.eof(); c.next())
            out << c.field(0).toString();
        return out.join(u',');
    };
    TSblocchi s(conn(), kQui);
    s.SbloccaLock(false);
    EXPECT_EQ(rimasti(), QStringLiteral("3,4"));
    prompts.answerConfirm(false);
    s.SbloccaLock(true);
    EXPECT_EQ(rimasti(), QStringLiteral("3")) << "the live session's lock needs the double confirmation";
    EXPECT_EQ(prompts.messages(), (QStringList{QStringLiteral("Lock sbloccati: 2."), QStringLiteral("Lock sbloccati: 1.")}));
}

class CalcoloAddebiti : public CompanyFixture
{
protected:
    void owner(const QString& valore)
    {
        ExecSQLConn(config(), QStringLiteral("INSERT INTO PARAMETRI (ID_AZIENDA, ID_PARAMETRO, VAL_PARAMETRO) "
                                             "VALUES ('AZIENDA', 'HR_LockCalcoloAddebiti', :V)"),
                    {{QStringLiteral("V"), valore}}, -1);
    }
    QString stored()
    {
        return SQLValueConn(config(), QStringLiteral("SELECT VAL_PARAMETRO FROM PARAMETRI WHERE ID_PARAMETRO = 'HR_LockCalcoloAddebiti'"))
            .toString();
    }
};

TEST_F(CalcoloAddebiti, ALiveHolderNeedsTheDoubleConfirmationAndTheFreeingIsLogged)
{
    QStringList log;
    const auto hook = SetWriteLogHook([&](const QString& text, bool force) {
        if (force)
            log << text;
    });
    Connection altra(configPath());
    altra.connect();
    const QString vivo = LockOwnerText(QStringLiteral("PC2"), altra.attachmentId());
    owner(vivo);
    TSblocchi s(conn(), QString::fromLatin1(Host));
    prompts.answerConfirm(true);
    prompts.answerConfirm(false);
    s.SbloccaCalcoloAddebiti(config(), QStringLiteral("AZIENDA"));
    EXPECT_EQ(stored(), vivo);
    prompts.answerConfirm(true);
    prompts.answerConfirm(true);
    s.SbloccaCalcoloAddebiti(config(), QStringLiteral("AZIENDA"));
    EXPECT_EQ(stored(), QString());
    s.SbloccaCalcoloAddebiti(config(), QStringLiteral("AZIENDA"));
    RemoveWriteLogHook(hook);
    ASSERT_EQ(prompts.messages().size(), 2);
    EXPECT_TRUE(prompts.messages()[0].startsWith(QStringLiteral("Calcolo addebiti sbloccato.")));
    EXPECT_EQ(prompts.messages()[1], QStringLiteral("Il calcolo addebiti non era bloccato."));
    EXPECT_EQ(log, QStringList{QStringLiteral("Calcolo addebiti sbloccato. (PC2 (sessione attiva))")});
}

} // namespace
