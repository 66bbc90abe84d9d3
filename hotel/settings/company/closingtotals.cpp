#include "hotel/settings/company/closingtotals.h"
#include "common/core/codepage.h"
#include "common/core/errors.h"
#include "common/core/prompt.h"
#include "common/db/connection.h"
#include "common/db/cursor.h"
#include "common/db/dbaccess.h"
#include "common/db/dbhelpers.h"
#include "common/db/statement.h"
#include "common/db/transaction.h"
#include "hotel/settings/company/expcontfile.h"
#include "hotel/settings/params/parametriazienda.h"
#include <QCoreApplication>
#include <QDir>

namespace variz {

void TClosingTotals::DisattivaTrigger(Connection& dbAzienda, TParametriAzienda* parametri)
{
    const QString database = dbAzienda.database();
    dbAzienda.disconnect();
    std::exception_ptr failure;
    try {
        // A connection of its own as the restore user; the check shows the user who stands
        // in the way and passes only when nobody does.
        TDBAccess access;
        Connection own(database, TDBAccess::DBUsername(dbuRestore), TDBAccess::DBPassword());
        if (!access.CheckDBUsers(own, true, false, QStringLiteral("disattivazione dei trigger")))
            throw Exception(QStringLiteral("Verificare che nessuno sia connesso al database esternamente."));
        Transaction tr(own);
        tr.start();
        try {
            for (const QString& t : {TriggerStmovtav(), TriggerStoaddeb()})
                own.executeImmediate(QStringLiteral("ALTER TRIGGER %1 %2;").arg(t, QStringLiteral("INACTIVE")), &tr);
            tr.commit();
        } catch (...) {
            tr.rollback();
            throw;
        }
        own.disconnect();
        if (parametri) {
            parametri->WriteParamAzienda(QStringLiteral("HR_TriggerProdDisabilitati"), QStringLiteral("si"));
            parametri->SetParam(QStringLiteral("HR_TriggerProdDisabilitati"), QStringLiteral("si"));
        }
    } catch (...) {
        failure = std::current_exception();
    }
    dbAzienda.connect();
    if (failure)
        std::rethrow_exception(failure);
}

TArrayOfTotVoc TClosingTotals::CalcolaTotVocRistorante(Connection& company, TDateTime primo,
                                                       TDateTime ultimo,
                                                       const TClosingTotalsSettings& settings)
{
    TArrayOfTotVoc totals;
    QStringList sql{
        QStringLiteral("SELECT ST.DATADOC, C.VOCEADD, SUM(ST.QUANT * ST.PREZZO) AS LORDO, SUM(ST.SCONTORIPARTITO) AS SCONTO "),
        QStringLiteral("FROM   STMOVTAV ST INNER  JOIN PIATTI P ON ST.PIATTO = P.CODICE "),
        QStringLiteral("INNER  JOIN CPIATTI C ON P.CATEGORIA = C.CODICE "),
        QStringLiteral("WHERE  ST.DATADOC >= :STARTDATE AND ST.DATADOC <= :ENDDATE AND    ST.AZIONETRIGGER = 2 "),
        settings.contabilizzaProforme ? QStringLiteral(" AND ST.TIPODOC IN ('R', 'F', 'S', 'P') ")
                                      : QStringLiteral(" AND ST.TIPODOC IN ('R', 'F', 'S') "),
        QStringLiteral("AND    ST.PIATTO <> :PIATTOSCONTO "),
        QStringLiteral("AND    ST.PIATTO <> :PIATTOQUOTACSEP "),
        QStringLiteral("AND    ST.PIATTO <> :PIATTOARR "),
        QStringLiteral("GROUP  BY ST.DATADOC, C.VOCEADD "),
        QStringLiteral("ORDER  BY ST.DATADOC, C.VOCEADD")};
    const Variant start = Variant::fromDateTime(DateOf(primo));
    const Variant end = Variant::fromDateTime(DateOf(ultimo));
    {
        Cursor cur(company, sql.join(QString()));
        cur.setParam(QStringLiteral("STARTDATE"), start);
        cur.setParam(QStringLiteral("ENDDATE"), end);
        cur.setParam(QStringLiteral("PIATTOSCONTO"), settings.codSconto);
        cur.setParam(QStringLiteral("PIATTOQUOTACSEP"), settings.vo_ArtQuota_CSepAuto);
        cur.setParam(QStringLiteral("PIATTOARR"), settings.codArrotondamento);
        for (cur.open(); !cur.eof(); cur.next()) {
            const Variant lordo = cur.field(2);
            const Variant sconto = cur.field(3);
            TTotVoc t;
            t.data = cur.field(0).toDateTime();
            t.voce = cur.field(1).isNull() ? 0 : cur.field(1).toInt();
            // QUANT is a double, so the gross comes as a double: converted once to currency.
            const Currency gross = lordo.isNull() ? Currency() : Currency::fromDouble(lordo.toDouble());
            const Currency disc = sconto.isNull() ? Currency() : sconto.toCurrency();
            t.totale = gross - disc;
            totals.push_back(t);
        }
        cur.close();
    }
    {
        Cursor cur(company, QStringLiteral("SELECT ST.DATA, ST.CODVOCE, ST.TRATTAMENTO, SUM(ST.IMPORTO) AS LORDO "
                                           "FROM   STOADDEB ST WHERE  ST.DATA >= :STARTDATE AND ST.DATA <= :ENDDATE "
                                           "GROUP  BY ST.DATA, ST.CODVOCE, ST.TRATTAMENTO "
                                           "ORDER  BY ST.DATA, ST.CODVOCE, ST.TRATTAMENTO"));
        cur.setParam(QStringLiteral("STARTDATE"), start);
        cur.setParam(QStringLiteral("ENDDATE"), end);
        for (cur.open(); !cur.eof(); cur.next()) {
            const TDateTime data = cur.field(0).toDateTime();
            const int voce = cur.field(1).toInt();
            const QString tratt = cur.field(2).toString();
            const Currency lordo = cur.field(3).isNull() ? Currency() : cur.field(3).toCurrency();
            auto it = std::find_if(totals.begin(), totals.end(), [&](const TTotVoc& t) {
                return t.data == data && t.voce == voce && t.trattamento == tratt;
            });
            if (it != totals.end())
                it->totale = it->totale + lordo;
            else
                totals.push_back(TTotVoc{data, voce, lordo, tratt});
        }
        cur.close();
    }
    return totals;
}

void TClosingTotals::AggiornaTotVocRistorante(Connection& company, TDateTime primo, TDateTime ultimo,
                                              const TClosingTotalsSettings& settings)
{
    const TArrayOfTotVoc totals = CalcolaTotVocRistorante(company, primo, ultimo, settings);
    Transaction tr(company);
    tr.start();
    try {
        for (const TTotVoc& t : totals) {
            const SqlParamMap key{{QStringLiteral("DATA"), Variant::fromDateTime(t.data)},
                                  {QStringLiteral("VOCE"), t.voce},
                                  {QStringLiteral("TRATT"), t.trattamento}};
            SqlParamMap values = key;
            values.insert(QStringLiteral("TOT"), t.totale);
            Statement st(company, QStringLiteral("UPDATE TOTVOC SET TOTALE = :TOT WHERE DATA = :DATA AND CODVOCE = :VOCE "
                                                 "AND TRATTAMENTO = :TRATT"),
                         &tr);
            BindParams(st, values);
            TryDSQLExecute(st, 1);
            if (st.rowsAffected() == 0)
                ExecSQLTrans(company, QStringLiteral("INSERT INTO TOTVOC(DATA, CODVOCE, TOTALE, TRATTAMENTO) "
                                                     "VALUES (:DATA, :VOCE, :TOT, :TRATT)"),
                             values, &tr, 1);
        }
        tr.commit();
    } catch (...) {
        tr.rollback();
        throw;
    }
}

QString TClosingTotals::ExportFolder(const TClosingTotalsSettings& settings)
{
    if (!settings.export_dir.isEmpty())
        return settings.export_dir;
    return QCoreApplication::applicationDirPath();
}

namespace {

// The marking of a pending batch was committed unless one of the records it marks is still
// queued. (A batch that marked nothing new, a resend of everything, counts as committed.)
bool markingCommitted(Connection& company, const QString& table, const QString& key,
                      const QList<int64_t>& queuedKeys)
{
    const QString sql = QStringLiteral("SELECT COUNT(*) FROM %1 WHERE %2 = ? AND ESPORTATO = ' '").arg(table, key);
    for (int64_t k : queuedKeys)
        if (company.selectValue(sql, {Variant(k)}).toInt64() > 0)
            return false;
    return true;
}

// One table's export into its file; answers the lines written. The order makes file and
// marking agree whatever fails:
//  1. a batch left pending by an earlier run is finished first: appended when its marking
//     was committed, dropped when its records are still queued (they go out with this run);
//  2. the records are read in a snapshot and kept whole as the pending batch, synced to
//     disk, before anything is marked: a failure here leaves file and table as they were;
//  3. the records read (exactly those: the snapshot does not see records queued meanwhile)
//     are marked and the marking committed: a failed commit leaves the batch pending, and
//     step 1 of the next run finds its records still queued and drops it;
//  4. the batch is appended and dropped: a failed or cut-short write is taken back or
//     finished by step 1 of the next run, so every marked record reaches the file once.
int exportTable(Connection& company, const QString& table, const QString& key, const TExpContFile& file,
                bool all)
{
    int written = 0;
    if (file.HasPending()) {
        if (markingCommitted(company, table, key, file.ReadPending().queuedKeys))
            written += file.CompletePending();
        else
            file.DropPending();
    }

    Transaction tr(company, Transaction::Isolation::Snapshot, Transaction::LockResolution::Wait);
    tr.start();
    try {
        const QString filter = all ? QString() : QStringLiteral(" WHERE ESPORTATO = ' '");
        TExpContFile::Batch batch;
        {
            Cursor cur(company, QStringLiteral("SELECT RECORD, %1, IIF(ESPORTATO = ' ', 1, 0) FROM %2%3 ORDER BY %1")
                                    .arg(key, table, filter),
                       &tr);
            for (cur.open(); !cur.eof(); cur.next()) {
                batch.lines += EncodeCodePage(cur.field(0).toString(), CodePage::Windows1252);
                batch.lines += "\r\n";
                ++batch.records;
                if (cur.field(2).toInt() == 1)
                    batch.queuedKeys << cur.field(1).toInt64();
            }
            cur.close();
        }
        if (batch.records == 0) {
            tr.commit();
            return written;
        }
        batch.offset = file.EnsureExists();
        file.WritePending(batch);
        ExecSQLTrans(company, QStringLiteral("UPDATE %1 SET ESPORTATO = 'S'%2").arg(table, filter), &tr, -1);
        tr.commit();
    } catch (...) {
        tr.rollback();
        throw;
    }
    return written + file.CompletePending();
}

} // namespace

int TClosingTotals::EsportaExpCont(Connection& company, bool all, bool silent,
                                   const TClosingTotalsSettings& settings)
{
    if (!settings.export_contab)
        return 0;
    const QString folder = ExportFolder(settings);
    const QDir dir(folder);
    const TExpContFile cont(dir.filePath(QStringLiteral("ExpCont.txt")));
    const TExpContFile add(dir.filePath(QStringLiteral("ExpAdd.txt")));
    // One export at a time per folder, from any process or workstation.
    const TExpContFile::Lock lock(folder);
    // Both files exist after an export, also when there was nothing to write.
    cont.EnsureExists();
    add.EnsureExists();
    int written = exportTable(company, QStringLiteral("EXPCONT"), QStringLiteral("CODICE"), cont, all);
    written += exportTable(company, QStringLiteral("EXPADD"), QStringLiteral("ID"), add, all);
    if (!silent)
        MessageDlgBeep(written > 0 ? QStringLiteral("Esportazione dei dati contabili effettuata con successo.")
                                   : QStringLiteral("Non ci sono dati da esportare."),
                       MsgDlgType::Information, mbOK);
    return written;
}

} // namespace variz
