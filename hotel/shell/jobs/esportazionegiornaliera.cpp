#include "hotel/shell/jobs/esportazionegiornaliera.h"
#include "common/core/errors.h"
#include "common/db/statement.h"
#include "common/db/transaction.h"
#include "hotel/shell/jobs/timerorologio.h"
#include <QTimeZone>

namespace variz {

TGiornoEsportazione::TGiornoEsportazione(Connection& config, QString azienda, QString postazione, QString chiave)
    : m_config(config)
    , m_azienda(std::move(azienda))
    , m_postazione(std::move(postazione))
    , m_chiave(std::move(chiave))
{
}

bool TGiornoEsportazione::Reclama(QDate giorno)
{
    const QString testo = giorno.toString(Qt::ISODate);
    Transaction tr(m_config);
    tr.setLockResolution(Transaction::LockResolution::NoWait);
    tr.start();
    try {
        const auto riga = [&](Statement& st) {
            st.setParam(QStringLiteral("AZ"), m_azienda);
            st.setParam(QStringLiteral("POST"), m_postazione);
            st.setParam(QStringLiteral("CHIAVE"), m_chiave);
            st.setParam(QStringLiteral("GIORNO"), testo);
        };
        Statement upd(m_config,
                      QStringLiteral("UPDATE PARAMETRI SET VAL_PARAMETRO = :GIORNO\n"
                                     "WHERE ID_AZIENDA = :AZ AND ID_POSTAZIONE = :POST AND ID_PARAMETRO = :CHIAVE\n"
                                     "  AND VAL_PARAMETRO IS DISTINCT FROM :GIORNO2"),
                      &tr);
        riga(upd);
        upd.setParam(QStringLiteral("GIORNO2"), testo);
        upd.execute();
        if (upd.rowsAffected() == 0) {
            // Either the day is already taken or the row is missing: the unique key on the
            // row decides a race between two first runs.
            Statement ins(m_config,
                          QStringLiteral("INSERT INTO PARAMETRI (ID_AZIENDA, ID_POSTAZIONE, ID_PARAMETRO, VAL_PARAMETRO)\n"
                                         "VALUES (:AZ, :POST, :CHIAVE, :GIORNO)"),
                          &tr);
            riga(ins);
            ins.execute();
        }
        tr.commit();
        return true;
    } catch (const EDatabaseError& e) {
        tr.rollback();
        if (e.isUniqueViolation() || e.isLockConflict())
            return false;
        throw;
    }
}

bool TGiornoEsportazione::DaEseguire(const QDateTime& adesso, QTime pianificata)
{
    const QTime minuto(pianificata.hour(), pianificata.minute());
    const QTime ora = adesso.time();
    if (ora.hour() != minuto.hour() || ora.minute() != minuto.minute()) {
        // A minute the clock skips when summer time starts runs right after the gap, so that
        // day is not lost.
        const QDateTime previsto = OraDelGiorno(adesso.date(), minuto, adesso.timeZone());
        const qint64 trascorsi = previsto.msecsTo(adesso);
        if (previsto.time() == minuto || trascorsi < 0 || trascorsi >= 60000)
            return false;
    }
    return Reclama(adesso.date());
}

} // namespace variz
