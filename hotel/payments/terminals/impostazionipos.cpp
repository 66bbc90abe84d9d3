#include "hotel/payments/terminals/impostazionipos.h"
#include "hotel/payments/terminals/tingenicoeth.h"

namespace variz {

void TImpostazioniPOS::Applica(TIngenicoEth& client) const
{
    client.SetHostAddress(ip);
    client.SetHostPort(porta);
    client.TerminalId = idTerminale;
    client.ECRId = idEcr;
    client.PrintTicketOnECR = ticket2Ecr;
    client.PrintSMACOnECR = smacScontrino;
    client.Prot37 = prot37;
}

} // namespace variz
