// Plain-text kitchen prints (the open table's dish list, one dish per destination printer)
// and messages drawn by a report printer's message layout.
#include "common/reports/reportpage.h"
#include "common/reports/reporttestsupport.h"
#include "common/reports/reportstore.h"
#include "hotel/restaurant/engine_tables/tablesfixture.h"
#include "hotel/restaurant/kitchen/fakeescposprinter.h"
#include <QBuffer>
#include <QDir>
#include <QImage>
#include <QElapsedTimer>
#include <QThread>

namespace variz::test {
namespace {

using comande::TDestinazioneComande;

class KitchenListsTest : public TablesFixture
{
protected:
    void SetUp() override
    {
        TablesFixture::SetUp();
        EnsureGuiApp();
        qputenv("XDG_DATA_HOME", QFile::encodeName(tempDir()));
        sql("UPDATE TAVOLI SET CCORRENTE = 7 WHERE CODICE = 5");
        sql("INSERT INTO PIATTI (CODICE, CATEGORIA, DESCRIZIONE, DESTINAZ1, DESTINAZ3, DESTINAZ5) "
            "VALUES (1, 1, 'Carbonara', 1, 3, 2)");
        dm = modulo();
        dm->FDestinazioneComande = [this](int id) {
            TDestinazioneComande d;
            d.Id = id;
            d.Descrizione = QStringLiteral("Dest %1").arg(id);
            d.Stampante = QStringLiteral("tcp:127.0.0.1:%1").arg(id == 2 ? altra.port() : cucina.port());
            d.ReportMessaggi = id == 4 ? QString() : QStringLiteral("Messaggio.vrp");
            return d;
        };
    }

    void TearDown() override
    {
        dm.reset();
        qunsetenv("XDG_DATA_HOME");
        TablesFixture::TearDown();
    }

    static QList<QByteArray> attendi(const FakeEscPosPrinter& p, int n)
    {
        QElapsedTimer t;
        t.start();
        while (p.documents().size() < n && t.elapsed() < 5000)
            QThread::msleep(10);
        QThread::msleep(50);
        return p.documents();
    }

    FakeEscPosPrinter cucina, altra;
    std::unique_ptr<TdmRist> dm;
};

TEST_F(KitchenListsTest, DishListOfTheOpenTable)
{
    impostazioni({}, {{"R_Stampe_ListaPiatti", "Cucina"}, {"R_Stampe_SaltoRighe", "0"}});
    apri(*dm, 5);
    sql("INSERT INTO MOVTAV (ID, TAVOLO, PIATTO, QUANT, DESCRIZIONE) VALUES (900, 5, 1, 2, 'Carbonara')");
    sql("INSERT INTO MOVTAV (ID, TAVOLO, PIATTO, QUANT, DESCRIZIONE) VALUES (901, 5, 1, 0.5, 'Vino sfuso')");
    QString chiesta;
    dm->FStampanteDiDestinazione = [&](const QString& d) {
        chiesta = d;
        return QStringLiteral("tcp:127.0.0.1:%1").arg(cucina.port());
    };
    dm->stampa_lista();
    EXPECT_EQ(chiesta, QStringLiteral("Cucina"));
    const QList<QByteArray> doc = attendi(cucina, 1);
    ASSERT_EQ(doc.size(), 1);
    EXPECT_TRUE(doc[0].contains("Tavolo 5: T5 - Cameriere Mario")) << doc[0].toStdString();
    EXPECT_TRUE(doc[0].contains("   2  Carbonara                     "));
    EXPECT_TRUE(doc[0].contains(" 0.5  Vino sfuso"));
}

TEST_F(KitchenListsTest, DishPrintsOneJobPerDestinationAndADashedLineOncePerPrinter)
{
    impostazioni({}, {{"R_Stampe_SaltoRighe", "1"}});
    apri(*dm, 5);
    dm->tbPiatti.open();
    ASSERT_TRUE(dm->tbPiatti.locate(QStringLiteral("CODICE"), {Variant(1)}));
    dm->stampa_piatto(2, false);
    const QList<QByteArray> suCucina = attendi(cucina, 2);
    ASSERT_EQ(suCucina.size(), 2) << "destinations 1 and 3 share a printer, each has its job";
    EXPECT_TRUE(suCucina[0].contains(QByteArray(78, '-')));
    EXPECT_FALSE(suCucina[1].contains(QByteArray(78, '-')));
    for (const QByteArray& d : suCucina)
        EXPECT_TRUE(d.contains("   2  Carbonara                       Mario                T5")) << d.toStdString();
    const QList<QByteArray> suAltra = attendi(altra, 1);
    ASSERT_EQ(suAltra.size(), 1);
    EXPECT_TRUE(suAltra[0].contains(QByteArray(78, '-')));

    // With descr_mov the order line's own text prints, changes included.
    sql("INSERT INTO MOVTAV (ID, TAVOLO, PIATTO, QUANT, DESCRIZIONE) VALUES (900, 5, 1, 1, 'Carbonara al dente')");
    dm->tbMovTav.refresh();
    ASSERT_TRUE(dm->tbMovTav.locate(QStringLiteral("ID"), {Variant(900)}));
    dm->stampa_piatto(1, true);
    const QList<QByteArray> ancora = attendi(altra, 2);
    ASSERT_EQ(ancora.size(), 2);
    EXPECT_TRUE(ancora[1].contains("   1  Carbonara al dente")) << ancora[1].toStdString();
    EXPECT_TRUE(ancora[1].contains(QByteArray(78, '-'))) << "a new call starts its printers' first job with the line";
}

TEST_F(KitchenListsTest, MessageOnAReportPrinterShowsTimeSenderAndText)
{
    QDir().mkpath(ReportFolder());
    QFile f(ReportPath(QStringLiteral("Messaggio.vrp")));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(R"J({"format": "variz-report", "version": 1, "page": {"width": 80, "height": 100},
      "title": {"height": 20, "items": [
        {"type": "text", "x": 0, "y": 0, "width": 60, "height": 5, "text": "[Msg_ora] [Msg_from]"},
        {"type": "text", "name": "txt", "x": 0, "y": 5, "width": 60, "height": 5, "text": "[Msg_text]"},
        {"type": "picture", "name": "img", "visible": false, "x": 0, "y": 10, "width": 20, "height": 10}]}})J");
    f.close();
    std::vector<std::pair<QString, QStringList>> stampati;
    dm->FStampantiInstallate = [] { return QStringList(); };
    dm->FStampaPagineComanda = [&](const ReportDocument& pagine, const QString& stampante, const QString&) {
        stampati.emplace_back(stampante, pagine.front().texts());
    };
    const TDateTime ora = EncodeDate(2026, 3, 14) + EncodeTime(12, 30, 0);
    EXPECT_TRUE(dm->stampa_messaggio(ora, 3, QStringLiteral("Sala"), QStringLiteral("Tavolo 5 pronto"), false));
    ASSERT_EQ(stampati.size(), 1u);
    EXPECT_EQ(stampati[0].first, QString()) << "an uninstalled printer: the current one";
    EXPECT_EQ(stampati[0].second, (QStringList{"12:30:00 Sala", "Tavolo 5 pronto"}));

    QImage disegno(16, 16, QImage::Format_Mono);
    disegno.fill(1);
    QByteArray png;
    QBuffer buf(&png);
    buf.open(QIODevice::WriteOnly);
    disegno.save(&buf, "PNG");
    EXPECT_TRUE(dm->stampa_messaggio(ora, 3, QStringLiteral("Sala"), QString::fromLatin1(png), true));
    EXPECT_EQ(stampati.back().second, QStringList{"12:30:00 Sala"}) << "a drawing prints no text";
    EXPECT_THROW(dm->stampa_messaggio(ora, 3, QStringLiteral("Sala"), QStringLiteral("not a picture"), true), Exception)
        << "a drawing the report cannot show is an error for the caller; the message stays queued";

    EXPECT_FALSE(dm->stampa_messaggio(ora, 4, QStringLiteral("Sala"), QStringLiteral("x"), false))
        << "no message layout: the message stays queued";
}

} // namespace
} // namespace variz::test
