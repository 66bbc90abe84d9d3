#pragma once
// PostingFixture: a company database and a configuration database made by the schema
// updater, a hotel data module on them (connected as the program's user, so that session
// liveness can be read), a reservation in house from the 1st to the 5th of March 2026 in
// room 12 with one half-board rate line for two adults at 80, and helpers that dump rows as
// text for comparison with rows written by hand.
#include "common/db/connection.h"
#include "common/db/cursor.h"
#include "common/db/dbaccess.h"
#include "common/db/dbhelpers.h"
#include "common/db/transaction.h"
#include "hotel/data/dmhotel.h"
#include "hotel/frontoffice/operations/posting.h"
#include "hotel/settings/schema/schemafixture.h"
#include <QDate>
#include <QDir>
#include <memory>

namespace variz::test {

inline TDateTime Marzo(int day)
{
    return ToDateTime(QDate(2026, 3, day));
}

class PostingFixture : public CompanyDbFixture
{
protected:
    void SetUp() override
    {
        CompanyDbFixture::SetUp();
        m_configPath = QDir(tempDir()).filePath(QStringLiteral("config.fdb"));
        CopyTemplateDatabase([] { return SchemaTemplate(DatabaseKind::Cfg); }, m_configPath);
        company = connectAsProgram();
        config = std::make_unique<Connection>(m_configPath, programUser());
        config->connect();
        dm = std::make_unique<TdmHotel>(company.get(), config.get());

        exec("INSERT INTO CLIENTI (CODICE, COGNOME, NOME) VALUES (1, 'Rossi', 'Mario')");
        exec("INSERT INTO PRODOTTI (ID, SIGLA, DESCRIZIONE, TIPOPREZZO, TRATTAMENTO) VALUES (901, 'MEZ', 'Mezza pensione', 0, 'MP')");
        prenotazione(100, 1, 5);
        exec("INSERT INTO DETTPREN (ID, CODPRE, DAL, AL, TRATT, ADULTI1, BAMBINI1, RETTA, PACCHETTO, ID_LISTINO, ID_PRODOTTO) "
             "VALUES (1000, 100, '2026-03-01', '2026-03-05', 'MP', 2, 0, 80, ' ', 3, 901)");
        exec("INSERT INTO DETTPAXRETTA (IDDETTPREN, IDTIPOPAX, QUANTITA, PREZZO, SCONTOPERC, SCONTOIMP) "
             "VALUES (1000, 1, 2, 40, 0, 0)");

        imp.azienda = QStringLiteral("AZIENDA");
        imp.postazione = QStringLiteral("POSTAZIONE1");
        imp.utente = QStringLiteral("TEST");
    }

    void TearDown() override
    {
        dm.reset();
        config.reset();
        company.reset();
        CompanyDbFixture::TearDown();
    }

    static QString programUser() { return TDBAccess::DBUsername(dbuPlusOrlevoHotelBeauty); }
    QString configPath() const { return m_configPath; }

    void exec(const QString& sql) { ExecSQLConn(conn(), sql, -1); }
    void exec(const char* sql) { exec(QString::fromUtf8(sql)); }

    // A reservation in house of client 1 in room 12 from day to day of March 2026.
    void prenotazione(int codice, int arrivo, int partenza, const QString& altro = {})
    {
        const QString a = QDate(2026, 3, arrivo).toString(Qt::ISODate);
        const QString p = QDate(2026, 3, partenza).toString(Qt::ISODate);
        exec(QStringLiteral("INSERT INTO PRENOTAZ (CODICE, CODCLI, ARRIVO, PARTENZA, PRES, CTANTICIP) "
                            "VALUES (%1, 1, '%2', '%3', 'S', ' ')").arg(codice).arg(a, p));
        exec(QStringLiteral("INSERT INTO CAMPRE (CODPRE, ARRIVO, CODCAM, PARTENZA) VALUES (%1, '%2', 12, '%3')")
                 .arg(codice).arg(a, p));
        if (!altro.isEmpty())
            exec(QStringLiteral("UPDATE PRENOTAZ SET %1 WHERE CODICE = %2").arg(altro).arg(codice));
    }

    // Each row as its columns' texts joined by '|'.
    QStringList rows(const QString& sql)
    {
        Transaction tr(conn());
        tr.start();
        Cursor cur(conn(), sql, &tr);
        QStringList out;
        for (cur.open(); !cur.eof(); cur.next()) {
            QStringList cols;
            for (int i = 0; i < cur.fieldCount(); ++i)
                cols << (cur.isNull(i) ? QStringLiteral("-") : cur.field(i).toString().trimmed());
            out << cols.join(u'|');
        }
        tr.commit();
        return out;
    }

    TAddebitaPensione::Esito posta(TDateTime oggi, TAddebitaPensione::Opzioni opz = {})
    {
        opz.oggi = oggi;
        TAddebitaPensione posting(*dm, imp);
        return posting.addebita_pensione(opz);
    }

    // The owner text of the posting lock row; "-" when the row is missing.
    QString lockRow()
    {
        const QStringList r = rowsOn(*config, QStringLiteral(
            "SELECT COALESCE(VAL_PARAMETRO, '') FROM PARAMETRI WHERE ID_AZIENDA = 'AZIENDA' "
            "AND ID_POSTAZIONE IS NULL AND ID_PARAMETRO = 'HR_LockCalcoloAddebiti'"));
        return r.isEmpty() ? QStringLiteral("-") : r.first();
    }

    static QStringList rowsOn(Connection& c, const QString& sql)
    {
        Transaction tr(c);
        tr.start();
        Cursor cur(c, sql, &tr);
        QStringList out;
        for (cur.open(); !cur.eof(); cur.next())
            out << cur.field(0).toString().trimmed();
        tr.commit();
        return out;
    }

    std::unique_ptr<Connection> company;
    std::unique_ptr<Connection> config;
    std::unique_ptr<TdmHotel> dm;
    TPostingImpostazioni imp;

private:
    QString m_configPath;
};

} // namespace variz::test
