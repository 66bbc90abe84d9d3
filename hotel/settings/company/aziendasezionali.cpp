// The company's number series (SEZIONALI): series locks, next numbers, the numbering
// inside a writer's transaction and the cloud hub's central numbering.
#include "hotel/settings/company/azienda.h"
#include "common/core/clock.h"
#include "common/core/errors.h"
#include "common/db/connection.h"
#include "common/db/cursor.h"
#include "common/db/dbhelpers.h"
#include "common/db/programcontext.h"
#include "common/db/statement.h"
#include "common/db/transaction.h"
#include "hotel/settings/params/lockowner.h"
#include "hotel/settings/params/parametriazienda.h"
#include "hotel/settings/params/secretreseal.h"
#include <QElapsedTimer>

namespace variz {

namespace {

// The columns of a series row, in the order RigaSezionale reads them.
const QString kColonne = QStringLiteral("CODICE, TIPODOCUMENTO, PROSSIMONUMERO, NUMERAZIONECENT, SUFFISSO, ULTIMADATA");
// The same columns as they were before an update.
const QString kColonnePrima = QStringLiteral("OLD.CODICE, OLD.TIPODOCUMENTO, OLD.PROSSIMONUMERO, OLD.NUMERAZIONECENT, "
                                             "OLD.SUFFISSO, OLD.ULTIMADATA");
// Not an invoice series numbered centrally (those take no series lock).
const QString kNonFatturaCentrale = QStringLiteral("NOT (TIPODOCUMENTO = 'F' AND COALESCE(NUMERAZIONECENT, ' ') = 'S')");
// Not a series marked for the hub's numbering.
const QString kNonCentrale = QStringLiteral("NOT (TIPODOCUMENTO IN ('F', 'P') AND COALESCE(NUMERAZIONECENT, ' ') = 'S')");
// A series this session may number: free, held by this session, or an invoice series that
// the hub numbers (it takes no series lock).
const QString kPerQuestaSessione = QStringLiteral("(LOCKEDBY IS NULL OR LOCKEDBY = '' OR LOCKEDBY = :OWNER "
                                                  "OR (TIPODOCUMENTO = 'F' AND NUMERAZIONECENT = 'S'))");

TSezionale RigaSezionale(int id, Statement& st)
{
    TSezionale s;
    s.id = id;
    s.trovato = true;
    s.codice = st.field(0).toString();
    s.tipo = st.field(1).toString().trimmed();
    s.prossimo = st.field(2);
    s.centrale = st.field(3).toString().trimmed() == QStringLiteral("S");
    s.suffisso = st.field(4).isNullOrUnassigned() ? QString() : st.field(4).toString();
    s.ultimaData = st.field(5);
    return s;
}

// Runs a changing statement (in tr, or with autocommit) and returns the rows it changed;
// retries as HR_TentativiSQL says.
int64_t execCounted(Connection& conn, const QString& sql, const SqlParamMap& params, int retries,
                    Transaction* tr = nullptr)
{
    Statement st(conn, sql, tr);
    BindParams(st, params);
    if (retries < 1)
        st.execute();
    else
        TryDSQLExecute(st, retries);
    return st.rowsAffected();
}

const QString kRichiestaFallita = QStringLiteral("Si è verificato un problema durante la richiesta del sezionale: %1");

} // namespace

bool TSezionale::PerNumerazioneCentrale() const
{
    return trovato && centrale && (tipo == QStringLiteral("F") || tipo == QStringLiteral("P"));
}

bool TSezionale::FatturaCentrale() const
{
    return trovato && centrale && tipo == QStringLiteral("F");
}

TSezionale TAzienda::readSeries(Connection& conn, int id, Transaction* tr)
{
    TSezionale s;
    s.id = id;
    Statement st(conn, QStringLiteral("SELECT %1 FROM SEZIONALI WHERE ID = :ID").arg(kColonne), tr);
    st.setParam(QStringLiteral("ID"), Variant(id));
    st.execute();
    if (st.hasRow())
        s = RigaSezionale(id, st);
    return s;
}

bool TAzienda::conAttesa(const std::function<bool()>& tentativo) const
{
    const int timeout = TimeoutProgrLock();
    QElapsedTimer timer;
    timer.start();
    bool ok = tentativo();
    while (!ok && timeout >= 1 && timer.elapsed() <= timeout)
        ok = tentativo();
    return ok;
}

bool TAzienda::sessioneTerminata(Connection& conn, const QString& owner) const
{
    QString host;
    int64_t session = 0;
    return ParseLockOwner(owner, host, session) && !IsSessionAlive(conn, session);
}

// ---- series locks

bool TAzienda::tryLockSezionale(Connection& conn, int id)
{
    const QString me = sessionOwner(conn);
    // The claim is one conditional update: of two sessions claiming a free series, exactly
    // one changes the row. A conflict with a claim in progress is a lost try.
    try {
        if (execCounted(conn, QStringLiteral("UPDATE SEZIONALI SET LOCKEDBY = :OWNER WHERE ID = :ID "
                                             "AND (LOCKEDBY IS NULL OR LOCKEDBY = '')"),
                        {{QStringLiteral("OWNER"), me}, {QStringLiteral("ID"), id}}, -1) == 1)
            return true;
    } catch (const EDatabaseError& e) {
        if (e.isLockConflict())
            return false;
        throw;
    }
    const Variant holder = SQLValueConn(conn, QStringLiteral("SELECT LOCKEDBY FROM SEZIONALI WHERE ID = :ID"),
                                        SqlParamMap{{QStringLiteral("ID"), id}});
    if (holder.isUnassigned())
        return true; // no such series: nothing to protect
    const QString owner = holder.toString();
    if (owner.isEmpty() || !sessioneTerminata(conn, owner))
        return false; // freed in between (the next try takes it), or held by a live session
    // The holder's session has ended: take the series over, again conditionally, so that
    // of two sessions doing the same only one wins.
    try {
        if (execCounted(conn, QStringLiteral("UPDATE SEZIONALI SET LOCKEDBY = :OWNER WHERE ID = :ID "
                                             "AND LOCKEDBY = :OLD"),
                        {{QStringLiteral("OWNER"), me}, {QStringLiteral("ID"), id},
                         {QStringLiteral("OLD"), owner}}, -1) == 1) {
            WriteLog(QStringLiteral("Sezionale %1: blocco di una sessione terminata (%2) rilevato")
                         .arg(id).arg(owner), true);
            return true;
        }
    } catch (const EDatabaseError& e) {
        if (!e.isLockConflict())
            throw;
    }
    return false;
}

void TAzienda::LockSezionale(Connection& conn, int id)
{
    // A free series is claimed by the first statement; the row is read only when it is not.
    try {
        if (execCounted(conn, QStringLiteral("UPDATE SEZIONALI SET LOCKEDBY = :OWNER WHERE ID = :ID AND "
                                             "(LOCKEDBY IS NULL OR LOCKEDBY = '') AND %1").arg(kNonFatturaCentrale),
                        {{QStringLiteral("OWNER"), sessionOwner(conn)}, {QStringLiteral("ID"), id}}, -1) == 1)
            return;
    } catch (const EDatabaseError& e) {
        if (!e.isLockConflict())
            throw;
    }
    if (readSeries(conn, id).FatturaCentrale())
        return;
    if (!conAttesa([&] { return tryLockSezionale(conn, id); }))
        throw Exception(MessaggioInUso());
}

void TAzienda::UnLockSezionale(Connection& conn, int id, bool all, bool noLocalHostName,
                               bool onlyLastDate)
{
    const int retries = TentativiSQL();
    if (onlyLastDate) {
        QList<int> ids;
        const TAziendaSettings& s = m_settings;
        switch (m_ctx.edition) {
        case 2:
            ids = {s.r_SezionaleFT, s.r_SezionaleRF, s.r_SezionalePR, s.r_SezionaleSC};
            break;
        case 3:
            ids = {s.r_SezionaleFT, s.r_SezionaleRF, s.r_SezionalePR, s.r_SezionaleSC,
                   s.r_SezionaleScaricoMagazzino};
            if (s.beauty_enabled)
                ids << s.beauty_SezionaleFT << s.beauty_SezionaleRF << s.beauty_SezionalePR
                    << s.beauty_SezionaleSC;
            break;
        case 4:
            ids = {s.beauty_SezionaleFT, s.beauty_SezionaleRF, s.beauty_SezionalePR,
                   s.beauty_SezionaleSC};
            break;
        default:
            break;
        }
        QString sql = QStringLiteral("UPDATE SEZIONALI SET ULTIMADATA = :IERI WHERE (ULTIMADATA > :OGGI) ");
        if (!ids.isEmpty()) {
            QStringList list;
            for (int i : ids)
                list << QString::number(i);
            sql += QStringLiteral("AND (ID IN (%1))").arg(list.join(QStringLiteral(", ")));
        }
        const TDateTime today = Date();
        ExecSQLConn(conn, sql,
                    {{QStringLiteral("IERI"), Variant::fromDateTime(today - 1)},
                     {QStringLiteral("OGGI"), Variant::fromDateTime(today)}},
                    retries);
        return;
    }
    const QString me = sessionOwner(conn);
    if (!all) {
        // Only the holder frees a series; an invoice series numbered centrally is left alone.
        ExecSQLConn(conn, QStringLiteral("UPDATE SEZIONALI SET LOCKEDBY = NULL WHERE ID = :ID AND LOCKEDBY = :OWNER AND %1")
                              .arg(kNonFatturaCentrale),
                    {{QStringLiteral("ID"), id}, {QStringLiteral("OWNER"), me}}, retries);
        return;
    }
    if (id != -1 && readSeries(conn, id).FatturaCentrale())
        return;
    if (noLocalHostName) {
        ExecSQLConn(conn, QStringLiteral("UPDATE SEZIONALI SET LOCKEDBY = NULL"), retries);
    } else {
        // This session's series, plus those that ended sessions of this workstation (or
        // programs that recorded no session) left behind; a live session's stay.
        ExecSQLConn(conn, QStringLiteral("UPDATE SEZIONALI SET LOCKEDBY = NULL WHERE LOCKEDBY = :OWNER OR LOCKEDBY = :HOST"),
                    {{QStringLiteral("OWNER"), me}, {QStringLiteral("HOST"), m_host}}, retries);
        releaseDeadSeriesOwners(conn, m_host + u'|');
    }
}

int TAzienda::ReleaseDeadSezionaliLocks(Connection& conn)
{
    return releaseDeadSeriesOwners(conn, QString());
}

int TAzienda::releaseDeadSeriesOwners(Connection& conn, const QString& prefix)
{
    QStringList owners;
    {
        Cursor cur(conn, QStringLiteral("SELECT DISTINCT LOCKEDBY FROM SEZIONALI WHERE LOCKEDBY <> '' "
                                        "AND LOCKEDBY STARTING WITH :PREFIX"));
        cur.setParam(QStringLiteral("PREFIX"), prefix);
        for (cur.open(); !cur.eof(); cur.next())
            owners << cur.field(0).toString();
        cur.close();
    }
    const QStringList dead = EndedLockOwners(conn, owners, false);
    if (dead.isEmpty())
        return 0;
    // Each owner is freed only while it still holds the series, all in one transaction.
    const int retries = TentativiSQL();
    Transaction tr(conn);
    tr.start();
    int freed = 0;
    try {
        Statement st(conn, QStringLiteral("UPDATE SEZIONALI SET LOCKEDBY = NULL WHERE LOCKEDBY = :OWNER"), &tr);
        for (const QString& owner : dead) {
            st.setParam(QStringLiteral("OWNER"), owner);
            if (retries < 1)
                st.execute();
            else
                TryDSQLExecute(st, retries);
            freed += int(st.rowsAffected());
        }
        tr.commit();
    } catch (...) {
        tr.rollback();
        throw;
    }
    return freed;
}

QString TAzienda::SezionaleLockedBy(Connection& conn, int id)
{
    return SQLValueDefConn(conn, QStringLiteral("SELECT LOCKEDBY FROM SEZIONALI WHERE ID = :ID"),
                           {{QStringLiteral("ID"), id}}, QString(), true)
        .toString();
}

bool TAzienda::LockAllSezionale()
{
    Connection& conn = companyConnection();
    QList<int> ids;
    {
        Cursor cur(conn, QStringLiteral("SELECT ID FROM SEZIONALI WHERE (LOCKEDBY IS NULL OR LOCKEDBY = '')"));
        for (cur.open(); !cur.eof(); cur.next())
            ids << cur.field(0).toInt();
        cur.close();
    }
    if (ids.isEmpty())
        return false;
    for (int id : ids) {
        if (!conAttesa([&] { return tryLockSezionale(conn, id); })) {
            UnLockSezionale(conn, -1, true, false, false);
            return false;
        }
    }
    return true;
}

// ---- next numbers

int TAzienda::GetProxNumero(Connection& conn, int id, int defaultValue, bool preview)
{
    const TSezionale s = readSeries(conn, id);
    const std::optional<TNimbaraAccess> access = AccessoCentrale(s);
    if (!access)
        return (!s.trovato || s.prossimo.isNullOrUnassigned()) ? defaultValue : s.prossimo.toInt();
    int reservation = -1;
    const int n = NumeroCentrale(conn, s, *access, preview, reservation);
    if (!preview)
        lockRecordId_Nimbara = reservation;
    return n;
}

void TAzienda::SetProxNumero(Connection& conn, int id, TDateTime ultimaData, int prossimoNumero)
{
    // The series is advanced only by the session that holds it (or while nobody does):
    // advancing a series that another session has locked would hand its number out twice.
    auto avanza = [&](const QString& condizione) {
        SqlParamMap params{{QStringLiteral("DATA"), Variant::fromDateTime(DateOf(ultimaData))},
                           {QStringLiteral("ID"), id},
                           {QStringLiteral("OWNER"), sessionOwner(conn)}};
        QString sql = QStringLiteral("UPDATE SEZIONALI SET PROSSIMONUMERO = PROSSIMONUMERO + 1, ULTIMADATA = :DATA ");
        if (prossimoNumero != -1) {
            sql = QStringLiteral("UPDATE SEZIONALI SET PROSSIMONUMERO = :NUM, ULTIMADATA = :DATA ");
            params.insert(QStringLiteral("NUM"), prossimoNumero);
        }
        sql += QStringLiteral("WHERE ID = :ID AND (LOCKEDBY IS NULL OR LOCKEDBY = '' OR LOCKEDBY = :OWNER)") + condizione;
        return execCounted(conn, sql, params, TentativiSQL()) == 1;
    };
    // With no reservation pending, a series the hub does not number is advanced at once;
    // otherwise the row decides.
    if (lockRecordId_Nimbara == -1 && avanza(QStringLiteral(" AND ") + kNonCentrale))
        return;
    const TSezionale s = readSeries(conn, id);
    const std::optional<TNimbaraAccess> access = lockRecordId_Nimbara != 0 ? AccessoCentrale(s) : std::nullopt;
    if (access) {
        if (lockRecordId_Nimbara == -1)
            return; // nothing reserved, nothing to confirm
        ConfermaCentrale(conn, id, lockRecordId_Nimbara, *access);
        lockRecordId_Nimbara = -1;
        return;
    }
    if (!avanza(QString()) && s.trovato)
        throw Exception(MessaggioInUso());
}

void TAzienda::InvalidaProgressivoNBR(Connection& conn, int id)
{
    if (lockRecordId_Nimbara == 0 || lockRecordId_Nimbara == -1)
        return; // nothing reserved
    const std::optional<TNimbaraAccess> access = AccessoCentrale(readSeries(conn, id));
    if (!access)
        return;
    InvalidaCentrale(lockRecordId_Nimbara, *access);
    lockRecordId_Nimbara = -1;
}

// ---- numbering inside a writer's transaction

TSezionale TAzienda::TieniSezionale(Connection& conn, Transaction& tr, int id)
{
    const QString me = sessionOwner(conn);
    TSezionale s;
    s.id = id;
    // Rewriting the row with its own values locks it for tr: the conditional update is the
    // claim, and its RETURNING is the one read of the row.
    auto tieni = [&] {
        Statement st(conn, QStringLiteral("UPDATE SEZIONALI SET LOCKEDBY = LOCKEDBY WHERE ID = :ID AND %1 RETURNING %2")
                               .arg(kPerQuestaSessione, kColonne),
                     &tr);
        st.setParam(QStringLiteral("ID"), Variant(id));
        st.setParam(QStringLiteral("OWNER"), me);
        st.execute();
        if (st.rowsAffected() != 1)
            return false;
        s = RigaSezionale(id, st);
        return true;
    };
    const bool ok = conAttesa([&] {
        try {
            if (tieni())
                return true;
            Statement holder(conn, QStringLiteral("SELECT LOCKEDBY FROM SEZIONALI WHERE ID = :ID"), &tr);
            holder.setParam(QStringLiteral("ID"), Variant(id));
            holder.execute();
            if (!holder.hasRow())
                return true; // no such series: nothing to hold
            const QString owner = holder.field(0).isNull() ? QString() : holder.field(0).toString();
            if (owner.isEmpty() || !sessioneTerminata(conn, owner))
                return false;
            // A lock left by a session that has ended: freed with this transaction.
            if (execCounted(conn, QStringLiteral("UPDATE SEZIONALI SET LOCKEDBY = NULL WHERE ID = :ID AND LOCKEDBY = :OLD"),
                            {{QStringLiteral("ID"), id}, {QStringLiteral("OLD"), owner}}, -1, &tr) == 1)
                WriteLog(QStringLiteral("Sezionale %1: blocco di una sessione terminata (%2) rilevato").arg(id).arg(owner),
                         true);
            return tieni();
        } catch (const EDatabaseError& e) {
            if (e.isLockConflict())
                return false; // another writer holds the row until its transaction ends
            throw;
        }
    });
    if (!ok)
        throw Exception(MessaggioInUso());
    return s;
}

void TAzienda::AvanzaSezionale(Connection& conn, Transaction& tr, int id, int usato, TDateTime ultimaData)
{
    int64_t rows = 0;
    try {
        rows = execCounted(conn,
                           QStringLiteral("UPDATE SEZIONALI SET PROSSIMONUMERO = :NUOVO, ULTIMADATA = :DATA WHERE ID = :ID "
                                          "AND PROSSIMONUMERO = :USATO AND %1").arg(kPerQuestaSessione),
                           {{QStringLiteral("NUOVO"), usato + 1},
                            {QStringLiteral("DATA"), Variant::fromDateTime(DateOf(ultimaData))},
                            {QStringLiteral("ID"), id},
                            {QStringLiteral("USATO"), usato},
                            {QStringLiteral("OWNER"), sessionOwner(conn)}},
                           -1, &tr);
    } catch (const EDatabaseError& e) {
        if (e.isLockConflict())
            throw Exception(MessaggioInUso());
        throw;
    }
    if (rows == 1)
        return;
    const TSezionale s = readSeries(conn, id, &tr);
    if (!s.trovato)
        return;
    if (s.prossimo.toInt() != usato)
        throw Exception(QStringLiteral("Il sezionale %1 è già al numero %2: il numero %3 non può essere assegnato.")
                            .arg(s.codice.trimmed()).arg(s.prossimo.toInt()).arg(usato));
    throw Exception(MessaggioInUso());
}

int TAzienda::PrendiNumero(Connection& conn, int id, TDateTime ultimaData, int defaultValue)
{
    Transaction tr(conn);
    tr.start();
    try {
        // Taken and advanced by one conditional update; the series as it was before.
        TSezionale s;
        bool preso = false;
        const bool ok = conAttesa([&] {
            try {
                Statement st(conn,
                             QStringLiteral("UPDATE SEZIONALI SET PROSSIMONUMERO = PROSSIMONUMERO + 1, ULTIMADATA = :DATA "
                                            "WHERE ID = :ID AND %1 RETURNING %2").arg(kPerQuestaSessione, kColonnePrima),
                             &tr);
                st.setParam(QStringLiteral("DATA"), Variant::fromDateTime(DateOf(ultimaData)));
                st.setParam(QStringLiteral("ID"), Variant(id));
                st.setParam(QStringLiteral("OWNER"), sessionOwner(conn));
                st.execute();
                preso = st.rowsAffected() == 1;
                if (preso)
                    s = RigaSezionale(id, st);
                return true;
            } catch (const EDatabaseError& e) {
                if (e.isLockConflict())
                    return false;
                throw;
            }
        });
        if (!ok)
            throw Exception(MessaggioInUso());
        if (!preso) {
            // Missing, or locked by a session: the holding rules decide.
            s = TieniSezionale(conn, tr, id);
            if (!s.trovato) {
                tr.rollback();
                return defaultValue;
            }
            AvanzaSezionale(conn, tr, id, s.prossimo.toInt(), ultimaData);
        }
        if (const std::optional<TNimbaraAccess> access = AccessoCentrale(s)) {
            tr.rollback();
            int reservation = -1;
            const int n = NumeroCentrale(conn, s, *access, false, reservation);
            ConfermaCentrale(conn, id, reservation, *access);
            return n;
        }
        tr.commit();
        return s.prossimo.toInt();
    } catch (...) {
        tr.rollback();
        throw;
    }
}

// ---- central numbering

std::optional<TNimbaraAccess> TAzienda::AccessoCentrale(const TSezionale& s) const
{
    if (!s.PerNumerazioneCentrale())
        return std::nullopt;
    return NimbaraAccess();
}

int TAzienda::NumeroCentrale(Connection& conn, const TSezionale& s, const TNimbaraAccess& access, bool anteprima,
                             int& prenotazione)
{
    // A number used earlier and not yet confirmed would be handed out again.
    if (!anteprima && RetryConfermeNimbara(conn, s.id) > 0)
        throw Exception(kRichiestaFallita.arg(QStringLiteral(
            "la conferma di un numero già assegnato non è ancora stata accettata dal servizio.")));
    const NumerazioneNimbaraFactory factory = GetNumerazioneNimbaraFactory();
    if (!factory)
        throw Exception(kRichiestaFallita.arg(QStringLiteral("servizio di numerazione centralizzata non disponibile.")));
    try {
        std::unique_ptr<INumerazioneNimbara> hub = factory(access);
        if (anteprima)
            return hub->getPreviewNimbara(NimbaraClientId(), s.codice);
        return hub->getProxNumeroNimbara(NimbaraClientId(), s.codice, prenotazione);
    } catch (const Exception& e) {
        throw Exception(kRichiestaFallita.arg(e.message()));
    } catch (const std::exception& e) {
        throw Exception(kRichiestaFallita.arg(QString::fromUtf8(e.what())));
    }
}

void TAzienda::ConfermaCentrale(Connection& conn, int idSezionale, int prenotazione, const TNimbaraAccess& access)
{
    QString error;
    try {
        const NumerazioneNimbaraFactory factory = GetNumerazioneNimbaraFactory();
        if (!factory)
            throw Exception(QStringLiteral("servizio di numerazione centralizzata non disponibile."));
        factory(access)->confirmSectionalCounterNimbara(prenotazione);
        return;
    } catch (const Exception& e) {
        error = e.message();
    } catch (const std::exception& e) {
        error = QString::fromUtf8(e.what());
    }
    // Kept for a retry: until the hub accepts it, the series gives no new number.
    try {
        ExecSQLConn(conn, QStringLiteral("INSERT INTO SEZIONALI_CONFERME (ID_SEZIONALE, LOCKRECORDID, TS_INSERT, POSTAZIONE, ERRORE) "
                                         "VALUES (:ID, :RES, :TS, :HOST, :ERR)"),
                    {{QStringLiteral("ID"), idSezionale}, {QStringLiteral("RES"), prenotazione},
                     {QStringLiteral("TS"), Variant::fromDateTime(Now())},
                     {QStringLiteral("HOST"), m_host.left(32)},
                     {QStringLiteral("ERR"), error.left(1000)}},
                    TentativiSQL());
    } catch (const Exception& e) {
        error += QStringLiteral(" (non registrata per il nuovo tentativo: %1)").arg(e.message());
    }
    WriteLog(QStringLiteral("Sezionale %1: conferma del numero centralizzato (prenotazione %2) non riuscita, "
                            "da ritentare: %3").arg(idSezionale).arg(prenotazione).arg(error), true);
}

void TAzienda::InvalidaCentrale(int prenotazione, const TNimbaraAccess& access)
{
    try {
        if (const NumerazioneNimbaraFactory factory = GetNumerazioneNimbaraFactory())
            factory(access)->InvalidateSectionalCounterNimbara(prenotazione);
    } catch (...) {
        // A number given back that the hub did not take stays unused: a gap, no duplicate.
    }
}

int TAzienda::RetryConfermeNimbara(Connection& conn, int idSezionale)
{
    struct Pending
    {
        int id;
        int sezionale;
        int reservation;
    };
    std::vector<Pending> pending;
    {
        Cursor cur(conn, QStringLiteral("SELECT ID, ID_SEZIONALE, LOCKRECORDID FROM SEZIONALI_CONFERME "
                                        "WHERE (:SEZ = -1 OR ID_SEZIONALE = :SEZ) ORDER BY ID"));
        cur.setParam(QStringLiteral("SEZ"), Variant(idSezionale));
        for (cur.open(); !cur.eof(); cur.next())
            pending.push_back({cur.field(0).toInt(), cur.field(1).toInt(), cur.field(2).toInt()});
        cur.close();
    }
    if (pending.empty())
        return 0;
    const std::optional<TNimbaraAccess> access = NimbaraAccess();
    const NumerazioneNimbaraFactory factory = GetNumerazioneNimbaraFactory();
    if (!access || !factory)
        return int(pending.size());
    int left = 0;
    for (const Pending& p : pending) {
        try {
            factory(*access)->confirmSectionalCounterNimbara(p.reservation);
            ExecSQLConn(conn, QStringLiteral("DELETE FROM SEZIONALI_CONFERME WHERE ID = :ID"),
                        {{QStringLiteral("ID"), p.id}}, TentativiSQL());
        } catch (const Exception& e) {
            ++left;
            ExecSQLConn(conn, QStringLiteral("UPDATE SEZIONALI_CONFERME SET ERRORE = :ERR WHERE ID = :ID"),
                        {{QStringLiteral("ID"), p.id}, {QStringLiteral("ERR"), e.message().left(1000)}},
                        TentativiSQL());
        }
    }
    return left;
}

int TAzienda::ConfermeNimbaraPendenti(Connection& conn, int idSezionale)
{
    return SQLValueConn(conn, QStringLiteral("SELECT COUNT(*) FROM SEZIONALI_CONFERME WHERE (:SEZ = -1 OR ID_SEZIONALE = :SEZ)"),
                        SqlParamMap{{QStringLiteral("SEZ"), idSezionale}})
        .toInt();
}

QString TAzienda::GetSuffisso(Connection& conn, int id)
{
    if (id == -1)
        return QString();
    return SQLValueDefConn(conn, QStringLiteral("SELECT SUFFISSO FROM SEZIONALI WHERE ID = :ID"),
                           {{QStringLiteral("ID"), id}}, QString(), true)
        .toString();
}

TDateTime TAzienda::GetUltimaData(Connection& conn, int id)
{
    const TDateTime today = Date();
    if (id == -1)
        return today;
    return SQLValueDefConn(conn, QStringLiteral("SELECT ULTIMADATA FROM SEZIONALI WHERE ID = :ID"),
                           {{QStringLiteral("ID"), id}}, Variant::fromDateTime(today), true)
        .toDateTime();
}

int TAzienda::GetTipoNimbara(Connection& conn, int id)
{
    if (id == -1)
        return 0;
    return SQLValueDefConn(conn, QStringLiteral("SELECT TIPONIMBARA FROM SEZIONALI WHERE ID = :ID"),
                           {{QStringLiteral("ID"), id}}, Variant(0), true)
        .toInt();
}

std::optional<TNimbaraAccess> TAzienda::NimbaraAccess() const
{
    Connection* cfg = m_ctx.config;
    if (!cfg && m_ctx.parametri)
        cfg = m_ctx.parametri->p_ibConn;
    if (!cfg)
        return std::nullopt;
    const Variant station = SQLValueConn(
        *cfg,
        QStringLiteral("SELECT FIRST 1 ID_POSTAZIONE FROM PARAMETRI WHERE ID_AZIENDA = :AZ "
                       "AND ID_PARAMETRO = 'HR_Nimbara_Attivo' AND VAL_PARAMETRO = 'si' "
                       "AND ID_POSTAZIONE IS NOT NULL ORDER BY ID_POSTAZIONE"),
        SqlParamMap{{QStringLiteral("AZ"), FNome}});
    if (station.isNullOrUnassigned())
        return std::nullopt;
    auto value = [&](const QString& key) {
        return SQLValueDefConn(*cfg,
                               QStringLiteral("SELECT VAL_PARAMETRO FROM PARAMETRI WHERE ID_AZIENDA = :AZ "
                                              "AND ID_POSTAZIONE = :PS AND ID_PARAMETRO = :K"),
                               {{QStringLiteral("AZ"), FNome}, {QStringLiteral("PS"), station},
                                {QStringLiteral("K"), key}},
                               QString(), true)
            .toString();
    };
    TNimbaraAccess a;
    a.postazione = station.toString();
    a.username = value(QStringLiteral("HR_Nimbara_Username"));
    // Stored sealed (or in a legacy form): open it as the settings object does.
    a.password = ClearSettingValue(QStringLiteral("HR_Nimbara_Password"), true,
                                   value(QStringLiteral("HR_Nimbara_Password")));
    bool ok = false;
    const int url = value(QStringLiteral("HR_Nimbara_URLServizio")).trimmed().toInt(&ok);
    a.testServer = ok && url == 0;
    return a;
}

QString TAzienda::NimbaraClientId() const
{
    static const char* const words[] = {"HOTEL %1", "ORLEVO %1", "PLUS %1", "BEAUTY %1", "BEACH %1"};
    if (m_ctx.edition < 1 || m_ctx.edition > 5)
        return QString();
    return QString::fromLatin1(words[m_ctx.edition - 1]).arg(m_host);
}



} // namespace variz
