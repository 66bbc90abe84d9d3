#include "hotel/shell/avvio/logscloud.h"
#include "common/core/clock.h"
#include "common/db/connection.h"
#include "common/db/cursor.h"
#include "common/db/programcontext.h"
#include "common/db/statement.h"
#include "common/db/transaction.h"
#include "hotel/settings/params/parametri.h"

namespace variz {

TLogsCloud::TLogsCloud(const QString& utente, const TParametri* parametri) : m_utente(utente), m_parametri(parametri)
{
    SetWriteLogCloudHook([this](const TLogCloudRecord& r) { AddRecordToLog(r); });
}

TLogsCloud::~TLogsCloud()
{
    SetWriteLogCloudHook({});
}

void TLogsCloud::SetUtente(const QString& utente)
{
    std::lock_guard<std::mutex> lock(m_lock);
    m_utente = utente;
}

QString TLogsCloud::utente() const
{
    std::lock_guard<std::mutex> lock(m_lock);
    return m_utente;
}

bool TLogsCloud::AddRecordToLog(const TLogCloudRecord& r)
{
    const QString nomeUtente = utente();
    if (nomeUtente.isEmpty())
        return false;
    const bool attivo = m_parametri && (m_parametri->cloud_Attivo || m_parametri->nimbaraSyncArchivi_NBRWebView);
    if (!attivo && !r.force)
        return false;
    if (r.tipo == 3 && m_parametri
        && (r.piattoCodice == m_parametri->vo_ArtArr_CSepAuto || r.piattoCodice == m_parametri->vo_ArtQuota_CSepAuto))
        return false;
    auto intero = [](int v, bool nullo) { return nullo ? Variant::null() : Variant(v); };
    auto testo = [](const QString& v) { return v.isEmpty() ? Variant::null() : Variant(v); };
    auto importo = [](const std::optional<Currency>& v) { return v ? Variant(*v) : Variant::null(); };
    Connection& conn = dbAzienda();
    Transaction tr(conn);
    try {
        tr.start();
        Variant apertura = Variant::null();
        QString preconto = QStringLiteral(" ");
        if (r.logOrlevo && r.tavoloNumero != -1) {
            Cursor c(conn, QStringLiteral("SELECT ORAOCCUPAZ, STATO FROM TAVOLI WHERE CODICE = :C"), &tr);
            c.setParam(QStringLiteral("C"), r.tavoloNumero);
            c.open();
            if (!c.eof()) {
                apertura = c.field(0);
                if (!c.field(1).isNull() && c.field(1).toInt() == 1)
                    preconto = QStringLiteral("S");
            }
        }
        Statement ins(conn, QStringLiteral(
            "INSERT INTO LOG_MODIFICHE (UTENTE, DATAORA, TIPO, TAVOLO_NUMERO, TAVOLO_APERTURA, PIATTO_CODICE, QTASTORNO, "
            "VALORESTORNO, FLAGPRECONTO, MOTIVAZIONE_DESCR, MOTIVAZIONE_ID, CLIENTE_CODICE, NOTE, CAMERIERE_ID) VALUES "
            "(:UTENTE, :DATAORA, :TIPO, :TAVOLO, :APERTURA, :PIATTO, :QTA, :VALORE, :PRECONTO, :MOTIVO, :MOTIVOID, "
            ":CLIENTE, :NOTE, :CAMERIERE)"), &tr);
        ins.setParam(QStringLiteral("UTENTE"), nomeUtente);
        ins.setParam(QStringLiteral("DATAORA"), Variant::fromDateTime(Now()));
        ins.setParam(QStringLiteral("TIPO"), r.tipo);
        ins.setParam(QStringLiteral("TAVOLO"), intero(r.tavoloNumero, r.tavoloNumero == -1));
        ins.setParam(QStringLiteral("APERTURA"), apertura);
        ins.setParam(QStringLiteral("PIATTO"), intero(r.piattoCodice, r.piattoCodice == -1));
        ins.setParam(QStringLiteral("QTA"), importo(r.qtaStorno));
        ins.setParam(QStringLiteral("VALORE"), importo(r.valoreStorno));
        ins.setParam(QStringLiteral("PRECONTO"), preconto);
        ins.setParam(QStringLiteral("MOTIVO"), testo(r.motivazioneDescr.left(30)));
        ins.setParam(QStringLiteral("MOTIVOID"), intero(r.motivazioneId, r.motivazioneId == -1));
        ins.setParam(QStringLiteral("CLIENTE"), intero(r.clienteCodice, r.clienteCodice == -1));
        ins.setParam(QStringLiteral("NOTE"), testo(r.note.left(256)));
        ins.setParam(QStringLiteral("CAMERIERE"), intero(r.cameriereId, r.cameriereId < 0));
        ins.execute();
        tr.commit();
        return true;
    } catch (const std::exception& e) {
        tr.rollback();
        WriteLog(QStringLiteral("Errore durante il salvataggio del log:\r\n\r\n") + QString::fromUtf8(e.what()), true);
        return false;
    }
}

} // namespace variz
