#include "hotel/settings/company/azienda.h"
#include "hotel/settings/params/secretreseal.h"
#include "common/core/clock.h"
#include "common/core/errors.h"
#include "common/core/formatsettings.h"
#include "common/db/connection.h"
#include "common/db/cursor.h"
#include "common/db/dbhelpers.h"
#include "common/db/programcontext.h"
#include "common/db/statement.h"
#include "common/db/transaction.h"
#include "common/net/networkaddress.h"
#include "hotel/settings/params/lockowner.h"
#include "hotel/settings/params/parametriazienda.h"
#include <QElapsedTimer>

namespace variz {

namespace {

TAzienda* g_azienda = nullptr;

const QString kLockMessage = QStringLiteral(
    "Funzione temporaneamente non disponibile in quanto in uso da altro utente: attendere che "
    "l'altro utente abbia terminato l'operazione e riprovare.");

Currency settingCurrency(const TParametriAzienda& p, const QString& key)
{
    Currency value;
    if (!TryStrToCurr(p.GetStringParam(key, QString()).trimmed(), value, TFormatSettings::Italian()))
        return Currency();
    return value;
}

// Runs a changing statement under the company's retry rule and returns the rows it changed.
int64_t execCounted(Connection& conn, const QString& sql, const SqlParamMap& params, int retries)
{
    Statement st(conn, sql);
    BindParams(st, params);
    if (retries < 1)
        st.execute();
    else
        TryDSQLExecute(st, retries);
    return st.rowsAffected();
}

} // namespace

TAzienda* Azienda() { return g_azienda; }
void SetAzienda(TAzienda* azienda) { g_azienda = azienda; }

TAzienda::TAzienda(const TAziendaContext& context, const TAziendaSettings& settings)
    : m_ctx(context), m_settings(settings)
{
    if (!m_ctx.company)
        throw Exception(QStringLiteral("Connessione al database dell'azienda non disponibile"));
    m_host = m_ctx.host.isEmpty() ? ComputerName() : m_ctx.host;
    loadIdentity();
    if (m_ctx.registerClient) {
        RegisterClient(tdPostazione, m_ctx.idPostaz, m_ctx.nomeUtente, m_ctx.idPostazione);
        m_registered = true;
    }
}

TAzienda::~TAzienda()
{
    if (g_azienda == this)
        g_azienda = nullptr;
    if (m_registered) {
        try {
            UnregisterClient(tdPostazione, m_ctx.idPostaz);
        } catch (...) {
        }
    }
}

void TAzienda::loadIdentity()
{
    FNome = m_ctx.nomeAzienda;
    if (!m_ctx.parametri)
        return;
    const TParametriAzienda& p = *m_ctx.parametri;
    if (p.p_ConfigAzienda) {
        const TConfigAzienda& c = *p.p_ConfigAzienda;
        FNome = c.p_Nome;
        ragsoc = c.p_RagioneSociale;
        indirizzo = c.p_Indirizzo;
        cap = c.p_Cap;
        citta = c.p_Citta;
        categoria = c.p_Categoria;
        codfisc = c.p_CodFisc;
        partitaiva = c.p_PartitaIva;
        codalb = c.p_CodAlb;
        codapt = c.p_CodApt;
        codcom = c.p_CodCom;
        diCognome = c.p_DiCognome;
        diNome = c.p_DiNome;
        provincia = c.p_Provincia;
        nazione = c.p_Nazione;
        codRegimeFiscale = c.p_CodRegimeFiscale;
        codRea = c.p_CodRea;
        provinciaRea = c.p_ProvinciaRea;
        eMail = c.p_EMail;
        iban = c.p_Iban;
    } else {
        FNome = p.p_Azienda;
    }
    suffisso = p.GetStringParam(QStringLiteral("H_Suffisso"), QString()).left(2);
    sbilancio_prec = settingCurrency(p, QStringLiteral("H_Bilancio"));
    compensazioni_errori = settingCurrency(p, QStringLiteral("H_CompensazioniErrori"));
    totale_camere = p.GetIntParam(QStringLiteral("H_TotaleCamere"), -1);
    suffisso_ristorante = p.GetStringParam(QStringLiteral("R_Suffisso"), QString()).left(2);
    suffisso_beauty = p.GetStringParam(QStringLiteral("B_Suffisso"), QString()).left(2);
    suffisso_beach = p.GetStringParam(QStringLiteral("S_Suffisso"), QString()).left(2);
    suffisso_az_fattura = p.GetStringParam(QStringLiteral("H_SufAzFattura"), QString());
}

Connection& TAzienda::companyConnection() const
{
    return *m_ctx.company;
}

Connection& TAzienda::configConnection() const
{
    if (m_ctx.config)
        return *m_ctx.config;
    if (m_ctx.parametri && m_ctx.parametri->p_ibConn)
        return *m_ctx.parametri->p_ibConn;
    throw Exception(QStringLiteral("Connessione al database di configurazione non disponibile"));
}

TParametriAzienda& TAzienda::parametri() const
{
    if (!m_ctx.parametri)
        throw Exception(QStringLiteral("Parametri dell'azienda non disponibili"));
    return *m_ctx.parametri;
}

int TAzienda::TentativiSQL() const
{
    return m_ctx.parametri ? m_ctx.parametri->GetIntParam(QStringLiteral("HR_TentativiSQL"), -1) : -1;
}

int TAzienda::TimeoutProgrLock() const
{
    return m_ctx.parametri ? m_ctx.parametri->GetIntParam(QStringLiteral("HR_TimeoutProgrLock"), 0) : 0;
}

QString TAzienda::sessionOwner(Connection& conn) const
{
    return LockOwnerText(m_host, conn.attachmentId());
}

QString TAzienda::SessionOwner() const
{
    return sessionOwner(companyConnection());
}

// ---- numbering locks of the counters

void TAzienda::Lock(TProgrParams param)
{
    TParametriAzienda& p = parametri();
    const int timeout = TimeoutProgrLock();
    const bool ok = timeout < 1 ? p.LockParameter(param) : p.TryLockParameter(param, timeout);
    if (!ok)
        throw Exception(kLockMessage);
}

void TAzienda::Unlock(TProgrParams param)
{
    parametri().UnLockParameter(param);
}

int TAzienda::GetProgr(TProgrParams param) const
{
    return parametri().GetProgrParam(param);
}

void TAzienda::SetProgr(TProgrParams param, int value)
{
    parametri().SetProgrParam(param, value);
}

// ---- number series

TAzienda::SeriesKind TAzienda::readSeries(Connection& conn, int id)
{
    SeriesKind s;
    Cursor cur(conn, QStringLiteral("SELECT CODICE, TIPODOCUMENTO, PROSSIMONUMERO, NUMERAZIONECENT "
                                    "FROM SEZIONALI WHERE ID = :ID"));
    cur.setParam(QStringLiteral("ID"), Variant(id));
    cur.open();
    if (!cur.eof()) {
        s.found = true;
        s.codice = cur.field(0).toString();
        s.tipo = cur.field(1).toString().trimmed();
        s.prossimo = cur.field(2);
        s.centrale = cur.field(3).toString().trimmed() == QStringLiteral("S");
    }
    cur.close();
    return s;
}

bool TAzienda::isCentral(const SeriesKind& s) const
{
    return s.found && s.centrale && (s.tipo == QStringLiteral("F") || s.tipo == QStringLiteral("P"));
}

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
    if (owner.isEmpty())
        return false; // freed in between: the next try takes it
    QString host;
    int64_t session = 0;
    if (!ParseLockOwner(owner, host, session) || IsSessionAlive(conn, session))
        return false;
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
    const SeriesKind s = readSeries(conn, id);
    if (s.found && s.tipo == QStringLiteral("F") && s.centrale)
        return;
    const int timeout = TimeoutProgrLock();
    QElapsedTimer timer;
    timer.start();
    bool ok = tryLockSezionale(conn, id);
    while (!ok && timeout >= 1 && timer.elapsed() <= timeout)
        ok = tryLockSezionale(conn, id);
    if (!ok)
        throw Exception(kLockMessage);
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
    if (id != -1) {
        const SeriesKind s = readSeries(conn, id);
        if (s.found && s.tipo == QStringLiteral("F") && s.centrale)
            return;
    }
    const QString me = sessionOwner(conn);
    if (!all) {
        ExecSQLConn(conn, QStringLiteral("UPDATE SEZIONALI SET LOCKEDBY = NULL WHERE ID = :ID AND LOCKEDBY = :OWNER"),
                    {{QStringLiteral("ID"), id}, {QStringLiteral("OWNER"), me}}, retries);
    } else if (noLocalHostName) {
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
    const int timeout = TimeoutProgrLock();
    for (int id : ids) {
        QElapsedTimer timer;
        timer.start();
        bool ok = tryLockSezionale(conn, id);
        while (!ok && timeout >= 1 && timer.elapsed() <= timeout)
            ok = tryLockSezionale(conn, id);
        if (!ok) {
            UnLockSezionale(conn, -1, true, false, false);
            return false;
        }
    }
    return true;
}

int TAzienda::GetProxNumero(Connection& conn, int id, int defaultValue, bool preview)
{
    const SeriesKind s = readSeries(conn, id);
    std::optional<TNimbaraAccess> access;
    if (isCentral(s))
        access = NimbaraAccess();
    if (!access) {
        if (!s.found || s.prossimo.isNullOrUnassigned())
            return defaultValue;
        return s.prossimo.toInt();
    }
    const QString failure = QStringLiteral("Si è verificato un problema durante la richiesta del sezionale: %1");
    if (!preview) {
        // A number used earlier and not yet confirmed would be handed out again.
        if (RetryConfermeNimbara(conn, id) > 0)
            throw Exception(failure.arg(QStringLiteral(
                "la conferma di un numero già assegnato non è ancora stata accettata dal servizio.")));
    }
    const NumerazioneNimbaraFactory factory = GetNumerazioneNimbaraFactory();
    if (!factory)
        throw Exception(failure.arg(QStringLiteral("servizio di numerazione centralizzata non disponibile.")));
    try {
        std::unique_ptr<INumerazioneNimbara> hub = factory(*access);
        if (preview)
            return hub->getPreviewNimbara(NimbaraClientId(), s.codice);
        int reservation = -1;
        const int n = hub->getProxNumeroNimbara(NimbaraClientId(), s.codice, reservation);
        lockRecordId_Nimbara = reservation;
        return n;
    } catch (const Exception& e) {
        throw Exception(failure.arg(e.message()));
    } catch (const std::exception& e) {
        throw Exception(failure.arg(QString::fromUtf8(e.what())));
    }
}

void TAzienda::SetProxNumero(Connection& conn, int id, TDateTime ultimaData, int prossimoNumero)
{
    const SeriesKind s = readSeries(conn, id);
    std::optional<TNimbaraAccess> access;
    if (isCentral(s) && lockRecordId_Nimbara != 0)
        access = NimbaraAccess();
    if (access) {
        const int reservation = lockRecordId_Nimbara;
        if (reservation == -1)
            return; // nothing reserved, nothing to confirm
        QString error;
        try {
            const NumerazioneNimbaraFactory factory = GetNumerazioneNimbaraFactory();
            if (!factory)
                throw Exception(QStringLiteral("servizio di numerazione centralizzata non disponibile."));
            factory(*access)->confirmSectionalCounterNimbara(reservation);
        } catch (const Exception& e) {
            error = e.message();
        } catch (const std::exception& e) {
            error = QString::fromUtf8(e.what());
        }
        if (!error.isEmpty()) {
            // Kept for a retry: until the hub accepts it, the series gives no new number.
            ExecSQLConn(conn, QStringLiteral("INSERT INTO SEZIONALI_CONFERME (ID_SEZIONALE, LOCKRECORDID, TS_INSERT, POSTAZIONE, ERRORE) "
                                             "VALUES (:ID, :RES, :TS, :HOST, :ERR)"),
                        {{QStringLiteral("ID"), id}, {QStringLiteral("RES"), reservation},
                         {QStringLiteral("TS"), Variant::fromDateTime(Now())},
                         {QStringLiteral("HOST"), m_host.left(32)},
                         {QStringLiteral("ERR"), error.left(1000)}},
                        TentativiSQL());
            WriteLog(QStringLiteral("Sezionale %1: conferma del numero centralizzato (prenotazione %2) non riuscita, "
                                    "da ritentare: %3").arg(id).arg(reservation).arg(error), true);
        }
        lockRecordId_Nimbara = -1;
        return;
    }
    // The series is advanced only by the session that holds it (or while nobody does):
    // advancing a series that another session has locked would hand its number out twice.
    SqlParamMap params{{QStringLiteral("DATA"), Variant::fromDateTime(DateOf(ultimaData))},
                       {QStringLiteral("ID"), id},
                       {QStringLiteral("OWNER"), sessionOwner(conn)}};
    QString sql;
    if (prossimoNumero == -1) {
        sql = QStringLiteral("UPDATE SEZIONALI SET PROSSIMONUMERO = PROSSIMONUMERO + 1, ULTIMADATA = :DATA ");
    } else {
        sql = QStringLiteral("UPDATE SEZIONALI SET PROSSIMONUMERO = :NUM, ULTIMADATA = :DATA ");
        params.insert(QStringLiteral("NUM"), prossimoNumero);
    }
    sql += QStringLiteral("WHERE ID = :ID AND (LOCKEDBY IS NULL OR LOCKEDBY = '' OR LOCKEDBY = :OWNER)");
    if (execCounted(conn, sql, params, TentativiSQL()) == 0 && s.found)
        throw Exception(kLockMessage);
}

void TAzienda::InvalidaProgressivoNBR(Connection& conn, int id)
{
    const SeriesKind s = readSeries(conn, id);
    if (!isCentral(s) || lockRecordId_Nimbara == 0)
        return;
    const std::optional<TNimbaraAccess> access = NimbaraAccess();
    if (!access || lockRecordId_Nimbara == -1)
        return;
    try {
        if (const NumerazioneNimbaraFactory factory = GetNumerazioneNimbaraFactory())
            factory(*access)->InvalidateSectionalCounterNimbara(lockRecordId_Nimbara);
    } catch (...) {
        // A number given back that the hub did not take stays unused: a gap, no duplicate.
    }
    lockRecordId_Nimbara = -1;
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

// ---- configuration lookups

bool CercaAziendaConfig(Connection& config, QString& nome, QString& password)
{
    password.clear();
    Cursor cur(config, QStringLiteral("SELECT NOME, PASSWD FROM AZIENDE WHERE LOWER(NOME) = :NOME"));
    cur.setParam(QStringLiteral("NOME"), nome.toLower());
    cur.open();
    if (cur.eof())
        return false;
    nome = cur.field(0).toString();
    // The stored password is left to the password routine of the users' layer: callers
    // compare through it and never hold a decoded company password here.
    password = cur.field(1).toString();
    cur.close();
    return true;
}

bool CercaPostazioneConfig(Connection& config, QString& host)
{
    const Variant found = SQLValueConn(config, QStringLiteral("SELECT HOST FROM POSTAZIONI WHERE LOWER(HOST) = :HOST"),
                                       SqlParamMap{{QStringLiteral("HOST"), host.toLower()}});
    if (found.isUnassigned())
        return false;
    host = found.toString();
    return true;
}

} // namespace variz
