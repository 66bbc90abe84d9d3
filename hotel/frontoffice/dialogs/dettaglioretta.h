#pragma once
// TDettaglioRetta: the composition of one daily rate: an occupant row per occupant type and a
// supplement row per supplement, each with count, price, percentage and amount discounts
// and total, priced from a price list. The panel "Dettaglio composizione retta" shows it, and
// the reservation form uses it as its rate calculator: it loads a rate row's stored
// composition, prices it, reads the totals back and saves the composition.
//
// Loading and saving run in the transaction given at creation (the caller's, which it
// commits or rolls back; null = the connection's default one); database errors propagate.
#include "common/core/currency.h"
#include "common/core/datetime.h"
#include "hotel/frontoffice/dialogs/prenotaztipi.h"
#include <QStringList>
#include <functional>
#include <map>
#include <vector>

namespace variz {

class Connection;
class Transaction;

class TDettaglioRetta
{
public:
    // The grids' columns.
    enum Colonna { colDescrizione = 0, colNr = 1, colPrezzo = 2, colScontoPerc = 3, colScontoImp = 4, colTotale = 5 };

    struct TRigaOccupante
    {
        explicit TRigaOccupante(uDettaglioRettaShared::TTipoPax tipo) : Tipo(std::move(tipo)) {}
        uDettaglioRettaShared::TTipoPax Tipo;
        int Nr = 0;
        Currency Prezzo;
        Currency ScontoPerc;              // as shown: 10 for 10 %
        Currency ScontoImp;
        Currency Totale;                  // Nr × (Prezzo − ScontoImp) × (1 − ScontoPerc / 100)
    };
    struct TRigaSupplemento
    {
        explicit TRigaSupplemento(uDettaglioRettaShared::TSupplemento s) : Supplemento(std::move(s)) {}
        uDettaglioRettaShared::TSupplemento Supplemento;
        int Nr = 0;
        Currency Prezzo;
        Currency ScontoPerc;
        Currency ScontoImp;
        Currency Totale;                  // Nr × (Prezzo × (1 − ScontoPerc / 100) − ScontoImp)
    };

    // Reads every occupant type (by id, or by description when ordinaPerDescrizione: the
    // setting H_OrdTipoOccupantiPrenot) and every supplement (by description). An occupant
    // type neither "A" nor "B" raises "Tipologia tipo occupante \"%s\" non riconosciuta!".
    TDettaglioRetta(Connection& conn, Transaction* tr, bool ordinaPerDescrizione);

    // Product or package pricing of the row's list and band: apartment mode, shown columns,
    // base price, occupant reductions and supplement prices (a package's included
    // supplements get their count and price). customTransaction reads the reservation's rooms.
    void ImpostaListiniNew(int codListino, int codItem, int idFascia, bool pacchetto, TDateTime dal, TDateTime al,
                           int tipoPrezzo, int codPre, Transaction* customTransaction, TTipoPrenotaz tipoPre);
    // The older season-table pricing by treatment ("AP": per apartment).
    void ImpostaListini(int codListino, TDateTime data, const QString& trattamento, int codPre,
                        Transaction* customTransaction, TTipoPrenotaz tipoPre);
    Currency CalcolaPrezzoBaseNew(int codListino, int codItem, int idFasciaPrezzo, bool pacchetto, TDateTime dal,
                                  TDateTime al, int tipoPrezzo, int codPre, Transaction* customTransaction,
                                  TTipoPrenotaz tipoPre);
    Currency CalcolaPrezzoBase(int codListino, TDateTime data, const QString& trattamento, int codPre,
                               Transaction* customTransaction, TTipoPrenotaz tipoPre);

    // Loads the stored composition of a rate row; true when any detail was stored.
    bool CaricaDettPren(int idDettPren);
    // Replaces the stored composition of the rate row with the rows of positive count.
    void SalvaDettRetta(int idDettPren);

    // Resets and fills the default occupant types; a negative price means the base price.
    void CompilazioneAutomatica(int numAdulti, int numBambini, Currency prezzo);
    // Resets and fills counts per type from texts "<type id>~<count>".
    void CompilazioneAutomaticaDettagliata(const QStringList& listPax, Currency prezzo);
    // Re-prices every row from the base price, keeping counts and discounts.
    void RicalcolaDaPrezzoBase();
    // Counts to 0 (the supplements' only with resetSupp), list prices and reductions back.
    void Reset(Currency prezzo, bool resetSupp);

    int GetNumeroTipoOccupanti(TTipoTipoPax tipo) const;
    int NumeroTipoOccupanti(TTipoTipoPax tipo) const { return GetNumeroTipoOccupanti(tipo); }
    // The first occupant row's price, 0 without occupant types.
    Currency Prezzo() const;

    // A cell typed by the user. A negative count is refused and becomes 0 (false returned);
    // a price typed into one occupant row becomes every occupant row's price. Totals follow.
    bool ImpostaCellaOccupante(int riga, Colonna colonna, double valore);
    bool ImpostaCellaSupplemento(int riga, Colonna colonna, double valore);

    const std::vector<TRigaOccupante>& Occupanti() const { return m_occupanti; }
    const std::vector<TRigaSupplemento>& Supplementi() const { return m_supplementi; }
    Currency PrezzoBase() const { return m_prezzoBase; }
    void SetPrezzoBase(Currency p) { m_prezzoBase = p; }
    bool TrattamentoAP() const { return m_trattamentoAP; }
    bool DettRettaImpostato() const { return m_dettRettaImpostato; }
    void SetDettRettaImpostato(bool v) { m_dettRettaImpostato = v; }
    Currency TotaleOccupanti() const { return m_totaleOccupanti; }
    Currency TotaleSupplementi() const { return m_totaleSupplementi; }
    Currency TotaleRetta() const { return m_totaleRetta; }
    // Price columns of the occupant grid and discount columns of the supplement grid.
    bool PrezziOccupantiVisibili() const { return m_prezziOccupantiVisibili; }
    bool ScontiSupplementiVisibili() const { return m_scontiSupplementiVisibili; }

    // Called after every change of rows or totals (the panel redraws).
    std::function<void()> Cambiato;

private:
    // Each occupant type takes its row (amount, fraction) or none.
    void ApplicaRiduzioni(const std::map<int, std::pair<Currency, Currency>>& riduzioni);
    void PrezziSupplementi(int codListino, TDateTime data, int idPacchetto);
    void CalcolaTotaleOccupanti();
    void CalcolaTotaleSupplementi();
    void Notifica();

    Connection& m_conn;
    Transaction* m_tr;
    std::vector<TRigaOccupante> m_occupanti;
    std::vector<TRigaSupplemento> m_supplementi;
    Currency m_prezzoBase;
    bool m_trattamentoAP = false;
    bool m_dettRettaImpostato = false;
    bool m_prezziOccupantiVisibili = true;
    bool m_scontiSupplementiVisibili = true;
    Currency m_totaleOccupanti, m_totaleSupplementi, m_totaleRetta;
};

} // namespace variz
