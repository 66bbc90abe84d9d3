#pragma once
// A new booking as the new booking and new group dialogs collect it (and as varizctl reads it
// from a JSON file): the guest, the reservation's own columns, its rooms or requested room
// types, the occupants per type, and the price list with a product or a package.
//
// ScriviNuovaPrenotazione stores it in ONE transaction: guest, PRENOTAZ, CAMPRE or TIPOCAMPRE,
// then the rate rows and, from a quote, the automatic charges through IRigheRettaNuovaPrenotazione.
// Any failure, in the rate rows too, rolls the whole booking back: no guest, reservation or
// room is left behind.
#include "common/core/datetime.h"
#include "hotel/frontoffice/dialogs/prenotaztipi.h"
#include <QString>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace variz {

class Connection;
class Transaction;

struct TOspiteNuovaPrenotazione
{
    int Codice = 0;                   // CLIENTI.CODICE of a chosen guest; 0 for a new one
    QString Cognome, Nome, Titolo, Indirizzo, Citta, Cap, Provincia, Nazione;
    QString Telefono, Cellulare, Email, Note;
    QString CodFisc;                  // kept as read for a chosen guest
    int DataNascita = 0;              // the stored integer date; 0 none
    QString CodCorr, CodCorr2, CodCorr3;
    int Listino = 0;                  // the guest's own list; 0 none
};

// The reservation columns the dialog fills; an empty optional leaves the column null.
struct TColonnePrenotazione
{
    std::optional<int> EsitoPrenotazCodice;   // ESITOPRENOTAZCODICE
    std::optional<int> Agenzia;               // AGENZIA; with it VOUCHER, TIPOCREDITO, TIPOCREDITOTASSA
    QString Voucher;
    std::optional<int> TipoCredito;           // 0 no, 1 half, 2 full credit
    bool TassaCaricoAgenzia = false;
    QString Note, NoteMC, NoteRS;
    std::optional<int> Stato, IdSegMercato, IdCanaleVendita;
    int Colore = 0x00FF00;                    // lime green, as the board paints it (BGR)
    std::optional<TDateTime> ScadOpz;
    std::optional<int> CodIntermediario;
    QString NomeGruppo;
    int Listino = 0;                          // LISTINO when not 0
};

struct TCameraNuovaPrenotazione
{
    int Numero = 0;                   // CAMERE.NUMERO
    int Tipo = 0;                     // 0: the room's own type
};

struct TTipoCameraRichiesto
{
    int Tipo = 0;                     // TIP.CODICE
    int Quantita = 0;
};

struct TPaxNuovaPrenotazione
{
    SharedPrenotaz::TTipoPax Tipo;
    int Numero = 0;
};

struct TNuovaPrenotazione
{
    TOspiteNuovaPrenotazione Ospite;
    TColonnePrenotazione Prenotazione;
    TDateTime Arrivo = 0;
    TDateTime Partenza = 0;           // the day of departure, not occupied
    TTipoPrenotaz Tipo = TTipoPrenotaz::tpAssegnazione;
    std::vector<TCameraNuovaPrenotazione> Camere;      // tpAssegnazione: CAMPRE
    std::vector<TTipoCameraRichiesto> TipiCamera;      // tpRichiesta: TIPOCAMPRE
    std::optional<int> Sistemazione;                   // the rooms' SISTEMAZ
    // A room already taken in the period is refused unless the user accepted overbooking.
    bool ConsentiOverbooking = false;
    bool Gruppo = false;                               // PRENOTAZ.GRUPPO
    std::vector<TPaxNuovaPrenotazione> Pax;            // in the order of the occupant grid
    int IdProdotto = 0;                                // the product, or 0
    int IdPacchetto = 0;                               // the package, or 0
    std::optional<TDatiPrenotazione> Preventivo;       // the quote the booking comes from

    bool UsaPacchetto() const { return IdPacchetto > 0; }
    // The occupants summed by kind, as the rate rows take them.
    int Adulti() const;
    int Bambini() const;
    // The room type of the first room or request; 0 when none.
    int TipoCameraPrincipale() const;
};

// The rate-row step of a new booking: the reservation codpre and its rooms exist in tr.
// Implemented by the rate-row writer; tests give fakes.
class IRigheRettaNuovaPrenotazione
{
public:
    virtual ~IRigheRettaNuovaPrenotazione() = default;
    virtual void ValorizzaDettPren(Transaction& tr, int codpre, const TNuovaPrenotazione& prenotazione) = 0;
    virtual void ValorizzaAddebitiAutomatici(Transaction& tr, int codpre, const TDatiPrenotazione& preventivo) = 0;
};

// The rate-row step: by default the rate rows of the reservation's list (TRigheRetta); a
// registered maker replaces it (tests); an empty one restores the default.
using FabbricaRigheRetta = std::function<std::unique_ptr<IRigheRettaNuovaPrenotazione>(Connection&)>;
void SetFabbricaRigheRettaNuovaPrenotazione(FabbricaRigheRetta fabbrica);
std::unique_ptr<IRigheRettaNuovaPrenotazione> CreaRigheRettaNuovaPrenotazione(Connection& conn);

struct TEsitoNuovaPrenotazione
{
    int CodCli = 0;
    int CodPre = 0;
};

// Checks and stores the booking in one transaction of conn (see above). Refusals and failures
// raise Exception with an Italian message; nothing is stored then. utente goes into UTENTE.
TEsitoNuovaPrenotazione ScriviNuovaPrenotazione(Connection& conn, const TNuovaPrenotazione& prenotazione,
                                                IRigheRettaNuovaPrenotazione& righe, const QString& utente);

} // namespace variz
