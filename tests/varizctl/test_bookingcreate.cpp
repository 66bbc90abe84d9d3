// booking-create from the command line: a booking stored with its rate rows; bad usage, bad
// files and bookings the dialog's checks refuse exit with their codes and store nothing.
#include "ctlfixture.h"
#include <QFile>

namespace variz::test {
namespace {

class BookingCreateCtl : public CtlFixture
{
protected:
    void SetUp() override
    {
        CtlFixture::SetUp();
        company = copyOf(DatabaseKind::Azienda);
        auto c = open(company);
        for (const char* sql :
             {"INSERT INTO TIPIPAX (ID, DESCRIZIONE, TIPO, PREDEFINITO, TASSAPERIODICA) VALUES (1, 'Adulto', 'A', 'S', ' ')",
              "INSERT INTO TIP (CODICE, DESCRIZIONE) VALUES (1, 'Doppia')",
              "INSERT INTO CAMERE (NUMERO, TIPO, STATO) VALUES (101, 1, 0)",
              "INSERT INTO PACCHETTI (ID, DESCRIZIONE, ID_PRODOTTO, GIORNOSTART, TOTGIORNI, PREZZOFISSO) "
              "SELECT 7, 'Settimana', ID, 6, 7, 0 FROM PRODOTTI WHERE SIGLA = 'MP'",
              "INSERT INTO DESCLIST (CODICE, DESCRIZIONE, OBSOLETO, ORDINE, DIFFERENZAIMPORTO, DIFFERENZAPERCENTUALE) "
              "VALUES (1, 'Estate', 0, 1, 0, 0)",
              "INSERT INTO LIST_PRODOTTI (CODLIS, ID_PRODOTTO, DATAINIZIO, DATAFINE, PREZZOPAXBASE, FLAG_LUN, FLAG_MAR, "
              "FLAG_MER, FLAG_GIO, FLAG_VEN, FLAG_SAB, FLAG_DOM) SELECT 1, ID, '2026-01-01', '2026-12-31', 60, 'S', 'S', "
              "'S', 'S', 'S', 'S', 'S' FROM PRODOTTI WHERE SIGLA = 'MP'"})
            c->executeImmediate(QString::fromUtf8(sql));
    }

    CtlRun run(const QString& json)
    {
        QFile f(path(QStringLiteral("prenotazione.json")));
        EXPECT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(json.toUtf8());
        f.close();
        return ctl({QStringLiteral("booking-create"), f.fileName(), QStringLiteral("--db"), company});
    }

    int righe()
    {
        return value(company, QStringLiteral("SELECT (SELECT COUNT(*) FROM CLIENTI) + (SELECT COUNT(*) FROM PRENOTAZ) + "
                                             "(SELECT COUNT(*) FROM CAMPRE) + (SELECT COUNT(*) FROM DETTPREN) FROM RDB$DATABASE"))
            .toInt();
    }

    QString company;
};

TEST_F(BookingCreateCtl, RefusedBookingsExitWithTheirCodesAndStoreNothing)
{
    const QString base = QStringLiteral(R"("ospite": {"cognome": "Bianchi"}, "camere": [101], "occupanti": [{"tipo": 1, "numero": 2}])");
    const struct
    {
        QString json;
        int code;
        const char* errore;
    } casi[] = {
        {QStringLiteral("{%1, \"arrivo\": \"2026-07-03\", \"partenza\": \"2026-07-10\", \"pacchetto\": 7}").arg(base), 1,
         "il giorno sabato"},   // a Friday arrival for a Saturday package
        {QStringLiteral("{%1, \"arrivo\": \"2026-07-04\", \"partenza\": \"2026-07-11\"}").arg(base), 1,
         "Non sono stati specificati il prodotto e il pacchetto."},
        {QStringLiteral("{%1, \"arrivo\": \"2026-07-04\"}").arg(base), 1, "\"partenza\" manca"},
        {QStringLiteral("non json"), 1, "Prenotazione JSON non valida"},
    };
    const int prima = righe();
    for (const auto& c : casi) {
        const CtlRun r = run(c.json);
        EXPECT_EQ(r.code, c.code) << c.json.toStdString() << "\n" << r;
        EXPECT_TRUE(r.err.contains(QString::fromUtf8(c.errore))) << r;
        EXPECT_EQ(righe(), prima);
    }
    EXPECT_EQ(ctl({QStringLiteral("booking-create")}).code, 2);
    EXPECT_EQ(ctl({QStringLiteral("booking-create"), path(QStringLiteral("manca.json")), QStringLiteral("--db"), company}).code, 1);
}

TEST_F(BookingCreateCtl, ABookingIsStoredWithItsRateRows)
{
    const int mp = value(company, QStringLiteral("SELECT ID FROM PRODOTTI WHERE SIGLA = 'MP'")).toInt();
    const CtlRun r = run(QStringLiteral(R"({"ospite": {"cognome": "Bianchi", "nome": "Luca"}, "arrivo": "2026-07-04",
        "partenza": "2026-07-07", "camere": [101], "occupanti": [{"tipo": 1, "numero": 2}], "listino": 1, "prodotto": %1})")
                             .arg(mp));
    ASSERT_EQ(r.code, 0) << r;
    const int codpre = value(company, QStringLiteral("SELECT MAX(CODICE) FROM PRENOTAZ")).toInt();
    EXPECT_TRUE(r.out.contains(QStringLiteral("Prenotazione %1 inserita").arg(codpre))) << r;
    EXPECT_EQ(value(company, QStringLiteral("SELECT COUNT(*) FROM CAMPRE WHERE CODPRE = %1 AND CODCAM = 101").arg(codpre)).toInt(), 1);
    EXPECT_EQ(value(company, QStringLiteral("SELECT RETTA FROM DETTPREN WHERE CODPRE = %1").arg(codpre)).toDouble(), 120.0);
}

} // namespace
} // namespace variz::test
