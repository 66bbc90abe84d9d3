#pragma once
// TDirittiUtente: the point-of-sale rights of the current user as the automation interface
// hands them to the point-of-sale program: read-only flags and the menu check. A user that
// did not load answers with every restriction on and every command refused.
#include <QString>

namespace variz {

class TUtente;

class TDirittiUtente
{
public:
    explicit TDirittiUtente(const TUtente* utente) : m_utente(utente) {}

    bool DisabilitaStorni() const;
    bool DisabilitaLiberaTavolo() const;
    bool DisabilitaCambioPrezzo() const;
    bool DisabilitaSconto() const;
    bool DisabilitaRecuperaDocumento() const;
    bool DisabilitaRicevute() const;
    bool DisabilitaFatture() const;
    bool DisabilitaScontrini() const;
    bool DisabilitaProforme() const;
    bool DisabilitaPreconti() const;
    bool ConsentiChiusureAlBuio() const;
    bool DisabilitaSpostaPiatto() const;
    bool DisabilitaAccorpaTavoloOccupato() const;
    bool ConsentiOmaggi() const;
    bool DisabilitaChiusuraECR() const;
    bool AbilitaModificaMagazzinoNBR() const;
    bool ConsentiAttDisCasseAuto() const;
    bool ConsentiSoloVisComanda() const;
    // True when the command is not denied to the user.
    bool ControllaDirittiMenu(const QString& commandName) const;

private:
    bool disabled(bool TUtente::*flag) const;
    bool allowed(bool TUtente::*flag) const;
    const TUtente* m_utente;
};

} // namespace variz
