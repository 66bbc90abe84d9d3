// Agency booking history, the commissions summary and the room outputs.
#include "agenziafixture.h"
#include "common/core/errors.h"
#include "hotel/frontoffice/dialogs/imagebrowser.h"
#include "hotel/frontoffice/dialogs/rptriepprovvigioni.h"
#include "hotel/frontoffice/dialogs/rptstampastoricocamera.h"
#include "hotel/frontoffice/dialogs/storicoprenotazioniagenzia.h"
#include <QFile>
#include "common/reports/reporttestsupport.h"
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace variz;
using namespace variz::test;

namespace {

Currency Eur(double v) { return Currency::fromDouble(v); }

std::vector<int> codici(const std::vector<TRigaStoricoPrenotazione>& righe)
{
    std::vector<int> out;
    for (const auto& r : righe)
        out.push_back(r.codice);
    return out;
}

TEST(RiepProvvigioni, CommissionOnTotalAndOnTaxable)
{
    const Currency impo[4] = {Eur(60), Eur(40), {}, {}};
    const Currency iva[4] = {Eur(13.2), Eur(8.8), {}, {}};
    const auto c = TrptRiepProvvigioni::Calcola(Eur(122), impo, iva, 10 / 100.0);
    EXPECT_EQ(c.Imponibile, Eur(100));
    EXPECT_EQ(c.Iva, Eur(22));
    EXPECT_EQ(c.Provvigione, Eur(12.2));
    EXPECT_EQ(c.Netto, Eur(109.8));
    EXPECT_EQ(c.ProvvigioneSuImp, Eur(10));
    EXPECT_EQ(c.NettoImp, Eur(90));
    // Rounded to the cent, halves away from zero.
    const Currency zero[4] = {};
    EXPECT_EQ(TrptRiepProvvigioni::Calcola(Eur(10.05), zero, zero, 0.5).Provvigione, Eur(5.03));
}

TEST(ImageBrowser, OnlyBitmapsJpegAndGifAreShown)
{
    QTemporaryDir dir;
    for (const char* nome : {"b.png", "a.JPG", "c.gif", "d.bmp", "e.txt", "f.ico"}) {
        QFile f(dir.filePath(QLatin1String(nome)));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    TImageBrowserModel m(dir.path());
    QStringList nomi;
    for (const QString& f : m.CaricaImmagini())
        nomi << QFileInfo(f).fileName();
    EXPECT_EQ(nomi, (QStringList{"d.bmp", "a.JPG", "c.gif"}));
    EXPECT_TRUE(TImageBrowserModel(dir.filePath(QStringLiteral("manca"))).CaricaImmagini().isEmpty());
    EXPECT_EQ(TImageBrowserModel::TestoNota(QStringLiteral("   ")), QString());
    EXPECT_EQ(TImageBrowserModel::TestoNota(QStringLiteral(" vista mare")), QStringLiteral("Note Camera:  vista mare"));
    EXPECT_EQ(TImageBrowserModel::CartellaCamera(QStringLiteral("/doc"), 12), QStringLiteral("/doc/Camere/12"));
}

class StoricoAgenziaTest : public AgenziaFixture
{
protected:
    void SetUp() override
    {
        AgenziaFixture::SetUp();
        if (HasFatalFailure())
            return;
        oggi(2026, 3, 15);
        cliente(1, QStringLiteral("Rossi"));
        agenzia(5, QStringLiteral("Viaggi Srl"));
        exec("INSERT INTO DESCLIST (CODICE, DESCRIZIONE, ALLINCLUSIVE2, ALLINCLUSIVE3, ALLINCLUSIVE4, ALLINCLUSIVE5, "
             "ALLINCLUSIVE6, ALLINCLUSIVE7, ALLINCLUSIVE8, ALLINCLUSIVE9, ALLINCLUSIVE10, ALLINCLUSIVE11, ALLINCLUSIVE12, "
             "ALLINCLUSIVE13, ALLINCLUSIVE14, FULLCREDIT2, FULLCREDIT3, FULLCREDIT4, FULLCREDIT5, FULLCREDIT6, "
             "FULLCREDIT7, FULLCREDIT8, FULLCREDIT9, FULLCREDIT10, FULLCREDIT11, FULLCREDIT12, FULLCREDIT13, "
             "FULLCREDIT14, PREVENTIVO, OBSOLETO, ORDINE, DIFFERENZAIMPORTO, DIFFERENZAPERCENTUALE) VALUES (3, "
             "'Estate', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', "
             "' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', 0, 1, 0, 0)");
        // code, arrival, departure, agency field
        struct P
        {
            int codice;
            const char *arrivo, *partenza, *agenzia;
        } prenotazioni[] = {
            {1, "2026-02-25", "2026-03-03", "AGENZIA = 5"},            // overlaps, past
            {2, "2026-03-10", "2026-03-15", "AGENZIA = 5"},            // departs today: present
            {3, "2026-02-20", "2026-04-10", "AGENZIA = 5"},            // spans the month
            {4, "2026-03-31", "2026-04-02", "CODINTERMEDIARIO = 5"},   // arrives on "Al"
            {5, "2026-02-25", "2026-03-01", "AGENZIA = 5"},            // departs on "Dal"
            {6, "2026-03-05", "2026-03-08", "AGENZIA = 9"},            // another agency
            {7, "2026-02-27", "2026-03-31", "AGENZIA = 5"},            // arrived before, leaves on "Al"
        };
        for (const auto& p : prenotazioni) {
            prenotazione(p.codice, 1, QLatin1String(p.arrivo), QLatin1String(p.partenza), QLatin1String(p.agenzia));
            campre(p.codice, 100 + p.codice, QLatin1String(p.arrivo), QLatin1String(p.partenza));
        }
        campre(2, 120, QStringLiteral("2026-03-10"), QStringLiteral("2026-03-15"));
        exec("UPDATE PRENOTAZ SET LISTINO = 3 WHERE CODICE = 2");
        exec("INSERT INTO DETTPREN (ID, CODPRE, DAL, AL, RETTA) VALUES (1, 2, '2026-03-10', '2026-03-15', 80)");
        documento(1, 'F', 1, "2026-03-05", 122, 0);
        documento(2, 'R', 2, "2026-03-06", 50, 0);
        documento(3, 'R', 3, "2026-03-07", 70, 70);   // pending receipt
        documento(4, 'F', 4, "2026-04-01", 10, 0);    // outside the period
    }

    void documento(int codice, char tipo, int numero, const char* data, double totale, double sospeso)
    {
        exec(QStringLiteral("INSERT INTO MOVFISC (CODICE, TIPO, NUMERO, DATA, TIPOCLI, CODCLI, TOTALE, IMPO1, IVA1, "
                            "SOSPESO, SPLITPAYMENT, FLAG_EMESSOTAXFREE, ALLEGATI, INVIATONBR) "
                            "VALUES (%1, '%2', %3, '%4', 'A', 5, %5, %6, %7, %8, ' ', ' ', ' ', ' ')")
                 .arg(codice)
                 .arg(QChar::fromLatin1(tipo))
                 .arg(numero)
                 .arg(QLatin1String(data))
                 .arg(totale)
                 .arg(totale / 1.22, 0, 'f', 2)
                 .arg(totale - totale / 1.22, 0, 'f', 2)
                 .arg(sospeso));
    }
};

TEST_F(StoricoAgenziaTest, ReservationsOfTheMonthByRole)
{
    EXPECT_THROW(TStoricoPrenotazioniAgenzia(conn(), QStringLiteral("5a"), false), Exception);
    TStoricoPrenotazioniAgenzia s(conn(), QStringLiteral("5"), false);
    EXPECT_EQ(s.Dal, giorno(2026, 3, 1));
    EXPECT_EQ(s.Al, giorno(2026, 3, 31));
    s.Carica();
    EXPECT_EQ(codici(s.Passate()), (std::vector<int>{1}));
    EXPECT_EQ(codici(s.PresentiFuture()), (std::vector<int>{3, 7, 2}));
    const auto& r = s.PresentiFuture()[2];
    EXPECT_EQ(r.numeroCamere, 2);
    EXPECT_EQ(r.retta, Eur(80));
    EXPECT_EQ(r.listino, QStringLiteral("Estate"));
    EXPECT_EQ(r.nominativo, QStringLiteral("Rossi Mario"));
    ASSERT_EQ(s.Documenti().size(), 3u);   // invoices, receipts (pending too) of the period
    EXPECT_EQ(s.TotaleDocumenti(), Eur(242));
    EXPECT_EQ(TStoricoPrenotazioniAgenzia::TestoTotale(s.TotaleDocumenti()).left(9), QStringLiteral("Totale   "));

    s.Ruolo = TAgenziaRuolo::Intermediario;
    EXPECT_FALSE(s.DocumentiVisibili());
    s.Carica();
    EXPECT_EQ(codici(s.PresentiFuture()), (std::vector<int>{4}));
    s.Ruolo = TAgenziaRuolo::Entrambe;
    s.Carica();
    EXPECT_EQ(codici(s.PresentiFuture()), (std::vector<int>{3, 7, 2, 4}));

    s.Dal = giorno(2026, 4, 1);
    EXPECT_THROW(s.Carica(), Exception);
    EXPECT_EQ(codici(s.PresentiFuture()), (std::vector<int>{3, 7, 2, 4}));   // not reloaded
}

TEST_F(StoricoAgenziaTest, OpeningAReservationWaitsForTheForm)
{
    TStoricoPrenotazioniAgenzia::SetMostraPrenotazione({});
    EXPECT_FALSE(TStoricoPrenotazioniAgenzia::ApriPrenotazione(2));
    int mostrata = 0;
    TStoricoPrenotazioniAgenzia::SetMostraPrenotazione([&](int c) { mostrata = c; });
    EXPECT_FALSE(TStoricoPrenotazioniAgenzia::ApriPrenotazione(0));
    EXPECT_TRUE(TStoricoPrenotazioniAgenzia::ApriPrenotazione(2));
    EXPECT_EQ(mostrata, 2);
    TStoricoPrenotazioniAgenzia::SetMostraPrenotazione({});
}

TEST_F(StoricoAgenziaTest, CommissionsSummaryOfInvoicesAndSettledReceipts)
{
    TrptRiepProvvigioni r;
    r.percprovv = 10 / 100.0;
    r.Apri(conn(), 5, giorno(2026, 3, 1), giorno(2026, 3, 31));
    ASSERT_EQ(r.righe.rowCount(), 2);   // the pending receipt is left out
    EXPECT_EQ(r.righe.value(0, QStringLiteral("PROVVIGIONE")).toCurrency(), Eur(12.2));
    EXPECT_EQ(r.righe.value(0, QStringLiteral("NETTO")).toCurrency(), Eur(109.8));
    EXPECT_EQ(r.righe.value(0, QStringLiteral("PROVVIGIONESUIMP")).toCurrency(), Eur(10));
    EXPECT_EQ(r.righe.value(0, QStringLiteral("NETTOIMP")).toCurrency(), Eur(90));
    EXPECT_EQ(r.tot_totale, Eur(172));
    EXPECT_EQ(r.tot_provvigioni, Eur(17.2));
    EnsureGuiApp();
    r.setTitolo(QStringLiteral("Riepilogo provvigioni di Viaggi Srl"));
    const ReportDocument pagine = r.Prepare();
    ASSERT_EQ(pagine.size(), 1u);
    const QStringList testi = pagine[0].texts();
    for (const char* atteso : {"Riepilogo provvigioni di Viaggi Srl", "Provv.tot.imp.", "Totali", "172,00 €", "17,20 €",
                               "12,20", "109,80"})
        EXPECT_TRUE(testi.contains(QString::fromUtf8(atteso))) << atteso << " in " << testi.join(u'|').toStdString();

    r.Apri(conn(), 5, giorno(2026, 3, 1), giorno(2026, 3, 31), QStringLiteral("r"));
    EXPECT_EQ(r.righe.rowCount(), 1);
    r.Apri(conn(), 5, giorno(2026, 3, 1), giorno(2026, 3, 31), QStringLiteral("F'--"));
    EXPECT_EQ(r.righe.rowCount(), 1);   // letters are values, never SQL
    EXPECT_EQ(r.tot_totale, Eur(122));
}

TEST_F(StoricoAgenziaTest, RoomHistoryOfTheLastYear)
{
    exec("INSERT INTO STOPRES (CODICE, CODCLI, ARRIVO, PARTENZA, CAMERA, PAX, TRATT) VALUES (1, 1, '2025-03-15', '2025-03-18', 12, 2, 'MP')");
    exec("INSERT INTO STOPRES (CODICE, CODCLI, ARRIVO, PARTENZA, CAMERA, PAX, TRATT) VALUES (2, 1, '2025-03-16', '2025-03-18', 12, 2, 'BB')");
    exec("INSERT INTO STOPRES (CODICE, CODCLI, ARRIVO, PARTENZA, CAMERA, PAX, TRATT) VALUES (3, 1, '2026-01-16', '2026-01-18', 13, 1, 'BB')");
    TrptStampaStoricoCamera r;
    ASSERT_TRUE(r.Apri(conn(), 12, giorno(2026, 3, 15)));
    ASSERT_EQ(r.righe.rowCount(), 1);   // the stay of exactly one year ago is not listed
    EXPECT_EQ(r.righe.value(0, QStringLiteral("COGNOMENOME")).toString(), QStringLiteral("Rossi Mario"));
    EXPECT_EQ(r.righe.value(0, QStringLiteral("TRATT")).toString(), QStringLiteral("BB"));
    EXPECT_FALSE(r.Apri(conn(), 14, giorno(2026, 3, 15)));
    EXPECT_EQ(TrptStampaStoricoCamera::CameraDaIntestazione(QStringLiteral("12 - DBL")), 12);
    EXPECT_EQ(TrptStampaStoricoCamera::CameraDaIntestazione(QStringLiteral("Tipo - DBL")), -1);
}

} // namespace
