// The print journal: a receipt printed on the register is written exactly once, also when
// the write fails after the print; a refused print writes nothing; an unknown outcome is
// left to the operator and never printed again.
#include "common/core/errors.h"
#include "documentfixture.h"
#include "hotel/fiscal/documents/documentojson.h"
#include "hotel/fiscal/documents/fattura1.h"
#include "hotel/fiscal/documents/giornalestampe.h"
#include "hotel/fiscal/documents/scritturadocumento.h"
#include "hotel/fiscal/documents/stampadocumentofile.h"
#include "hotel/fiscal/register/rclinelink.h"
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace variz;
using namespace variz::test;

namespace {

// A register that records what it was sent and answers as told.
class FakeRegister : public TRCLineLink
{
public:
    enum Risposta { Ok, Rifiuta, Guasto };
    Risposta risposta = Ok;
    std::vector<QStringList> stampati;

    TRCSendResult Send(const QStringList& lines) override
    {
        if (risposta == Guasto)
            throw Exception(QStringLiteral("Nessuna risposta dal registratore"));
        TRCSendResult r;
        r.ok = risposta == Ok;
        r.errorCode = r.ok ? 0 : 16;
        r.message = r.ok ? QString() : QStringLiteral("Carta esaurita");
        if (r.ok)
            stampati.push_back(lines);
        return r;
    }
};

// The print of the program with the register's numbers, as an RT register gives them.
class StampaRT : public TStampaDocumentoFile
{
public:
    using TStampaDocumentoFile::TStampaDocumentoFile;
    int prossimo = 31;
    void Stampa(TFattura& documento) override
    {
        TStampaDocumentoFile::Stampa(documento);
        documento.fiscalReceiptNumber = prossimo++;
        documento.ZReportNumber = 5;
        documento.matricolaRT = QStringLiteral("99MEY012345");
    }
};

class GiornaleTest : public DocumentFixture
{
protected:
    void SetUp() override
    {
        DocumentFixture::SetUp();
        if (HasFatalFailure())
            return;
        azi();
        serieS = serie(QStringLiteral("SC"), QStringLiteral("S"), 1, QString());
    }

    void scontrino(TFattura1& d)
    {
        d.tipo = tdScontrino;
        d.tipocliente = tcNessuno;
        d.data = EncodeDate(2024, 3, 5);
        d.AggiungiLineaEx(QStringLiteral("Caffè"), 2, Eur(1.2), false, 1, Eur(10), Eur(10), 0, 0, false, false, 0);
        d.AggiungiLinea(QStringLiteral("Sconto"), Eur(-0.4), Eur(10), Eur(10), false, 1, {}, {});
        d.perciva[1] = Eur(10);
        d.imponibile[1] = Eur(1.82);
        d.iva[1] = Eur(0.18);
        d.totale = Eur(2);
        d.pagato = Eur(2);
    }

    TScritturaDocumento scrittura()
    {
        TScritturaDocumento sc;
        sc.pagamenti.push_back(Pag(11, Eur(2), QStringLiteral("Banco")));
        return sc;
    }

    int serieS = 0;
    FakeRegister reg;
    QTemporaryDir dir;
};

TEST_F(GiornaleTest, PrintedReceiptIsWrittenWithTheRegisterNumbersAndTheRowClosed)
{
    StampaRT stampa(dir.path(), &reg);
    TGiornaleStampe g(*azienda, conn(), imp);
    TFattura1 d;
    scontrino(d);
    const int codice = g.StampaEScrivi(d, scrittura(), stampa);
    ASSERT_EQ(reg.stampati.size(), 1u);
    EXPECT_EQ(reg.stampati[0], (QStringList{QStringLiteral("CAFFE\t2,40"), QStringLiteral("SCONTO\t-0,40"), QStringLiteral("TOTALE\t2,00")}));
    EXPECT_EQ(count(QStringLiteral("MOVFISC"), QStringLiteral("CODICE = %1 AND TIPO = 'S' AND SCONTRINORT = '0005-0031' "
                                                             "AND MATRICOLART = '99MEY012345'").arg(codice)), 1);
    EXPECT_EQ(count(QStringLiteral("GIORNALESTAMPE"), QStringLiteral("STATO = 2 AND CODMOVFISC = %1 AND NRSCONTRINO = 31").arg(codice)), 1);
    EXPECT_EQ(g.Recupera(), 0);
    EXPECT_EQ(count(QStringLiteral("MOVFISC")), 1);
}

TEST_F(GiornaleTest, WriteFailingAfterThePrintIsRecoveredWithoutPrintingAgain)
{
    StampaRT stampa(dir.path(), &reg);
    TGiornaleStampe g(*azienda, conn(), imp);
    TFattura1 d;
    scontrino(d);
    failInserts(QStringLiteral("MOVPAG"));
    EXPECT_THROW(g.StampaEScrivi(d, scrittura(), stampa), Exception);
    EXPECT_EQ(reg.stampati.size(), 1u);
    EXPECT_EQ(count(QStringLiteral("MOVFISC")), 0);
    EXPECT_EQ(count(QStringLiteral("GIORNALESTAMPE"), QStringLiteral("STATO = 1 AND NRSCONTRINO = 31")), 1);
    EXPECT_EQ(g.Recupera(), 0) << "still failing: kept for the next attempt";
    EXPECT_EQ(count(QStringLiteral("GIORNALESTAMPE"), QStringLiteral("ERRORE LIKE '%MOVPAG%'")), 1);

    repairInserts();
    EXPECT_EQ(g.Recupera(), 1);
    EXPECT_EQ(reg.stampati.size(), 1u) << "never printed twice";
    EXPECT_EQ(count(QStringLiteral("MOVFISC"), QStringLiteral("TIPO = 'S' AND SCONTRINORT = '0005-0031'")), 1);
    EXPECT_EQ(count(QStringLiteral("MOVPAG"), QStringLiteral("IMPORTO = 2")), 1);
    EXPECT_EQ(count(QStringLiteral("LINEEFATTURE")), 2);
    EXPECT_EQ(g.Recupera(), 0) << "a written document is never written again";
    EXPECT_EQ(count(QStringLiteral("MOVFISC")), 1);
}

TEST_F(GiornaleTest, RowOfALiveSessionIsNotTakenOver)
{
    StampaRT stampa(dir.path(), &reg);
    TGiornaleStampe g(*azienda, conn(), imp);
    TFattura1 d;
    scontrino(d);
    failInserts(QStringLiteral("MOVPAG"));
    EXPECT_THROW(g.StampaEScrivi(d, scrittura(), stampa), Exception);
    repairInserts();
    auto other = newConnection();
    TGiornaleStampe altro(*azienda, *other, imp);
    EXPECT_EQ(altro.Recupera(), 0);
    EXPECT_EQ(count(QStringLiteral("MOVFISC")), 0);
}

TEST_F(GiornaleTest, RefusedPrintWritesNothing)
{
    reg.risposta = FakeRegister::Rifiuta;
    StampaRT stampa(dir.path(), &reg);
    TGiornaleStampe g(*azienda, conn(), imp);
    TFattura1 d;
    scontrino(d);
    try {
        g.StampaEScrivi(d, scrittura(), stampa);
        FAIL();
    } catch (const EStampaNonEseguita& e) {
        EXPECT_EQ(e.message(), QStringLiteral("Carta esaurita"));
    }
    EXPECT_EQ(count(QStringLiteral("GIORNALESTAMPE"), QStringLiteral("STATO = 3")), 1);
    EXPECT_EQ(count(QStringLiteral("MOVFISC")), 0);
    EXPECT_TRUE(g.DaVerificare().isEmpty());
}

TEST_F(GiornaleTest, UnknownPrintOutcomeIsLeftToTheOperator)
{
    reg.risposta = FakeRegister::Guasto;
    StampaRT stampa(dir.path(), &reg);
    TGiornaleStampe g(*azienda, conn(), imp);
    for (bool stampato : {true, false}) {
        TFattura1 d;
        scontrino(d);
        EXPECT_THROW(g.StampaEScrivi(d, scrittura(), stampa), Exception);
        EXPECT_EQ(g.Recupera(), 0) << "an unknown outcome is not written on a guess";
        const QList<int> ids = g.DaVerificare();
        ASSERT_EQ(ids.size(), 1);
        if (stampato) {
            const int codice = g.ConfermaStampato(ids[0]);
            EXPECT_EQ(count(QStringLiteral("MOVFISC"), QStringLiteral("CODICE = %1").arg(codice)), 1);
            EXPECT_EQ(g.Stato(ids[0]), TGiornaleStampe::Scritto);
        } else {
            g.ScartaNonStampato(ids[0]);
            EXPECT_EQ(g.Stato(ids[0]), TGiornaleStampe::NonStampato);
        }
    }
    EXPECT_TRUE(reg.stampati.empty());
    EXPECT_EQ(count(QStringLiteral("MOVFISC")), 1);
}

TEST_F(GiornaleTest, KeptDocumentRoundTrips)
{
    TFattura1 d;
    scontrino(d);
    d.suffix = QStringLiteral("AB");
    d.intestaz[2] = QStringLiteral("Però \"quoted\" ~");
    TScritturaDocumento sc = scrittura();
    sc.movFisc.moreContab = QStringLiteral("~1~2");
    sc.sospeso = Eur(0.0001);
    TFattura1 back;
    TScritturaDocumento scBack;
    DocumentoFromJson(DocumentoToJson(d, sc), back, scBack);
    EXPECT_EQ(DocumentoToJson(back, scBack), DocumentoToJson(d, sc));
    EXPECT_EQ(back.Get(0).importo, Eur(2.4));
    EXPECT_EQ(scBack.sospeso, Currency::fromRaw(1));
    EXPECT_EQ(back.intestaz[2], d.intestaz[2]);
}

TEST_F(GiornaleTest, OtherDocumentsPrintThroughTheReportStandIn)
{
    TStampaDocumentoFile stampa(dir.path(), nullptr);
    TFattura1 d;
    d.tipo = tdFattura;
    d.num = 12;
    d.suffix = QStringLiteral("AB");
    d.data = EncodeDate(2024, 3, 5);
    d.intestaz[0] = QStringLiteral("Viaggi Sole");
    d.AggiungiLinea(QStringLiteral("Soggiorno"), Eur(122), Eur(22), Eur(22), false, 1, {}, {});
    d.perciva[1] = Eur(22);
    d.imponibile[1] = Eur(100);
    d.iva[1] = Eur(22);
    d.totale = Eur(122);
    EXPECT_FALSE(stampa.SuRegistratore(d));
    stampa.Stampa(d);
    QFile f(dir.filePath(QStringLiteral("F_12_AB_20240305.txt")));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(QString::fromUtf8(f.readAll()),
              QStringLiteral("Viaggi Sole\nF 12/AB del 05/03/2024\nSoggiorno\t122,00\nIVA 22,00%\t100,00\t22,00\nTOTALE\t122,00\n"));
    d.AggiungiLinea(QStringLiteral("dopo"), Eur(1), Eur(22), Eur(22), false, 1, {}, {});
    EXPECT_EQ(d.NumLinee(), 1) << "a printed document takes no more lines";
    TFattura1 r;
    r.tipo = tdScontrino;
    EXPECT_THROW(stampa.Stampa(r), Exception) << "no register configured";
}

} // namespace
