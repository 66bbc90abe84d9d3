#include "hotel/settings/company/utentediritti.h"
#include "hotel/settings/company/utente.h"

namespace variz {

bool TDirittiUtente::disabled(bool TUtente::*flag) const
{
    return !m_utente || !m_utente->loaded() || m_utente->*flag;
}

bool TDirittiUtente::allowed(bool TUtente::*flag) const
{
    return m_utente && m_utente->loaded() && m_utente->*flag;
}

bool TDirittiUtente::DisabilitaStorni() const { return disabled(&TUtente::disabilita_storni); }
bool TDirittiUtente::DisabilitaLiberaTavolo() const { return disabled(&TUtente::disabilita_liberatavolo); }
bool TDirittiUtente::DisabilitaCambioPrezzo() const { return disabled(&TUtente::disabilita_cambioprezzo); }
bool TDirittiUtente::DisabilitaSconto() const { return disabled(&TUtente::disabilita_sconto); }
bool TDirittiUtente::DisabilitaRecuperaDocumento() const { return disabled(&TUtente::disabilita_recuperadocumento); }
bool TDirittiUtente::DisabilitaRicevute() const { return disabled(&TUtente::disabilita_ricevute); }
bool TDirittiUtente::DisabilitaFatture() const { return disabled(&TUtente::disabilita_fatture); }
bool TDirittiUtente::DisabilitaScontrini() const { return disabled(&TUtente::disabilita_scontrini); }
bool TDirittiUtente::DisabilitaProforme() const { return disabled(&TUtente::disabilita_proforme); }
bool TDirittiUtente::DisabilitaPreconti() const { return disabled(&TUtente::disabilita_preconti); }
bool TDirittiUtente::ConsentiChiusureAlBuio() const { return allowed(&TUtente::consenti_ChiusureAlBuio); }
bool TDirittiUtente::DisabilitaSpostaPiatto() const { return disabled(&TUtente::disabilita_SpostaPiatto); }
bool TDirittiUtente::DisabilitaAccorpaTavoloOccupato() const { return disabled(&TUtente::disabilita_accorpatavolooccupato); }
bool TDirittiUtente::ConsentiOmaggi() const { return allowed(&TUtente::consenti_Omaggi); }
bool TDirittiUtente::DisabilitaChiusuraECR() const { return disabled(&TUtente::disabilita_ChiusuraECR); }
bool TDirittiUtente::AbilitaModificaMagazzinoNBR() const { return allowed(&TUtente::abilita_ModificaMagazzinoNBR); }
bool TDirittiUtente::ConsentiAttDisCasseAuto() const { return allowed(&TUtente::consenti_AttDisCasseAuto); }
// "View only" is a restriction: it stays on for a user that did not load.
bool TDirittiUtente::ConsentiSoloVisComanda() const { return disabled(&TUtente::consenti_SoloVisComanda); }

bool TDirittiUtente::ControllaDirittiMenu(const QString& commandName) const
{
    return m_utente && m_utente->loaded() && m_utente->ControllaDirittiMenu(commandName);
}

} // namespace variz
