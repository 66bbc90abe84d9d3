#include "hotel/shell/jobs/pollmessaggi.h"
#include "common/core/errors.h"
#include "common/db/cursor.h"
#include "common/db/programcontext.h"
#include "common/db/statement.h"
#include "common/db/transaction.h"
#include <vector>

namespace variz {

TPollMessaggi::TPollMessaggi(Connection& conn, int numeroPostazione, IConsegnaMessaggi& consegna, int durataSecondi)
    : m_conn(conn)
    , m_postazione(numeroPostazione)
    , m_consegna(consegna)
    , m_durata(durataSecondi)
{
}

int TPollMessaggi::Esegui()
{
    int consegnati = 0;
    try {
        std::vector<TMessaggio> righe;
        {
            Transaction tr(m_conn);
            tr.setLockResolution(Transaction::LockResolution::NoWait);
            tr.start();
            // The server's clock on both sides: the insert stamped ORA with it.
            Statement scaduti(m_conn,
                              QStringLiteral("DELETE FROM MESSAGGI WHERE ORA IS NULL OR ORA < DATEADD(SECOND, :SECONDI, CURRENT_TIMESTAMP)"),
                              &tr);
            scaduti.setParam(QStringLiteral("SECONDI"), -m_durata);
            try {
                scaduti.execute();
            } catch (const EDatabaseError& e) {
                // Another workstation is deleting the same rows: the next poll finishes.
                if (!e.isLockConflict())
                    throw;
                tr.rollback();
                tr.start();
            }
            Cursor c(m_conn,
                     QStringLiteral("SELECT ID, ORA, TIPOTO, IDTO, MESSAGGIO, TIPOFROM, IDFROM, FAX, CRITICO FROM MESSAGGI ORDER BY ID"),
                     &tr);
            for (c.open(); !c.eof(); c.next()) {
                TMessaggio m;
                m.id = c.field(0).toInt();
                m.ora = c.field(1).isNullOrUnassigned() ? 0 : c.field(1).toDateTime();
                m.tipoTo = c.field(2).toInt();
                m.idTo = c.field(3).isNullOrUnassigned() ? 0 : c.field(3).toInt();
                m.testo = c.field(4).isNullOrUnassigned() ? QString() : c.field(4).toString();
                m.tipoFrom = c.field(5).toInt();
                m.idFrom = c.field(6).isNullOrUnassigned() ? 0 : c.field(6).toInt();
                m.fax = c.field(7).toString() == QLatin1String("S");
                m.critico = c.field(8).toString() == QLatin1String("S");
                righe.push_back(std::move(m));
            }
            c.close();
            tr.commit();
        }
        for (TMessaggio& m : righe) {
            m.mittente = m_consegna.NomeMittente(m.tipoFrom, m.idFrom);
            if (consegna(m))
                ++consegnati;
        }
    } catch (const Exception& e) {
        WriteLog(QStringLiteral("Messaggi: errore nella consegna dei messaggi: %1").arg(e.message()), true);
    }
    return consegnati;
}

bool TPollMessaggi::consegna(const TMessaggio& m)
{
    switch (m.tipoTo) {
    case 2:
        // A workstation's kitchen message is printed by that workstation; any other sender's
        // by the first workstation that takes it.
        if (m.tipoFrom != 0 || m.idFrom == m_postazione)
            return reclamaEConsegna(m, true);
        return false;
    case 1:
        return reclamaEConsegna(m, true);
    case 3: {
        const int slot = m.idTo - m_postazione - 1;
        if (slot < 0 || slot > 7)
            return false;
        const int destinazione = m_consegna.DestinazioneTastierino(slot);
        if (destinazione < 1)
            return reclamaEConsegna(m, false); // no destination: dropped unprinted
        Transaction tr(m_conn);
        tr.start();
        Statement st(m_conn, QStringLiteral("UPDATE MESSAGGI SET TIPOTO = 2, IDTO = :IDTO WHERE ID = :ID AND TIPOTO = 3"), &tr);
        st.setParam(QStringLiteral("IDTO"), destinazione);
        st.setParam(QStringLiteral("ID"), m.id);
        st.execute();
        tr.commit();
        return false; // printed by a later poll
    }
    default:
        if (m.idTo == m_postazione)
            return reclamaEConsegna(m, true);
        return false;
    }
}

bool TPollMessaggi::reclamaEConsegna(const TMessaggio& m, bool consegnare)
{
    Transaction tr(m_conn, Transaction::Isolation::ReadCommitted);
    tr.setLockResolution(Transaction::LockResolution::NoWait);
    tr.start();
    try {
        Statement st(m_conn, QStringLiteral("DELETE FROM MESSAGGI WHERE ID = :ID"), &tr);
        st.setParam(QStringLiteral("ID"), m.id);
        st.execute();
        if (st.rowsAffected() != 1) {
            tr.rollback();
            return false; // delivered or expired meanwhile
        }
    } catch (const EDatabaseError& e) {
        tr.rollback();
        if (e.isLockConflict())
            return false; // another workstation is delivering it
        throw;
    }
    bool consegnato = true;
    if (consegnare) {
        try {
            switch (m.tipoTo) {
            case 2: consegnato = m_consegna.StampaCucina(m); break;
            case 1: consegnato = m_consegna.Palmari(m); break;
            default: consegnato = m_consegna.Postazione(m); break;
            }
        } catch (...) {
            tr.rollback();
            throw;
        }
    }
    if (!consegnato) {
        tr.rollback();
        return false;
    }
    tr.commit();
    return true;
}

} // namespace variz
