#include "hotel/reports/documents/anagraficaditta.h"
#include "common/core/errors.h"
#include "common/db/connection.h"
#include "common/db/cursor.h"
#include "common/db/dbhelpers.h"
#include "common/db/statement.h"
#include "common/db/transaction.h"
#include "common/services/ricercapartitaiva.h"
#include "hotel/settings/company/azienda.h"

namespace variz {

namespace {
QString tabella(TAnagraficaDitta::Tipo t)
{
    return t == TAnagraficaDitta::Ditta ? QStringLiteral("AGENZIE") : (t == TAnagraficaDitta::Sede ? QStringLiteral("SEDI") : QStringLiteral("CLIENTI"));
}
QString colonnaChiave(TAnagraficaDitta::Tipo t) { return t == TAnagraficaDitta::Sede ? QStringLiteral("ID") : QStringLiteral("CODICE"); }
} // namespace

TAnagraficaDitta::TAnagraficaDitta(Connection& conn, Tipo tipo) : m_conn(conn), m_tipo(tipo) {}

QStringList TAnagraficaDitta::Colonne(Tipo tipo)
{
    if (tipo == Cliente)
        return {QStringLiteral("COGNOME"), QStringLiteral("NOME"), QStringLiteral("TITOLO"), QStringLiteral("INDIRIZZO"),
                QStringLiteral("CITTA"), QStringLiteral("CAP"), QStringLiteral("PROVINCIA"), QStringLiteral("NAZIONE"),
                QStringLiteral("TELEFONO"), QStringLiteral("CELLULARE"), QStringLiteral("EMAIL"), QStringLiteral("NOTE"),
                QStringLiteral("CODCORR"), QStringLiteral("CODCORR2"), QStringLiteral("CODCORR3"), QStringLiteral("CODFISC"),
                QStringLiteral("IDNAZIONENASCITA"), QStringLiteral("DATANASCITA")};
    QStringList c{QStringLiteral("RAGSOC"), QStringLiteral("INDIRIZZO"), QStringLiteral("CITTA"), QStringLiteral("CAP"),
                  QStringLiteral("PROVINCIA"), QStringLiteral("NAZIONE"), QStringLiteral("PARTIVA"), QStringLiteral("CODFISC"),
                  QStringLiteral("TELEFONO"), QStringLiteral("CODDESTPA"), QStringLiteral("EMAIL"), QStringLiteral("EMAILPEC"),
                  QStringLiteral("NOTE")};
    if (tipo == Ditta)
        c << QStringLiteral("IDALIQUOTAIVA") << QStringLiteral("NATURAESENZIONE") << QStringLiteral("CODCORR")
          << QStringLiteral("TELEFAX");
    else
        c << QStringLiteral("CODICEAGENZIA");
    return c;
}

bool TAnagraficaDitta::Carica(int chiave)
{
    m_valori.clear();
    m_chiave = 0;
    Cursor cur(m_conn, QStringLiteral("SELECT %1 FROM %2 WHERE %3 = :K")
                           .arg(Colonne(m_tipo).join(QStringLiteral(", ")), tabella(m_tipo), colonnaChiave(m_tipo)));
    cur.setParam(QStringLiteral("K"), Variant(chiave));
    cur.open();
    if (cur.eof())
        return false;
    for (int i = 0; i < cur.fieldCount(); ++i)
        m_valori.insert(cur.fieldName(i).toUpper(), cur.field(i));
    m_chiave = chiave;
    return true;
}

void TAnagraficaDitta::Nuova(int codiceAgenzia, const QString& partitaIvaAgenzia)
{
    m_valori.clear();
    m_chiave = 0;
    if (m_tipo == Sede) {
        m_valori.insert(QStringLiteral("CODICEAGENZIA"), Variant(codiceAgenzia));
        m_valori.insert(QStringLiteral("PARTIVA"), Variant(partitaIvaAgenzia));
    }
}

QString TAnagraficaDitta::testo(const QString& colonna) const
{
    const Variant v = valore(colonna);
    return v.isNullOrUnassigned() ? QString() : v.toString().trimmed();
}

void TAnagraficaDitta::Imposta(const QString& colonna, const Variant& v)
{
    if (!Colonne(m_tipo).contains(colonna))
        throw Exception(QStringLiteral("Colonna %1 non modificabile").arg(colonna));
    m_valori.insert(colonna, v);
}

bool TAnagraficaDitta::Italiana() const
{
    const QString n = testo(QStringLiteral("NAZIONE")).toUpper();
    return n.isEmpty() || n == u"I" || n == u"IT" || n == u"ITA";
}

bool TAnagraficaDitta::NaturaEsenzioneAbilitata() const
{
    const Variant id = valore(QStringLiteral("IDALIQUOTAIVA"));
    if (id.isNullOrUnassigned())
        return false;
    const Variant aliquota = SQLValueConn(m_conn, QStringLiteral("SELECT ALIQUOTA FROM ALIQUOTEIVA WHERE ID = :ID"),
                                          SqlParamMap{{QStringLiteral("ID"), id}});
    return !aliquota.isNullOrUnassigned() && aliquota.toCurrency() == Currency();
}

QString TAnagraficaDitta::Duplicati() const
{
    if (m_tipo != Ditta)
        return {};
    const QString piva = testo(QStringLiteral("PARTIVA")), cf = testo(QStringLiteral("CODFISC"));
    if (piva.isEmpty() && cf.isEmpty())
        return {};
    QStringList condizioni;
    if (!piva.isEmpty())
        condizioni << QStringLiteral("TRIM(PARTIVA) = :P");
    if (!cf.isEmpty())
        condizioni << QStringLiteral("TRIM(CODFISC) = :F");
    Cursor cur(m_conn, QStringLiteral("SELECT CODICE, RAGSOC FROM AGENZIE WHERE OBSOLETO <> 'S' AND CODICE <> :C AND (%1) "
                                      "ORDER BY CODICE").arg(condizioni.join(QStringLiteral(" OR "))));
    cur.setParam(QStringLiteral("C"), Variant(m_chiave));
    if (!piva.isEmpty())
        cur.setParam(QStringLiteral("P"), piva);
    if (!cf.isEmpty())
        cur.setParam(QStringLiteral("F"), cf);
    QString elenco;
    for (cur.open(); !cur.eof(); cur.next())
        elenco += QStringLiteral("%1 - %2\r\n").arg(cur.field(0).toInt()).arg(cur.field(1).toString());
    if (elenco.isEmpty())
        return {};
    return QStringLiteral("Partita IVA o codice fiscale già presenti nelle anagrafiche:\r\n") + elenco
        + QStringLiteral("Impossibile salvare l'anagrafica!");
}

void TAnagraficaDitta::CompilaDaPartitaIva(const QString& partitaIva, bool creditSafe)
{
    QString ragsoc, indirizzo, citta, cap, provincia;
    if (creditSafe) {
        const auto r = RicercaPartitaIvaCreditSafe(QStringLiteral("IT"), partitaIva);
        if (!r)
            return;
        if (r->totalSize < 1 || r->companies.isEmpty())
            throw Exception(QStringLiteral("Partita IVA non valida!"));
        const auto& c = r->companies.first();
        ragsoc = c.name;
        indirizzo = c.address.street + u' ' + c.address.houseNo;
        citta = c.address.city;
        cap = c.address.postCode.trimmed();
        provincia = c.address.province.trimmed();
    } else {
        const auto r = RicercaPartitaIva(QStringLiteral("IT"), partitaIva);
        if (!r)
            return;
        const QString valida = r->Valid.trimmed().toLower();
        if (valida != u"true" && valida != u"false")
            throw Exception(QStringLiteral("'%1' non è un valore booleano valido").arg(r->Valid));
        if (valida == u"false")
            throw Exception(QStringLiteral("Partita IVA non valida!"));
        ragsoc = r->Name;
        indirizzo = r->Address;
        citta = r->City;
        cap = r->Cap.trimmed();
        provincia = r->Province.trimmed();
    }
    Imposta(QStringLiteral("RAGSOC"), Variant(ragsoc));
    Imposta(QStringLiteral("INDIRIZZO"), Variant(indirizzo));
    Imposta(QStringLiteral("CITTA"), Variant(citta));
    Imposta(QStringLiteral("CAP"), Variant(cap));
    Imposta(QStringLiteral("PROVINCIA"), Variant(provincia));
    Imposta(QStringLiteral("NAZIONE"), Variant(QStringLiteral("I")));
}

QList<TAnagraficaDitta::Trovato> TAnagraficaDitta::CercaClienti(Connection& conn, const QString& cognome)
{
    QList<Trovato> out;
    Cursor cur(conn, QStringLiteral("SELECT CODICE, COGNOME, NOME, INDIRIZZO, CITTA, CODCORR FROM CLIENTI "
                                    "WHERE UPPER(COGNOME) STARTING WITH :C ORDER BY COGNOME, NOME"));
    cur.setParam(QStringLiteral("C"), cognome.toUpper());
    const auto t = [&](int i) { return cur.field(i).isNullOrUnassigned() ? QString() : cur.field(i).toString(); };
    for (cur.open(); !cur.eof(); cur.next())
        out.append({cur.field(0).toInt(), QStringList{t(1), t(2), t(3), t(4)}.join(u' '), t(5)});
    return out;
}

QString TAnagraficaDitta::RecordEsportazione() const
{
    const auto t = [&](const char* c) {
        const Variant v = valore(QString::fromLatin1(c));
        return v.isNullOrUnassigned() ? QString() : v.toString();
    };
    return QStringLiteral("3~%1~%2~%3~%4~%5~%6~%7~%8~%9~%10~%11")
        .arg(m_chiave)
        .arg(t("RAGSOC"), t("INDIRIZZO"), t("CAP"), t("CITTA"), t("PROVINCIA"), t("PARTIVA").trimmed(), t("TELEFONO"),
             t("TELEFAX"), t("NAZIONE"))
        .arg(t("CODFISC"));
}

int TAnagraficaDitta::Salva(TAzienda& azienda)
{
    const QString duplicati = Duplicati();
    if (!duplicati.isEmpty())
        throw Exception(duplicati);
    Transaction& tr = m_conn.defaultTransaction();
    if (tr.inTransaction())
        throw Exception(QStringLiteral("Salvataggio dell'anagrafica già in corso"));
    tr.start();
    const bool eraNuova = nuova();
    try {
        const QStringList colonne = m_valori.keys();
        QString sql;
        if (nuova()) {
            QStringList parametri;
            for (const QString& c : colonne)
                parametri << u':' + c;
            QStringList tutte = colonne, valori = parametri;
            if (m_tipo == Ditta) {
                tutte << QStringLiteral("PRIVACY") << QStringLiteral("SPLITPAYMENT") << QStringLiteral("OBSOLETO");
                valori << QStringLiteral("' '") << QStringLiteral("' '") << QStringLiteral("' '");
            } else if (m_tipo == Cliente) {
                tutte << QStringLiteral("OBSOLETO");
                valori << QStringLiteral("' '");
            }
            sql = QStringLiteral("INSERT INTO %1 (%2) VALUES (%3) RETURNING %4")
                      .arg(tabella(m_tipo), tutte.join(QStringLiteral(", ")), valori.join(QStringLiteral(", ")), colonnaChiave(m_tipo));
        } else {
            QStringList set;
            for (const QString& c : colonne)
                set << c + QStringLiteral(" = :") + c;
            sql = QStringLiteral("UPDATE %1 SET %2 WHERE %3 = :CHIAVE_ RETURNING %3")
                      .arg(tabella(m_tipo), set.join(QStringLiteral(", ")), colonnaChiave(m_tipo));
        }
        Statement st(m_conn, sql);
        for (const QString& c : colonne)
            st.setParam(c, m_valori.value(c));
        if (!nuova())
            st.setParam(QStringLiteral("CHIAVE_"), Variant(m_chiave));
        st.execute();
        m_chiave = st.field(0).toInt();
        if (m_tipo == Ditta)
            azienda.Export_contab(RecordEsportazione());
        tr.commit();
    } catch (...) {
        tr.rollback();
        if (eraNuova)
            m_chiave = 0;
        throw;
    }
    return m_chiave;
}

} // namespace variz
