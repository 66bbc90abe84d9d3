// The card payments of a document: which row is charged, what the user is told, the void
// of the document's own charge and the receipts printed.
#include "common/core/prompt.h"
#include "common/db/dbhelpers.h"
#include "common/printing/stampatestolibero.h"
#include "hotel/payments/terminals/impostazionipos.h"
#include "hotel/payments/terminals/ioperazionepos.h"
#include "hotel/payments/terminals/pagamentipos.h"
#include "hotel/settings/schema/schemafixture.h"
#include <gtest/gtest.h>

using namespace variz;

namespace {

// The terminal as the routines see it: records each operation and answers as told.
class TerminaleFinto : public IOperazionePOS
{
public:
    struct Chiamata { TTipoOperazione op; Currency importo; int stan; };
    std::vector<Chiamata> chiamate;
    bool riesce = true;
    QString pan = QStringLiteral("605120000000001");
    QStringList ticket{QStringLiteral("RIGA 1"), QStringLiteral("RIGA 2")};

    std::unique_ptr<TIngenicoEthResult> Esegui(const TImpostazioniPOS&, TTipoOperazione op, Currency importo,
                                               int stan) override
    {
        chiamate.push_back({op, importo, stan});
        auto r = std::make_unique<TIngenicoEthPaymentVoidResult>();
        r->Successful = riesce;
        r->ErrorMessage = riesce ? QString() : QStringLiteral("CARTA RIFIUTATA");
        if (riesce) {
            r->CardPAN = pan;
            r->TransactionSTAN = 4217;
            r->AuthorizationCode = QStringLiteral("A1B2C3");
            r->Ticket = ticket;
        }
        return r;
    }
    std::unique_ptr<TIngenicoEthSMACTransactionResult> EseguiSMaC(const TImpostazioniPOS&, Currency importo) override
    {
        chiamate.push_back({toNonSpecificata, importo, 0});
        auto r = std::make_unique<TIngenicoEthSMACTransactionResult>();
        r->Successful = riesce;
        r->ErrorMessage = riesce ? QString() : QStringLiteral("Operazione annullata!");
        r->Ticket = ticket;
        return r;
    }
};

TRigaPagamentoPOS R(int tipo, Currency importo, int stan = 0)
{
    TRigaPagamentoPOS r;
    r.idTipoPagamento = tipo;
    r.importo = importo;
    r.stan = stan;
    return r;
}

class RegistratoreFinto : public IStampaNonFiscaleECR
{
public:
    std::vector<QStringList> stampe;
    void StampaNonFiscaleECR(const QStringList& righe) override { stampe.push_back(righe); }
};

class PagamentiPOSTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        SetPromptService(&prompts);
        SetStampaNonFiscaleECR(&ecr);
        imp.attivo = true;
    }
    void TearDown() override
    {
        SetPromptService(nullptr);
        SetStampaNonFiscaleECR(nullptr);
    }
    // Types 5 and 6 are taken on the terminal.
    TTipoSuPOS suPOS = [](int id) { return id == 5 || id == 6; };
    ScriptedPromptService prompts;
    RegistratoreFinto ecr;
    TerminaleFinto terminale;
    TImpostazioniPOS imp;
};

TEST_F(PagamentiPOSTest, OnlyTheFirstTerminalRowIsChargedToTheCentAndKeepsItsStan)
{
    std::vector<TRigaPagamentoPOS> righe{R(1, Currency::fromUnits(20)), R(0, Currency::fromUnits(3)),
                                         R(5, Currency::fromRaw(100050)), R(6, Currency::fromUnits(7))};
    bool smac = false;
    EXPECT_TRUE(EseguiPagamentoPOS(righe, smac, imp, terminale, suPOS));
    ASSERT_EQ(terminale.chiamate.size(), 1u);
    EXPECT_EQ(terminale.chiamate[0].op, toPagamento);
    EXPECT_EQ(terminale.chiamate[0].importo, Currency::fromRaw(100100));
    EXPECT_TRUE(smac);
    EXPECT_EQ(righe[2].stan, 4217);
    EXPECT_EQ(righe[2].autorizzazione, QStringLiteral("A1B2C3"));
    EXPECT_EQ(righe[3].stan, 0);
    ASSERT_EQ(prompts.asked().size(), 1u);
    EXPECT_TRUE(prompts.asked()[0].text.contains(QStringLiteral("solo il primo pagamento")));
}

TEST_F(PagamentiPOSTest, WithoutTerminalRowsOrWithTheTerminalOffNothingIsCharged)
{
    struct Caso { bool attivo; std::vector<TRigaPagamentoPOS> righe; size_t avvisi; };
    for (const Caso& c : {Caso{true, {}, 0}, Caso{true, {R(1, Currency::fromUnits(5))}, 0},
                          Caso{false, {R(5, Currency::fromUnits(5)), R(6, Currency::fromUnits(5))}, 1}}) {
        ScriptedPromptService p;
        SetPromptService(&p);
        TerminaleFinto t;
        imp.attivo = c.attivo;
        std::vector<TRigaPagamentoPOS> righe = c.righe;
        bool smac = true;
        EXPECT_TRUE(EseguiPagamentoPOS(righe, smac, imp, t, suPOS));
        EXPECT_FALSE(smac);
        EXPECT_TRUE(t.chiamate.empty());
        EXPECT_EQ(p.asked().size(), c.avvisi);
        EXPECT_TRUE(AnnullaPagamentoPOS(righe, imp, t, suPOS));
        EXPECT_TRUE(t.chiamate.empty());
    }
}

TEST_F(PagamentiPOSTest, AFailedChargeStopsTheDocumentWithTheTerminalsText)
{
    terminale.riesce = false;
    std::vector<TRigaPagamentoPOS> righe{R(5, Currency::fromUnits(10))};
    bool smac = false;
    EXPECT_FALSE(EseguiPagamentoPOS(righe, smac, imp, terminale, suPOS));
    EXPECT_EQ(righe[0].stan, 0);
    ASSERT_EQ(prompts.asked().size(), 1u);
    EXPECT_EQ(prompts.asked()[0].text, QStringLiteral("Errore POS: CARTA RIFIUTATA"));
    EXPECT_FALSE(EseguiChiusuraPOS(imp, terminale));
    EXPECT_FALSE(EseguiTransazioneSMaC(Currency::fromUnits(10), imp, terminale));
    EXPECT_EQ(prompts.asked().back().text, QStringLiteral("Errore SMaC: Operazione annullata!"));
}

TEST_F(PagamentiPOSTest, TheVoidCancelsTheDocumentsOwnChargeByItsStanOnlyWhenConfirmed)
{
    std::vector<TRigaPagamentoPOS> righe{R(5, Currency::fromRaw(125000), 4217)};
    prompts.answerDlg(mrNo);
    EXPECT_TRUE(AnnullaPagamentoPOS(righe, imp, terminale, suPOS));
    EXPECT_TRUE(terminale.chiamate.empty());
    EXPECT_TRUE(prompts.asked()[0].text.contains(QStringLiteral("Si vuole annullare il pagamento di")));

    prompts.answerDlg(mrYes);
    EXPECT_TRUE(AnnullaPagamentoPOS(righe, imp, terminale, suPOS));
    ASSERT_EQ(terminale.chiamate.size(), 1u);
    EXPECT_EQ(terminale.chiamate[0].op, toAnnullamento);
    EXPECT_EQ(terminale.chiamate[0].stan, 4217);
    EXPECT_EQ(righe[0].stan, 0);

    // Voided (or never charged here): nothing more to void, whatever the terminal's last
    // transaction is.
    EXPECT_TRUE(AnnullaPagamentoPOS(righe, imp, terminale, suPOS));
    EXPECT_EQ(terminale.chiamate.size(), 1u);
}

TEST_F(PagamentiPOSTest, ReceiptsArePrintedAsTheSettingsAsk)
{
    struct Caso { bool ticket; QString dest; int copieSmac; size_t stampe; };
    for (const Caso& c : {Caso{false, "ECR", 1, 0}, Caso{true, "Nessuna", 1, 0}, Caso{true, "ECR", 0, 2 + 1},
                          Caso{true, "ECR", 3, 2 + 1 + 3}}) {
        RegistratoreFinto r;
        SetStampaNonFiscaleECR(&r);
        imp.ticket2Ecr = imp.smacScontrino = c.ticket;
        imp.destStampa = imp.smacDestStampa = c.dest;
        imp.smacCopie = c.copieSmac;
        std::vector<TRigaPagamentoPOS> righe{R(5, Currency::fromUnits(10))};
        bool smac = false;
        EXPECT_TRUE(EseguiPagamentoPOS(righe, smac, imp, terminale, suPOS));
        EXPECT_TRUE(EseguiChiusuraPOS(imp, terminale));
        EXPECT_TRUE(EseguiTransazioneSMaC(Currency::fromUnits(10), imp, terminale));
        EXPECT_EQ(r.stampe.size(), c.stampe) << c.dest.toStdString() << " " << c.copieSmac;
        for (const QStringList& s : r.stampe)
            EXPECT_EQ(s, (QStringList{"RIGA 1", "RIGA 2", ""}));
    }
}

} // namespace

namespace {

class TipiPagamentoPOSTest : public variz::test::CompanyDbFixture {};

TEST_F(TipiPagamentoPOSTest, OnlyTypesMarkedForTheTerminalGoToIt)
{
    for (const char* sql : {"INSERT INTO TIPIPAGAMENTO (ID, DESCRIZIONE, TIPO, OBSOLETO, SATISPAY, ATTIVAPOS) "
                            "VALUES (5, 'Bancomat', 'P', ' ', ' ', 'S')",
                            "INSERT INTO TIPIPAGAMENTO (ID, DESCRIZIONE, TIPO, OBSOLETO, SATISPAY, ATTIVAPOS) "
                            "VALUES (6, 'Contanti', 'P', ' ', ' ', ' ')"})
        ExecSQLConn(conn(), QString::fromLatin1(sql), -1);
    const TTipoSuPOS suPOS = TipiPagamentoPOS(conn());
    EXPECT_TRUE(suPOS(5));
    EXPECT_FALSE(suPOS(6));
    EXPECT_FALSE(suPOS(99)) << "no row: not on the terminal";
}

} // namespace
