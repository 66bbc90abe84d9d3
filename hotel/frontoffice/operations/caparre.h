#pragma once
// TCaparre: moves a reservation's deposit, whole or in part, to another reservation, or takes
// part of it off ("scorporo") when there is no destination. The deposit amounts live on the
// reservation rows, the documents that made it up in RIFCAPARRE, which move along; a deposit
// taken on a deferred payment kind also leaves a payment row and, for kind 'D', an open item.
// The whole transfer is one document transaction: any failure (a check, the open item, the
// payment row) leaves both reservations and their references as they were. The log lines
// are written after the commit.
#include "common/core/currency.h"
#include <QString>

namespace variz {

class TdmHotel;
class TAzienda;
struct TImpostazioniDocumenti;

class TCaparre
{
public:
    // impostazioni: the workstation's sector and the user's name go into the payment row.
    TCaparre(TdmHotel& dm, TAzienda& azienda, const TImpostazioniDocumenti& impostazioni);

    // newCodicePrenotazione 0 or less: no destination. tipoPagamento -1: no payment kind.
    void TrasferisciCaparra(int oldCodicePrenotazione, int newCodicePrenotazione, Currency ValueToTransfer,
                            const QString& sorgenteNominativo, const QString& destinazioneNominativo, int tipoPagamento);

private:
    TdmHotel& m_dm;
    TAzienda& m_azienda;
    const TImpostazioniDocumenti& m_imp;
};

} // namespace variz
