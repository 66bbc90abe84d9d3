#pragma once
// TStoricoPresenze: the stay history of one guest or one agency from the stay archive STOPRES
// (the rows of TfrmStoricoPresenze), newest arrival first, with the number of stays and the
// nights spent in the current year of the program clock.
#include "common/core/currency.h"
#include "common/core/datetime.h"
#include <QString>
#include <vector>

namespace variz {

class Connection;

class TStoricoPresenze
{
public:
    struct Soggiorno
    {
        TDateTime Arrivo = 0, Partenza = 0;
        int Camera = 0, Pax = 0;
        Currency Retta;
        QString Tratt, Cliente;
    };

    // A guest code, else an agency code (0 = not given); with neither every stay is listed.
    TStoricoPresenze(Connection& azienda, int codCli, int codAg);

    const std::vector<Soggiorno>& Soggiorni() const { return m_soggiorni; }
    int NumeroSoggiorni() const { return int(m_soggiorni.size()); }
    // Nights of the listed stays that fall in the given year; only stays arriving or leaving
    // in that year count.
    int PresenzeAnno(int anno) const;
    int PresenzeUltimoAnno() const;
    // The guest column is shown only when an agency's stays are listed.
    bool MostraCliente() const { return m_codCli <= 0 && m_codAg > 0; }

private:
    int m_codCli, m_codAg;
    std::vector<Soggiorno> m_soggiorni;
};

} // namespace variz
