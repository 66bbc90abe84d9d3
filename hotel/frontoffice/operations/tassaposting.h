#pragma once
// TTassaPosting: the tourist tax inside one run of the nightly posting. The per-night details
// and summaries of a reservation are built once, when the posting first charges a day of it,
// and each charged day then posts one charge per occupant type with tax (a package row: the
// tax of all its remaining taxable days at once, within the tax's day limit).
#include "common/core/datetime.h"
#include "hotel/fiscal/touristtax/tassasoggiorno.h"
#include "hotel/fiscal/touristtax/tassasoggiornorecords.h"
#include "hotel/fiscal/touristtax/tassasoggiornosettings.h"

namespace variz {

class Connection;
class Transaction;
class TdmHotel;
class TPostingScrittura;
struct TPostingPrenotazione;

class TTassaPosting
{
public:
    // The tax extra's heading, sub-heading and revenue centre (-1 when not set).
    struct VoceTassa
    {
        int voce = -1;
        int subVoc = -1;
        int centroRicavo = -1;

        // The data module's (read from the tax extra when it was created).
        static VoceTassa DelModulo(const TdmHotel& dm);
        // Raises "Voce di addebito della tassa di soggiorno non impostata." without a heading:
        // a charge needs one (its history row does).
        void richiedi() const;
    };

    TTassaPosting(const TTassaSoggiornoSettings& settings, VoceTassa voce, bool simulazione, TDateTime oggi);

    bool attiva() const { return m_calc.Modo() > 0; }
    // Whether the tax applies to a reservation's values: charged on the folio and not
    // excluded, or managed separately in fixed mode for an agency stay without credit.
    bool siApplica(bool escludiTassa, int tipoCredito, int agenzia) const;

    // Builds the reservation's details unless they are the loaded ones.
    void carica(Connection& conn, Transaction* transaction, int codPre);
    // Posts the tax of one charged day of a rate line.
    void addebitaGiorno(Connection& conn, Transaction* transaction, TPostingScrittura& scrittura, TDateTime giorno,
                        int idDettPren, bool pacchetto, const TPostingPrenotazione& prenotazione, int camera);
    void svuota();

private:
    void preparaTassaSoggiorno(Connection& conn, Transaction* transaction, int codPre);
    void giorniTassaResidui(Connection& conn, Transaction* transaction, int codPre, int idDettPren);
    int giorniValidi(TDateTime dal, TDateTime alEscluso) const;

    TTassaSoggiorno m_calc;
    VoceTassa m_voce;
    bool m_simulazione;
    TDateTime m_oggi;
    int m_caricata = 0;
    int m_arrivi = 0;
    int m_giorniResidui = 0;
    TDettTassaSoggiornoArray m_dett;
    TRiepTassaSoggiornoArray m_riep;
    TRiepDataTassaSoggiornoArray m_riepData;
    TRiepDettTassaSoggiornoArray m_riepDett;
};

} // namespace variz
