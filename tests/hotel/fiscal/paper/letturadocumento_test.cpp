// Reading a written document back by its code: the model holds what the write left (head,
// customer, VAT slots, lines, payments), with the kind's sign, and prints to the same text.
#include "common/core/errors.h"
#include "hotel/fiscal/documents/documentfixture.h"
#include "hotel/fiscal/documents/fattura1.h"
#include "hotel/fiscal/documents/sceltedocumento.h"
#include "hotel/fiscal/documents/stampadocumentofile.h"
#include "hotel/fiscal/paper/letturadocumento.h"
#include <gtest/gtest.h>

using namespace variz;
using namespace variz::test;

namespace {

class LetturaDocumentoTest : public DocumentFixture
{
protected:
    // An invoice of 14/03/2025 to customer 3 with a line at 22 %, one at 10 %, a descriptive
    // line, paid part in cash and part deferred.
    int scriviFattura(bool notaCredito)
    {
        azi();
        const int serieF = serie(QStringLiteral("FT"), QStringLiteral("F"), 12, QStringLiteral("B"));
        TScelteDocumento s;
        s.tipoDocIndex = 2;
        s.sezionale = serieF;
        s.codCliente = 3;
        s.notaCredito = notaCredito;
        s.dataDocumentoVisibile = true;
        s.dataDocumento = EncodeDate(2025, 3, 14);
        s.importoRiscosso = Eur(100);
        s.importoSospeso = Eur(77);
        TScritturaDocumento sc;
        sc.movFisc.codClienteAgenzia = 3;
        sc.sospeso = Eur(77);
        sc.pagamenti.push_back(Pag(11, Eur(100), QStringLiteral("Mario Rossi")));
        sc.pagamenti.push_back(Pag(12, Eur(77), QStringLiteral("Mario Rossi"), true));
        TFattura1 d;
        TTransazioneDocumento tx(*azienda, conn(), imp);
        d.ParametriComuni(tx, s);
        d.perciva[1] = Eur(22);
        d.imponibile[1] = Eur(100);
        d.iva[1] = Eur(22);
        d.perciva[2] = Eur(10);
        d.imponibile[2] = Eur(50);
        d.iva[2] = Eur(5);
        d.totale = Eur(177);
        d.AggiungiLinea(QStringLiteral("Soggiorno"), Eur(122), Eur(22), Eur(22), false, 1, {}, {});
        d.AggiungiLineaDescrittiva(QStringLiteral("dal 10/03 al 14/03"));
        d.AggiungiLinea(QStringLiteral("Ristorante"), Eur(55), Eur(10), Eur(10), false, 2, {}, {});
        const int codice = sc.Scrivi(tx, d);
        tx.Commit();
        return codice;
    }
};

class LetturaSegnoTest : public LetturaDocumentoTest, public ::testing::WithParamInterface<bool> {};

TEST_P(LetturaSegnoTest, WrittenInvoiceReadsBackAsWrittenAndPrintsItsText)
{
    const bool notaCredito = GetParam();
    const int codice = scriviFattura(notaCredito);

    const auto d = LeggiDocumento(conn(), codice);

    EXPECT_EQ(d->tipo, tdFattura);
    EXPECT_EQ(d->notaCredito, notaCredito);
    EXPECT_EQ(d->num, 12);
    EXPECT_EQ(d->suffix, QStringLiteral("B"));
    EXPECT_EQ(d->FLastIdMovFisc, codice);
    EXPECT_EQ(d->tipocliente, tcPrivato);
    EXPECT_EQ(d->cod_cliente, 3);
    EXPECT_EQ(d->totale, Eur(177)) << "totals keep the model's positive form";
    EXPECT_EQ(d->nonpagato, Eur(77));
    EXPECT_EQ(d->pagato, Eur(100));
    ASSERT_EQ(d->NumLinee(), 3);
    EXPECT_EQ(d->Get(1).tipobase, tlDescrittiva);
    EXPECT_EQ(d->Get(2).aliquota, Eur(10));

    const QString credito = notaCredito ? QStringLiteral("NOTA DI CREDITO\n") : QString();
    EXPECT_EQ(TStampaDocumentoFile::TestoDocumento(*d),
              QStringLiteral("Rossi Mario\nVia Po 2\n10100 Torino (TO)\nC.F. RSSMRA80A01L219X\n"
                             "F 12/B del 14/03/2025\n") +
                  credito +
                  QStringLiteral("Soggiorno\t122,00\n"
                                 "dal 10/03 al 14/03\n"
                                 "Ristorante\t55,00\n"
                                 "IVA 22,00%\t100,00\t22,00\n"
                                 "IVA 10,00%\t50,00\t5,00\n"
                                 "TOTALE\t177,00\n"
                                 "Contanti\t100,00\n"
                                 "Rimessa diretta 30 gg\t77,00\tscad. 30/04/2025\n"));
}

INSTANTIATE_TEST_SUITE_P(Sign, LetturaSegnoTest, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "CreditNote" : "Invoice"; });

TEST_F(LetturaDocumentoTest, UnknownCodeIsRefused)
{
    try {
        LeggiDocumento(conn(), 999);
        ADD_FAILURE() << "no error for a missing document";
    } catch (const Exception& e) {
        EXPECT_EQ(e.message(), QStringLiteral("Documento 999 inesistente"));
    }
}

} // namespace
