#pragma once
// The new group dialog (TfrmNuovoGruppo) over the new booking rules: besides the booking it
// asks how many rooms of each room type the group wants and refuses more than are free. The
// free count comes from the availability service, asked through IDisponibilitaTipiCamera.
// TImpostaSvegliaModel: the wake-up time typed as "hh:mm"; the caller sends it.
#include "hotel/frontoffice/dialogs/nuovaprenotazmodel.h"
#include <QString>
#include <memory>
#include <optional>
#include <vector>

namespace variz {

class TdmHotel;

// Free rooms per real room type over a period (arrival to the night before departure).
class IDisponibilitaTipiCamera
{
public:
    virtual ~IDisponibilitaTipiCamera() = default;
    struct Riga
    {
        int Tipo = 0;                 // TIP.CODICE
        QString Descrizione;
        int Libere = 0;
        std::optional<int> Opzionate; // the second figure, shown only when it differs
    };
    virtual std::vector<Riga> CamereLibere(TDateTime arrivo, TDateTime partenza) = 0;
};

// The hotel's availability service: per real room type the free rooms ("Disp.") and those
// still free once allotments and requests are taken off ("Opz.").
class TDisponibilitaTipiCameraHotel : public IDisponibilitaTipiCamera
{
public:
    explicit TDisponibilitaTipiCameraHotel(TdmHotel& dm) : m_dm(dm) {}
    std::vector<Riga> CamereLibere(TDateTime arrivo, TDateTime partenza) override;

private:
    TdmHotel& m_dm;
};

// One row of the quantities grid: "Tipo camera", "Disp.", "Opz.", "Rich.", "Tipo".
struct TRigaQuantitaGruppo
{
    int Tipo = 0;
    QString Descrizione;
    int Libere = 0;
    QString Opzionate;                // empty when equal to the free rooms
    QString Richieste;                // as typed
};

struct TEsitoGruppo
{
    bool Accettata = false;
    bool Beep = false;
    int RigaFuoco = -1;               // row of the grid to focus (0-based, header excluded)
    bool FuocoGriglia = false;
    TEsitoConferma Prenotazione;      // the new booking checks, when they ran
};

class TNuovoGruppoModel : public TNuovaPrenotazModel
{
public:
    TNuovoGruppoModel(Connection& conn, TImpostazioniNuovaPrenotaz impostazioni);

    // Fills the grid from the availability over the booking's period.
    void CaricaQuantita(IDisponibilitaTipiCamera& disponibilita);
    std::vector<TRigaQuantitaGruppo>& Quantita() { return m_righe; }
    const std::vector<TRigaQuantitaGruppo>& Quantita() const { return m_righe; }
    // From a quote: one room of its type (of the first row when it has none), name, surname,
    // e-mail, note, list and product or package.
    void DaPreventivo(const TDatiPrenotazione& preventivo, TDateTime oggi);
    // Shown: the quote's surname always; name and e-mail only for a guest being inserted.
    void ApplicaNominativo(const QString& nome, const QString& cognome, const QString& email);

    // Requests within the free rooms and at least one, then the booking's own checks; accepted,
    // Dati() holds the requested room types.
    TEsitoGruppo ConfermaGruppo(bool apri);

private:
    std::vector<TRigaQuantitaGruppo> m_righe;
};

// "hh:mm" → hours and minutes; nothing for a blank or impossible time.
struct TOraSveglia
{
    int Ore = 0;
    int Minuti = 0;
};
std::optional<TOraSveglia> LeggiOraSveglia(const QString& testo);

} // namespace variz
