// The cash-desk services: the cancellation reason, free text on the register or on paper,
// and the set-up of the register summary of a management closing.
#include "common/core/prompt.h"
#include "common/db/statement.h"
#include "common/printing/ireportgenerico.h"
#include "common/printing/motivazionestorno.h"
#include "common/printing/riepilogoecrsettore.h"
#include "common/printing/stampatestolibero.h"
#include "hotel/settings/schema/schemafixture.h"
#include <gtest/gtest.h>

using namespace variz;
using namespace variz::test;

namespace {

const QString Obbligatoria = QStringLiteral("La motivazione storno è obbligatoria. Operazione interrotta!");

class MotivazioneStorno : public CompanyDbFixture
{
protected:
    void SetUp() override
    {
        CompanyDbFixture::SetUp();
        for (int codice : {0, 1, 2, 3}) {
            Statement st(conn(), QStringLiteral("INSERT INTO MOTIVAZIONESCONTI (CODICE, DESCRIZIONE) VALUES (:C, :D)"));
            st.setParam(QStringLiteral("C"), Variant(codice));
            st.setParam(QStringLiteral("D"), Variant(QStringLiteral("Motivo %1").arg(codice)));
            st.execute();
        }
        SetPromptService(&prompts);
    }
    void TearDown() override
    {
        SetMotivStorniDialog({});
        SetPromptService(nullptr);
        CompanyDbFixture::TearDown();
    }

    // A dialog that records the codes it offered and confirms the entry at index (-1: none).
    void dialogChoosing(int index)
    {
        SetMotivStorniDialog([this, index](TMotivStorni& logic) {
            offered.clear();
            for (const TMotivStorno& m : logic.Motivi())
                offered.append(m.codice);
            return logic.Conferma(index);
        });
    }

    ScriptedPromptService prompts;
    QList<int> offered;
};

TEST_F(MotivazioneStorno, AChosenReasonIsReturnedAndTheReservedCodesAreNotOffered)
{
    dialogChoosing(1);
    EXPECT_EQ(RichiediMotivazioneStorno(conn(), 0, 2, -1, -1), 3);
    EXPECT_EQ(offered, (QList<int>{1, 3})) << "a reserved code 0 excludes reason 0";
    EXPECT_TRUE(prompts.asked().empty());
}

TEST_F(MotivazioneStorno, NoReasonGivesMinusOneAndExactlyOneError)
{
    const struct
    {
        const char* name;
        bool dialogInstalled;
    } cases[] = {{"closed without a choice", true}, {"no dialog (unattended)", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        prompts = ScriptedPromptService();
        if (c.dialogInstalled)
            dialogChoosing(-1);
        else
            SetMotivStorniDialog({});
        EXPECT_EQ(RichiediMotivazioneStorno(conn(), -1, -1, -1, -1), -1);
        ASSERT_EQ(prompts.asked().size(), 1u);
        EXPECT_EQ(prompts.asked()[0].text, Obbligatoria);
        EXPECT_EQ(prompts.asked()[0].type, MsgDlgType::Error);
        EXPECT_EQ(prompts.asked()[0].buttons, MsgDlgButtons(mbOK));
    }
}

TEST(TMotivStorni, ConfirmingNeedsAReasonInTheList)
{
    TMotivStorni logic;
    EXPECT_FALSE(logic.Conferma(-1));
    EXPECT_FALSE(logic.Conferma(0)) << "an empty list";
    EXPECT_EQ(logic.FMotStornoSelezionata, -1);
}

struct RecordingRegister : IStampaNonFiscaleECR
{
    void StampaNonFiscaleECR(const QStringList& righe) override { printed.append(righe); }
    QList<QStringList> printed;
};

struct RecordingReport : IReportGenerico
{
    void StampaReportGenerico(const QStringList& sLinee, const QString& sDest, bool showPreview,
                              const QString& reportPers, bool showdialog) override
    {
        lines = sLinee;
        dest = sDest;
        preview = showPreview;
        custom = reportPers;
        dialog = showdialog;
        ++calls;
    }
    QStringList lines;
    QString dest, custom;
    bool preview = true, dialog = true;
    int calls = 0;
};

class TestoLibero : public ::testing::Test
{
protected:
    void SetUp() override
    {
        SetStampaNonFiscaleECR(&ecr);
        SetReportGenerico(&report);
    }
    void TearDown() override
    {
        SetStampaNonFiscaleECR(nullptr);
        SetReportGenerico(nullptr);
    }
    RecordingRegister ecr;
    RecordingReport report;
};

TEST_F(TestoLibero, TheTextSplitsIntoLinesForTheRegister)
{
    const struct
    {
        QString text;
        QStringList lines;
    } cases[] = {
        {QStringLiteral("A~B~~C"), {"A", "B", "", "C"}},
        {QStringLiteral("POS~"), {"POS", ""}},
        {QStringLiteral("unica"), {"unica"}},
    };
    for (const auto& c : cases) {
        ecr.printed.clear();
        StampaTestoLibero(c.text, u'~', QStringLiteral("CASSA"), true);
        ASSERT_EQ(ecr.printed.size(), 1) << c.text.toStdString();
        EXPECT_EQ(ecr.printed[0], c.lines) << c.text.toStdString();
    }
    EXPECT_EQ(report.calls, 0);
}

TEST_F(TestoLibero, OnPaperTheGenericReportPrintsOnTheDestinationWithoutPreviewOrDialog)
{
    StampaTestoLibero(QStringLiteral("Ritiro~Tavolo 4"), u'~', QStringLiteral("CUCINA"), false);
    EXPECT_EQ(report.calls, 1);
    EXPECT_EQ(report.lines, (QStringList{"Ritiro", "Tavolo 4"}));
    EXPECT_EQ(report.dest, QStringLiteral("CUCINA"));
    EXPECT_FALSE(report.preview);
    EXPECT_FALSE(report.dialog);
    EXPECT_TRUE(report.custom.isEmpty());
    EXPECT_TRUE(ecr.printed.isEmpty());
}

TEST_F(TestoLibero, AMissingServiceIsAnError)
{
    SetStampaNonFiscaleECR(nullptr);
    SetReportGenerico(nullptr);
    EXPECT_THROW(StampaTestoLibero(QStringLiteral("A"), u'~', QString(), true), Exception);
    EXPECT_THROW(StampaTestoLibero(QStringLiteral("A"), u'~', QString(), false), Exception);
}

// The summary module of the hotel operations, as a recording fake.
struct FakeRiepilogo : IRiepilogoECR
{
    QString DescrizioneSettore(int idSettore) override
    {
        askedSector = idSettore;
        return descrizioni.value(idSettore);
    }
    std::optional<TIdsRiepilogoECR> UltimoRiepilogo(int idSettore) override
    {
        return idSettore == 4 ? ultimo : std::nullopt;
    }
    void RiepilogoECR(const TOpzioniRiepilogoECR&, bool) override {}
    QMap<int, QString> descrizioni{{4, QStringLiteral("Bar")}};
    std::optional<TIdsRiepilogoECR> ultimo = TIdsRiepilogoECR{10, 20, 30, 40, 50};
    int askedSector = -99;
};

class RiepilogoECRSettore : public ::testing::Test
{
protected:
    void TearDown() override { SetRiepilogoECRFactory({}); }
};

TEST_F(RiepilogoECRSettore, TheSummaryReceivesTheDayTheSectorAndTheLastSummarysIds)
{
    const TDateTime day = EncodeDate(2025, 3, 14) + EncodeTime(18, 30, 0);
    const struct
    {
        const char* name;
        TPostazioneRiepilogoECR postazione;
        QString tipi;
        int settore;
        QString descrizione;
        TIdsRiepilogoECR ids;
    } cases[] = {
        {"no HR_Settore", {}, "FRS", -1, "", {}},
        {"a sector with an earlier summary, pro-formas accounted", {4, true, 40, 30}, "FRSP", 4, "Bar",
         {10, 20, 30, 40, 50}},
        {"a sector without earlier summaries", {7, false, 40, 30}, "FRS", 7, "", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TOpzioniRiepilogoECR seen;
        bool serverRT = true;
        SetRiepilogoECRFactory([&] {
            struct Keeping : FakeRiepilogo
            {
                TOpzioniRiepilogoECR* out = nullptr;
                bool* rt = nullptr;
                void RiepilogoECR(const TOpzioniRiepilogoECR& o, bool chiusuraServerRT) override
                {
                    *out = o;
                    *rt = chiusuraServerRT;
                }
            };
            auto f = std::make_unique<Keeping>();
            f->out = &seen;
            f->rt = &serverRT;
            return std::unique_ptr<IRiepilogoECR>(std::move(f));
        });
        StampaRiepilogoECRSettore(day, Currency::fromUnits(1000), Currency::fromUnits(2000), Currency::fromUnits(3000),
                                  Currency::fromUnits(4000), Currency::fromUnits(5000), c.postazione);
        EXPECT_EQ(seen.tipiDocumento, c.tipi);
        EXPECT_EQ(seen.idSettore, c.settore);
        EXPECT_EQ(seen.descrizioneSettore, c.descrizione);
        EXPECT_EQ(seen.ultimo, c.ids);
        EXPECT_DOUBLE_EQ(seen.dal, EncodeDate(2025, 3, 14));
        EXPECT_DOUBLE_EQ(seen.al, EncodeDate(2025, 3, 14) + EncodeTime(23, 59, 59, 999));
        EXPECT_FALSE(seen.limitiOrari);
        EXPECT_TRUE(seen.definitivo && seen.riepilogoCategorie && seen.riepilogoCassa && seen.stampaSuRegistratore
                    && seen.chiusuraGestionale);
        EXPECT_FALSE(seen.dettaglioTicket);
        EXPECT_EQ(seen.descrizioneTipoCliente, QStringLiteral("Tutti"));
        EXPECT_TRUE(seen.utente.isEmpty() && seen.suffisso.isEmpty());
        EXPECT_EQ(seen.cameriere + seen.tipoCliente + seen.cliente, 0);
        EXPECT_EQ(seen.contanti, Currency::fromUnits(1000));
        EXPECT_EQ(seen.sospeso, Currency::fromUnits(5000));
        EXPECT_EQ(seen.caratteriRiga, c.postazione.caratteriRiga);
        EXPECT_FALSE(serverRT);
    }
}

TEST_F(RiepilogoECRSettore, WithoutASummaryModuleItIsAnError)
{
    SetRiepilogoECRFactory({});
    EXPECT_THROW(StampaRiepilogoECRSettore(EncodeDate(2025, 3, 14), {}, {}, {}, {}, {}, {}), Exception);
}

} // namespace
