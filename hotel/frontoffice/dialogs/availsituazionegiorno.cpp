#include "hotel/frontoffice/dialogs/availsituazionegiorno.h"
#include "common/db/cursor.h"
#include "common/db/dbhelpers.h"
#include "hotel/data/dmhotel.h"
#include <cmath>
#include <set>

namespace variz {

namespace {

enum class Lista { Arrivi, Fermate, Partenze };

QString testo(const Variant& v)
{
    return v.isNull() || v.isUnassigned() ? QString() : v.toString().trimmed();
}

struct Elenco
{
    std::vector<TRigaSituazione> righe;
    std::set<int> contati;   // reservations whose guests count
    std::set<int> cambi;     // reservations with a room change (arrivals)
    int camere = 0;
};

Elenco carica(Connection& db, const Variant& giorno, Lista lista)
{
    QString condizione;
    switch (lista) {
    case Lista::Arrivi:
        condizione = QStringLiteral("cp.ARRIVO = :G AND p.TIPODOC IS NULL");
        break;
    case Lista::Fermate:
        condizione = QStringLiteral("cp.ARRIVO < :G AND cp.PARTENZA > :G");
        break;
    case Lista::Partenze:
        condizione = QStringLiteral("cp.PARTENZA = :G");
        break;
    }
    Cursor c(db, QStringLiteral("SELECT cp.CODPRE, cp.CODCAM, cp.ARRIVO, cp.PARTENZA, p.CODCLI, p.PRES, p.ARRIVO, "
                                "p.PARTENZA, cl.COGNOME, cl.NOME, ca.STATO, t.SIGLA, s.SIGLA FROM CAMPRE cp "
                                "JOIN PRENOTAZ p ON p.CODICE = cp.CODPRE LEFT JOIN CLIENTI cl ON cl.CODICE = p.CODCLI "
                                "LEFT JOIN CAMERE ca ON ca.NUMERO = cp.CODCAM LEFT JOIN TIP t ON t.CODICE = ca.TIPO "
                                "LEFT JOIN SISTCAM s ON s.CODICE = cp.SISTEMAZ "
                                "LEFT JOIN STATOPRENOTAZ sp ON sp.CODICE = p.STATO WHERE ")
                     + condizione
                     + QStringLiteral(" AND COALESCE(sp.ESCLUDI_CONTEGGI, ' ') <> 'S' ORDER BY cl.COGNOME, cp.CODCAM"));
    c.setParam(QStringLiteral("G"), giorno);
    Elenco e;
    for (c.open(); !c.eof(); c.next()) {
        TRigaSituazione r;
        r.codpre = c.field(0).toInt();
        r.codcam = c.field(1).toInt();
        r.codcli = c.field(4).isNull() ? 0 : c.field(4).toInt();
        r.presente = lista == Lista::Arrivi && testo(c.field(5)) == QLatin1String("S");
        r.stato = c.field(10).isNull() ? (lista == Lista::Arrivi ? 0 : 5) : c.field(10).toInt();
        r.camera = QStringLiteral("%1 - %2 - %3").arg(r.codcam).arg(testo(c.field(11)), testo(c.field(12)));
        r.ospite = testo(c.field(8)) + QLatin1Char(' ') + testo(c.field(9));
        const bool cambio = lista == Lista::Arrivi ? c.field(2).toDateTime() != c.field(6).toDateTime()
                                                   : c.field(3).toDateTime() != c.field(7).toDateTime();
        if (cambio)
            r.ospite += QStringLiteral(" (C)");
        if (lista == Lista::Fermate) {
            ++e.camere;
            e.contati.insert(r.codpre);
        } else if (!cambio) {
            ++e.camere;
            e.contati.insert(r.codpre);
        } else if (lista == Lista::Arrivi) {
            e.cambi.insert(r.codpre);
        }
        e.righe.push_back(r);
    }
    return e;
}

// The guests of the reservations on the day: every rate row of the day counts.
int ospiti(Connection& db, const Variant& giorno, const std::set<int>& prenotazioni, const QString& condizione)
{
    int n = 0;
    for (int codpre : prenotazioni)
        n += SQLValueDefConn(db,
                             QStringLiteral("SELECT SUM(COALESCE(ADULTI1, 0) + COALESCE(ADULTI2, 0) + COALESCE(BAMBINI1, 0) "
                                            "+ COALESCE(BAMBINI2, 0)) FROM DETTPREN WHERE CODPRE = :P AND ")
                                 + condizione,
                             {{QStringLiteral("P"), codpre}, {QStringLiteral("G"), giorno}}, Variant(0), true)
                 .toInt();
    return n;
}

} // namespace

TSituazioneGiorno TSituazioneGiorno::Calcola(TdmHotel& dm, TDateTime giorno)
{
    Connection& db = dm.DBAzienda();
    const Variant g = Variant::fromDateTime(std::floor(giorno));
    TSituazioneGiorno s;
    Elenco fermate = carica(db, g, Lista::Fermate);
    Elenco partenze = carica(db, g, Lista::Partenze);
    Elenco arrivi = carica(db, g, Lista::Arrivi);
    s.camereFermata = fermate.camere;
    s.paxFermata = ospiti(db, g, fermate.contati, QStringLiteral("DAL < :G AND AL > :G"));
    s.camerePartenza = partenze.camere;
    s.paxPartenza = ospiti(db, g, partenze.contati, QStringLiteral("AL = :G"));
    s.camereArrivo = arrivi.camere;
    s.paxArrivo = ospiti(db, g, arrivi.contati, QStringLiteral("DAL = :G"));
    s.camereCambio = int(arrivi.cambi.size());
    s.paxCambio = ospiti(db, g, arrivi.cambi, QStringLiteral("DAL = :G"));
    s.camereTotali = s.camereArrivo + s.camereFermata + s.camereCambio;
    s.paxTotali = s.paxArrivo + s.paxFermata + s.paxCambio;
    s.arrivi = std::move(arrivi.righe);
    s.fermate = std::move(fermate.righe);
    s.partenze = std::move(partenze.righe);
    return s;
}

} // namespace variz
