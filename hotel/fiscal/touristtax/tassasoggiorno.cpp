#include "hotel/fiscal/touristtax/tassasoggiorno.h"
#include "common/core/errors.h"
#include <QHash>

namespace variz {

void TTassaSoggiorno::AggiungiDettaglio(int codiceDettPren, TDettTassaSoggiornoArray& dett, TDateTime giorno,
                                        int idPeriodo, TDateTime dal, TDateTime al, TDateTime dataPartenza,
                                        bool escludiTassaSoggiorno) const
{
    if (!m_fonte)
        throw Exception(QStringLiteral("Origine dei dati della tassa di soggiorno non impostata."));
    const TRigaRettaTassa riga = m_fonte->RigaRetta(codiceDettPren);

    TDettTassaSoggiorno entry;
    entry.data = giorno;
    entry.dal = dal;
    entry.al = al;
    entry.dataPartenza = dataPartenza;
    entry.idDettPren = codiceDettPren;
    entry.tratt = riga.tratt;
    entry.pacchetto = riga.pacchetto;
    entry.retta = riga.retta;

    QHash<int, int> ordinal;
    for (const TLineaOccupanti& linea : riga.linee) {
        if (linea.quantita <= 0 || (linea.esente && escludiTassaSoggiorno))
            continue;
        Currency importo;
        if (!linea.esente) {
            if (FModo == 1)
                importo = linea.tassaPeriodica ? m_fonte->ImportoPeriodico(linea.idTipoPax, giorno)
                                               : linea.importoTassa;
            else
                importo = CalcolaImportoTassa(riga.tratt, riga.pacchetto, linea.quantita, linea.prezzo,
                                              riga.retta, dal, al) / linea.quantita;
        }
        for (int i = 0; i < linea.quantita; ++i) {
            TDettTipiPax pax;
            pax.idPeriodo = idPeriodo;
            pax.id = ++ordinal[linea.idTipoPax];
            pax.idTipoPax = linea.idTipoPax;
            pax.importoTassa = importo;
            pax.prezzoPrenotazione = linea.prezzo;
            entry.tipiPax.append(pax);
        }
    }

    for (TDettTassaSoggiorno& existing : dett) {
        if (existing.data == giorno && existing.idDettPren == codiceDettPren) {
            existing = entry;
            return;
        }
    }
    dett.append(entry);
}

void TTassaSoggiorno::creaRiepiloghi(const TDettTassaSoggiornoArray& dett, TRiepTassaSoggiornoArray& riep,
                                     TRiepDataTassaSoggiornoArray& riepData,
                                     TRiepDettTassaSoggiornoArray& riepDett) const
{
    riep.clear();
    riepData.clear();
    riepDett.clear();
    for (const TDettTassaSoggiorno& entry : dett) {
        for (const TDettTipiPax& pax : entry.tipiPax) {
            qsizetype r = 0;
            while (r < riep.size() && !(riep[r].idPeriodo == pax.idPeriodo && riep[r].id == pax.id
                                        && riep[r].idTipoPax == pax.idTipoPax))
                ++r;
            if (r == riep.size())
                riep.append(TRiepTassaSoggiorno{pax.idPeriodo, pax.id, pax.idTipoPax, 0, Currency()});
            if (FLimiteGiorni >= 1 && riep[r].numPax >= FLimiteGiorni)
                continue;
            riep[r].numPax += 1;
            riep[r].Importo += pax.importoTassa;

            qsizetype d = 0;
            while (d < riepData.size() && riepData[d].data != entry.data)
                ++d;
            if (d == riepData.size())
                riepData.append(TRiepDataTassaSoggiorno{entry.data, Currency()});
            riepData[d].totale += pax.importoTassa;

            qsizetype s = 0;
            while (s < riepDett.size()
                   && !(riepDett[s].idDettPren == entry.idDettPren && riepDett[s].dal == entry.dal
                        && riepDett[s].al == entry.al && riepDett[s].idPeriodo == pax.idPeriodo
                        && riepDett[s].idTipoPax == pax.idTipoPax))
                ++s;
            if (s == riepDett.size()) {
                TRiepDettTassaSoggiorno sum;
                sum.dal = entry.dal;
                sum.al = entry.al;
                sum.dataPartenza = entry.dataPartenza;
                sum.idPeriodo = pax.idPeriodo;
                sum.idTipoPax = pax.idTipoPax;
                sum.idDettPren = entry.idDettPren;
                sum.tratt = entry.tratt;
                sum.pacchetto = entry.pacchetto;
                sum.prezzo = pax.prezzoPrenotazione;
                sum.retta = entry.retta;
                riepDett.append(sum);
            }
            TRiepDettTassaSoggiorno& sum = riepDett[s];
            sum.totaleTassa += pax.importoTassa;
            if (sum.dettGiorn.isEmpty() || sum.dettGiorn.last().data != entry.data)
                sum.dettGiorn.append(TRiepDettGiornTassaSoggiorno{entry.data, 0, pax.importoTassa});
            sum.dettGiorn.last().numPax += 1;
        }
    }
}

} // namespace variz
