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
#include "hotel/settings/params/parametriazienda.h"
#include <QCoreApplication>
#include <QDir>
#include <QFile>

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

// Appends one table's records to its file, then marks them, in one snapshot: what was
// written is exactly what is marked.
int exportTable(Connection& company, const QString& table, const QString& order, const QString& path,
                bool all)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append))
        throw Exception(QStringLiteral("Impossibile aprire il file %1: %2").arg(path, file.errorString()));
    Transaction tr(company, Transaction::Isolation::Snapshot, Transaction::LockResolution::Wait);
    tr.start();
    try {
        const QString filter = all ? QString() : QStringLiteral(" WHERE ESPORTATO = ' '");
        QList<Variant> keys;
        QByteArray out;
        {
            Cursor cur(company, QStringLiteral("SELECT RECORD, %1 FROM %2%3 ORDER BY %1").arg(order, table, filter), &tr);
            for (cur.open(); !cur.eof(); cur.next()) {
                out += EncodeCodePage(cur.field(0).toString(), CodePage::Windows1252);
                out += "\r\n";
                keys << cur.field(1);
            }
            cur.close();
        }
        if (!keys.isEmpty()) {
            // Marks exactly the rows read: in the snapshot, a record another workstation
            // queued meanwhile is not seen and stays queued for the next export. The marking
            // comes first so that a conflict on it leaves the file untouched; a failed write
            // rolls the marking back.
            ExecSQLTrans(company, QStringLiteral("UPDATE %1 SET ESPORTATO = 'S'%2").arg(table, filter), &tr, -1);
            if (file.write(out) != out.size() || !file.flush())
                throw Exception(QStringLiteral("Errore di scrittura nel file %1: %2").arg(path, file.errorString()));
        }
        tr.commit();
        return int(keys.size());
    } catch (...) {
        tr.rollback();
        throw;
    }
}

} // namespace

int TClosingTotals::EsportaExpCont(Connection& company, bool all, bool silent,
                                   const TClosingTotalsSettings& settings)
{
    if (!settings.export_contab)
        return 0;
    const QDir dir(ExportFolder(settings));
    const QString contPath = dir.filePath(QStringLiteral("ExpCont.txt"));
    const QString addPath = dir.filePath(QStringLiteral("ExpAdd.txt"));
    // Both files exist after an export, also when there was nothing to write.
    for (const QString& p : {contPath, addPath}) {
        QFile f(p);
        if (!f.open(QIODevice::WriteOnly | QIODevice::Append))
            throw Exception(QStringLiteral("Impossibile aprire il file %1: %2").arg(p, f.errorString()));
    }
    int written = exportTable(company, QStringLiteral("EXPCONT"), QStringLiteral("CODICE"), contPath, all);
    written += exportTable(company, QStringLiteral("EXPADD"), QStringLiteral("ID"), addPath, all);
    if (!silent)
        MessageDlgBeep(written > 0 ? QStringLiteral("Esportazione dei dati contabili effettuata con successo.")
                                   : QStringLiteral("Non ci sono dati da esportare."),
                       MsgDlgType::Information, mbOK);
    return written;
}

} // namespace variz
