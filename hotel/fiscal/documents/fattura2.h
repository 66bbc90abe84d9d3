#pragma once
// TFattura2: a hotel document laid out by day and charge heading (up to 14 headings), with
// one line per day.
#include "hotel/fiscal/documents/fattura.h"
#include "hotel/fiscal/documents/lineafattura2.h"
#include <array>
#include <vector>

namespace variz {

class TFattura2 : public TFattura
{
public:
    int totvoci = 0;
    std::array<QString, 15> voce;   // heading names, 1 to 14 (index 0 unused)
    Currency importo_servizi, importo_sconto, importo_caparra;
    QString descr_sosp;
    bool caparra_fatturata = false;

    // Adds an empty day line; returns its index.
    int AggiungiLinea()
    {
        m_linee.emplace_back();
        return int(m_linee.size()) - 1;
    }
    TLineaFattura2& Get(int index)
    {
        if (index < 0 || index >= int(m_linee.size()))
            throw Exception(QStringLiteral("Indice di riga fuori dai limiti (%1)").arg(index));
        return m_linee[size_t(index)];
    }
    int Getnlinee() const override { return int(m_linee.size()); }

private:
    std::vector<TLineaFattura2> m_linee;
};

} // namespace variz
