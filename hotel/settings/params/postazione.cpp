#include "hotel/settings/params/postazione.h"

namespace variz {

TPostazione::TPostazione(const QString& hostName, const QString& azienda, Connection* ibConn,
                         const TParamList& params)
    : p_Host(hostName), p_Azienda(azienda), p_ibConn(ibConn), p_PostazioneParamList(params)
{
}

} // namespace variz
