#pragma once
// TPreventivoPrenotaz: the reservation quote (the model of TfrmPreventivoPrenotaz). For an
// arrival and a departure, occupants per type or a room type, supplements, a discount and the
// quote's automatic charges it prices every product or package on every price list marked for
// quotes, nightly, and keeps one total per list and item; a chosen cell becomes the hand-over
// of a new booking (TDatiPrenotazione). It reads the company database only and writes nothing.
// Messages and questions go to the prompt service; a refused creation raises Exception.
#include "hotel/frontoffice/dialogs/prenotaztipi.h"
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <vector>

namespace variz {

class Connection;
class TdmHotel;
class ProgressReporter;

enum class TModalitaRicerca
{
    mrPax,
    mrCam,
    mrFissoaCam
};
enum class TButtonClicked
{
    bcExit,
    bcCreate
};

// The quote's automatic-charges editor: edits the list in place for the stay; false when the
// user leaves it without accepting (the list is then kept as it was).
class IEditorAddebitiPreventivo
{
public:
    virtual ~IEditorAddebitiPreventivo() = default;
    virtual bool Modifica(TDateTime arrivo, TDateTime partenza, TArrAddebitiAuto& addebiti) = 0;
};

class TPreventivoPrenotaz
{
public:
    // One line of the occupant grid.
    struct RigaPax
    {
        SharedPrenotaz::TTipoPax tipo;
        int numero = 0;
    };
    // One line of the supplement grid; its position + 1 is the supplement code it is priced as.
    struct RigaSup
    {
        QString descrizione;
        int quantita = 0;
    };
    struct TipoCamera
    {
        int codice = 0;
        QString descrizione;
    };
    // One quote price list (cdsPreventivi).
    struct Listino
    {
        int codice = 0;
        QString descrizione;
    };
    // One total per list and item (cdsPrevPrezzi).
    struct Prezzo
    {
        int idListino = 0;
        int idFascia = 0;
        int codItem = 0;
        QString descItem;
        double totale = 0;
        double totaleGG = 0;
        TDateTime dataLimite = 0;
        double totAddAuto = 0;
    };
    // The result grid: row 0 the header, then one row per price list. Column 0 (hidden) holds
    // the list code, column 1 the description, then one group per item (product: description,
    // "Totale", "Al giorno"; package: description, "Totale").
    struct Cella
    {
        QString testo;
        QString commento;
        int item = 0; // the item id carried by a filled cell of an item group
    };
    struct Colonna
    {
        QString titolo;
        int tag = 0; // the item id on the first column of a group
        bool nascosta = false;
    };

    explicit TPreventivoPrenotaz(TdmHotel& dm);
    ~TPreventivoPrenotaz();

    // Inputs (the window's controls).
    TDateTime Arrivo = 0;
    TDateTime Partenza = 0;
    std::vector<RigaPax> Pax;
    std::vector<RigaSup> Supplementi;
    std::vector<TipoCamera> TipiCamera;
    int TipoCameraScelto = -1; // index in TipiCamera, -1 none
    QString Sconto = QStringLiteral("0");
    QString Cognome, Nome, Email;
    TArrAddebitiAuto AddebitiAuto;

    bool UsaPacchetto() const { return m_usaPacchetto; }
    TModalitaRicerca Modalita() const { return m_mode; }
    // "Utilizza prodotti" / "Utilizza pacchetti": supplements zeroed with packages; mode pax.
    void SetUsaPacchetto(bool pacchetti);
    // A mode button: the columns are set up again and the occupant counts reset.
    void SetModalita(TModalitaRicerca mode);
    // Is the room-type choice / occupant grid usable in the current kind and mode.
    bool CameraAbilitata() const;
    bool PaxAbilitati() const { return m_paxAbilitati; }
    bool SupplementiVisibili() const { return !m_usaPacchetto; }

    // A typed count or quantity: negative is refused and becomes 0.
    static int ValidaQuantita(const QString& testo);

    // The computation. False when it stopped before computing (a refused check or a "No" at
    // an availability question); an error while computing is shown and also gives false.
    bool CalcolaPreventivo(bool ricostruisciColonne);
    // "Addebiti automatici": the editor edits the charges, then the quote is computed again.
    void ModificaAddebitiAuto(IEditorAddebitiPreventivo& editor);

    QString Riepilogo() const { return m_riepilogo; }
    const std::vector<Listino>& Preventivi() const { return m_preventivi; }
    const std::vector<Prezzo>& PrevPrezzi() const { return m_prezzi; }
    const Prezzo* TrovaPrezzo(int listino, int item) const;
    const std::vector<Colonna>& Colonne() const { return m_colonne; }
    const std::vector<std::vector<Cella>>& Righe() const { return m_righe; } // list rows (grid row - 1)
    int ColonneGruppo() const { return m_usaPacchetto ? 2 : 3; }

    // "Prenotazione/Preventivo" from the grid cell (row counted with the header as row 0).
    // Raises Exception with the message when refused (CanClose then false); returns false,
    // with nothing created, when the recomputation stopped; true fills DatiPreventivo.
    bool CreaPreventivo(int riga, int colonna);
    // The close request: refused once after a refused creation.
    bool CanClose();
    void Esci() { m_buttonClicked = TButtonClicked::bcExit; }

    TButtonClicked ButtonClicked() const { return m_buttonClicked; }
    const TDatiPrenotazione& DatiPreventivo() const { return m_dati; }

    // The helpers of the computation, public for the window's comments and the tests.
    static QString GetSQLPrezzi(TDateTime giorno, int valore, bool prodotti);
    double GetRiduzione(int listino, double prezzoBase, int tipoPax, int idListProdotto);
    double GetSupplemento(int listino, TDateTime giorno, double prezzoBase, int codiceSup);
    double GetPrezzoTipoCamera(int idListProdotto, int tipoCamera);
    bool VerificaPostiLetto(TDateTime arrivo, TDateTime partenza, int persone);
    bool VerificaCamereTipo(TDateTime arrivo, TDateTime partenza, int tipoCamera);
    void SetProgress(ProgressReporter* progress) { m_progress = progress; }

private:
    struct Calcolo;
    void ImpostaColonne(TModalitaRicerca mode, bool azzeraPax);
    bool Calcola();
    void PrezzaProdotto(Calcolo& c, int listino, TDateTime giorno, int id, int idProdotto, double base);
    void PrezzaPacchetto(Calcolo& c, TDateTime giorno, int id, int codlis, int idPacchetto, double prezzo,
                         TDateTime inizio, TDateTime fine, int giornoStart);
    void ApplicaPacchetto(Calcolo& c, int id, int codlis, int idPacchetto, double prezzo, int totGiorni,
                          TDateTime giorno);
    double AggiungiSupplementiPacchetto(int listino, int idPacchetto, double totale, TDateTime giorno);
    Prezzo* trova(int listino, int item);
    Prezzo& NuovoPrezzo(int listino, int fascia, int item, const char* tabella);
    void RiempiGrigliaPreventivi();
    QString CommentoPacchetto(int idPacchetto);
    QString CommentoAddebiti(double totale);
    bool Selezionato(int listino, int item) const;

    TdmHotel& m_dm;
    Connection& m_db;
    bool m_usaPacchetto = false;
    TModalitaRicerca m_mode = TModalitaRicerca::mrPax;
    bool m_paxAbilitati = true;
    bool m_cameraAbilitata = false;
    bool m_selezionata = false;
    bool m_canClose = true;
    TButtonClicked m_buttonClicked = TButtonClicked::bcExit;
    TDatiPrenotazione m_dati;
    std::vector<SharedPrenotaz::TNumTipoPax> m_tipoPax;
    std::vector<int> m_tipoSup;
    std::vector<Listino> m_preventivi;
    std::vector<Prezzo> m_prezzi;
    std::vector<Colonna> m_colonne;
    std::vector<std::vector<Cella>> m_righe;
    QString m_riepilogo = QStringLiteral("Riepilogo");
    ProgressReporter* m_progress = nullptr;
};

} // namespace variz
