// The quote's automatic-charges editor: adding, changing, cancelling and deleting rows, the
// checks at confirmation, the heading filter of the extras, and the charges handed back.
#include "common/core/prompt.h"
#include "hotel/frontoffice/dialogs/prevaddauto.h"
#include "ratefixture.h"

using namespace variz;
using namespace variz::test;

namespace {

using Op = TPrevAddAuto::TTipoOperazione;

class PrevAddAutoTest : public RateFixture
{
protected:
    void SetUp() override
    {
        RateFixture::SetUp();
        if (HasFatalFailure())
            return;
        exec("INSERT INTO VOC (CODICE, VOCE, LISTINO) VALUES (1, 'Pernottamento', 'S')");
        exec("INSERT INTO VOC (CODICE, VOCE, LISTINO) VALUES (2, 'Bar', 'S')");
        exec("INSERT INTO VOC (CODICE, VOCE, LISTINO) VALUES (3, 'Garage', 'S')");
        exec("INSERT INTO VOC (CODICE, VOCE, LISTINO) VALUES (4, 'Telefono', ' ')");
        exec("INSERT INTO LSE (CODICE, VOCEADD, DESCRIZIONE, PREZZO, OBSOLETO) VALUES (7, 2, 'Acqua', 2.5, ' ')");
        exec("INSERT INTO LSE (CODICE, VOCEADD, DESCRIZIONE, PREZZO, OBSOLETO) VALUES (8, 3, 'Posto auto', 12, ' ')");
        SetPromptService(&prompts);
        ed = std::make_unique<TPrevAddAuto>(conn());
        ed->Beep = [this] { ++beeps; };
        ed->Arrivo = EncodeDate(2024, 7, 10);
        ed->Partenza = EncodeDate(2024, 7, 14);
    }
    void TearDown() override
    {
        ed.reset();
        SetPromptService(nullptr);
        RateFixture::TearDown();
    }

    ScriptedPromptService prompts;
    std::unique_ptr<TPrevAddAuto> ed;
    int beeps = 0;
};

TEST_F(PrevAddAutoTest, AnEmptyEditorClosesWithNoCharges)
{
    ed->FormShow();
    EXPECT_FALSE(ed->ModificaAbilitata());
    ed->Aggiungi();
    EXPECT_EQ(ed->Righe().size(), 1u);
    EXPECT_EQ(ed->Campi.Dal, ed->Arrivo);
    EXPECT_EQ(ed->Campi.Al, ed->Partenza);
    EXPECT_EQ(ed->Campi.Quantita, 1.0);
    EXPECT_FALSE(ed->PuoChiudere());
    EXPECT_EQ(prompts.messages(), QStringList{QString::fromUtf8("Attenzione: è in corso l'inserimento o la modifica di dati; "
                                                                "terminare l'operazione per chiudere la finestra.")});
    ed->Annulla();
    EXPECT_TRUE(ed->Righe().empty()) << "the cancelled row is gone";
    EXPECT_TRUE(ed->PuoChiudere());
    EXPECT_TRUE(ed->Chiudi().empty());
}

TEST_F(PrevAddAutoTest, AChargeMustBeCompleteAndInsideTheStay)
{
    ed->FormShow();
    ed->Aggiungi();
    ed->SceltoExtra(7);
    EXPECT_EQ(ed->Campi.Prezzo, Eur(2.5)) << "the list price is proposed";
    struct Case
    {
        const char* nome;
        std::function<void(TPrevAddAuto::TCampi&)> cambia;
        bool accettato;
    } cases[] = {
        {"before the arrival", [](auto& c) { c.Dal -= 1; }, false},
        {"after the departure", [](auto& c) { c.Al += 1; }, false},
        {"no extra", [](auto& c) { c.Extra = 0; }, false},
        {"no quantity", [](auto& c) { c.Quantita.reset(); }, false},
        {"no price", [](auto& c) { c.Prezzo.reset(); }, false},
        {"no first day", [](auto& c) { c.Dal = 0; }, false},
        {"last day before the first", [](auto& c) { c.Dal += 3; c.Al -= 2; }, false},
        {"up to the departure, price changed", [](auto& c) { c.Prezzo = Eur(3); }, true},
    };
    const TPrevAddAuto::TCampi base = ed->Campi;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.nome);
        ed->Campi = base;
        c.cambia(ed->Campi);
        const int prima = beeps;
        EXPECT_EQ(ed->Conferma(), c.accettato);
        EXPECT_EQ(beeps - prima, c.accettato ? 0 : 1);
        EXPECT_EQ(ed->TipoOperazione(), c.accettato ? Op::toSconosciuta : Op::toInserimento);
    }
    ASSERT_EQ(ed->Righe().size(), 1u);
    EXPECT_EQ(ed->Righe()[0].Extra, QStringLiteral("Acqua"));

    // "1": one day only.
    ed->Modifica();
    ed->Campi.Dal = ed->Arrivo + 2;
    ed->AddUnico();
    EXPECT_TRUE(ed->Conferma());
    const TArrAddebitiAuto a = ed->Chiudi();
    ASSERT_EQ(a.size(), 1u);
    EXPECT_EQ(a[0].Inizio, ed->Arrivo + 2);
    EXPECT_EQ(a[0].Fine, ed->Arrivo + 2);
    EXPECT_EQ(a[0].Codice, 7);
    EXPECT_EQ(a[0].Quantita, 1.0);
    EXPECT_EQ(a[0].Prezzo, Eur(3));
}

TEST_F(PrevAddAutoTest, HeadingsFilterTheExtrasAndDeletingAsksFirst)
{
    ASSERT_EQ(ed->Voci().size(), 3u) << "Tutti, then the list headings above 1";
    EXPECT_EQ(ed->Voci()[0].Voce, QStringLiteral("Tutti"));
    EXPECT_EQ(ed->Voci()[2].Voce, QStringLiteral("Garage"));
    ed->SelezionaVoce(2);
    ASSERT_EQ(ed->Extra().size(), 1u);
    EXPECT_EQ(ed->Extra()[0].Descrizione, QStringLiteral("Posto auto"));
    ed->SelezionaVoce(0);
    EXPECT_EQ(ed->Extra().size(), 2u);

    ed->Elimina();
    EXPECT_EQ(beeps, 1) << "nothing to delete";
    ed->ArrAddebitiAuto = {{ed->Arrivo, ed->Partenza, 8, 1, Eur(12)}, {ed->Arrivo, ed->Arrivo, 7, 2, Eur(2.5)}};
    ed->FormShow();
    ASSERT_EQ(ed->Righe().size(), 2u);
    EXPECT_EQ(ed->Righe()[0].Extra, QStringLiteral("Posto auto"));
    ed->SetRigaCorrente(1);
    prompts.answerConfirm(false);
    ed->Elimina();
    EXPECT_EQ(ed->Righe().size(), 2u);
    prompts.answerConfirm(true);
    ed->Elimina();
    ASSERT_EQ(ed->Righe().size(), 1u);
    EXPECT_EQ(prompts.asked().back().text, QString::fromUtf8("Si è sicuri di voler eliminare questa voce?"));
    EXPECT_EQ(ed->Chiudi()[0].Codice, 8);
}

} // namespace
