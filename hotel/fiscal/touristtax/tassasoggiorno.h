#pragma once
// TTassaSoggiorno: the tourist-tax calculator: the per-night details of a stay's rate
// lines and their summaries.
#include "hotel/fiscal/touristtax/tassasoggiornobase.h"
#include "hotel/fiscal/touristtax/tassasoggiornofonte.h"
#include "hotel/fiscal/touristtax/tassasoggiornorecords.h"

namespace variz {

class TTassaSoggiorno : public TTassaSoggiornoBase
{
public:
    using TTassaSoggiornoBase::TTassaSoggiornoBase;

    // Where the occupants are read; the caller keeps it alive.
    void SetFonte(TTassaSoggiornoFonte* fonte) { m_fonte = fonte; }

    // Finds the entry of (giorno, rate line) or appends one, and fills it with one
    // occupant per person of the line: in the fixed mode (Modo 1) the type's amount or its
    // periodic amount of the night; otherwise the banded tax of the line divided by its
    // quantity. Exempt types get 0, or are left out with escludiTassaSoggiorno.
    void AggiungiDettaglio(int codiceDettPren, TDettTassaSoggiornoArray& dett, TDateTime giorno,
                           int idPeriodo, TDateTime dal, TDateTime al, TDateTime dataPartenza,
                           bool escludiTassaSoggiorno) const;

    // Groups the entries: each occupant (stay counter, ordinal, type) counts for at most
    // LimiteGiorni nights (no limit below 1); summaries in order of first appearance.
    void creaRiepiloghi(const TDettTassaSoggiornoArray& dett, TRiepTassaSoggiornoArray& riep,
                        TRiepDataTassaSoggiornoArray& riepData,
                        TRiepDettTassaSoggiornoArray& riepDett) const;

private:
    TTassaSoggiornoFonte* m_fonte = nullptr;
};

} // namespace variz
