#include "hotel/frontoffice/operations/azzeramenti.h"
#include "common/core/datetime.h"
#include "common/db/cursor.h"
#include "common/db/transaction.h"
#include "hotel/frontoffice/operations/manutenzionesql.h"
#include <QDate>

namespace variz {

using operazioni::Esegui;

namespace {

void svuota(Transaction& tr, std::initializer_list<const char*> tabelle)
{
    for (const char* t : tabelle)
        Esegui(tr, QStringLiteral("DELETE FROM %1").arg(QLatin1String(t)));
}

// 31 December of anno, the last day a reset clears.
SqlParamMap fineAnno(int anno)
{
    return {{QStringLiteral("D"), Variant::fromDateTime(ToDateTime(QDate(anno, 12, 31)))}};
}

std::vector<int> codici(Transaction& tr, const QString& sql, const SqlParamMap& p)
{
    std::vector<int> out;
    Cursor c(tr.connection(), sql, &tr);
    BindParams(c, p);
    for (c.open(); !c.eof(); c.next())
        out.push_back(c.field(0).toInt());
    return out;
}

} // namespace

TAzzeramentiArchivi::TAzzeramentiArchivi(TImpostazioniManutenzione impostazioni) : m_imp(std::move(impostazioni))
{
    m_imp.lasciaprenotazioni = false;
}

void TAzzeramentiArchivi::azzera_prenotazioni(Transaction& company, int anno)
{
    if (anno == 0) {
        svuota(company, {"ADDAUTO", "DETTPREN", "CAMPRE", "TIPOCAMPRE", "ADDEBITI", "PRENOTAZ", "TESSERE", "PRZSALE",
                         "EVENTI", "STOPRES"});
        return;
    }
    const SqlParamMap d = fineAnno(anno);
    TManutenzionePrenotazioni manutenzione(company, m_imp);
    // Reservations without a guest are left alone whatever their dates.
    for (int codice : codici(company,
                             QStringLiteral("SELECT CODICE FROM PRENOTAZ WHERE CODCLI IS NOT NULL AND PARTENZA <= :D "
                                            "ORDER BY CODICE"),
                             d))
        manutenzione.cancella_prenotazione(codice, false, false);
    Esegui(company, QStringLiteral("DELETE FROM EVENTI WHERE AL <= :D"), d);
}

void TAzzeramentiArchivi::azzera_schedine(Transaction& company, int anno)
{
    if (anno == 0) {
        svuota(company, {"COMPONPS", "PUBSIC"});
        return;
    }
    const SqlParamMap d = fineAnno(anno);
    // A registration goes with its members.
    Esegui(company, QStringLiteral("DELETE FROM COMPONPS WHERE CODPS IN (SELECT CODICE FROM PUBSIC WHERE PARTENZA <= :D)"), d);
    Esegui(company, QStringLiteral("DELETE FROM PUBSIC WHERE PARTENZA <= :D"), d);
}

void TAzzeramentiArchivi::azzera_contab(Transaction& company, int anno)
{
    if (anno == 0) {
        svuota(company, {"MOVFISC", "TOTVOC", "STMOVTAV", "BUONISOSP", "STOADDEB", "MOVPAG"});
    } else {
        // The history of the daily totals per heading takes the current copy of every day.
        Esegui(company, QStringLiteral("DELETE FROM STOTOTVOC S WHERE EXISTS (SELECT 1 FROM TOTVOC T "
                                       "WHERE T.DATA = S.DATA AND T.CODVOCE = S.CODVOCE)"));
        Esegui(company, QStringLiteral("INSERT INTO STOTOTVOC (DATA, CODVOCE, TOTALE) SELECT DATA, CODVOCE, SUM(TOTALE) "
                                       "FROM TOTVOC WHERE DATA IS NOT NULL AND CODVOCE IS NOT NULL GROUP BY DATA, CODVOCE"));
        const SqlParamMap d = fineAnno(anno);
        // Documents of the cleared years go unless a payment of theirs is due later or still
        // unpaid. Payments without a document (CODMOVFISC null) keep no document.
        Esegui(company, QStringLiteral("DELETE FROM MOVFISC M WHERE M.DATA <= :D AND NOT EXISTS (SELECT 1 FROM MOVPAG P "
                                       "WHERE P.CODMOVFISC = M.CODICE AND ((P.SCADENZA >= :D) OR "
                                       "((P.SCADENZA <= :D) AND (P.PAGATO = ' '))))"),
               d);
        Esegui(company, QStringLiteral("DELETE FROM TOTVOC WHERE DATA <= :D"), d);
        Esegui(company, QStringLiteral("DELETE FROM MOVPAG WHERE DATA <= :D AND (((SCADENZA <= :D) AND (PAGATO = 'S')) "
                                       "OR SCADENZA IS NULL)"),
               d);
        Esegui(company, QStringLiteral("DELETE FROM BUONISOSP WHERE DATA <= :D"), d);
    }
    Esegui(company, QStringLiteral("UPDATE BUONI SET QFATT = 0, QTOT = 0"));
    Esegui(company, QStringLiteral("UPDATE ANAGRAF SET PRANNO = 0, TAVANNO = 0, RICANNO = 0, FATANNO = 0, PROFANNO = 0"));
}

} // namespace variz
