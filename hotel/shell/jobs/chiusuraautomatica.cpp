#include "hotel/shell/jobs/chiusuraautomatica.h"
#include "common/core/datetime.h"
#include "common/core/errors.h"
#include "common/core/variant.h"
#include "common/db/programcontext.h"
#include "common/db/statement.h"
#include "common/db/transaction.h"
#include <QDateTime>

namespace variz {

namespace {

QString gg(QDate d)
{
    return d.toString(QStringLiteral("dd/MM/yyyy"));
}

// Takes the day in tr: true when this transaction made it final.
bool prendiGiorno(Connection& conn, Transaction& tr, QDate giorno, bool& giaDefinitiva)
{
    giaDefinitiva = false;
    Statement upd(conn, QStringLiteral("UPDATE TOTGIORN SET DEFINITIVA = 'S' WHERE DATA = :DATA AND DEFINITIVA IS DISTINCT FROM 'S'"),
                  &tr);
    upd.setParam(QStringLiteral("DATA"), Variant::fromDateTime(ToDateTime(giorno)));
    upd.execute();
    if (upd.rowsAffected() == 1)
        return true;
    Statement ins(conn,
                  QStringLiteral("INSERT INTO TOTGIORN (DATA, DEFINITIVA) SELECT CAST(:DATA AS DATE), 'S' FROM RDB$DATABASE\n"
                                 "WHERE NOT EXISTS (SELECT 1 FROM TOTGIORN WHERE DATA = :DATA2)"),
                  &tr);
    ins.setParam(QStringLiteral("DATA"), Variant::fromDateTime(ToDateTime(giorno)));
    ins.setParam(QStringLiteral("DATA2"), Variant::fromDateTime(ToDateTime(giorno)));
    ins.execute();
    if (ins.rowsAffected() == 1)
        return true;
    giaDefinitiva = true;
    return false;
}

} // namespace

TEsitoChiusura GeneraStampaChiusuraAutomatica(Connection& conn, IChiusuraContabile& chiusura, QDate giorno,
                                              bool silenzioso)
{
    TEsitoChiusura esito = TEsitoChiusura::Generata;
    {
        Transaction tr(conn);
        tr.setLockResolution(Transaction::LockResolution::NoWait);
        tr.start();
        bool giaDefinitiva = false;
        try {
            if (!prendiGiorno(conn, tr, giorno, giaDefinitiva)) {
                tr.rollback();
                esito = TEsitoChiusura::GiaDefinitiva;
            }
        } catch (const EDatabaseError& e) {
            tr.rollback();
            if (!e.isLockConflict() && !e.isUniqueViolation())
                throw;
            WriteLog(QStringLiteral("Chiusura giornaliera automatica del giorno %1 già in corso su un'altra postazione.")
                         .arg(gg(giorno)),
                     true);
            return TEsitoChiusura::InCorsoAltrove;
        }
        if (esito == TEsitoChiusura::Generata) {
            WriteLog(QStringLiteral("Avvio generazione chiusura giornaliera automatica del giorno %1.").arg(gg(giorno)), true);
            chiusura.GeneraChiusura(giorno, tr); // an error rolls the day back (destructor)
            tr.commit();
            WriteLog(QStringLiteral("Fine generazione chiusura giornaliera automatica del giorno %1.").arg(gg(giorno)), true);
        }
    }

    WriteLog(QStringLiteral("Avvio stampa chiusura contabile giornaliera automatica del giorno %1.").arg(gg(giorno)), true);
    chiusura.StampaChiusura(giorno, giorno, silenzioso, QString());
    WriteLog(QStringLiteral("Fine stampa chiusura contabile giornaliera automatica del giorno %1.").arg(gg(giorno)), true);

    if (giorno.day() == giorno.daysInMonth()) {
        const QDate primo(giorno.year(), giorno.month(), 1);
        WriteLog(QStringLiteral("Avvio stampa chiusura contabile mensile automatica dal giorno %1 al giorno %2.")
                     .arg(gg(primo), gg(giorno)),
                 true);
        chiusura.StampaChiusura(primo, giorno, silenzioso, QStringLiteral("M"));
        WriteLog(QStringLiteral("Fine stampa chiusura contabile mensile automatica dal giorno %1 al giorno %2.")
                     .arg(gg(primo), gg(giorno)),
                 true);
    }
    return esito;
}

TChiusuraAutomatica::TChiusuraAutomatica(Connection& conn, IChiusuraContabile& chiusura)
    : m_conn(conn)
    , m_chiusura(chiusura)
{
}

void TChiusuraAutomatica::EseguiChiusura(const QDateTime& adesso)
{
    struct InCorso
    {
        bool& flag;
        InCorso(bool& f) : flag(f) { flag = true; }
        ~InCorso() { flag = false; }
    } inCorso{m_inCorso};
    // The day before the run.
    GeneraStampaChiusuraAutomatica(m_conn, m_chiusura, adesso.addSecs(-86400).date(), true);
}

bool TChiusuraAutomatica::ProvaUscita(const std::function<void()>& chiudi)
{
    if (m_inCorso)
        return false;
    m_uscita = true;
    chiudi();
    return true;
}

} // namespace variz
