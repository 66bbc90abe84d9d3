// The document issue without a window: the kind, series and number it proposes, what the
// caller records after a confirmation and what a cancellation leaves (nothing), and the
// amounts and addressee checks of the print command.
#include "common/core/errors.h"
#include "emissionefixture.h"
#include "hotel/data/dmhotel.h"
#include "hotel/reports/documents/numeratoreddt.h"
#include <gtest/gtest.h>

using namespace variz;
using namespace variz::test;

namespace {

class EmissioneTest : public EmissioneFixture {};

// ---- kind, series and number preview

struct AnteprimaCase
{
    const char* name;
    std::function<void(EmissioneTest&, TImpostazioniEmissione&)> prepara;
    std::function<void(TEmissioneDocumento&)> scegli;
    const char* voce;     // the chosen entry's text
    bool serieSuggerita;  // Sezionale is the default series of the case
    const char* etichetta;
    bool serieVisibile;
};

class AnteprimaTest : public EmissioneTest, public ::testing::WithParamInterface<AnteprimaCase>
{
protected:
    int serieDefault = -1;
};

TEST_P(AnteprimaTest, ProposesKindSeriesAndNumber)
{
    const AnteprimaCase& c = GetParam();
    serieDefault = serie(QStringLiteral("RF"), QStringLiteral("R"), 15, QString());
    opz.hSezionaleRF = serieDefault;
    c.prepara(*this, opz);
    if (opz.hSezionaleRF != serieDefault)
        serieDefault = opz.hSezionaleRF;
    if (opz.hSezionaleSC > 0)
        serieDefault = opz.hSezionaleSC;
    if (opz.hSezionaleFT > 0)
        serieDefault = opz.hSezionaleFT;
    TEmissioneDocumento& e = emissione(Eur(100));
    c.scegli(e);
    EXPECT_EQ(e.VociTipoDoc().value(e.tipoDocIndex()), QString::fromUtf8(c.voce));
    if (c.serieSuggerita)
        EXPECT_EQ(e.Sezionale, serieDefault);
    else
        EXPECT_LT(e.Sezionale, 1);
    EXPECT_EQ(e.lblNumDoc(), QString::fromUtf8(c.etichetta));
    EXPECT_EQ(e.sezionaleVisibile, c.serieVisibile);
    EXPECT_EQ(locked(serieDefault), QString()) << "the preview releases the series";
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, AnteprimaTest,
    ::testing::Values(
        AnteprimaCase{"ReceiptOfTheDefaultSeries", [](EmissioneTest&, TImpostazioniEmissione& o) { o.docPredefHotel = -1; },
                      [](TEmissioneDocumento&) {}, "Ricevuta fiscale intestata", true, "N. 15", true},
        AnteprimaCase{"CommercialReceiptWithTheRegister",
                      [](EmissioneTest& t, TImpostazioniEmissione& o) {
                          o.regTelematicoAttivo = true;
                          o.hSezionaleSC = t.nuovaSerie(QStringLiteral("SC"), QStringLiteral("S"), 9, QString());
                      },
                      [](TEmissioneDocumento&) {}, "Scontrino intestato", true, "N. 9", true},
        AnteprimaCase{"InvoiceWithSuffix",
                      [](EmissioneTest& t, TImpostazioniEmissione& o) {
                          o.hSezionaleFT = t.nuovaSerie(QStringLiteral("FT"), QStringLiteral("F"), 42, QStringLiteral("A"));
                      },
                      [](TEmissioneDocumento& e) { e.SetTipoDocIndex(2); }, "Fattura", true, "N. 42/A", true},
        AnteprimaCase{"ProformaHasNoSeries", [](EmissioneTest&, TImpostazioniEmissione&) {},
                      [](TEmissioneDocumento& e) { e.SetTipoDocIndex(3); }, "Proforma generica", false, "", false},
        AnteprimaCase{"DeliveryNoteTakesItsOwnNumber", [](EmissioneTest& t, TImpostazioniEmissione&) { t.az().setProssimo_ddt(31); },
                      [](TEmissioneDocumento& e) {
                          e.ddt = true;
                          e.SetTipoDocIndex(0);
                      },
                      "Ricevuta fiscale intestata", false, "N. 31", false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(EmissioneTest, KindCodeByEntryRegisterCountryAndDeliveryNote)
{
    struct Caso
    {
        int paese;
        bool registro, ddt;
        std::vector<int> codici; // GetTipoDoc of each entry of the list
        int voci;
    };
    for (const Caso& c : std::vector<Caso>{{39, false, false, {0, 0, 1, 3, 3, 0}, 6},
                                           {39, true, false, {4, 4, 1, 3, 3, 4}, 6},
                                           {41, false, false, {1, 3, 3, 3}, 4},
                                           {39, false, true, {2, 2, 2, 2, 2, 2}, 6}}) {
        opz.codicePaese = c.paese;
        opz.regTelematicoAttivo = c.registro;
        TEmissioneDocumento& e = emissione(Eur(10));
        e.ddt = c.ddt;
        ASSERT_EQ(e.VociTipoDoc().size(), c.voci);
        for (int i = 0; i < c.voci; ++i) {
            e.SetTipoDocIndex(i);
            EXPECT_EQ(e.GetTipoDoc(), c.codici[size_t(i)]) << c.paese << " " << c.registro << " " << c.ddt << " entry " << i;
        }
    }
    opz.codicePaese = 39;
    opz.regTelematicoAttivo = false;
    TEmissioneDocumento& e = emissione(Eur(10));
    e.no_fattura = true;
    e.SetTipoDocIndex(2);
    EXPECT_EQ(e.tipoDocIndex(), 0) << "no invoice allowed: back to the headed receipt";
}

TEST_F(EmissioneTest, NumberingConstraintAcceptsTheLastNumberOrTheNextOnly)
{
    opz.vincNumerazDocumento = true;
    const int id = nuovaSerie(QStringLiteral("RF"), QStringLiteral("R"), 1, QString());
    opz.hSezionaleRF = id;
    TEmissioneDocumento& prima = emissione(Eur(10));
    ASSERT_EQ(prima.btnContoStampaClick(), mrOk);
    RegistraEmissione(*azienda, conn(), imp, prima, {{QStringLiteral("Bar"), Eur(10), Eur(10), 2}});
    for (const auto& [prossimo, atteso] : std::vector<std::pair<int, ModalResult>>{{2, mrOk}, {1, mrOk}, {3, mrNone}}) {
        exec(QStringLiteral("UPDATE SEZIONALI SET PROSSIMONUMERO = %1 WHERE ID = %2").arg(prossimo).arg(id));
        TEmissioneDocumento& e = emissione(Eur(10));
        EXPECT_EQ(e.btnContoStampaClick(), atteso) << "next number " << prossimo;
    }
    TEmissioneDocumento& cancella = emissione(Eur(10));
    cancella.SetTipoDocIndex(5);
    prompts = ScriptedPromptService();
    EXPECT_EQ(cancella.btnContoStampaClick(), mrNone);
    EXPECT_EQ(prompts.messages().value(0), QStringLiteral("Attenzione: \r\n\r\nLa funzione di Cancella Conto non è compatibile con il "
                                                         "vincolo della numerazione dei documenti!"));
}

TEST_F(EmissioneTest, InvoiceToAnAgencyHeadsWithItsData)
{
    opz.hSezionaleFT = serie(QStringLiteral("FT"), QStringLiteral("F"), 42, QStringLiteral("A"));
    TEmissioneDocumento& e = emissione(Eur(100), 7);
    e.SetTipoDocIndex(2);
    EXPECT_EQ(e.intestazione, (QStringList{QStringLiteral("Alfa Srl"), QStringLiteral("Via Roma 1"), QStringLiteral("00100 Roma  RM - "),
                                           QStringLiteral("P. IVA: 01234567890")}));
    EXPECT_EQ(e.lblNumDoc(), QStringLiteral("N. 42/A"));
    EXPECT_EQ(e.Scelte().agenzia, 7);
}

TEST_F(EmissioneTest, TakesTheCurrentCustomerOfTheCallersDataModule)
{
    TdmHotel dm(&conn(), &config());
    dm.tbClienti.open();
    ASSERT_TRUE(dm.tbClienti.locate(QStringLiteral("CODICE"), {Variant(3)}));
    TEmissioneDocumento e(*azienda, opz);
    e.totaleDocumento = Eur(50);
    e.Inizializza(dm, false);
    EXPECT_EQ(e.codCliente, 3);
    EXPECT_EQ(e.codPrenotazione, -1);
    EXPECT_EQ(e.intestazione.value(0), QStringLiteral("Rossi Mario"));
    e.RiportaCliente();
    EXPECT_EQ(e.note, QStringLiteral("Cliente: Rossi Mario"));
}

TEST_F(EmissioneTest, PrivateCustomerHeadingKeepsAllFiveLines)
{
    exec(QStringLiteral("UPDATE CLIENTI SET PARTIVA = '09876543210', NAZIONE = 'D' WHERE CODICE = 3"));
    TEmissioneDocumento& e = emissione(Eur(100));
    ASSERT_EQ(e.intestazione.size(), 5);
    EXPECT_EQ(e.intestazione[2], QStringLiteral("10100 Torino  TO  (D)"));
    EXPECT_EQ(e.Scelte().intestaz[4], QStringLiteral("P. IVA: 09876543210"));
    e.SetTipoDocIndex(1);
    EXPECT_FALSE(e.intestazioneVisibile);
    EXPECT_EQ(e.Scelte().intestaz[0], QString()) << "a receipt without heading has none";
}

// ---- recording and cancelling

TEST_F(EmissioneTest, ConfirmingLetsTheCallerWriteOneDocumentWithItsPayments)
{
    const int id = serie(QStringLiteral("RF"), QStringLiteral("R"), 15, QString());
    opz.hSezionaleRF = id;
    TEmissioneDocumento& e = emissione(Eur(122));
    e.ImpostaImportoRiga(0, Eur(100));
    e.AggiungiPagamento(e.TrovaTipoPagamento(22), Eur(22));
    ASSERT_EQ(e.btnContoStampaClick(), mrOk) << prompts.messages().join(u'|').toStdString();
    const int codice = RegistraEmissione(*azienda, conn(), imp, e, {{QStringLiteral("Soggiorno"), Eur(122), Eur(22), 1}});
    EXPECT_EQ(count(QStringLiteral("MOVFISC")), 1);
    EXPECT_EQ(count(QStringLiteral("MOVFISC"), QStringLiteral("TIPO = 'R' AND NUMERO = 15 AND IDSEZIONALE = %1 AND CODCLI = 3").arg(id)), 1);
    EXPECT_EQ(count(QStringLiteral("MOVPAG"), QStringLiteral("CODMOVFISC = %1").arg(codice)), 2);
    EXPECT_EQ(count(QStringLiteral("MOVPAG"), QStringLiteral("CODMOVFISC = %1 AND IDTIPIPAGAMENTO = 22 AND IMPORTO = 22").arg(codice)), 1);
    EXPECT_EQ(prossimo(id), 16);
}

TEST_F(EmissioneTest, RecalledReceiptKeepsItsNumberOnlyWhileItIsTheLast)
{
    const int id = serie(QStringLiteral("RF"), QStringLiteral("R"), 14, QString());
    opz.hSezionaleRF = serie(QStringLiteral("RF2"), QStringLiteral("R"), 70, QString());
    exec(QStringLiteral("UPDATE SEZIONALI SET PROSSIMONUMERO = 14 WHERE ID = %1").arg(id));
    TEmissioneDocumento& prima = emissione(Eur(10));
    prima.cbxSezionaleClick(id);
    ASSERT_EQ(prima.btnContoStampaClick(), mrOk);
    const int codice = RegistraEmissione(*azienda, conn(), imp, prima, {{QStringLiteral("Bar"), Eur(10), Eur(10), 2}});
    ASSERT_EQ(prossimo(id), 15);

    TEmissioneDocumento& e = emissione(Eur(10));
    e.SetCodMovFiscDocRecuperato(codice);
    e.cboTipoDocChange();
    EXPECT_EQ(e.Sezionale, id);
    EXPECT_EQ(e.lblNumDoc(), QStringLiteral("N. 14"));
    EXPECT_TRUE(e.RiutilizzatoNumero);
    EXPECT_TRUE(e.Scelte().riutilizzatoNumero);
    EXPECT_EQ(e.Scelte().numeroRiutilizzato, 14);

    exec(QStringLiteral("UPDATE SEZIONALI SET PROSSIMONUMERO = 16 WHERE ID = %1").arg(id));
    TEmissioneDocumento& dopo = emissione(Eur(10));
    dopo.SetCodMovFiscDocRecuperato(codice);
    dopo.cboTipoDocChange();
    EXPECT_EQ(dopo.Sezionale, opz.hSezionaleRF);
    EXPECT_FALSE(dopo.RiutilizzatoNumero);
    EXPECT_EQ(dopo.lblNumDoc(), QStringLiteral("N. 70"));
    EXPECT_THROW(dopo.SetCodMovFiscDocRecuperato(9999), Exception);
}

TEST_F(EmissioneTest, CancellingAfterPreviewAndRefusalLeavesNumberingUntouched)
{
    activateHub();
    hub.next[QStringLiteral("FT")] = 42;
    const int id = serie(QStringLiteral("FT"), QStringLiteral("F"), 42, QString(), true);
    opz.hSezionaleFT = id;
    opz.importoMaxContanti = Eur(1000);
    TEmissioneDocumento& e = emissione(Eur(1000.01), 5);
    e.SetTipoDocIndex(2);
    EXPECT_EQ(e.lblNumDoc(), QStringLiteral("N. 42"));
    EXPECT_EQ(e.btnContoStampaClick(), mrNone);
    EXPECT_EQ(prompts.messages().last(), QStringLiteral("Attenzione! Importo del pagamento in contanti superiore al limite consentito."));
    em.reset(); // the window is closed with Cancel
    EXPECT_EQ(count(QStringLiteral("MOVFISC")), 0);
    EXPECT_EQ(count(QStringLiteral("MOVPAG")), 0);
    EXPECT_EQ(prossimo(id), 42);
    EXPECT_EQ(locked(id), QString());
    EXPECT_EQ(hub.reservations, 100) << "the hub was only asked for previews";
    EXPECT_TRUE(hub.invalidated.empty());
}

TEST_F(EmissioneTest, DeliveryNoteNumberIsGivenBackWhenTheWriteFails)
{
    azienda->setProssimo_ddt(5);
    EXPECT_EQ(EmettiConNumeroDDT(*azienda, [](int) {}), 5);
    EXPECT_THROW(EmettiConNumeroDDT(*azienda, [](int) { throw Exception(QStringLiteral("guasto")); }), Exception);
    EXPECT_EQ(azienda->prossimo_ddt(), 6) << "the failed note's number is used by the next one";
    EXPECT_EQ(EmettiConNumeroDDT(*azienda, [](int) {}), 6);
}

TEST_F(EmissioneTest, DeliveryNoteIsWrittenWithTheCounterNumberOrGivesItBack)
{
    azienda->setProssimo_ddt(31);
    TEmissioneDocumento& e = emissione(Eur(10));
    e.ddt = true;
    e.SetTipoDocIndex(0);
    ASSERT_EQ(e.btnContoStampaClick(), mrOk);
    failInserts(QStringLiteral("MOVFISC"));
    EXPECT_THROW(RegistraEmissione(*azienda, conn(), imp, e, {{QStringLiteral("Merce"), Eur(10), Eur(22), 1}}), Exception);
    EXPECT_EQ(azienda->prossimo_ddt(), 31);
    repairInserts();
    const int codice = RegistraEmissione(*azienda, conn(), imp, e, {{QStringLiteral("Merce"), Eur(10), Eur(22), 1}});
    EXPECT_EQ(count(QStringLiteral("MOVFISC"), QStringLiteral("CODICE = %1 AND NUMERO = 31").arg(codice)), 1);
    EXPECT_EQ(azienda->prossimo_ddt(), 32);
}

// ---- payments, discount and totals

TEST_F(EmissioneTest, AmountsEnterTheTotalsRoundedToTheCent)
{
    TEmissioneDocumento& e = emissione(Eur(123.45));
    e.SetScontoPercentuale(true);
    e.SetSconto(Eur(10));
    EXPECT_EQ(e.totaleSconto, Eur(12.35));
    EXPECT_EQ(e.totaleSaldo, Eur(111.10));
    EXPECT_EQ(e.GetPagamenti(0).Importo, Eur(111.10)) << "the only payment follows the balance";
    e.ImpostaImportoRiga(0, Eur(10.005));
    EXPECT_EQ(e.corrispettivoPagato, Eur(10.01));
    e.AggiungiPagamento(e.TrovaTipoPagamento(23), Eur(5));
    EXPECT_EQ(e.RiassuntoPagamenti(), QStringLiteral("Contanti: 10,01 € / Sospeso: 5,00 €"));
    EXPECT_THROW(e.GetPagamenti(2), Exception);
    e.btnDelPagamentoClick(1);
    e.btnDelPagamentoClick(0);
    EXPECT_EQ(e.NumPagamenti(), 0);
}

TEST(EmissioneArrotondamento, CashRoundingGoesToTheNearestFiveCents)
{
    for (const auto& [saldo, atteso] : std::vector<std::pair<double, double>>{
             {12.32, -0.02}, {12.33, 0.02}, {12.35, 0}, {12.30, 0}, {12.31, -0.01}, {12.34, 0.01}, {-12.33, 0}})
        EXPECT_EQ(TEmissioneDocumento::CalcolaArrotondamento(Eur(saldo)), Eur(atteso)) << saldo;
}

// ---- the print command's checks

TEST_F(EmissioneTest, RefusesWhatCannotStandBeforeAnythingIsWritten)
{
    opz.hSezionaleRF = serie(QStringLiteral("RF"), QStringLiteral("R"), 1, QString());
    struct Caso
    {
        const char* name;
        std::function<void(TEmissioneDocumento&)> guasta;
        const char* messaggio;
    };
    for (const Caso& c : std::vector<Caso>{
             {"negative discount", [](TEmissioneDocumento& e) { e.voceSconto = 2; e.SetSconto(Eur(-1)); },
              "Attenzione: lo sconto non può essere negativo né superiore al totale del conto."},
             {"discount above the total", [](TEmissioneDocumento& e) { e.voceSconto = 2; e.SetSconto(Eur(101)); },
              "Attenzione: lo sconto non può essere negativo né superiore al totale del conto."},
             {"row cleared of its type", [](TEmissioneDocumento& e) {
                  e.ImpostaImportoRiga(0, Eur(60));
                  e.AggiungiPagamento(e.TrovaTipoPagamento(22), Eur(40));
                  e.ImpostaTipoRiga(0, nullptr);
              }, "Attenzione: specificare il tipo di ogni pagamento."},
             {"totals that do not match", [](TEmissioneDocumento& e) { e.ImpostaImportoRiga(0, Eur(99)); },
              "Totale a saldo e somma dei corrispettivi non coincidenti!"},
             {"terminal payment without a terminal", [this](TEmissioneDocumento& e) {
                  exec(QStringLiteral("UPDATE TIPIPAGAMENTO SET ATTIVAPOS = 'S' WHERE ID = 21"));
                  e.Inizializza(conn(), false);
              }, "Pagamento con terminale POS non disponibile: scegliere un altro tipo di pagamento."}}) {
        prompts = ScriptedPromptService();
        TEmissioneDocumento& e = emissione(Eur(100));
        c.guasta(e);
        EXPECT_EQ(e.btnContoStampaClick(), mrNone) << c.name;
        EXPECT_EQ(prompts.messages().value(0), QString::fromUtf8(c.messaggio)) << c.name;
        EXPECT_EQ(count(QStringLiteral("MOVFISC")), 0) << c.name;
    }
}

struct LimiteCase
{
    const char* name;
    double contanti;
    bool soloAvviso;
    bool risposta;
    ModalResult atteso;
};

class LimiteContantiTest : public EmissioneTest, public ::testing::WithParamInterface<LimiteCase> {};

TEST_P(LimiteContantiTest, CashAboveTheLimitIsRefusedOrAsked)
{
    const LimiteCase& c = GetParam();
    opz.hSezionaleRF = serie(QStringLiteral("RF"), QStringLiteral("R"), 1, QString());
    opz.importoMaxContanti = Eur(1000);
    opz.soloAvvisoImportoMaxContanti = c.soloAvviso;
    prompts.answerConfirm(c.risposta);
    TEmissioneDocumento& e = emissione(Eur(c.contanti));
    EXPECT_EQ(e.btnContoStampaClick(), c.atteso);
}

INSTANTIATE_TEST_SUITE_P(Limits, LimiteContantiTest,
                         ::testing::Values(LimiteCase{"AtTheLimit", 1000, false, false, mrOk},
                                           LimiteCase{"OneCentAbove", 1000.01, false, false, mrNone},
                                           LimiteCase{"AboveWarnedAndAccepted", 1000.01, true, true, mrOk},
                                           LimiteCase{"AboveWarnedAndDeclined", 1000.01, true, false, mrNone}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(EmissioneTest, StampDutyIsOfferedOnlyStrictlyAboveItsThreshold)
{
    opz.hSezionaleRF = serie(QStringLiteral("RF"), QStringLiteral("R"), 1, QString());
    opz.attivaBAuto = opz.ricevutaBAuto = true;
    opz.sogliaBAuto = Eur(77.47);
    opz.importoBAuto = Eur(2);
    TEmissioneDocumento& pari = emissione(Eur(100));
    pari.ImportoEsente = Eur(77.47);
    EXPECT_EQ(pari.btnContoStampaClick(), mrOk);
    EXPECT_TRUE(prompts.asked().empty());

    prompts.answerConfirm(true);
    TEmissioneDocumento& sopra = emissione(Eur(100));
    sopra.ImportoEsente = Eur(77.48);
    EXPECT_EQ(sopra.btnContoStampaClick(), mrNone) << "accepting needs a second press";
    EXPECT_TRUE(sopra.ConfermatoAddebitoBollo);
    EXPECT_EQ(sopra.totaleDocumento, Eur(102));
    EXPECT_EQ(sopra.GetPagamenti(0).Importo, Eur(102));
    EXPECT_EQ(sopra.btnContoStampaClick(), mrOk);
}

TEST_F(EmissioneTest, ExemptAmountsFollowTheVatRateOfTheirItemOrTheCompany)
{
    exec(QStringLiteral("INSERT INTO VOC (CODICE, VOCE, IDALIQUOTAIVA) VALUES (2, 'Tassa', 3)"));
    exec(QStringLiteral("INSERT INTO VOC (CODICE, VOCE, IDALIQUOTAIVA) VALUES (4, 'Bar', 1)"));
    exec(QStringLiteral("INSERT INTO REPARTI (CODICE, DESCRIZIONE, IDALIQUOTAIVA) VALUES (1, 'Esente', 3)"));
    opz.attivaBAuto = true;
    TEmissioneDocumento& e = emissione(Eur(100));
    e.ImportoNoVoc = Eur(30);
    e.SetTipoDocIndex(4);
    EXPECT_TRUE(e.voceVisibile);
    EXPECT_EQ(e.voceProforma, 2) << "the pro-forma per item starts on the first item";
    e.cboVoceClick(2);
    EXPECT_TRUE(e.importoNoVocEsente);
    e.cboVoceClick(4);
    EXPECT_FALSE(e.importoNoVocEsente);
    exec(QStringLiteral("UPDATE AGENZIE SET IDALIQUOTAIVA = 3 WHERE CODICE = 7"));
    e.cboAgenziaClick(7);
    EXPECT_TRUE(e.importoNoVocEsente) << "the company's exempt rate decides";
    e.SetSconto(Eur(5));
    e.cbxVoceAddScontoClick(2);
    EXPECT_TRUE(e.scontoEsente);
    e.cbxVoceAddScontoClick(4);
    EXPECT_FALSE(e.scontoEsente);
}

struct FECase
{
    const char* name;
    const char* partiva;
    const char* codfisc;
    const char* coddest;
    bool rispostaPA;
    bool passa;
    int domande;
};

class FatturaElettronicaTest : public EmissioneTest, public ::testing::WithParamInterface<FECase> {};

TEST_P(FatturaElettronicaTest, CompanyTaxDataAndRecipientCode)
{
    const FECase& c = GetParam();
    exec(QStringLiteral("UPDATE AGENZIE SET PARTIVA = NULLIF('%1', ''), CODFISC = NULLIF('%2', ''), CODDESTPA = NULLIF('%3', '') "
                        "WHERE CODICE = 7").arg(QString::fromLatin1(c.partiva), QString::fromLatin1(c.codfisc),
                                                QString::fromLatin1(c.coddest)));
    opz.hSezionaleFT = serie(QStringLiteral("FT"), QStringLiteral("F"), 1, QString());
    opz.fattElettAttiva = true;
    prompts.answerConfirm(c.rispostaPA); // the public-administration question, or the correction offer
    TEmissioneDocumento& e = emissione(Eur(100), 7);
    e.SetTipoDocIndex(2);
    EXPECT_EQ(e.ControllaFatturaElettronica(), c.passa);
    int domande = 0;
    for (const auto& a : prompts.asked())
        domande += a.kind == ScriptedPromptService::Asked::Confirm;
    EXPECT_EQ(domande, c.domande);
}

INSTANTIATE_TEST_SUITE_P(
    Checks, FatturaElettronicaTest,
    ::testing::Values(FECase{"OrganisationTaxCodeFrom9", "", "91234567890", "", false, true, 0},
                      FECase{"OrganisationTaxCodeFrom1", "", "11234567890", "", false, false, 1},
                      FECase{"RecipientCodeOf7", "01234567890", "", "ABCDEF1", false, true, 0},
                      FECase{"RecipientCodeOf6Confirmed", "01234567890", "", "ABCDEF", true, true, 1},
                      FECase{"RecipientCodeOf6Declined", "01234567890", "", "ABCDEF", false, false, 1},
                      FECase{"RecipientCodeOf5", "01234567890", "", "ABCDE", false, false, 1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(EmissioneTest, IdentificationAmountDecidesWhetherTheAddresseeIsChecked)
{
    opz.hSezionaleRF = serie(QStringLiteral("RF"), QStringLiteral("R"), 1, QString());
    opz.importoMaxFiscoTelematico = Eur(3000);
    exec(QStringLiteral("UPDATE CLIENTI SET CODFISC = NULL WHERE CODICE = 3"));
    TEmissioneDocumento& e = emissione(Eur(100));
    EXPECT_TRUE(e.ControllaDocumento(Eur(2999.99))) << "a headed receipt below the amount is not checked";
    EXPECT_FALSE(e.ControllaDocumento(Eur(3000)));
    EXPECT_EQ(prompts.messages().value(0), QStringLiteral("Impossibile stampare il documento manca il codice fiscale del cliente."));
    e.SetTipoDocIndex(1);
    EXPECT_FALSE(e.ControllaDocumento(Eur(3000.01)));
    e.no_cliente = true;
    e.SetTipoDocIndex(0);
    prompts = ScriptedPromptService();
    EXPECT_FALSE(e.ControllaDocumento(Eur(3000)));
    EXPECT_TRUE(prompts.messages().value(0).startsWith(QStringLiteral("Attenzione non è possibile fatturare un importo pari o superiore a ")));
}

} // namespace
