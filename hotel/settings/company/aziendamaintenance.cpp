#include "hotel/settings/company/aziendamaintenance.h"
#include "common/core/clock.h"
#include "common/core/errors.h"
#include "common/core/prompt.h"
#include "common/db/connection.h"
#include "common/db/cursor.h"
#include "common/db/statement.h"
#include "common/db/transaction.h"
#include "hotel/settings/company/azienda.h"
#include "hotel/settings/company/aziendamaintenanceservices.h"
#include "hotel/settings/company/dailyresetstep.h"
#include "hotel/settings/company/hotelarchiveresets.h"
#include "hotel/settings/company/registerhostlink.h"
#include "hotel/settings/params/parametriazienda.h"
#include "hotel/settings/params/progrparams.h"
#include <exception>
#include <functional>
#include <vector>

namespace variz {

namespace {

QString msgAltriUtenti()
{
    return QStringLiteral("Funzione temporaneamente non disponibile in quanto altri utenti stanno "
                          "utilizzando i valori richiesti.");
}

// The two transactions of one maintenance run: everything is written in them and committed,
// company database first, only when all of it succeeded. Destroyed while active, they roll
// back.
class MaintenanceWork
{
public:
    explicit MaintenanceWork(TAzienda& azienda)
        : company(azienda.companyConnection()), config(azienda.configConnection())
    {
        company.start();
        config.start();
    }
    void commit()
    {
        company.commit();
        config.commit();
    }
    Transaction company;
    Transaction config;
};

// Runs the release steps in every case. An error of the release is raised only when the
// operation itself succeeded, so that it never hides the operation's own error.
void runThenRelease(const std::function<void()>& work, const std::function<void()>& release)
{
    try {
        work();
    } catch (...) {
        try {
            release();
        } catch (...) {
        }
        throw;
    }
    release();
}

void exec(Transaction& tr, const QString& sql, const std::vector<std::pair<QString, Variant>>& params = {},
          int64_t* rows = nullptr)
{
    Statement st(tr.connection(), sql, &tr);
    for (const auto& [name, value] : params)
        st.setParam(name, value);
    st.execute();
    if (rows)
        *rows = st.rowsAffected();
}

void setCounter(TAzienda& azienda, Transaction& config, TProgrParams param, int value)
{
    exec(config,
         QStringLiteral("UPDATE PARAMETRI SET VAL_PARAMETRO = :VALORE "
                        "WHERE ID_PARAMETRO = :CHIAVE AND ID_AZIENDA = :AZIENDA"),
         {{QStringLiteral("VALORE"), QString::number(value)},
          {QStringLiteral("CHIAVE"), GetProgrParamName(param, false)},
          {QStringLiteral("AZIENDA"), azienda.parametri().p_Azienda}});
}

void resetAllSeries(Transaction& company)
{
    exec(company, QStringLiteral("UPDATE SEZIONALI SET PROSSIMONUMERO = 1, ULTIMADATA = :OGGI"),
         {{QStringLiteral("OGGI"), Variant::fromDateTime(Date())}});
}

// Lock of ppAll takes only the locks that are free: a counter that this maintenance changes
// must be ours, so one held by another session refuses the operation (Lock raises) and one
// whose lock row does not exist yet is taken now.
void lockAllAndCounters(TAzienda& azienda, std::initializer_list<TProgrParams> counters)
{
    azienda.Lock(TProgrParams::ppAll);
    TNamedLocks& locks = azienda.parametri().NamedLocks();
    for (TProgrParams p : counters) {
        if (locks.Holder(p) != locks.Owner())
            azienda.Lock(p);
    }
}

template <typename T>
std::unique_ptr<T> required(const std::function<std::unique_ptr<T>()>& factory)
{
    std::unique_ptr<T> object = factory ? factory() : nullptr;
    if (!object)
        throw Exception(QStringLiteral("Servizio di azzeramento non disponibile."));
    return object;
}

void step(ProgressReporter* pb, int& position)
{
    if (pb)
        pb->step(++position, {});
}

// The bar of the resets that put it back at the end, also on error.
class BarGuard
{
public:
    BarGuard(ProgressReporter* pb, int steps) : m_pb(pb)
    {
        if (m_pb)
            m_pb->start({}, steps);
    }
    ~BarGuard()
    {
        if (m_pb)
            m_pb->finish();
    }
    BarGuard(const BarGuard&) = delete;
    BarGuard& operator=(const BarGuard&) = delete;

private:
    ProgressReporter* m_pb;
};

} // namespace

bool TAziendaMaintenance::Azzera_Annuale(ProgressReporter* pb, int anno)
{
    auto resets = required(AziendaMaintenanceServices().hotelResets);
    BarGuard bar(pb, 4);
    int position = 0;

    bool done = false;
    runThenRelease(
        [&] {
            lockAllAndCounters(m_azienda, {TProgrParams::ppProxSchedina, TProgrParams::ppProxC60,
                                           TProgrParams::ppProxRigaC60, TProgrParams::ppPresentiC60,
                                           TProgrParams::ppHotelDDT});
            Connection& company = m_azienda.companyConnection();
            const bool anySeries =
                company.selectValue(QStringLiteral("SELECT COUNT(*) FROM SEZIONALI")).toInt() > 0;
            // Every series must be ours: one that another session holds is being numbered.
            if (anySeries
                && (!m_azienda.LockAllSezionale()
                    || company.selectValue(QStringLiteral("SELECT COUNT(*) FROM SEZIONALI "
                                                          "WHERE LOCKEDBY IS DISTINCT FROM ?"),
                                           {m_azienda.SessionOwner()}).toInt() > 0)) {
                MessageDlgBeep(msgAltriUtenti(), MsgDlgType::Information, mbOK);
                return;
            }
            MaintenanceWork work(m_azienda);
            resets->azzera_prenotazioni(work.company, anno);
            step(pb, position);
            resets->azzera_schedine(work.company, anno);
            step(pb, position);
            resets->azzera_contab(work.company, anno);
            step(pb, position);
            resetAllSeries(work.company);
            setCounter(m_azienda, work.config, TProgrParams::ppProxSchedina, 1);
            setCounter(m_azienda, work.config, TProgrParams::ppProxC60, 1);
            setCounter(m_azienda, work.config, TProgrParams::ppProxRigaC60, 1);
            setCounter(m_azienda, work.config, TProgrParams::ppPresentiC60, 0);
            setCounter(m_azienda, work.config, TProgrParams::ppHotelDDT, 1);
            work.commit();
            step(pb, position);
            done = true;
        },
        [&] {
            m_azienda.Unlock(TProgrParams::ppAll);
            m_azienda.UnLockSezionale(-1, true, false, false);
        });
    return done;
}

void TAziendaMaintenance::Azzera_Contab(ProgressReporter* pb, int anno)
{
    auto resets = required(AziendaMaintenanceServices().hotelResets);
    BarGuard bar(pb, 2);
    int position = 0;

    runThenRelease(
        [&] {
            lockAllAndCounters(m_azienda, {TProgrParams::ppHotelDDT});
            std::vector<int> ids;
            {
                Cursor c(m_azienda.companyConnection(), QStringLiteral("SELECT ID FROM SEZIONALI"));
                for (c.open(); !c.eof(); c.next())
                    ids.push_back(c.field(0).toInt());
            }
            for (int id : ids)
                m_azienda.LockSezionale(id);
            MaintenanceWork work(m_azienda);
            resets->azzera_contab(work.company, anno);
            step(pb, position);
            resetAllSeries(work.company);
            setCounter(m_azienda, work.config, TProgrParams::ppHotelDDT, 1);
            work.commit();
            step(pb, position);
        },
        [&] {
            m_azienda.Unlock(TProgrParams::ppAll);
            m_azienda.UnLockSezionale(-1, true, false, false);
        });
}

void TAziendaMaintenance::Azzera_Schedine(ProgressReporter* pb, int anno)
{
    auto resets = required(AziendaMaintenanceServices().hotelResets);
    BarGuard bar(pb, 2);
    int position = 0;

    const TProgrParams counters[] = {TProgrParams::ppProxSchedina, TProgrParams::ppProxC60,
                                     TProgrParams::ppProxRigaC60, TProgrParams::ppPresentiC60};
    runThenRelease(
        [&] {
            for (TProgrParams p : counters)
                m_azienda.Lock(p);
            MaintenanceWork work(m_azienda);
            resets->azzera_schedine(work.company, anno);
            step(pb, position);
            setCounter(m_azienda, work.config, TProgrParams::ppProxSchedina, 1);
            setCounter(m_azienda, work.config, TProgrParams::ppProxC60, 1);
            setCounter(m_azienda, work.config, TProgrParams::ppProxRigaC60, 1);
            setCounter(m_azienda, work.config, TProgrParams::ppPresentiC60, 0);
            work.commit();
            step(pb, position);
        },
        [&] {
            // Unlock frees only what this session holds.
            for (TProgrParams p : counters)
                m_azienda.Unlock(p);
        });
}

bool TAziendaMaintenance::Azzera_Giornaliero()
{
    const auto& services = AziendaMaintenanceServices();
    auto rist = required(services.restaurantDailyReset);
    auto mini = required(services.accountsDailyReset);
    if (!rist->Prepare() || !mini->Prepare())
        return false;

    TParametriAzienda& parametri = m_azienda.parametri();
    const bool resetCounter =
        parametri.Postazione().GetIntParam(QStringLiteral("R_LimiteNumComande"), 0) == 0;
    const bool giacenze = parametri.GetBoolParam(QStringLiteral("R_AbilitaGiacenzaPiatti"), false);
    const QString counterKey = GetProgrParamName(TProgrParams::ppProgrComande, false);

    m_azienda.Lock(TProgrParams::ppProgrComande);
    runThenRelease(
        [&] {
            MaintenanceWork work(m_azienda);
            rist->Run(work.company, work.config);
            mini->Run(work.company, work.config);
            if (resetCounter) {
                setCounter(m_azienda, work.config, TProgrParams::ppProgrComande, 1);
                int64_t companyRows = 0;
                exec(work.config,
                     QStringLiteral("UPDATE PARAMETRI SET VAL_PARAMETRO = '1' WHERE ID_PARAMETRO = :CHIAVE "
                                    "AND ID_AZIENDA = :AZIENDA AND ID_POSTAZIONE IS NULL"),
                     {{QStringLiteral("CHIAVE"), counterKey},
                      {QStringLiteral("AZIENDA"), parametri.p_Azienda}},
                     &companyRows);
                if (companyRows == 0)
                    exec(work.config,
                         QStringLiteral("INSERT INTO PARAMETRI (ID_AZIENDA, ID_POSTAZIONE, ID_PARAMETRO, "
                                        "VAL_PARAMETRO) VALUES (:AZIENDA, NULL, :CHIAVE, '1')"),
                         {{QStringLiteral("CHIAVE"), counterKey},
                          {QStringLiteral("AZIENDA"), parametri.p_Azienda}});
            }
            exec(work.config, QStringLiteral("UPDATE DESTINAZIONI SET PROGRCOMANDE = 0"));
            exec(work.company, QStringLiteral("UPDATE TAVOLI SET PROGRCOMANDA = 0"));
            if (giacenze)
                exec(work.company, QStringLiteral("UPDATE PIATTI SET GIACENZAATTUALE = GIACENZASTANDARD "
                                                  "WHERE GIACENZASTANDARD > 0"));
            work.commit();
            if (resetCounter)
                parametri.SetParam(counterKey, QStringLiteral("1"));
        },
        [&] { m_azienda.Unlock(TProgrParams::ppProgrComande); });
    return true;
}

void TAziendaMaintenance::Azzera_MovimentiCard(ProgressReporter* pb, int anno)
{
    const TDateTime now = Now();
    int year = 0, month = 0, day = 0;
    DecodeDate(now, year, month, day);
    // The balance lines are dated now: a reset of the current year would delete them.
    if (anno >= year)
        throw Exception(QStringLiteral("L'anno impostato deve essere inferiore all'anno corrente!"));

    const int codCard =
        m_azienda.parametri().Postazione().GetIntParam(QStringLiteral("R_CodCardPrepagata"), -1);
    const QString descrizione = QStringLiteral("Azz.movimenti card anno %1").arg(anno);

    Transaction company(m_azienda.companyConnection());
    company.start();
    for (int tipo = 1; tipo <= 4; ++tipo) {
        struct Balance
        {
            Variant tcode;
            Variant totale;
        };
        std::vector<Balance> balances;
        {
            Cursor c(company.connection(),
                     QStringLiteral("SELECT SUM(m.QUANT * m.PREZZO) AS TOTALE, m.TCODE FROM MOVCARD m "
                                    "INNER JOIN TESSERE t ON t.TCODE = m.TCODE WHERE t.TIPO = :TIPO "
                                    "AND (EXTRACT(YEAR FROM m.DATAORA) = :ANNO) GROUP BY m.TCODE "
                                    "ORDER BY m.TCODE"),
                     &company);
            c.setParam(QStringLiteral("TIPO"), tipo);
            c.setParam(QStringLiteral("ANNO"), anno);
            for (c.open(); !c.eof(); c.next())
                balances.push_back({c.field(QStringLiteral("TCODE")), c.field(QStringLiteral("TOTALE"))});
        }
        if (pb)
            pb->start({}, int(balances.size()));
        int position = 0;
        for (const Balance& b : balances) {
            const Currency totale = b.totale.isNullOrUnassigned()
                                        ? Currency()
                                        : Currency::fromDouble(b.totale.toDouble());
            exec(company,
                 QStringLiteral("INSERT INTO MOVCARD (TCODE, PIATTO, QUANT, DESCRIZIONE, PREZZO, DATAORA) "
                                "VALUES (:TCODE, :PIATTO, 1, :DESCRIZIONE, :PREZZO, :DATAORA)"),
                 {{QStringLiteral("TCODE"), b.tcode},
                  {QStringLiteral("PIATTO"), codCard},
                  {QStringLiteral("DESCRIZIONE"), descrizione},
                  {QStringLiteral("PREZZO"), totale},
                  {QStringLiteral("DATAORA"), Variant::fromDateTime(now)}});
            step(pb, position);
        }
        if (pb)
            pb->start({}, 1);
        exec(company,
             QStringLiteral("DELETE FROM MOVCARD m WHERE (EXTRACT(YEAR FROM m.DATAORA) = :ANNO) AND "
                            "EXISTS (SELECT t.TCODE FROM TESSERE t WHERE m.TCODE = t.TCODE AND t.TIPO = :TIPO)"),
             {{QStringLiteral("ANNO"), anno}, {QStringLiteral("TIPO"), tipo}});
        if (pb)
            pb->step(1, {});
    }
    company.commit();
}

int TAziendaMaintenance::Elimina_Clienti(ProgressReporter* pb, const QString& codcorr,
                                         TDateTime datareg, bool senzacitta, bool senzaindir,
                                         bool privacy)
{
    Connection& conn = m_azienda.companyConnection();
    Transaction company(conn);
    company.start();

    const bool withDate = datareg > 0;
    // A customer is in use when a stay since the date (given one), a reservation of any
    // date, a fiscal document or an open item names it; the check and the delete are one
    // statement.
    QString sql = QStringLiteral(
        "DELETE FROM CLIENTI C WHERE C.CODICE = :CODICE "
        "AND NOT EXISTS (SELECT 1 FROM PRENOTAZ P WHERE P.CODCLI = C.CODICE) "
        "AND NOT EXISTS (SELECT 1 FROM MOVFISC F WHERE F.TIPOCLI = 'P' AND F.CODCLI = C.CODICE) "
        "AND NOT EXISTS (SELECT 1 FROM SOSPESI S WHERE S.TIPOCLI = 'P' AND S.CODCLI = C.CODICE "
        "AND S.SOSPESO <> 0)");
    if (withDate)
        sql += QStringLiteral(" AND NOT EXISTS (SELECT 1 FROM STOPRES R WHERE R.CODCLI = C.CODICE "
                              "AND R.ARRIVO >= :DATAREG)");

    const int total = conn.selectValue(QStringLiteral("SELECT COUNT(*) FROM CLIENTI"), {}, &company).toInt();
    if (pb)
        pb->start({}, total);
    int position = 0;
    int deleted = 0;
    Statement del(conn, sql, &company);
    Cursor c(conn, QStringLiteral("SELECT CODICE, CODCORR, CITTA, INDIRIZZO, PRIVACY FROM CLIENTI ORDER BY CODICE"),
             &company);
    for (c.open(); !c.eof(); c.next()) {
        auto text = [&](const char* name) {
            const Variant v = c.field(QString::fromLatin1(name));
            return v.isNullOrUnassigned() ? QString() : v.toString();
        };
        const bool matches = (!codcorr.isEmpty() && codcorr == text("CODCORR"))
                             || (senzacitta && text("CITTA").isEmpty())
                             || (senzaindir && text("INDIRIZZO").isEmpty())
                             || (privacy && text("PRIVACY") == QLatin1String("S"));
        if (matches) {
            del.setParam(QStringLiteral("CODICE"), c.field(0));
            if (withDate)
                del.setParam(QStringLiteral("DATAREG"), Variant::fromDateTime(datareg));
            del.execute();
            deleted += int(del.rowsAffected());
        }
        step(pb, position);
    }
    c.close();
    company.commit();
    if (deleted > 0 && AziendaMaintenanceServices().customersDeleted)
        AziendaMaintenanceServices().customersDeleted();
    return deleted;
}

int TAziendaMaintenance::Elimina_ODS(int nStato)
{
    Transaction company(m_azienda.companyConnection());
    company.start();
    int64_t rows = 0;
    if (nStato >= 0)
        exec(company, QStringLiteral("DELETE FROM ODS WHERE FLAGSTATO = :STATO"),
             {{QStringLiteral("STATO"), nStato}}, &rows);
    else
        exec(company, QStringLiteral("DELETE FROM ODS"), {}, &rows);
    company.commit();
    return int(rows);
}

void TAziendaMaintenance::KillRegivox()
{
    const auto& factory = AziendaMaintenanceServices().registerHostLink;
    std::unique_ptr<TRegisterHostLink> link = factory ? factory() : nullptr;
    if (!link)
        throw Exception(QStringLiteral("Collegamento al registratore non disponibile."));
    const TPostazione& postazione = m_azienda.parametri().Postazione();
    const QString host = postazione.GetStringParam(QStringLiteral("7Ext_Rc_HostIP"), QStringLiteral("127.0.0.1"));
    const int port = postazione.GetIntParam(QStringLiteral("7Ext_Rc_HostPort"), 21928);
    link->Connect(host, port);
    runThenRelease([&] { link->SendKill(); }, [&] { link->Disconnect(); });
}

} // namespace variz
