// The document write and the number series against their limits: a receipt of five lines
// and one payment through TTransazioneDocumento against the same rows inserted by
// statements prepared once, one transaction per document; one number of a series (lock,
// read, advance, unlock) against a bare UPDATE ... RETURNING; and the time per receipt
// with N and with 4N documents already stored.
#include "common/core/clock.h"
#include "common/db/cursor.h"
#include "common/db/statement.h"
#include "common/db/transaction.h"
#include "fixtureharness.h"
#include "hotel/fiscal/documents/documentfixture.h"
#include "hotel/fiscal/documents/fattura1.h"
#include "hotel/fiscal/documents/sceltedocumento.h"
#include "pairedrun.h"
#include <benchmark/benchmark.h>
#include <memory>
#include <vector>

namespace variz::bench {
namespace {

using test::Eur;
using test::Pag;

// One table's rows as a document write leaves them, inserted again by one statement
// prepared once: every stored column but the generated key, with the document's code in
// place of the original one.
class RowReplay
{
public:
    RowReplay(Connection& conn, Transaction& tr, const QString& table, const QString& keyColumn,
              const QString& documentColumn, const QString& where)
        : m_documentColumn(documentColumn)
    {
        QStringList columns;
        {
            // Stored columns only: computed ones cannot be inserted.
            Cursor c(conn, QStringLiteral("SELECT TRIM(rf.RDB$FIELD_NAME) FROM RDB$RELATION_FIELDS rf "
                                          "JOIN RDB$FIELDS f ON f.RDB$FIELD_NAME = rf.RDB$FIELD_SOURCE "
                                          "WHERE rf.RDB$RELATION_NAME = :T AND f.RDB$COMPUTED_BLR IS NULL "
                                          "ORDER BY rf.RDB$FIELD_POSITION"));
            c.setParam(QStringLiteral("T"), table);
            for (c.open(); !c.eof(); c.next()) {
                const QString name = c.field(0).toString();
                if (name != keyColumn)
                    columns << name;
            }
        }
        Cursor rows(conn, QStringLiteral("SELECT %1 FROM %2 WHERE %3").arg(columns.join(u','), table, where));
        for (rows.open(); !rows.eof(); rows.next()) {
            std::vector<Variant> row;
            for (int i = 0; i < columns.size(); ++i)
                row.push_back(rows.field(i));
            m_rows.push_back(std::move(row));
        }
        QStringList markers;
        for (const QString& c : columns)
            markers << u':' + c;
        QString sql = QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)").arg(table, columns.join(u','), markers.join(u','));
        if (documentColumn.isEmpty() && !keyColumn.isEmpty())
            sql += QStringLiteral(" RETURNING ") + keyColumn;
        m_insert = std::make_unique<Statement>(conn, sql, &tr);
        m_columns = columns;
        m_insert->prepare();
    }

    // Inserts the rows; returns the generated key of the last one when the statement
    // returns it.
    int insert(int document, const Variant& number = {})
    {
        int key = 0;
        for (const std::vector<Variant>& row : m_rows) {
            for (int i = 0; i < m_columns.size(); ++i)
                m_insert->setParam(i, row[size_t(i)]);
            if (!m_documentColumn.isEmpty())
                m_insert->setParam(m_documentColumn, document);
            if (!number.isUnassigned())
                m_insert->setParam(QStringLiteral("NUMERO"), number);
            m_insert->execute();
            if (m_insert->hasRow())
                key = m_insert->field(0).toInt();
        }
        return key;
    }

    size_t rows() const { return m_rows.size(); }

private:
    QString m_documentColumn;
    QStringList m_columns;
    std::vector<std::vector<Variant>> m_rows;
    std::unique_ptr<Statement> m_insert;
};

class Documents : public FixtureHarness<test::DocumentFixture>
{
public:
    using test::DocumentFixture::azienda;
    using test::DocumentFixture::newConnection;
    using test::DocumentFixture::serie;

    bool start(benchmark::State& state)
    {
        if (!open(state))
            return false;
        azi();
        m_serie = serie(QStringLiteral("RF"), QStringLiteral("R"), 1, QString());
        return true;
    }

    // A receipt of five lines (22 % VAT) and one cash payment, written as the issue window
    // writes it. Returns its MOVFISC code.
    int receipt()
    {
        TFattura1 d;
        TScelteDocumento s;
        s.tipoDocIndex = 1;
        s.sezionale = m_serie;
        s.intestaz[0] = QStringLiteral("Mario Rossi");
        s.importoRiscosso = Eur(122);
        s.codCliente = 3;
        TScritturaDocumento sc;
        sc.movFisc.codClienteAgenzia = 3;
        sc.pagamenti.push_back(Pag(11, Eur(122), QStringLiteral("Mario Rossi")));
        TTransazioneDocumento tx(*azienda, conn(), imp);
        try {
            d.ParametriComuni(tx, s);
            d.perciva[1] = Eur(22);
            d.imponibile[1] = Eur(100);
            d.iva[1] = Eur(22);
            d.totale = Eur(122);
            for (int i = 1; i <= 5; ++i)
                d.AggiungiLinea(QStringLiteral("Riga %1").arg(i), Eur(24.4), Eur(22), Eur(22), false, 1, {}, {});
            const int codice = sc.Scrivi(tx, d);
            tx.Commit();
            return codice;
        } catch (...) {
            tx.Rollback();
            throw;
        }
    }

    // The limit of a receipt: the rows that the receipt with code `model` left (head,
    // lines, payment, export record, the series advanced), by statements prepared once,
    // in one transaction per document on a connection of its own.
    class Limit
    {
    public:
        Limit(Documents& f, int model)
            : m_conn(f.newConnection())
            , m_tr(*m_conn, Transaction::Isolation::ReadCommitted, Transaction::LockResolution::Wait)
        {
            const QString doc = QString::number(model);
            const int exportCode = SQLValueConn(*m_conn, QStringLiteral("SELECT MAX(CODICE) FROM EXPCONT")).toInt();
            m_tr.start();
            m_head = std::make_unique<RowReplay>(*m_conn, m_tr, QStringLiteral("MOVFISC"), QStringLiteral("CODICE"),
                                                 QString(), QStringLiteral("CODICE = ") + doc);
            m_lines = std::make_unique<RowReplay>(*m_conn, m_tr, QStringLiteral("LINEEFATTURE"), QStringLiteral("ID"),
                                                  QStringLiteral("CODMOVFISC"), QStringLiteral("CODMOVFISC = ") + doc);
            m_payments = std::make_unique<RowReplay>(*m_conn, m_tr, QStringLiteral("MOVPAG"), QStringLiteral("ID"),
                                                     QStringLiteral("CODMOVFISC"), QStringLiteral("CODMOVFISC = ") + doc);
            m_export = std::make_unique<RowReplay>(*m_conn, m_tr, QStringLiteral("EXPCONT"), QStringLiteral("CODICE"),
                                                   QString(), QStringLiteral("CODICE = %1").arg(exportCode));
            m_number = std::make_unique<Statement>(
                *m_conn,
                QStringLiteral("UPDATE SEZIONALI SET PROSSIMONUMERO = PROSSIMONUMERO + 1, ULTIMADATA = :D "
                               "WHERE ID = :ID RETURNING PROSSIMONUMERO - 1"),
                &m_tr);
            m_number->setParam(QStringLiteral("ID"), f.m_serie);
            m_number->setParam(QStringLiteral("D"), Variant::fromDateTime(Date()));
            m_number->prepare();
            m_tr.commit(); // statements are prepared in a transaction, and stay prepared after it
            if (m_lines->rows() != 5 || m_payments->rows() != 1 || m_export->rows() != 1)
                throw std::runtime_error("the model receipt did not leave 5 lines, 1 payment and 1 export record");
        }

        void write()
        {
            m_tr.start();
            try {
                m_number->execute();
                const int codice = m_head->insert(0, m_number->field(0));
                m_lines->insert(codice);
                m_payments->insert(codice);
                m_export->insert(codice);
                m_tr.commit();
            } catch (...) {
                m_tr.rollback();
                throw;
            }
        }

    private:
        std::unique_ptr<Connection> m_conn;
        Transaction m_tr;
        std::unique_ptr<RowReplay> m_head, m_lines, m_payments, m_export;
        std::unique_ptr<Statement> m_number;
    };

    int m_serie = 0;
};

void BM_Receipt(benchmark::State& state)
{
    Documents f;
    if (!f.start(state))
        return;
    Documents::Limit limit(f, f.receipt());
    f.receipt(); // warm both sides once
    limit.write();
    PairedRun run(state);
    for (auto _ : state)
        run.iteration([&] { f.receipt(); }, [&] { limit.write(); });
}
BENCHMARK(BM_Receipt)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(3);

// Receipts written into a database holding N documents and into one holding 4N (filled with
// the same rows by the limit's statements), in turn: the time per receipt must not grow
// with the tables. Both databases grow by one receipt per iteration.
void BM_ReceiptAtSize(benchmark::State& state)
{
    const int n = int(state.range(0));
    Documents small, large;
    if (!small.start(state) || !large.start(state))
        return;
    auto fill = [](Documents& f, int count) {
        Documents::Limit rows(f, f.receipt());
        for (int stored = 1; stored < count; ++stored)
            rows.write();
    };
    fill(small, n);
    fill(large, 4 * n);
    PairedRun run(state, 1, "at_4N", "at_N");
    for (auto _ : state)
        run.iteration([&] { large.receipt(); }, [&] { small.receipt(); });
}
BENCHMARK(BM_ReceiptAtSize)->Arg(1000)->Iterations(200)->UseManualTime()->Unit(benchmark::kMillisecond);

// One number of a series as a caller that issues a document takes it: lock the series,
// read the next number, advance it, unlock. The limit takes the next number of another
// series by one UPDATE ... RETURNING prepared once, in one transaction.
void BM_SeriesNumber(benchmark::State& state)
{
    Documents f;
    if (!f.start(state))
        return;
    TAzienda& a = *f.azienda;
    const int id = f.m_serie;
    auto number = [&] {
        a.LockSezionale(id);
        const int n = a.GetProxNumero(id, 0, false);
        a.SetProxNumero(id, Date(), -1);
        a.UnLockSezionale(id);
        benchmark::DoNotOptimize(n);
    };
    auto conn = f.newConnection();
    const int other = f.serie(QStringLiteral("FT"), QStringLiteral("F"), 1, QString());
    Transaction tr(*conn, Transaction::Isolation::ReadCommitted, Transaction::LockResolution::Wait);
    Statement next(*conn, QStringLiteral("UPDATE SEZIONALI SET PROSSIMONUMERO = PROSSIMONUMERO + 1 WHERE ID = :ID "
                                         "RETURNING PROSSIMONUMERO - 1"),
                   &tr);
    next.setParam(QStringLiteral("ID"), other);
    tr.start();
    next.prepare();
    tr.commit();
    auto limit = [&] {
        tr.start();
        next.execute();
        benchmark::DoNotOptimize(next.field(0).toInt());
        tr.commit();
    };
    number();
    limit();
    PairedRun run(state);
    for (auto _ : state)
        run.iteration(number, limit);
}
BENCHMARK(BM_SeriesNumber)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(2);

} // namespace
} // namespace variz::bench
