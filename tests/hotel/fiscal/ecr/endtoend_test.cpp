// A receipt written through the document model and the print journal, printed by the
// program's document print on a Custom register through the fake host (protocol 13): the
// register's numbers reach MOVFISC, the receipt takes its internal number from its series
// (advanced once), and a write failing after the print is recovered without printing again.
#include "documentfixture.h"
#include "ecrtestutil.h"
#include "hotel/fiscal/documents/giornalestampe.h"
#include "hotel/fiscal/ecr/custom.h"
#include "hotel/fiscal/ecr/stampadocumentoecr.h"
#include <gtest/gtest.h>

using namespace variz;
using namespace variz::test;

namespace {

class EndToEndTest : public DocumentFixture
{
protected:
    void SetUp() override
    {
        DocumentFixture::SetUp();
        if (HasFatalFailure())
            return;
        azi();
        serieS = serie(QStringLiteral("SC"), QStringLiteral("S"), 41, QStringLiteral("B"));
        imp.progr_scontrini = true;
        RegistraRendererCustom(tabella);
    }

    std::unique_ptr<TStampaDocumentoECR> stampa(const FakeRegisterHost& host)
    {
        ecr.protocollo = 13;
        ecr.rt = true;
        ecr.progr_scontrini = true;
        ecr.hostPort = host.port;
        ecr.hostTimeoutMs = 3000;
        TServiziStampaECR s;
        s.impostazioni = [this] { return ecr; };
        s.azienda = [this] { return azienda.get(); };
        s.connessione = [this] { return &conn(); };
        s.impostazioniDocumenti = [this] { return imp; };
        s.tabella = &tabella;
        return std::make_unique<TStampaDocumentoECR>(std::move(s));
    }

    void scontrino(TFattura1& d) { ScontrinoCamera12(d, serieS, EncodeDate(2024, 3, 5)); }

    TScritturaDocumento scrittura() { return ScritturaCamera12(); }

    // The host's answers to one receipt: state, batch, closure and receipt numbers.
    static QList<FakeRegisterHost::Reply> UnoScontrino()
    {
        return {Says("[0]"), Says("[0]1"), Says("[0]"), Says("[0]"), Says("[0]"), Says("[0]10004"), Says("[0]"), Says("[0]10031")};
    }

    int serieS = 0;
    TImpostazioniECR ecr;
    TTabellaStampaECR tabella;
};

} // namespace

TEST_F(EndToEndTest, ReceiptPrintedOnTheHostLeavesMovfiscWithTheRegisterNumbers)
{
    FakeRegisterHost host(UnoScontrino());
    auto s = stampa(host);
    TGiornaleStampe g(*azienda, conn(), imp);
    TFattura1 d;
    scontrino(d);
    const int codice = g.StampaEScrivi(d, scrittura(), *s);

    const QList<QByteArray> m = host.messages();
    ASSERT_EQ(m.size(), 8);
    EXPECT_TRUE(m[2].contains("3010132** Rif.Int.Num. 41-B")) << m[2].toStdString();
    EXPECT_EQ(count(QStringLiteral("MOVFISC"), QStringLiteral("CODICE = %1 AND TIPO = 'S' AND NUMERO = 41 AND SCONTRINORT = '0005-0031'").arg(codice)), 1);
    EXPECT_EQ(prossimo(serieS), 42) << "the series advanced once, after the print";
    EXPECT_EQ(count(QStringLiteral("GIORNALESTAMPE"), QStringLiteral("STATO = 2 AND NRSCONTRINO = 31")), 1);
}

TEST_F(EndToEndTest, WriteFailingAfterThePrintIsRecoveredWithoutASecondPrint)
{
    FakeRegisterHost host(UnoScontrino());
    auto s = stampa(host);
    TGiornaleStampe g(*azienda, conn(), imp);
    TFattura1 d;
    scontrino(d);
    failInserts(QStringLiteral("MOVPAG"));
    EXPECT_THROW(g.StampaEScrivi(d, scrittura(), *s), Exception);
    EXPECT_EQ(count(QStringLiteral("MOVFISC")), 0);
    const int inviati = int(host.messages().size());

    repairInserts();
    EXPECT_EQ(g.Recupera(), 1);
    EXPECT_EQ(host.messages().size(), inviati) << "never printed twice";
    EXPECT_EQ(count(QStringLiteral("MOVFISC"), QStringLiteral("TIPO = 'S' AND NUMERO = 41 AND SCONTRINORT = '0005-0031'")), 1);
    EXPECT_EQ(prossimo(serieS), 42);
}

TEST_F(EndToEndTest, RefusedReceiptKeepsItsNumberFree)
{
    FakeRegisterHost host({Says("[0]"), Says("[47]")});
    auto s = stampa(host);
    TGiornaleStampe g(*azienda, conn(), imp);
    TFattura1 d;
    scontrino(d);
    EXPECT_THROW(g.StampaEScrivi(d, scrittura(), *s), EStampaNonEseguita);
    EXPECT_EQ(prossimo(serieS), 41);
    EXPECT_EQ(count(QStringLiteral("GIORNALESTAMPE"), QStringLiteral("STATO = 3")), 1);
}
