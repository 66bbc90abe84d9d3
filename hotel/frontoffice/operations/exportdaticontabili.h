#pragma once
// The accounting export: one calendar year of daily heading totals, closing totals and sums of
// the fiscal documents, one line per day of a leap-year calendar (29 February is always line
// 60 and stays at zero in a common year), semicolon-separated, Windows-1252, CR LF. The year is
// gathered first and the file written after, so a read failure writes nothing.
#include "common/core/currency.h"
#include "common/core/datetime.h"
#include "common/core/formatsettings.h"
#include <QString>
#include <array>
#include <cstdint>

namespace variz {

class Connection;
class TdmHotel;

class TExportDati
{
public:
    static constexpr int Voci = 14;
    static constexpr int Giorni = 366;

    struct TRiga
    {
        std::array<Currency, Voci> voc_totale{}, voc_sconto{}, voc_diversi{}, voc_netto{};
        // ricevute, fatture, scontrini, cassa_fattric, sospesi, sconti, caparredetratte,
        // commissioni, altre_entrate
        std::array<Currency, 9> chiusura{};
        std::array<Currency, 10> trattamenti{};   // tot_AP..tot_PN, sc_AP..sc_PN
        // pres_AP..pres_PN, arrivi, partenze, camere_occ, colazioni, pasti, ricemesse, fattemesse
        std::array<int32_t, 12> conteggi{};
        // ex_sosp, tessere, cauzioni, tot_documenti, tot_sospesi, tot_cassa
        std::array<Currency, 6> altri{};
        Currency mf_totale, mf_privati, mf_agenzie, mf_ricevute, mf_fatture, mf_scontrini, mf_sospesi, mf_sosppriv,
            mf_sospag, mf_ccr, mf_buoni, mf_impon, mf_iva;
    };

    explicit TExportDati(int anno);

    // The row 1..366 of a month and day; raises for a day outside the leap-year calendar.
    static int Indice(int mm, int dd);
    TRiga& Riga(int indice) { return m_righe.at(indice - 1); }
    void SetVoce(int n, const QString& nome) { m_vociHeader.at(n - 1) = nome; }

    // The whole file's bytes / writes them, replacing the file (raises on an I/O failure).
    QByteArray Testo(const TFormatSettings& fs) const;
    void Esporta(const QString& filename, const TFormatSettings& fs) const;

private:
    TDateTime m_fbase;
    int m_anno;
    std::array<QString, Voci> m_vociHeader;
    std::array<TRiga, Giorni> m_righe{};
};

// "contab%d%s.csv": the year and "a" for the alternative archives.
QString NomeFileDatiContabili(int anno, bool archiviAlternativi);

// Gathers the year from the hotel data module's company database and writes the file.
void esporta_dati_contabili(TdmHotel& dm, const QString& filename, int anno, const TFormatSettings& fs);
void esporta_dati_contabili(Connection& db, const QString& filename, int anno, const TFormatSettings& fs);

} // namespace variz
