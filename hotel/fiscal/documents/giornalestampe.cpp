#include "hotel/fiscal/documents/giornalestampe.h"
#include "common/core/clock.h"
#include "common/core/errors.h"
#include "common/db/connection.h"
#include "common/db/cursor.h"
#include "common/db/dbhelpers.h"
#include "common/db/generators.h"
#include "common/db/statement.h"
#include "common/db/transaction.h"
#include "hotel/fiscal/documents/documentojson.h"
#include "hotel/fiscal/documents/fattura1.h"
#include "hotel/fiscal/documents/impostazionidocumenti.h"
#include "hotel/fiscal/documents/scritturadocumento.h"
#include "hotel/fiscal/documents/stampadocumento.h"
#include "hotel/fiscal/documents/transazionedocumento.h"
#include "hotel/settings/params/lockowner.h"

namespace variz {

namespace {

// Runs one statement in a transaction of its own and commits it; returns the rows changed.
int64_t EseguiAParte(Connection& conn, const QString& sql, const SqlParamMap& params)
{
    Transaction t(conn);
    t.start();
    Statement st(conn, sql, &t);
    BindParams(st, params);
    st.execute();
    const int64_t rows = st.rowsAffected();
    t.commit();
    return rows;
}

QString Stati(const QList<int>& stati)
{
    QStringList s;
    for (int v : stati)
        s << QString::number(v);
    return s.join(QStringLiteral(", "));
}

} // namespace

TGiornaleStampe::TGiornaleStampe(TAzienda& azienda, Connection& conn, const TImpostazioniDocumenti& impostazioni)
    : m_azienda(azienda), m_conn(conn), m_impostazioni(impostazioni)
{
}

int TGiornaleStampe::apri(const TFattura1& documento, const TScritturaDocumento& scrittura)
{
    Transaction t(m_conn);
    t.start();
    const int id = int(GenId(m_conn, QStringLiteral("GIORNALESTAMPE_ID_GEN"), 1, &t));
    Statement st(m_conn,
                 QStringLiteral("INSERT INTO GIORNALESTAMPE (ID, STATO, CREATO, POSTAZIONE, SESSIONE, TIPODOC, DOCUMENTO) "
                                "VALUES (:ID, 0, :CREATO, :POSTAZIONE, :SESSIONE, :TIPODOC, :DOCUMENTO)"),
                 &t);
    BindParams(st, {{QStringLiteral("ID"), id},
                    {QStringLiteral("CREATO"), Variant::fromDateTime(Now())},
                    {QStringLiteral("POSTAZIONE"), m_impostazioni.postazione.left(32)},
                    {QStringLiteral("SESSIONE"), Variant(int64_t(m_conn.attachmentId()))},
                    {QStringLiteral("TIPODOC"), int(documento.tipo)},
                    {QStringLiteral("DOCUMENTO"), DocumentoToJson(documento, scrittura)}});
    st.execute();
    t.commit();
    return id;
}

void TGiornaleStampe::segna(int id, int stato, const TFattura1* documento, const TScritturaDocumento* scrittura)
{
    SqlParamMap p{{QStringLiteral("ID"), id}, {QStringLiteral("STATO"), stato}};
    QString sql = QStringLiteral("UPDATE GIORNALESTAMPE SET STATO = :STATO");
    if (documento && scrittura) {
        sql += QStringLiteral(", STAMPATO = :ORA, NRSCONTRINO = :NR, NRCHIUSURA = :Z, DATASCONTRINO = :DATA, "
                              "MATRICOLART = :MATR, DOCUMENTO = :DOC");
        p.insert(QStringLiteral("ORA"), Variant::fromDateTime(Now()));
        p.insert(QStringLiteral("NR"), documento->fiscalReceiptNumber);
        p.insert(QStringLiteral("Z"), documento->ZReportNumber);
        p.insert(QStringLiteral("DATA"), documento->fiscalReceiptDate == 0 ? Variant::null()
                                                                           : Variant::fromDateTime(DateOf(documento->fiscalReceiptDate)));
        p.insert(QStringLiteral("MATR"), documento->matricolaRT.left(11));
        p.insert(QStringLiteral("DOC"), DocumentoToJson(*documento, *scrittura));
    }
    sql += QStringLiteral(" WHERE ID = :ID AND STATO = 0");
    EseguiAParte(m_conn, sql, p);
}

void TGiornaleStampe::annotaErrore(int id, const QString& errore)
{
    try {
        EseguiAParte(m_conn, QStringLiteral("UPDATE GIORNALESTAMPE SET ERRORE = :E WHERE ID = :ID"),
                     {{QStringLiteral("ID"), id}, {QStringLiteral("E"), errore.left(1000)}});
    } catch (const Exception&) {
        // The journal row keeps its state; the error is the caller's to report.
    }
}

int TGiornaleStampe::scrivi(int id, TFattura1& documento, const TScritturaDocumento& scrittura,
                            const QList<int>& statiAmmessi)
{
    TTransazioneDocumento tx(m_azienda, m_conn, m_impostazioni);
    try {
        const int codice = scrittura.Scrivi(tx, documento);
        Statement chiudi(m_conn,
                         QStringLiteral("UPDATE GIORNALESTAMPE SET STATO = 2, CODMOVFISC = :COD, CHIUSO = :ORA, ERRORE = NULL "
                                        "WHERE ID = :ID AND SESSIONE = :ME AND STATO IN (%1)").arg(Stati(statiAmmessi)),
                         &tx.transaction());
        BindParams(chiudi, {{QStringLiteral("COD"), codice},
                            {QStringLiteral("ORA"), Variant::fromDateTime(Now())},
                            {QStringLiteral("ID"), id},
                            {QStringLiteral("ME"), Variant(int64_t(m_conn.attachmentId()))}});
        chiudi.execute();
        if (chiudi.rowsAffected() != 1)
            throw Exception(QStringLiteral("Documento %1 del giornale delle stampe già registrato o in carico ad altra sessione").arg(id));
        tx.Commit();
        return codice;
    } catch (...) {
        tx.Rollback();
        throw;
    }
}

int TGiornaleStampe::StampaEScrivi(TFattura1& documento, const TScritturaDocumento& scrittura, IStampaDocumento& stampa)
{
    const int id = apri(documento, scrittura);
    try {
        stampa.Stampa(documento);
    } catch (const EStampaNonEseguita&) {
        try {
            segna(id, NonStampato, nullptr, nullptr);
        } catch (const Exception&) {
        }
        throw;
    } catch (const Exception& e) {
        // The register may or may not have printed: the row stays to be checked.
        annotaErrore(id, e.message());
        throw;
    }
    try {
        segna(id, Stampato, &documento, &scrittura);
    } catch (const Exception& e) {
        annotaErrore(id, e.message());
    }
    try {
        return scrivi(id, documento, scrittura, {InStampa, Stampato});
    } catch (const Exception& e) {
        annotaErrore(id, e.message());
        throw Exception(QStringLiteral("Il documento è stato stampato ma non registrato; sarà registrato dal "
                                       "recupero delle stampe: %1").arg(e.message()));
    }
}

bool TGiornaleStampe::reclama(int id, int stato)
{
    const Variant sessione = SQLValueConn(m_conn, QStringLiteral("SELECT SESSIONE FROM GIORNALESTAMPE WHERE ID = :ID AND STATO = :S"),
                                          SqlParamMap{{QStringLiteral("ID"), id}, {QStringLiteral("S"), stato}});
    if (sessione.isUnassigned())
        return false;
    const int64_t me = m_conn.attachmentId();
    const int64_t sua = sessione.isNull() ? 0 : sessione.toInt64();
    if (sua != me && sua != 0 && IsSessionAlive(m_conn, sua))
        return false;
    return EseguiAParte(m_conn,
                        QStringLiteral("UPDATE GIORNALESTAMPE SET SESSIONE = :ME WHERE ID = :ID AND STATO = :S AND "
                                       "SESSIONE IS NOT DISTINCT FROM :OLD"),
                        {{QStringLiteral("ME"), Variant(me)},
                         {QStringLiteral("ID"), id},
                         {QStringLiteral("S"), stato},
                         {QStringLiteral("OLD"), sessione}}) == 1;
}

int TGiornaleStampe::scriviDaGiornale(int id, const QList<int>& statiAmmessi)
{
    const Variant json = SQLValueConn(m_conn, QStringLiteral("SELECT DOCUMENTO FROM GIORNALESTAMPE WHERE ID = :ID"),
                                      SqlParamMap{{QStringLiteral("ID"), id}});
    if (json.isNullOrUnassigned())
        throw Exception(QStringLiteral("Documento %1 del giornale delle stampe non trovato").arg(id));
    TFattura1 documento;
    TScritturaDocumento scrittura;
    DocumentoFromJson(json.toString(), documento, scrittura);
    documento.FNonAggiungere = true;
    return scrivi(id, documento, scrittura, statiAmmessi);
}

int TGiornaleStampe::Recupera()
{
    QList<int> ids;
    {
        Cursor cur(m_conn, QStringLiteral("SELECT ID FROM GIORNALESTAMPE WHERE STATO = 1 ORDER BY ID"));
        for (cur.open(); !cur.eof(); cur.next())
            ids << cur.field(0).toInt();
        cur.close();
    }
    int scritti = 0;
    for (int id : ids) {
        if (!reclama(id, Stampato))
            continue;
        try {
            scriviDaGiornale(id, {Stampato});
            ++scritti;
        } catch (const Exception& e) {
            annotaErrore(id, e.message());
        }
    }
    return scritti;
}

QList<int> TGiornaleStampe::DaVerificare()
{
    struct Riga { int id; Variant sessione; };
    std::vector<Riga> righe;
    {
        Cursor cur(m_conn, QStringLiteral("SELECT ID, SESSIONE FROM GIORNALESTAMPE WHERE STATO = 0 ORDER BY ID"));
        for (cur.open(); !cur.eof(); cur.next())
            righe.push_back({cur.field(0).toInt(), cur.field(1)});
        cur.close();
    }
    QList<int> ids;
    const int64_t me = m_conn.attachmentId();
    for (const Riga& r : righe) {
        const int64_t s = r.sessione.isNullOrUnassigned() ? 0 : r.sessione.toInt64();
        if (s == me || s == 0 || !IsSessionAlive(m_conn, s))
            ids << r.id;
    }
    return ids;
}

int TGiornaleStampe::ConfermaStampato(int id)
{
    if (!reclama(id, InStampa))
        throw Exception(QStringLiteral("Documento %1 del giornale delle stampe non da verificare").arg(id));
    return scriviDaGiornale(id, {InStampa});
}

void TGiornaleStampe::ScartaNonStampato(int id)
{
    if (!reclama(id, InStampa))
        throw Exception(QStringLiteral("Documento %1 del giornale delle stampe non da verificare").arg(id));
    segna(id, NonStampato, nullptr, nullptr);
}

int TGiornaleStampe::Stato(int id)
{
    return SQLValueConn(m_conn, QStringLiteral("SELECT STATO FROM GIORNALESTAMPE WHERE ID = :ID"),
                        SqlParamMap{{QStringLiteral("ID"), id}})
        .toInt();
}

QString TGiornaleStampe::Errore(int id)
{
    const Variant v = SQLValueConn(m_conn, QStringLiteral("SELECT ERRORE FROM GIORNALESTAMPE WHERE ID = :ID"),
                                   SqlParamMap{{QStringLiteral("ID"), id}});
    return v.isNullOrUnassigned() ? QString() : v.toString();
}

} // namespace variz
