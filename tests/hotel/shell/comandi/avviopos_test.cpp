// The point-of-sale launch: which day's closure is examined (a pure function of the clock and
// the settings), the missing closures of the restaurant edition, the hotel plus refusal and
// the register's on-line setting written before the start.
#include "common/core/datetime.h"
#include "common/core/prompt.h"
#include "common/db/dbhelpers.h"
#include "hotel/settings/schema/schemafixture.h"
#include "hotel/shell/comandi/avviopos.h"
#include <QDate>
#include <gtest/gtest.h>

using namespace variz;
using namespace variz::test;

namespace {

TDateTime quando(int a, int m, int g, int ore, int min)
{
    return EncodeDate(a, m, g) + EncodeTime(ore, min, 0);
}

QString giorno(TDateTime t)
{
    return ToQDate(t).toString(QStringLiteral("dd/MM/yyyy"));
}

struct CasoGiorno
{
    const char* nome;
    TDateTime adesso;
    bool avviaChiusAuto;
    int oraChiusura;          // hours of HR_OraAvviaChiusAuto
    bool pianificata;         // R_DataStampaDocAuto with 10/03/2026 23:30, or today at 23:30
    bool pianificataOggi;
    bool controllo;
    const char* riferimento;
};

class GiornoDaControllare : public ::testing::TestWithParam<CasoGiorno> {};

TEST_P(GiornoDaControllare, FollowsTheClockAndThePlannedPrint)
{
    const CasoGiorno& c = GetParam();
    TImpostazioniPos imp;
    imp.avviaChiusAuto = c.avviaChiusAuto;
    imp.oraAvviaChiusAuto = EncodeTime(c.oraChiusura, 0, 0);
    imp.dataStampaDocAuto = c.pianificata;
    imp.anno = 2026;
    imp.mese = 3;
    imp.giorno = c.pianificataOggi ? 12 : 10;
    imp.ore = 23;
    imp.minuti = 30;
    EXPECT_EQ(ControlloChiusure(c.adesso, imp), c.controllo);
    if (c.pianificata) {
        TImpostazioniPos senzaData = imp;
        senzaData.giorno = 0;
        EXPECT_TRUE(ControlloChiusure(c.adesso, senzaData)) << "a planned print without a date counts as past";
        EXPECT_EQ(giorno(GiornoRiferimento(c.adesso, senzaData)), giorno(c.adesso - 1));
    }
    EXPECT_EQ(giorno(GiornoRiferimento(c.adesso, imp)), QString::fromLatin1(c.riferimento));
}

INSTANTIATE_TEST_SUITE_P(
    Casi, GiornoDaControllare,
    ::testing::Values(
        CasoGiorno{"Prima4", quando(2026, 3, 12, 3, 59), false, 0, false, false, false, "11/03/2026"},
        CasoGiorno{"Dopo4", quando(2026, 3, 12, 4, 1), false, 0, false, false, true, "11/03/2026"},
        CasoGiorno{"OraChiusuraPassata", quando(2026, 3, 12, 3, 0), true, 2, false, false, true, "11/03/2026"},
        CasoGiorno{"PianificataMattina48Ore", quando(2026, 3, 12, 10, 0), false, 0, true, false, true, "10/03/2026"},
        CasoGiorno{"PianificataSera24Ore", quando(2026, 3, 12, 23, 45), false, 0, true, false, true, "11/03/2026"},
        CasoGiorno{"PianificataOggiNonAncora", quando(2026, 3, 12, 10, 0), false, 0, true, true, false, "11/03/2026"}),
    [](const auto& info) { return std::string(info.param.nome); });

TEST(ArgomentiPos, OnlyTheSwitchesTheBackOfficeReceived)
{
    EXPECT_EQ(ArgomentiPos(false, {}), QStringList());
    EXPECT_EQ(ArgomentiPos(true, {}), QStringList{QStringLiteral("/terminal")});
    EXPECT_EQ(ArgomentiPos(false, QStringLiteral("srv")), QStringList{QStringLiteral("/h:srv")});
    EXPECT_EQ(ArgomentiPos(true, QStringLiteral("srv x")), (QStringList{QStringLiteral("/terminal"), QStringLiteral("/h:srv x")}));
}

class AvvioPosTest : public CompanyDbFixture
{
protected:
    void SetUp() override
    {
        CompanyDbFixture::SetUp();
        if (HasFatalFailure())
            return;
        SetPromptService(&prompts);
        servizi.adesso = [this] { return adesso; };
        servizi.avvia = [this](const QStringList& a) {
            avvii << a.join(u' ');
            return true;
        };
        servizi.scriviOnLine = [this](const QString& v) { onLine << v; };
        servizi.modalitaBeauty = [this](bool b) { beauty = b; };
    }
    void TearDown() override
    {
        SetPromptService(nullptr);
        CompanyDbFixture::TearDown();
    }
    void totale(TDateTime g, bool definitiva, bool documenti)
    {
        ExecSQLConn(conn(), QStringLiteral("INSERT INTO TOTGIORN (DATA, DEFINITIVA) VALUES (:D, :S)"),
                    {{QStringLiteral("D"), Variant::fromDateTime(g)},
                     {QStringLiteral("S"), definitiva ? QStringLiteral("S") : QStringLiteral("N")}}, -1);
        if (documenti)
            ExecSQLConn(conn(), QStringLiteral("INSERT INTO MOVFISC (CODICE, DATA) VALUES (:C, :D)"),
                        {{QStringLiteral("C"), ++m_documento}, {QStringLiteral("D"), Variant::fromDateTime(g)}}, -1);
    }

    ScriptedPromptService prompts;
    TImpostazioniPos imp;
    TAvvioPos::Servizi servizi;
    TDateTime adesso = quando(2026, 3, 10, 10, 0);
    QStringList avvii, onLine, chiusure;
    bool beauty = false;

private:
    int m_documento = 0;
};

TEST_F(AvvioPosTest, TheRestaurantClosesTheDaysWithDocumentsSinceTheLastDefinitiveClosure)
{
    totale(EncodeDate(2026, 3, 5), true, true);
    totale(EncodeDate(2026, 3, 6), false, true);
    totale(EncodeDate(2026, 3, 7), false, false);  // nothing sold: passed over
    totale(EncodeDate(2026, 3, 9), false, true);   // the 8th is missing: a gap uses up no day
    imp.edizione = 2;
    imp.avviaChiusNonEff = true;
    servizi.chiusuraAutomatica = [this](TDateTime g) { chiusure << giorno(g); };
    EXPECT_TRUE(TAvvioPos(conn(), imp, servizi).Avvia(true));
    EXPECT_EQ(chiusure, (QStringList{QStringLiteral("09/03/2026"), QStringLiteral("06/03/2026")}));
    EXPECT_EQ(avvii, QStringList{QString()});
    EXPECT_TRUE(beauty);
    EXPECT_EQ(onLine, QStringList{QStringLiteral("no")});
}

TEST_F(AvvioPosTest, TheCheckNeverLooksBeforeTheFirstOfJanuary)
{
    totale(EncodeDate(2025, 12, 31), false, true);
    totale(EncodeDate(2026, 1, 1), false, true);
    adesso = quando(2026, 1, 2, 10, 0);
    imp.edizione = 2;
    imp.avviaChiusNonEff = true;
    servizi.chiusuraAutomatica = [this](TDateTime g) { chiusure << giorno(g); };
    TAvvioPos(conn(), imp, servizi).Avvia(false);
    EXPECT_EQ(chiusure, QStringList{QStringLiteral("01/01/2026")});
}

TEST_F(AvvioPosTest, AMissingClosureThatCannotRunHereOrInHotelPlusStopsTheStart)
{
    totale(EncodeDate(2026, 3, 9), false, true);
    for (int edizione : {2, 3}) {
        imp.edizione = edizione;
        imp.avviaChiusNonEff = imp.avvisoChiusNoEff = true;
        EXPECT_FALSE(TAvvioPos(conn(), imp, servizi).Avvia(false));
    }
    EXPECT_TRUE(avvii.isEmpty());
    EXPECT_TRUE(onLine.isEmpty()) << "the register setting is not touched";
    const QString atteso = QStringLiteral("Attenzione: \r\n\r\nIn data 09/03/2026 non è stata effettuata la chiusura "
                                          "contabile definitiva.\r\n\r\nEffettuare la chiusura manualmente.");
    EXPECT_EQ(prompts.messages(), (QStringList{atteso, atteso}));
}

TEST_F(AvvioPosTest, AClosureThatFailsStopsTheStartWithItsError)
{
    totale(EncodeDate(2026, 3, 9), false, true);
    imp.edizione = 2;
    imp.avviaChiusNonEff = true;
    servizi.chiusuraAutomatica = [](TDateTime) { throw std::runtime_error("stampante"); };
    EXPECT_THROW(TAvvioPos(conn(), imp, servizi).Avvia(false), std::runtime_error);
    EXPECT_TRUE(avvii.isEmpty());
    EXPECT_FALSE(prompts.busy());
}

struct CasoRegistratore
{
    const char* nome;
    bool telematico, collegato;
    int protocollo;
    bool ignora, risponde;
    const char* scritto; // nullptr: nothing written
};

class Registratore : public AvvioPosTest, public ::testing::WithParamInterface<CasoRegistratore> {};

TEST_P(Registratore, RecordsWhetherTheRegisterAnsweredAndStartsAllTheSame)
{
    const CasoRegistratore& c = GetParam();
    imp.regTelematico = c.telematico;
    imp.collegamentoRegistratore = c.collegato;
    imp.protocollo = c.protocollo;
    imp.ignoraControlliApertura = c.ignora;
    imp.terminal = true;
    int test = 0;
    servizi.statoRegistratore = [&] {
        ++test;
        return c.risponde;
    };
    EXPECT_TRUE(TAvvioPos(conn(), imp, servizi).Avvia(false));
    EXPECT_EQ(onLine, c.scritto ? QStringList{QString::fromLatin1(c.scritto)} : QStringList());
    EXPECT_EQ(avvii, QStringList{QStringLiteral("/terminal")});
    if (c.protocollo == 19 || c.ignora || !c.telematico) {
        EXPECT_EQ(test, 0);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Casi, Registratore,
    ::testing::Values(CasoRegistratore{"Risponde", true, true, 5, false, true, "si"},
                      CasoRegistratore{"NonRisponde", true, true, 5, false, false, "no"},
                      CasoRegistratore{"Ignora", true, true, 5, true, false, "si"},
                      CasoRegistratore{"Protocollo19", true, true, 19, false, true, nullptr},
                      CasoRegistratore{"NonTelematico", false, true, 5, false, true, "no"}),
    [](const auto& info) { return std::string(info.param.nome); });

} // namespace
