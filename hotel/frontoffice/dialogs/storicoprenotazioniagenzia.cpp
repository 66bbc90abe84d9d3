#include "hotel/frontoffice/dialogs/storicoprenotazioniagenzia.h"
#include "common/core/clock.h"
#include "common/core/errors.h"
#include "common/core/formatsettings.h"
#include "common/core/prompt.h"
#include "common/db/cursor.h"
#include "hotel/frontoffice/dialogs/valorivariant.h"
#include "common/text/textformat.h"
#include <QDate>

namespace variz {

namespace {

std::function<void(int)>& mostraPrenotazione()
{
    static std::function<void(int)> f;
    return f;
}

} // namespace

TStoricoPrenotazioniAgenzia::TStoricoPrenotazioniAgenzia(Connection& conn, const QString& codiceAgenzia,
                                                         bool centriRicavo)
    : m_conn(conn), m_centriRicavo(centriRicavo)
{
    bool ok = false;
    m_codice = codiceAgenzia.trimmed().toInt(&ok);
    if (!ok)
        throw Exception(QStringLiteral("Errore nel recuperare codice azienda"));
    const QDate oggi = ToQDate(Date());
    const QDate inizio(oggi.year(), oggi.month(), 1);
    Dal = ToDateTime(inizio);
    Al = ToDateTime(inizio.addMonths(1).addDays(-1));
}

QString TStoricoPrenotazioniAgenzia::condizioneAgenzia(const QString& colonnaAgenzia,
                                                       const QString& colonnaIntermediario) const
{
    switch (Ruolo) {
    case TAgenziaRuolo::Agenzia: return QStringLiteral(" AND ") + colonnaAgenzia + QStringLiteral(" = :COD");
    case TAgenziaRuolo::Intermediario: return QStringLiteral(" AND ") + colonnaIntermediario + QStringLiteral(" = :COD");
    case TAgenziaRuolo::Entrambe:
        return QStringLiteral(" AND (") + colonnaAgenzia + QStringLiteral(" = :COD OR ") + colonnaIntermediario
               + QStringLiteral(" = :COD)");
    }
    return {};
}

// A stay is in the period when it arrives by its last day and leaves after its first (the
// departure day is not a night of the stay). Written as one overlap test, so a stay that
// arrived before the period and leaves on its last day is listed too.
std::vector<TRigaStoricoPrenotazione> TStoricoPrenotazioniAgenzia::prenotazioni(bool passate) const
{
    QString sql = QStringLiteral(
        "SELECT P.AGENZIA, P.ARRIVO, P.PARTENZA, P.CODCLI, P.LISTINO, P.CODINTERMEDIARIO, "
        "(SELECT FIRST 1 RETTA FROM DETTPREN WHERE CODPRE = P.CODICE) RETTA, COUNT(CP.CODPRE) NUMERODICAMERE, "
        "P.CODICE, SM.DESCRIZIONE SEGMENTOMERCATO, CV.DESCRIZIONE CANALEVENDITA, "
        "C.COGNOME || ' ' || C.NOME NOMINATIVO, L.DESCRIZIONE LISTINODESCRIZIONE "
        "FROM PRENOTAZ P JOIN CLIENTI C ON P.CODCLI = C.CODICE JOIN CAMPRE CP ON P.CODICE = CP.CODPRE "
        "LEFT JOIN SEGMERCATO SM ON P.IDSEGMERCATO = SM.ID LEFT JOIN CANALIVENDITA CV ON P.IDCANALEVENDITA = CV.ID "
        "LEFT JOIN DESCLIST L ON P.LISTINO = L.CODICE "
        "WHERE P.CODICE > 0 AND P.ARRIVO <= :AL AND P.PARTENZA > :DAL");
    sql += condizioneAgenzia(QStringLiteral("P.AGENZIA"), QStringLiteral("P.CODINTERMEDIARIO"));
    sql += passate ? QStringLiteral(" AND P.PARTENZA < :OGGI")
                   : QStringLiteral(" AND (:OGGI BETWEEN P.ARRIVO AND P.PARTENZA OR P.ARRIVO > :OGGI)");
    sql += QStringLiteral(" GROUP BY P.CODICE, P.ARRIVO, P.PARTENZA, P.CODCLI, P.LISTINO, P.CODINTERMEDIARIO, "
                          "SM.DESCRIZIONE, C.COGNOME, C.NOME, CV.DESCRIZIONE, P.AGENZIA, L.DESCRIZIONE "
                          "ORDER BY P.ARRIVO, P.CODICE");
    Cursor c(m_conn, sql);
    c.setParam(QStringLiteral("DAL"), Variant::fromDateTime(Dal));
    c.setParam(QStringLiteral("AL"), Variant::fromDateTime(Al));
    c.setParam(QStringLiteral("OGGI"), Variant::fromDateTime(Date()));
    c.setParam(QStringLiteral("COD"), m_codice);
    c.open();
    std::vector<TRigaStoricoPrenotazione> out;
    for (; !c.eof(); c.next()) {
        TRigaStoricoPrenotazione r;
        r.agenzia = InteroDi(c.field(0));
        r.arrivo = c.field(1).toDateTime();
        r.partenza = c.field(2).toDateTime();
        r.codcli = InteroDi(c.field(3));
        r.codiceListino = InteroDi(c.field(4));
        r.codIntermediario = InteroDi(c.field(5));
        r.retta = ImportoDi(c.field(6));
        r.numeroCamere = InteroDi(c.field(7));
        r.codice = InteroDi(c.field(8));
        r.segmentoMercato = TestoDi(c.field(9));
        r.canaleVendita = TestoDi(c.field(10));
        r.nominativo = TestoDi(c.field(11)).left(51);
        r.listino = TestoDi(c.field(12));
        out.push_back(std::move(r));
    }
    return out;
}

void TStoricoPrenotazioniAgenzia::Carica()
{
    if (Dal > Al)
        throw Exception(QStringLiteral("La data iniziale non può essere maggiore di quella finale."));
    MostraAttesa(true);
    struct Fine
    {
        ~Fine() { MostraAttesa(false); }
    } fine;
    m_passate = prenotazioni(true);
    m_future = prenotazioni(false);

    if (DocumentiVisibili()) {
        m_documenti.clear();
        Cursor c(m_conn, QStringLiteral("SELECT DATA, TIPO, NUMERO, TOTALE, CODCLI FROM MOVFISC "
                                        "WHERE TIPOCLI = 'A' AND TIPO IN ('R', 'F', 'S') AND CODCLI = :COD "
                                        "AND DATA >= :DAL AND DATA <= :AL ORDER BY DATA, CODICE"));
        c.setParam(QStringLiteral("COD"), m_codice);
        c.setParam(QStringLiteral("DAL"), Variant::fromDateTime(Dal));
        c.setParam(QStringLiteral("AL"), Variant::fromDateTime(Al));
        c.open();
        for (; !c.eof(); c.next())
            m_documenti.push_back({c.field(0).toDateTime(), TestoDi(c.field(1)), InteroDi(c.field(2)), ImportoDi(c.field(3))});
    }

    m_produzione.clear();
    Cursor c(m_conn, QStringLiteral("SELECT C.DESCRIZIONE, SUM(S.IMPORTO) AS TOTALE FROM STOADDEB S "
                                    "INNER JOIN CENTRIRICAVO C ON S.IDCENTRORICAVO = C.ID "
                                    "WHERE S.DATA >= :STARTDATE AND S.DATA <= :ENDDATE")
                         + condizioneAgenzia(QStringLiteral("S.IDAGENZIA"), QStringLiteral("S.CODINTERMEDIARIO"))
                         + QStringLiteral(" GROUP BY C.CODICE, C.DESCRIZIONE"));
    c.setParam(QStringLiteral("STARTDATE"), Variant::fromDateTime(Dal));
    c.setParam(QStringLiteral("ENDDATE"), Variant::fromDateTime(Al));
    c.setParam(QStringLiteral("COD"), m_codice);
    c.open();
    for (; !c.eof(); c.next())
        m_produzione.push_back({TestoDi(c.field(0)), ImportoDi(c.field(1))});
}

Currency TStoricoPrenotazioniAgenzia::TotaleDocumenti() const
{
    Currency t;
    for (const auto& d : m_documenti)
        t += d.totale;
    return t;
}

Currency TStoricoPrenotazioniAgenzia::TotaleProduzione() const
{
    Currency t;
    for (const auto& p : m_produzione)
        t += p.totale;
    return t;
}

QString TStoricoPrenotazioniAgenzia::TestoTotale(Currency totale)
{
    return QStringLiteral("Totale   ")
           + FormatNumber(totale.toDouble(), 11, true, true, TFormatSettings::Italian());
}

void TStoricoPrenotazioniAgenzia::SetMostraPrenotazione(std::function<void(int)> mostra)
{
    mostraPrenotazione() = std::move(mostra);
}

bool TStoricoPrenotazioniAgenzia::PuoMostrarePrenotazione()
{
    return bool(mostraPrenotazione());
}

bool TStoricoPrenotazioniAgenzia::ApriPrenotazione(int codice)
{
    if (codice < 1 || !mostraPrenotazione())
        return false;
    mostraPrenotazione()(codice);
    return true;
}

} // namespace variz
