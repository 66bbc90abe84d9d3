#include "hotel/frontoffice/operations/tassaposting.h"
#include "hotel/frontoffice/operations/postingvalori.h"
#include "common/core/errors.h"
#include "common/db/connection.h"
#include "hotel/data/dmhotel.h"
#include "common/db/cursor.h"
#include "hotel/frontoffice/operations/postingaddebito.h"
#include "hotel/frontoffice/operations/postingprenotazione.h"
#include "hotel/frontoffice/operations/tassafontetabelle.h"
#include <algorithm>

namespace variz {

TTassaPosting::VoceTassa TTassaPosting::VoceTassa::DelModulo(const TdmHotel& dm)
{
    return {dm.TassaSoggiornoVoceAddebito(), dm.TassaSoggiornoSubVoc(), dm.TassaSoggiornoCentroRicavo()};
}

void TTassaPosting::VoceTassa::richiedi() const
{
    if (voce <= 0)
        throw Exception(QStringLiteral("Voce di addebito della tassa di soggiorno non impostata."));
}

TTassaPosting::TTassaPosting(const TTassaSoggiornoSettings& settings, VoceTassa voce, bool simulazione,
                             TDateTime oggi)
    : m_calc(settings), m_voce(voce), m_simulazione(simulazione), m_oggi(DateOf(oggi))
{
}

bool TTassaPosting::siApplica(bool escludiTassa, int tipoCredito, int agenzia) const
{
    if (m_calc.GetGestione() == tsgAddebiti)
        return m_calc.Modo() > 0 && !escludiTassa;
    return m_calc.Modo() == 1 && tipoCredito == 0 && agenzia != 0;
}

void TTassaPosting::svuota()
{
    m_dett.clear();
    m_riep.clear();
    m_riepData.clear();
    m_riepDett.clear();
    m_arrivi = 0;
    m_giorniResidui = 0;
    m_caricata = 0;
}

int TTassaPosting::giorniValidi(TDateTime dal, TDateTime alEscluso) const
{
    int n = 0;
    for (TDateTime g = DateOf(dal); g < DateOf(alEscluso); g += 1)
        if (m_calc.PeriodoTassaSoggiornoValido(g))
            ++n;
    return n;
}

void TTassaPosting::carica(Connection& conn, Transaction* transaction, int codPre)
{
    if (!attiva() || m_caricata == codPre)
        return;
    svuota();
    preparaTassaSoggiorno(conn, transaction, codPre);
    m_caricata = codPre;
}

void TTassaPosting::preparaTassaSoggiorno(Connection& conn, Transaction* transaction, int codPre)
{
    TTassaFonteTabelle fonte(conn, transaction);
    m_calc.SetFonte(&fonte);
    struct Riga
    {
        int id;
        TDateTime dal, al, arrivo, partenza;
        bool applica;
    };
    std::vector<Riga> righe;
    {
        Cursor cur(conn, QStringLiteral(
            "SELECT d.ID, d.DAL, d.AL, p.ARRIVO, p.PARTENZA, p.ESCLUDITASSASOGGIORNO, p.TIPOCREDITO, p.AGENZIA\n"
            "FROM DETTPREN d INNER JOIN PRENOTAZ p ON p.CODICE = d.CODPRE WHERE d.CODPRE = :CODPRE\n"
            "ORDER BY d.DAL, d.ID"), transaction);
        cur.setParam(QStringLiteral("CODPRE"), codPre);
        for (cur.open(); !cur.eof(); cur.next()) {
            righe.push_back({intOrZero(cur.field(0)), DateOf(cur.field(1).toDateTime()), DateOf(cur.field(2).toDateTime()),
                             DateOf(cur.field(3).toDateTime()), DateOf(cur.field(4).toDateTime()),
                             siApplica(cur.field(5).toString().trimmed() == u"S", intOrZero(cur.field(6)),
                                       intOrZero(cur.field(7)))});
        }
    }
    try {
        for (const Riga& r : righe) {
            // A real run details only up to tomorrow; an advance bill the whole row.
            const TDateTime fine = (!m_simulazione && r.al > m_oggi) ? m_oggi + 1 : r.al;
            for (TDateTime g = r.dal; g < fine; g += 1) {
                if (!r.applica || !m_calc.PeriodoTassaSoggiornoValido(g))
                    continue;
                if (g == r.arrivo)
                    ++m_arrivi;
                m_calc.AggiungiDettaglio(r.id, m_dett, g, m_arrivi, r.dal, r.al, r.partenza, true);
            }
        }
        if (!m_dett.isEmpty())
            m_calc.creaRiepiloghi(m_dett, m_riep, m_riepData, m_riepDett);
    } catch (...) {
        m_calc.SetFonte(nullptr);
        throw;
    }
    m_calc.SetFonte(nullptr);
}

void TTassaPosting::giorniTassaResidui(Connection& conn, Transaction* transaction, int codPre, int idDettPren)
{
    const int limite = m_calc.LimiteGiorni();
    Cursor cur(conn, QStringLiteral("SELECT DAL, AL FROM DETTPREN WHERE CODPRE = :CODPRE AND ID < :ID"), transaction);
    cur.setParam(QStringLiteral("CODPRE"), codPre);
    cur.setParam(QStringLiteral("ID"), idDettPren);
    int usati = 0;
    for (cur.open(); !cur.eof(); cur.next())
        usati += giorniValidi(cur.field(0).toDateTime(), cur.field(1).toDateTime());
    m_giorniResidui = std::max(0, limite - usati);
}

void TTassaPosting::addebitaGiorno(Connection& conn, Transaction* transaction, TPostingScrittura& scrittura,
                                   TDateTime giorno, int idDettPren, bool pacchetto,
                                   const TPostingPrenotazione& prenotazione, int camera)
{
    giorno = DateOf(giorno);
    if (!attiva() || !siApplica(prenotazione.escludiTassa, prenotazione.tipoCredito, prenotazione.agenzia)
        || !m_calc.PeriodoTassaSoggiornoValido(giorno))
        return;
    const int limite = m_calc.LimiteGiorni();
    if (pacchetto && limite > 0)
        giorniTassaResidui(conn, transaction, prenotazione.codice, idDettPren);

    for (const TRiepDettTassaSoggiorno& riep : m_riepDett) {
        if (riep.idDettPren != idDettPren)
            continue;
        const auto it = std::find_if(riep.dettGiorn.begin(), riep.dettGiorn.end(),
                                     [giorno](const TRiepDettGiornTassaSoggiorno& d) { return DateOf(d.data) == giorno; });
        if (it == riep.dettGiorn.end())
            continue;
        Currency importo = it->importo * it->numPax;
        if (pacchetto) {
            int giorni = giorniValidi(it->data, riep.al);
            if (limite > 0)
                giorni = std::min(giorni, m_giorniResidui);
            importo = importo * giorni;
        }
        if (importo == Currency())
            continue;

        m_voce.richiedi();
        QString tipo = QStringLiteral("pax");
        {
            Cursor cur(conn, QStringLiteral("SELECT DESCRIZIONE FROM TIPIPAX WHERE ID = :ID"), transaction);
            cur.setParam(QStringLiteral("ID"), riep.idTipoPax);
            cur.open();
            if (!cur.eof())
                tipo = cur.field(0).toString();
        }
        TPostingAddebito a;
        a.set(QStringLiteral("CODAG"),
              prenotazione.haAgenzia && prenotazione.tipoCreditoTassa == 1 ? prenotazione.agenzia : 0);
        a.set(QStringLiteral("CODPRE"), prenotazione.codice);
        a.set(QStringLiteral("DATA"), Variant::fromDateTime(giorno));
        a.set(QStringLiteral("CODVOCE"), m_voce.voce);
        if (m_voce.subVoc > 0)
            a.set(QStringLiteral("IDSUBVOC"), m_voce.subVoc);
        if (m_voce.centroRicavo > 0)
            a.set(QStringLiteral("IDCENTRORICAVO"), m_voce.centroRicavo);
        a.set(QStringLiteral("IMPORTO"), importo);
        a.set(QStringLiteral("QUANT"), double(it->numPax));
        a.set(QStringLiteral("CODCAM"), camera);
        a.set(QStringLiteral("NOTE"), QStringLiteral("Tassa S. %1 %2").arg(it->numPax).arg(tipo).left(18));
        a.set(QStringLiteral("CODEXTRA"), m_calc.CodiceExtra());
        if (prenotazione.canaleVendita > 0)
            a.set(QStringLiteral("IDCANALEVENDITA"), prenotazione.canaleVendita);
        if (prenotazione.segmentoMercato > 0)
            a.set(QStringLiteral("IDSEGMERCATO"), prenotazione.segmentoMercato);
        scrittura.scrivi(a);
    }
}

} // namespace variz
