#pragma once
// TNuovaPrenotazModel: the rules of the new booking dialog (TfrmNuovaPrenotaz) without the
// window. It fills a TNuovaPrenotazione: the guest found by surname or created on the spot,
// agency and intermediary with the credit kind, state, channel, segment, outcome, notes, the
// price list with a product or a package, and the occupants per type; Conferma runs the
// checks of the OK buttons. Questions and messages go through the prompt service; what the
// window must do besides (beep, focus) comes back in TEsitoConferma.
// It writes nothing: the caller stores the booking (ScriviNuovaPrenotazione).
#include "hotel/frontoffice/dialogs/nuovaprenotazione.h"
#include "common/db/dbhelpers.h"
#include "hotel/frontoffice/operations/manutenzione.h"
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>
#include <vector>

namespace variz {

class Connection;
class TParametri;

struct TImpostazioniNuovaPrenotaz
{
    bool lasciaprenotazioni = false;          // the outcome field is shown
    int esitoPrenotazioneCheckin = 0;         // preset outcome when above 0
    int ordTipoOccupantiPrenot = 0;           // 1: occupant types by description
    int prodottoDefault = -1;                 // -1: no default product
    bool avvisiClienteAbilita = false;
    int avvisiClienteScelta = -1;             // 0 the guest's note, 1 the memo
    bool datiObbligatori = false;             // channel, segment and state required
    bool codCorrObbligatori = false;
    bool channelManager = false;              // CM_Username and CM_Password both set
    bool invioMailSollPrev = false;
    int statoPreMailing = -1;
    int ggScadOpz = 0;
    TImpostazioniManutenzione manutenzione;   // closures and mandatory guest data

    static TImpostazioniNuovaPrenotaz FromParametri(const TParametri& p);
};

struct TVoceElenco
{
    int Codice = 0;
    QString Testo;
};

enum class TStatoOspite { Ricerca, Nuovo, Esistente };

enum class TFuocoNuovaPrenotaz { Nessuno, Cognome, Prodotto, Pacchetto, CanaleVendita, SegmentoMercato, StatoPrenotazione, CodCorr };

struct TEsitoConferma
{
    bool Accettata = false;
    bool Beep = false;
    TFuocoNuovaPrenotaz Fuoco = TFuocoNuovaPrenotaz::Nessuno;
};

// The guest choice: rows of six texts ("ID", "Cliente", the three codes, "P"), the first the
// header and the second "<Nuovo cliente>"; answers the code of the row chosen (0 for a new
// guest) or nothing when cancelled.
using TSceltaCliente = std::function<std::optional<int>(const std::vector<QStringList>& righe, int preselezionata)>;

class TNuovaPrenotazModel
{
public:
    TNuovaPrenotazModel(Connection& conn, TImpostazioniNuovaPrenotaz impostazioni);

    const TImpostazioniNuovaPrenotaz& Impostazioni() const { return m_imp; }
    Connection& Conn() const { return m_conn; }
    TNuovaPrenotazione& Dati() { return m_dati; }
    const TNuovaPrenotazione& Dati() const { return m_dati; }
    void SetPeriodo(TDateTime arrivo, TDateTime partenza);
    // A booking filled elsewhere (a file), to run the same checks on it: a guest with a code
    // counts as chosen, one with only a surname as new.
    void ImpostaDati(const TNuovaPrenotazione& dati);

    // Lookup lists (codes and descriptions) of the dialog's combos.
    std::vector<TVoceElenco> Agenzie() const;            // not obsolete, by name
    std::vector<TVoceElenco> StatiPrenotazione() const;
    std::vector<TVoceElenco> CanaliVendita() const;
    std::vector<TVoceElenco> SegmentiMercato() const;
    std::vector<TVoceElenco> Esiti() const;
    std::vector<TVoceElenco> Sistemazioni() const;
    std::vector<TVoceElenco> Listini() const;            // not obsolete
    std::vector<TVoceElenco> Prodotti() const;           // of the current list
    std::vector<TVoceElenco> Pacchetti() const;          // of the current list
    QStringList Nazioni() const;
    QStringList CodiciCorrispondenza() const;
    bool EsitoVisibile() const { return m_imp.lasciaprenotazioni; }

    // Guest.
    TStatoOspite StatoOspite() const { return m_statoOspite; }
    // Leaving the surname: the guests whose surname starts with it; none found creates a new
    // guest at once, else the choice decides. Nothing happens outside the search state.
    void CercaCliente(const QString& cognome, const TSceltaCliente& scelta);
    // Back to the search state (the dialog cancelled, or the surname typed again).
    void AnnullaCliente();
    // Leaving the town changed from prima: a town with several postcodes asks whether to open
    // the postcode search; true when the user wants it.
    bool ChiediCercaCap(const QString& citta, const QString& prima) const;

    // Price list, product and package.
    void SetListino(int codice);
    // A list picked from the list chooser: also becomes the guest's own list (0 empties).
    void ScegliListino(int codice);
    QString DescrizioneListino() const { return m_descListino; }
    void SetProdotto(int id);        // clears the package
    void SetPacchetto(int id);       // clears the product
    // Leaving the package field: a fixed-price package sets its own occupants and locks them.
    void EsciPacchetto();
    bool PaxModificabili() const { return m_paxModificabili; }
    // A negative count becomes 0.
    void SetNumPax(int riga, int numero);

    // Agency (choosing and leaving the field), intermediary, credit kind, state.
    void SetAgenzia(std::optional<int> codice);
    void SetIntermediario(std::optional<int> codice);
    void SetTipoCredito(std::optional<int> indice);
    void SetStato(std::optional<int> codice);
    bool TipoCreditoAbilitato() const { return m_tipoCreditoAbilitato; }
    bool VoucherAbilitato() const { return m_voucherAbilitato; }
    bool TassaAgenziaAbilitata() const { return m_tassaAbilitata; }

    // The package's start day and length against the stay; a warning and false when refused.
    bool ControllaPacchetto(int idPacchetto, TDateTime arrivo, TDateTime partenza);
    // The checks of both OK buttons ("OK + Apri" with apri); accepted, the booking is ready.
    TEsitoConferma Conferma(bool apri);
    bool ConfermaApri() const { return m_confermaApri; }

private:
    Variant valore(const QString& sql, const SqlParamMap& params = {}) const;
    // An integer column: 0 for no row or a null.
    int intero(const QString& sql, const SqlParamMap& params = {}) const;
    std::vector<TVoceElenco> elenco(const QString& sql, const SqlParamMap& params = {}) const;
    void caricaTipiPax();
    void applicaCliente(int codice);
    void nuovoCliente(const QString& cognome);
    void mostraAvvisoCliente(int codice);
    void prodottoPredefinito();
    void segmentoDaListino(int codice);
    void listinoDaAgenzia(int codice);
    void aggiornaTassa();

    Connection& m_conn;
    TImpostazioniNuovaPrenotaz m_imp;
    TNuovaPrenotazione m_dati;
    TStatoOspite m_statoOspite = TStatoOspite::Ricerca;
    QString m_descListino;
    bool m_paxModificabili = true;
    bool m_tipoCreditoAbilitato = false;
    bool m_voucherAbilitato = false;
    bool m_tassaAbilitata = false;
    bool m_confermaApri = false;
};


} // namespace variz
