#pragma once
// TRiepilogoECRHotel: the register summary as the printing layer asks for it at a management
// cash closing (IRiepilogoECR): the sector's name and last definitive summary read on the
// company database, the run through TdmRiepilogoECR. Start-up registers its factory.
#include "common/printing/riepilogoecrsettore.h"

namespace variz {

class Connection;
class TdmRiepilogoECR;

class TRiepilogoECRHotel : public IRiepilogoECR
{
public:
    explicit TRiepilogoECRHotel(Connection& dbAzienda) : m_db(&dbAzienda) {}

    QString DescrizioneSettore(int idSettore) override;
    std::optional<TIdsRiepilogoECR> UltimoRiepilogo(int idSettore) override;
    void RiepilogoECR(const TOpzioniRiepilogoECR& opzioni, bool chiusuraServerRT) override;

    // The summary module's fields as the options give them.
    static void Imposta(TdmRiepilogoECR& r, const TOpzioniRiepilogoECR& o);

private:
    Connection* m_db;
};

// Registers the factory (on the program's company connection) / removes it.
void RegisterRiepilogoECRHotel();
void UnregisterRiepilogoECRHotel();

} // namespace variz
