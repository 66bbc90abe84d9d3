#include "hotel/frontoffice/dialogs/cercaprenotazcliente.h"
#include "common/core/clock.h"
#include "common/core/prompt.h"
#include "common/db/cursor.h"
#include "hotel/frontoffice/dialogs/valorivariant.h"
#include "common/db/likepattern.h"

namespace variz {

namespace {

QString data(const Variant& v)
{
    return v.isNullOrUnassigned() ? QString() : ToQDate(v.toDateTime()).toString(QStringLiteral("dd/MM/yyyy"));
}

QString nominativo(const Variant& cognome, const Variant& nome)
{
    return (TestoDi(cognome) + u' ' + TestoDi(nome)).trimmed();
}

} // namespace

TCercaPrenotazCliente::TCercaPrenotazCliente(Connection& conn) : m_conn(conn) {}

void TCercaPrenotazCliente::SetLayoutCliente(bool value)
{
    if (value == m_layoutCliente)
        return;
    m_layoutCliente = value;
    Reimposta();
}

QString TCercaPrenotazCliente::Titolo() const
{
    return m_layoutCliente ? QStringLiteral("Cerca prenotazione cliente") : QStringLiteral("Cerca schedina");
}

QStringList TCercaPrenotazCliente::Intestazioni() const
{
    if (m_layoutCliente)
        return {QStringLiteral("Pren."), QStringLiteral("Cliente"), QStringLiteral("Arrivo"), QStringLiteral("Partenza"),
                QStringLiteral("Cam."), QStringLiteral("Pres.")};
    return {QStringLiteral("Sched."), QStringLiteral("Nominativo"), QStringLiteral("Arrivo"), QStringLiteral("Partenza"),
            QStringLiteral("Cam."), QStringLiteral("C.Fam.")};
}

bool TCercaPrenotazCliente::Cerca(const QString& cognomeDigitato)
{
    // Leading blanks only are dropped: a trailing blank is part of what the user looks for.
    QString cognome = cognomeDigitato;
    while (!cognome.isEmpty() && cognome.front().isSpace())
        cognome.remove(0, 1);
    m_righe.clear();
    if (cognome.trimmed().isEmpty()) {
        Prompts().messageDlg(QStringLiteral("Nominativo non specificato!"), MsgDlgType::Information, mbOK);
        return false;
    }
    MostraAttesa(true);
    struct Fine
    {
        ~Fine() { MostraAttesa(false); }
    } fine;
    if (m_layoutCliente)
        cercaPrenotazioni(cognome);
    else
        cercaSchedine(cognome);
    if (m_righe.empty()) {
        Prompts().messageDlg(QStringLiteral("I parametri di ricerca impostati non hanno prodotto alcun risultato!"),
                             MsgDlgType::Information, mbOK);
        return false;
    }
    return true;
}

void TCercaPrenotazCliente::cercaPrenotazioni(const QString& cognome)
{
    QString sql = QStringLiteral("SELECT C.COGNOME, C.NOME, P.ARRIVO, P.PARTENZA, CP.CODCAM, CP.CODPRE, P.PRES "
                                 "FROM CLIENTI C JOIN PRENOTAZ P ON C.CODICE = P.CODCLI "
                                 "JOIN CAMPRE CP ON P.CODICE = CP.CODPRE "
                                 "WHERE UPPER(C.COGNOME) LIKE :PATTERN")
                  + LikeEscapeClause();
    if (soloAssegnate)
        sql += QStringLiteral(" AND (P.PRES = 'S')");
    sql += QStringLiteral(" ORDER BY P.ARRIVO, CP.CODPRE, CP.CODCAM");
    Cursor c(m_conn, sql);
    c.setParam(QStringLiteral("PATTERN"), LikePrefix(cognome));
    c.open();
    for (; !c.eof(); c.next()) {
        m_righe.push_back({TestoDi(c.field(5)), nominativo(c.field(0), c.field(1)), data(c.field(2)), data(c.field(3)),
                           TestoDi(c.field(4)), TestoDi(c.field(6)) == QLatin1String("S") ? QStringLiteral("*") : QString(),
                           QString()});
    }
}

void TCercaPrenotazCliente::cercaSchedine(const QString& cognome)
{
    QString sql = QStringLiteral("SELECT PS.CODICE, PS.NUMPS, PS.ARRIVO, PS.PARTENZA, PS.NUMCAM AS NUMCAM_CF, "
                                 "C.COGNOME AS COGNOME_CF, C.NOME AS NOME_CF, CPS.NOME AS NOMECOMPONENTE, "
                                 "CPS.COGNOME AS COMPONENTE, CPS.NUMCAM AS NUMCAM_CPS "
                                 "FROM PUBSIC PS JOIN CLIENTI C ON PS.CODCLI = C.CODICE "
                                 "LEFT JOIN COMPONPS CPS ON PS.CODICE = CPS.CODPS "
                                 "WHERE ((UPPER(C.COGNOME) LIKE :PATTERN1")
                  + LikeEscapeClause() + QStringLiteral(") OR (UPPER(CPS.COGNOME) LIKE :PATTERN2")
                  + LikeEscapeClause() + QStringLiteral("))");
    if (!vecchieSchedine)
        sql += QStringLiteral(" AND (PS.ARRIVO <= :OGGI) AND (PS.PARTENZA >= :OGGI)");
    sql += QStringLiteral(" ORDER BY PS.ARRIVO, PS.CODICE, CPS.PROGR");
    Cursor c(m_conn, sql);
    c.setParam(QStringLiteral("PATTERN1"), LikePrefix(cognome));
    c.setParam(QStringLiteral("PATTERN2"), LikeContains(cognome));
    if (!vecchieSchedine)
        c.setParam(QStringLiteral("OGGI"), Variant::fromDateTime(Date()));
    c.open();
    const QString cercato = cognome.toUpper();
    Variant precedente;
    for (; !c.eof(); c.next()) {
        const Variant codice = c.field(0);
        if (codice != precedente && TestoDi(c.field(5)).toUpper().contains(cercato)) {
            m_righe.push_back({TestoDi(c.field(1)), nominativo(c.field(5), c.field(6)), data(c.field(2)),
                               data(c.field(3)), TestoDi(c.field(4)), QStringLiteral("*"), TestoDi(codice)});
        }
        if (TestoDi(c.field(8)).toUpper().contains(cercato)) {
            m_righe.push_back({TestoDi(c.field(1)), nominativo(c.field(8), c.field(7)), data(c.field(2)),
                               data(c.field(3)), TestoDi(c.field(9)), QString(), TestoDi(codice)});
        }
        precedente = codice;
    }
}

int TCercaPrenotazCliente::CodiceRiga(int riga) const
{
    if (riga < 0 || riga >= int(m_righe.size()))
        return -1;
    bool ok = false;
    const int codice = m_righe[size_t(riga)].value(m_layoutCliente ? 0 : 6).toInt(&ok);
    return ok ? codice : -1;
}

} // namespace variz
