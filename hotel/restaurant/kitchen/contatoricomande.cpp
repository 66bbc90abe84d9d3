#include "hotel/restaurant/kitchen/contatoricomande.h"
#include "common/core/errors.h"
#include "common/db/statement.h"
#include "common/db/transaction.h"
#include <QElapsedTimer>
#include <QThread>
#include <functional>

namespace variz {

namespace {

constexpr int kAttesaMs = 10000;

// Runs one counter update in a transaction of its own, again while another writer holds
// the row (a lock conflict), until the wait runs out.
Variant aggiorna(Connection& conn, const QString& sql, const std::function<void(Statement&)>& bind, bool& trovato)
{
    QElapsedTimer timer;
    timer.start();
    for (;;) {
        Transaction tr(conn, Transaction::Isolation::ReadCommitted);
        tr.start();
        try {
            Statement st(conn, sql, &tr);
            bind(st);
            st.execute();
            trovato = st.rowsAffected() == 1;
            const Variant value = trovato ? st.field(0) : Variant();
            tr.commit();
            return value;
        } catch (const EDatabaseError& e) {
            tr.rollback();
            if (!e.isLockConflict() || timer.elapsed() > kAttesaMs)
                throw;
        }
        QThread::msleep(5);
    }
}

// The stored text as a number: digits only, else -1.
const QString kNumero = QStringLiteral(
    "(CASE WHEN TRIM(VAL_PARAMETRO) SIMILAR TO '[0-9]{1,9}' THEN CAST(TRIM(VAL_PARAMETRO) AS INTEGER) ELSE -1 END)");

} // namespace

int PrendiNumeroComanda(Connection& config, const QString& azienda, int limite, bool perDestinazione)
{
    const QString sql = QStringLiteral(
        "UPDATE PARAMETRI SET VAL_PARAMETRO = CAST(CASE WHEN :RIPARTE = 1 AND %1 >= :LIMITE THEN 1 ELSE %1 + 1 END "
        "AS VARCHAR(20)) WHERE ID_AZIENDA = :AZIENDA AND ID_POSTAZIONE IS NULL AND ID_PARAMETRO = 'R_ProssimaComanda' "
        "RETURNING %2").arg(kNumero, QString(kNumero).replace(QStringLiteral("VAL_PARAMETRO"), QStringLiteral("OLD.VAL_PARAMETRO")));
    bool trovato = false;
    const Variant numero = aggiorna(config, sql, [&](Statement& st) {
        st.setParam(QStringLiteral("RIPARTE"), Variant(limite > 0 && !perDestinazione ? 1 : 0));
        st.setParam(QStringLiteral("LIMITE"), Variant(limite));
        st.setParam(QStringLiteral("AZIENDA"), Variant(azienda));
    }, trovato);
    if (!trovato)
        throw Exception(QStringLiteral("Il parametro cercato non è presente nel DB."));
    return numero.toInt();
}

int PrendiNumeroComandaDestinazione(Connection& config, int destinazione, int limite)
{
    // A counter already past a lowered limit starts again at 1 as well.
    const QString sql = QStringLiteral(
        "UPDATE DESTINAZIONI SET PROGRCOMANDE = CASE WHEN :LIMITE > 0 AND COALESCE(PROGRCOMANDE, 0) >= :LIMITE THEN 1 "
        "ELSE COALESCE(PROGRCOMANDE, 0) + 1 END WHERE CODICE = :CODICE RETURNING NEW.PROGRCOMANDE");
    bool trovato = false;
    const Variant numero = aggiorna(config, sql, [&](Statement& st) {
        st.setParam(QStringLiteral("LIMITE"), Variant(limite));
        st.setParam(QStringLiteral("CODICE"), Variant(destinazione));
    }, trovato);
    return trovato ? numero.toInt() : 0;
}

} // namespace variz
