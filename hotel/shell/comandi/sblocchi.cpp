#include "hotel/shell/comandi/sblocchi.h"
#include "common/core/prompt.h"
#include "common/db/connection.h"
#include "common/db/programcontext.h"
#include "common/db/cursor.h"
#include "common/db/statement.h"
#include "common/db/transaction.h"
#include "hotel/settings/params/lockowner.h"

namespace variz {

namespace {

QString testo(const Variant& v)
{
    return v.isNullOrUnassigned() ? QString() : v.toString().trimmed();
}

// An invoice series numbered centrally takes no series lock: it is never touched here.
const QString kNonFatturaCentrale = QStringLiteral("NOT (TIPODOCUMENTO = 'F' AND COALESCE(NUMERAZIONECENT, ' ') = 'S')");

QString righeDetentori(const QList<TDetentore>& detentori)
{
    QStringList righe;
    for (const TDetentore& d : detentori)
        if (d.stato != TDetentore::Libero && !righe.contains(d.Descrizione()))
            righe << d.Descrizione();
    return righe.isEmpty() ? QString() : QStringLiteral("\r\n\r\nEra in uso da: ") + righe.join(QStringLiteral(", ")) + u'.';
}

} // namespace

QString TDetentore::Descrizione() const
{
    static const char* const kStato[] = {"libero", "questa sessione", "sessione terminata", "sessione attiva",
                                         "sessione non riconoscibile"};
    QString s = nome.isEmpty() ? postazione : nome;
    if (!postazione.isEmpty() && postazione != s)
        s += QStringLiteral(" sulla postazione ") + postazione;
    return s + QStringLiteral(" (") + QString::fromUtf8(kStato[stato]) + u')';
}

TSblocchi::TSblocchi(Connection& azienda, const QString& postazione) : m_conn(azienda), m_postazione(postazione) {}

TDetentore TSblocchi::Detentore(Connection& conn, const QString& nome, const QString& proprietario) const
{
    TDetentore d;
    d.nome = nome;
    d.proprietario = proprietario;
    if (nome.isEmpty() && proprietario.isEmpty())
        return d;
    QString host;
    int64_t sessione = 0;
    if (proprietario.isEmpty() || !ParseLockOwner(proprietario, host, sessione)) {
        // Written without a session: nobody can tell whether its holder still works.
        d.postazione = proprietario.isEmpty() ? QString() : proprietario;
        d.stato = TDetentore::Sconosciuta;
        return d;
    }
    d.postazione = host;
    if (proprietario == LockOwnerText(m_postazione, conn.attachmentId()))
        d.stato = TDetentore::QuestaSessione;
    else
        d.stato = IsSessionAlive(conn, sessione) ? TDetentore::Attiva : TDetentore::Terminata;
    return d;
}

QList<TSblocchi::Segno> TSblocchi::daLiberare(const QList<Segno>& segni, const QString& cosa) const
{
    QList<TDetentore> vivi;
    for (const Segno& s : segni)
        if (s.detentore.DaConfermare())
            vivi << s.detentore;
    bool conferma = true;
    if (!vivi.isEmpty()) {
        QStringList chi;
        for (const TDetentore& d : vivi)
            if (!chi.contains(d.Descrizione()))
                chi << d.Descrizione();
        conferma = ConfermaDoppia(QStringLiteral("sbloccare %1, ancora in uso da %2").arg(cosa, chi.join(QStringLiteral(", "))));
    }
    QList<Segno> out;
    for (const Segno& s : segni)
        if (conferma || !s.detentore.DaConfermare())
            out << s;
    return out;
}

void TSblocchi::SbloccaTavolo(const QString& numero)
{
    bool ok = false;
    const int tavolo = numero.trimmed().toInt(&ok);
    if (ok && tavolo != -1)
        sbloccaTavoli(QStringLiteral("CODICE"), Variant(tavolo), QString::number(tavolo), tavolo);
}

void TSblocchi::SbloccaTavoloPosizione(const QString& posizione)
{
    const QString pos = posizione.trimmed();
    if (!pos.isEmpty())
        sbloccaTavoli(QStringLiteral("POSIZIONE"), Variant(pos), pos, std::nullopt);
}

void TSblocchi::sbloccaTavoli(const QString& colonna, const Variant& valore, const QString& etichetta,
                              std::optional<int> principale)
{
    QList<Segno> segni;
    {
        // The column is one of the two this class names.
        Cursor c(m_conn, QStringLiteral("SELECT CODICE, LOCKEDBY, LOCKOWNER FROM TAVOLI WHERE %1 = :V ORDER BY CODICE").arg(colonna));
        c.setParam(QStringLiteral("V"), valore);
        for (c.open(); !c.eof(); c.next()) {
            Segno s;
            s.id = c.field(0).toInt();
            s.nome = testo(c.field(1));
            s.proprietario = testo(c.field(2));
            s.detentore = Detentore(s.nome, s.proprietario);
            segni << s;
        }
    }
    QList<TDetentore> detentori;
    QList<int> codici;
    for (const Segno& s : segni) {
        detentori << s.detentore;
        codici << s.id;
    }
    // A table's joined tables are freed with it, also when the table itself is gone.
    if (principale && !codici.contains(*principale))
        codici << *principale;
    if (daLiberare(segni, QStringLiteral("il tavolo %1").arg(etichetta)).size() != segni.size())
        return;
    Transaction tr(m_conn);
    tr.start();
    int64_t righe = 0;
    // Only the holder that was shown: a mark taken again meanwhile stays.
    Statement libera(m_conn, QStringLiteral("UPDATE TAVOLI SET LOCKEDBY = NULL, LOCKOWNER = NULL, TAVPRINC = NULL "
                                            "WHERE CODICE = :C AND COALESCE(LOCKEDBY, '') = :L AND COALESCE(LOCKOWNER, '') = :O "
                                            "AND (LOCKEDBY IS NOT NULL OR LOCKOWNER IS NOT NULL OR TAVPRINC IS NOT NULL)"),
                     &tr);
    for (const Segno& s : segni) {
        libera.setParam(QStringLiteral("C"), Variant(s.id));
        libera.setParam(QStringLiteral("L"), Variant(s.nome));
        libera.setParam(QStringLiteral("O"), Variant(s.proprietario));
        libera.execute();
        righe += libera.rowsAffected();
    }
    Statement uniti(m_conn, QStringLiteral("UPDATE TAVOLI SET TAVPRINC = NULL WHERE TAVPRINC = :C"), &tr);
    for (int codice : codici) {
        uniti.setParam(QStringLiteral("C"), Variant(codice));
        uniti.execute();
        righe += uniti.rowsAffected();
    }
    tr.commit();
    if (righe > 0)
        Messaggio(QStringLiteral("Tavolo %1 sbloccato.").arg(etichetta) + righeDetentori(detentori));
    else
        Messaggio(QStringLiteral("Il tavolo %1 non era bloccato.").arg(etichetta));
}

int TSblocchi::liberaSezionali(const QList<Segno>& segni)
{
    if (segni.isEmpty())
        return 0;
    Transaction tr(m_conn);
    tr.start();
    int64_t righe = 0;
    Statement st(m_conn, QStringLiteral("UPDATE SEZIONALI SET LOCKEDBY = NULL WHERE ID = :ID AND LOCKEDBY = :L AND ") +
                             kNonFatturaCentrale,
                 &tr);
    for (const Segno& s : segni) {
        st.setParam(QStringLiteral("ID"), Variant(s.id));
        st.setParam(QStringLiteral("L"), Variant(s.proprietario));
        st.execute();
        righe += st.rowsAffected();
    }
    tr.commit();
    return int(righe);
}

void TSblocchi::SbloccaSezionale(int id)
{
    if (id == -1)
        return;
    QString descrizione;
    QList<Segno> segni;
    {
        Cursor c(m_conn, QStringLiteral("SELECT DESCRIZIONE, LOCKEDBY, ") + kNonFatturaCentrale +
                             QStringLiteral(" FROM SEZIONALI WHERE ID = :ID"));
        c.setParam(QStringLiteral("ID"), Variant(id));
        c.open();
        if (!c.eof()) {
            descrizione = testo(c.field(0));
            Segno s;
            s.id = id;
            s.descrizione = descrizione;
            s.proprietario = testo(c.field(1));
            s.detentore = Detentore(QString(), s.proprietario);
            if (!s.proprietario.isEmpty() && c.field(2).toBool())
                segni << s;
        }
    }
    const QList<Segno> liberi = daLiberare(segni, QStringLiteral("il sezionale %1").arg(descrizione));
    if (liberi.size() != segni.size())
        return;
    if (liberaSezionali(liberi) > 0)
        Messaggio(QStringLiteral("Sezionale %1 sbloccato.").arg(descrizione) +
                  righeDetentori({liberi.first().detentore}));
    else
        Messaggio(QStringLiteral("Il sezionale %1 non era bloccato.").arg(descrizione));
}

QList<TSblocchi::Segno> TSblocchi::sezionaliBloccati(bool soloPostazione) const
{
    QList<Segno> out;
    QString sql = QStringLiteral("SELECT ID, DESCRIZIONE, LOCKEDBY FROM SEZIONALI WHERE LOCKEDBY IS NOT NULL AND LOCKEDBY <> '' AND ") +
                  kNonFatturaCentrale;
    if (soloPostazione)
        sql += QStringLiteral(" AND (LOCKEDBY = :HOST OR LOCKEDBY STARTING WITH :PREFISSO)");
    Cursor c(m_conn, sql + QStringLiteral(" ORDER BY ID"));
    if (soloPostazione) {
        c.setParam(QStringLiteral("HOST"), Variant(m_postazione));
        c.setParam(QStringLiteral("PREFISSO"), Variant(m_postazione + u'|'));
    }
    for (c.open(); !c.eof(); c.next()) {
        Segno s;
        s.id = c.field(0).toInt();
        s.descrizione = testo(c.field(1));
        s.proprietario = testo(c.field(2));
        s.detentore = Detentore(QString(), s.proprietario);
        out << s;
    }
    return out;
}

void TSblocchi::SbloccaSezionaliPostazione()
{
    const QList<Segno> segni = sezionaliBloccati(true);
    const QList<Segno> liberi = daLiberare(segni, QStringLiteral("i sezionali di %1").arg(m_postazione));
    const int righe = liberaSezionali(liberi);
    if (righe > 0 && liberi.size() == segni.size())
        Messaggio(QStringLiteral("Tutti i sezionali bloccati da %1 sono stati sbloccati.").arg(m_postazione));
    else if (righe > 0)
        Messaggio(QStringLiteral("Sono stati sbloccati %1 sezionali; quelli in uso da sessioni attive sono rimasti bloccati.").arg(righe));
    else
        Messaggio(QStringLiteral("Nessun sezionale bloccato da %1 è stato sbloccato.").arg(m_postazione));
}

void TSblocchi::SbloccaTuttiSezionali()
{
    const QList<Segno> segni = sezionaliBloccati(false);
    const QList<Segno> liberi = daLiberare(segni, QStringLiteral("tutti i sezionali"));
    const int righe = liberaSezionali(liberi);
    if (righe > 0 && liberi.size() == segni.size())
        Messaggio(QStringLiteral("Tutti i sezionali bloccati sono stati sbloccati."));
    else if (righe > 0)
        Messaggio(QStringLiteral("Sono stati sbloccati %1 sezionali; quelli in uso da sessioni attive sono rimasti bloccati.").arg(righe));
    else
        Messaggio(QStringLiteral("Nessun sezionale è stato sbloccato."));
}

void TSblocchi::SbloccaLock(bool tutteLePostazioni)
{
    QList<Segno> segni;
    {
        Cursor c(m_conn, tutteLePostazioni
                             ? QStringLiteral("SELECT DISTINCT POSTAZIONE, ID_SESSIONE FROM LOCKS")
                             : QStringLiteral("SELECT DISTINCT POSTAZIONE, ID_SESSIONE FROM LOCKS WHERE POSTAZIONE = :P"));
        if (!tutteLePostazioni)
            c.setParam(QStringLiteral("P"), Variant(m_postazione));
        for (c.open(); !c.eof(); c.next()) {
            Segno s;
            s.nome = testo(c.field(0));
            s.id = c.field(1).isNullOrUnassigned() ? 0 : int(c.field(1).toInt64());
            s.proprietario = s.id ? LockOwnerText(s.nome, s.id) : s.nome;
            s.detentore = Detentore(s.nome, s.proprietario);
            segni << s;
        }
    }
    const QList<Segno> liberi = daLiberare(segni, tutteLePostazioni ? QStringLiteral("i lock di tutte le postazioni")
                                                                    : QStringLiteral("i lock di %1").arg(m_postazione));
    int64_t righe = 0;
    if (!liberi.isEmpty()) {
        Transaction tr(m_conn);
        tr.start();
        Statement st(m_conn, QStringLiteral("DELETE FROM LOCKS WHERE COALESCE(POSTAZIONE, '') = :P AND COALESCE(ID_SESSIONE, 0) = :S"),
                     &tr);
        for (const Segno& s : liberi) {
            st.setParam(QStringLiteral("P"), Variant(s.nome));
            st.setParam(QStringLiteral("S"), Variant(s.id));
            st.execute();
            righe += st.rowsAffected();
        }
        tr.commit();
    }
    if (righe > 0)
        Messaggio(QStringLiteral("Lock sbloccati: %1.").arg(righe));
    else
        Messaggio(QStringLiteral("Nessun lock è stato sbloccato."));
}

void TSblocchi::SbloccaCalcoloAddebiti(Connection& config, const QString& azienda)
{
    const QString condizione = QStringLiteral("WHERE ID_AZIENDA = :A AND ID_POSTAZIONE IS NULL "
                                              "AND UPPER(ID_PARAMETRO) = 'HR_LOCKCALCOLOADDEBITI'");
    QString proprietario;
    {
        Cursor c(config, QStringLiteral("SELECT VAL_PARAMETRO FROM PARAMETRI ") + condizione);
        c.setParam(QStringLiteral("A"), Variant(azienda));
        c.open();
        if (!c.eof())
            proprietario = testo(c.field(0));
    }
    QList<Segno> segni;
    if (!proprietario.isEmpty()) {
        Segno s;
        s.proprietario = proprietario;
        s.detentore = Detentore(config, QString(), proprietario);
        segni << s;
    }
    const QList<Segno> liberi = daLiberare(segni, QStringLiteral("il calcolo addebiti"));
    if (liberi.size() != segni.size())
        return;
    int64_t righe = 0;
    if (!liberi.isEmpty()) {
        Transaction tr(config);
        tr.start();
        Statement st(config, QStringLiteral("UPDATE PARAMETRI SET VAL_PARAMETRO = '' ") + condizione +
                                 QStringLiteral(" AND VAL_PARAMETRO = :OWNER"),
                     &tr);
        st.setParam(QStringLiteral("A"), Variant(azienda));
        st.setParam(QStringLiteral("OWNER"), Variant(proprietario));
        st.execute();
        righe = st.rowsAffected();
        tr.commit();
    }
    if (righe > 0) {
        const QString testoLog = QStringLiteral("Calcolo addebiti sbloccato.");
        WriteLog(testoLog + QStringLiteral(" (") + liberi.first().detentore.Descrizione() + u')', true);
        Messaggio(testoLog + righeDetentori({liberi.first().detentore}));
    } else {
        Messaggio(QStringLiteral("Il calcolo addebiti non era bloccato."));
    }
}

} // namespace variz
