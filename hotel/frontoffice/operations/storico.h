#pragma once
// TStoricoPrenotazioni: opens the stay history of a guest or an agency, when the keys that the
// company settings name (Alt_Storico_Prenotaz_Key1/Key2, virtual-key codes, -1 none; F8 when
// neither is set) are held at the moment of the call. The window and the keyboard state are
// interfaces: the reservation dialogs register the window, the shell the keyboard.
#include <functional>
#include <memory>

namespace variz {

class TParametriAzienda;

// The stay-history window (TfrmStoricoPresenze), shown modally.
class IFinestraStoricoPresenze
{
public:
    virtual ~IFinestraStoricoPresenze() = default;
    virtual void Mostra(int codiceCliente, int codiceAgenzia) = 0;
};

struct TServiziStoricoPresenze
{
    std::function<std::unique_ptr<IFinestraStoricoPresenze>()> finestra;
    // Is the virtual key held down now.
    std::function<bool(int virtualKey)> tastoPremuto;
};

// A copy: a registration may change while a caller holds it.
TServiziStoricoPresenze ServiziStoricoPresenze();
void SetServiziStoricoPresenze(TServiziStoricoPresenze servizi);

class TStoricoPrenotazioni
{
public:
    static constexpr int VK_F8 = 0x77;

    explicit TStoricoPrenotazioni(const TParametriAzienda& parametri);

    // Nothing when neither code is above 0; refused when both are. Shows nothing (and says
    // nothing) when the keys are not held or no window is registered.
    void OpenStoricoPrenotaz(int codiceCliente, int codiceAgenzia);

private:
    const TParametriAzienda& m_parametri;
};

} // namespace variz
