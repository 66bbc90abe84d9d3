#pragma once
// TEmissioneDocumento: the document issue - what the issue window shows and the user
// chooses (kind, number series with the number it previews, heading, discount, payments)
// and the print command's checks - without a widget, so that the window, the web
// check-out, varizctl and the tests run the same rules. It writes no document: after
// Stampa() answers mrOk the caller records the document from Scelte() through the document
// transaction. Every question and message goes through the prompt service.
//
// Numbering: the number shown is only a preview. A series is locked only while its next
// number and suffix are read (and never for a series below 1), released on every path,
// and a centrally numbered series is only ever asked for a preview, so that looking at
// the window reserves nothing. The number is kept as an integer.
#include "common/core/currency.h"
#include "common/core/datetime.h"
#include "common/core/prompt.h"
#include "hotel/fiscal/documents/sceltedocumento.h"
#include "hotel/reports/documents/datifattelettpa.h"
#include "hotel/reports/documents/impostazioniemissione.h"
#include "hotel/reports/documents/tipopagamento.h"
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>
#include <utility>

namespace variz {

class Connection;
class TAzienda;
class TdmHotel;
class TEmissioneDocumento;

// Opens the master-data editors from the checks and the heading's buttons; true when the
// user saved. The window installs one; without it a correction cannot be made.
class IEditoriEmissione
{
public:
    virtual ~IEditoriEmissione() = default;
    virtual bool ModificaDitta(int codice) = 0;
    virtual bool ModificaSede(int id) = 0;
    virtual bool ModificaCliente(int codice) = 0;
    virtual bool ModificaNazione(const QString& sigla) = 0;
};

// Card payments and the loyalty card on the payment terminal, registered by the terminals'
// layer. Without one, payments of a terminal type are refused.
class ITerminalePagamento
{
public:
    virtual ~ITerminalePagamento() = default;
    // Charges the terminal rows; false when refused or failed.
    virtual bool EseguiPagamentoPOS(TEmissioneDocumento& e, bool& cartaFedeltaLetta) = 0;
    virtual bool EseguiTransazioneSMaC(TEmissioneDocumento& e) = 0;
};
void SetTerminalePagamento(ITerminalePagamento* terminale); // not owned
ITerminalePagamento* TerminalePagamento();

class TEmissioneDocumento
{
public:
    // Printer kinds of the document print.
    enum TStampanteDoc { sFatture = 0, sVari = 2, sAgenzie = 4, sFattureRist = 6, sFattureBeauty = 11 };

    struct RigaPagamento
    {
        const TTipoPagamento* tipo = nullptr;
        std::optional<Currency> importo; // absent: the row has no amount object
    };

    TEmissioneDocumento(TAzienda& azienda, const TImpostazioniEmissione& impostazioni);
    ~TEmissioneDocumento();
    TEmissioneDocumento(const TEmissioneDocumento&) = delete;
    TEmissioneDocumento& operator=(const TEmissioneDocumento&) = delete;

    // ---- public state set by the caller and read back
    Currency totaleDocumento, importoCaparra, importoCaparraRiscossa, totaleSconto, totaleSaldo;
    Currency percentualeSconto = Currency::fromUnits(-1);
    Currency importoRiscosso, importoSospeso, importoCardPrep;
    Currency corrispettivoPagato, corrispettivoNonPagato;
    int agenzia = 0, sede = 0;
    bool no_cliente = false, no_fattura = false, ristorante = false, beauty = false;
    bool consenti_ristorante = false, fattura_agenzia = false, ddt = false, splitPayment = false;
    Currency arrotondamentoL502017;

    int Sezionale = -1;
    bool RiutilizzatoNumero = false;
    bool StornaCaparra = false, EscludiCaparraDalTotale = false, WebCheckOut = false;
    bool ConfermatoAddebitoBollo = false, MostraDataDocumento = false, DocumentoSala = false;
    bool MostraNaturaEsenzione = false;
    bool MostraSempreVoceAdd = false;
    int MotivazStorno = -1;
    Currency ImportoEsente, ImportoNoVoc;
    TDatiFattElettPA datiPA;           // electronic invoice to a public administration
    QString LotteriaScontriniCodice;
    TDateTime DataDocumento = 0;
    // The customer and reservation behind the bill (CLIENTI / PRENOTAZ codes, -1 none):
    // Inizializza takes the current rows of the data module; callers may set them.
    int codCliente = -1, codPrenotazione = -1;

    int CodMovFiscDocRecuperato() const { return m_codRecuperato; }
    QString TipoDocRecuperato() const { return m_tipoRecuperato; }
    int NumDocRecuperato() const { return m_numRecuperato; }
    int SezionaleRecuperato() const { return m_sezRecuperato; }
    // Loads the recalled document; raises "Documento da recuperare non trovato!".
    void SetCodMovFiscDocRecuperato(int codice);

    // ---- the controls' state that the window shows
    QStringList VociTipoDoc() const { return m_voci; }
    int tipoDocIndex() const { return m_indice; }
    bool notaCredito = false, notaCreditoVisibile = false;
    bool splitPaymentVisibile = false;  // the caller offers split payment (invoices)
    bool ristoranteVisibile = false, beautyVisibile = false;
    QStringList intestazione;          // txtIntestaz, one line per row
    bool intestazioneVisibile = true, intestazioneModificabile = false;
    bool sezionaleVisibile = true;
    bool importiVisibili = true;
    bool notePulsantiVisibili = true;
    QString captionStampa = QStringLiteral("&Stampa");
    QString note;                      // memoNote
    QString codiceLotteria;            // txtCodiceLotteria
    bool lotteriaVisibile = false;
    TDateTime dataDocumentoScelta = 0; // txtDataDoc
    int voceProforma = -1, prodottoProforma = -1, voceSconto = -1, prodottoSconto = -1;
    QString trattamentoSconto;
    // The amount without charge item, or the discount item, is VAT-exempt (stamp duty).
    bool importoNoVocEsente = false, scontoEsente = false;
    // Asks the reason of a discount; -1 none given.
    std::function<int()> richiediMotivazioneStorno;
    // The control a refusal puts the focus on ("cboTipoDoc", "cbxSezionale", ...).
    QString fuoco;
    // Chooses the printer of a kind before printing; true when one is chosen. Without one
    // the configured printer is taken.
    std::function<bool(TStampanteDoc)> scegliStampante;
    void SetEditori(IEditoriEmissione* editori) { m_editori = editori; }

    // ---- life cycle
    // Reads the payment types, prefills payments and discount, applies the default kind.
    void Inizializza(TdmHotel& d, bool incassoSospesi);
    // The same on the company connection alone (varizctl, the web check-out's tests).
    void Inizializza(Connection& conn, bool incassoSospesi);

    // ---- kind, series and number
    int GetTipoDoc() const;
    // Selects entry i of the kind list and applies it.
    void SetTipoDocIndex(int i);
    void cboTipoDocChange();
    QString lblNumDoc() const { return m_lblNumDoc; }
    int NumeroAnteprima() const { return m_numero; }
    void MostraProssimoNumero();
    // The series of the list for the kind (id, description).
    QList<std::pair<int, QString>> Sezionali() const { return m_sezionali; }
    void cbxSezionaleClick(int id);
    void SetRistorante(bool on);
    void SetBeauty(bool on);

    // ---- heading
    QList<std::pair<int, QString>> Agenzie() const;
    QList<std::pair<int, QString>> Sedi() const;     // of the chosen company
    int agenziaScelta() const { return m_cboAgenzia; }
    int sedeScelta() const { return m_cboSede; }
    void cboAgenziaClick(int codice);                // 0: none
    void cboSedeClick(int id);                       // 0: none
    void RiportaCliente();
    void RiportaNoteCliente();
    void RiportaNoteMC();

    // ---- payments, discount and totals
    const TTipiPagamento& TipiPagamento() const { return m_tipi; }
    const std::vector<RigaPagamento>& Righe() const { return m_righe; }
    const TTipoPagamento* TrovaTipoPagamento(int id) const;
    int AggiungiPagamento(const TTipoPagamento* tipo, Currency importo);
    void btnAddPagamentoClick();
    void btnDelPagamentoClick(int riga);
    void ImpostaTipoRiga(int riga, const TTipoPagamento* tipo);
    void ImpostaImportoRiga(int riga, Currency importo);
    void AggiornaCorrispettivi();
    int NumPagamenti() const;
    TPagamento GetPagamenti(int i) const;           // raises "Indice pagamento non valido!"
    QString RiassuntoPagamenti() const;
    Currency ImportoSospesoCCr() const;
    Currency TotalePagamentiContanti() const;
    Currency TotalePagamentiCarta() const;
    Currency sconto() const { return m_sconto; }
    bool scontoPercentuale() const { return m_scontoPercentuale; }
    void SetSconto(Currency valore);                 // txtScontoChange
    void SetScontoPercentuale(bool percentuale);     // btnScontoValorePercentualeClick
    void ImpostaSconto(Currency importo, int voceAddebito, const QString& trattamento);
    void AggiornaSconto();
    // Checking split payment: accepted only with exactly one payment.
    bool chkSplitPaymentClick(bool checked);
    void AggiungiSplitPayment(Currency totImponibile, Currency totSplitPayment);
    // The cash rounding of a balance to 0.05: 12.32 -> -0.02, 12.33 -> +0.02.
    static Currency CalcolaArrotondamento(Currency saldo);

    // ---- charge items and the stamp duty's exempt amounts
    // The charge items (VOC: code, name) the discount and the pro-forma are booked on.
    QList<std::pair<int, QString>> Voci() const;
    // The pro-forma's charge item (cboVoceClick): the product only for item 1; for an
    // invoice, the exemption nature by the item's VAT rate.
    void cboVoceClick(int voce);
    // The discount's charge item (cbxVoceAddScontoClick): whether the discount is exempt.
    void cbxVoceAddScontoClick(int voce);
    // Whether the amount without charge item is exempt (company's rate, else the item's).
    void AggiornaImportoNoVocEsente();
    QString naturaEsenzione;            // cboNaturaEsenzione
    bool naturaEsenzioneAbilitata = false;
    bool prodottoVisibile = false, prodottoScontoVisibile = false;
    bool voceVisibile = false;          // cboVoce: the pro-forma per charge item

    // ---- checks and the print command
    bool ControllaDocumento(Currency importo);
    // The VAT rate of a charge item (0 for an item without one).
    Currency AliquotaVoce(int voce) const;
    bool ControllaFatturaElettronica();
    bool ControllaDatiDitta(bool mostra);
    bool ControllaDatiSede(bool mostra);
    bool ControllaDatiCliente(bool mostra);
    bool ControllaDatiDittaFE(bool mostra);
    bool ControllaDatiSedeFE(bool mostra);
    bool ControllaDatiClienteFE(bool mostra);
    // The print command: mrOk when the document may be recorded, mrCancel after a refused
    // card payment, mrNone when a check refused (the window stays open).
    ModalResult btnContoStampaClick();
    ModalResult modalResult() const { return m_modalResult; }

    // What the document is written from.
    TScelteDocumento Scelte() const;

    TAzienda& azienda() const { return m_azienda; }
    const TImpostazioniEmissione& impostazioni() const { return m_imp; }
    Connection& connessione() const { return *m_conn; }

private:
    bool svizzera() const { return m_imp.codicePaese == 41; }
    // The entry as the ordinary list numbers it (the Swiss list lacks the two receipts).
    int ordinario() const;
    bool senzaIntestazione() const;
    bool proforma() const;                      // the pro-forma entries
    bool conSezionale() const;                  // the entries numbered by a series
    QString letteraTipo() const;                // "R", "S", "F" or empty
    int sezionalePredefinito(const QString& lettera) const;
    void filtraSezionali(const QString& lettera);
    void scegliSezionale();
    int anteprima(int id, int predefinito);
    void scriviEtichetta(int numero, const QString& suffisso);
    void intestazioneCliente();
    void intestazioneDaRiga(const QString& tabella, const QString& chiave, int valore);
    void dopoAgenzia();
    QString nomeNazione(const QString& sigla) const;
    QString isoNazione(const QString& sigla) const;
    void prefill(bool incassoSospesi);
    bool correggi(bool (TEmissioneDocumento::*controllo)(bool), const QString& domanda,
                  const std::function<bool()>& editor, const QString& rifiuto);
    bool controllaNazioneFE(const QString& sigla, const QString& domanda);
    bool controllaDatiAnagraficaFE(const QString& tabella, int chiave, const QString& di, bool mostra);
    bool controllaDatiAnagrafica(const QString& tabella, int chiave, const QString& di, bool mostra);
    bool rifiuta(const QString& messaggio, MsgDlgType tipo = MsgDlgType::Error);
    bool informa(const QString& messaggio);
    ModalResult stampa();
    bool consentiCancellaConto();
    struct Riga;
    Riga riga(const QString& tabella, int chiave) const;

    TAzienda& m_azienda;
    TImpostazioniEmissione m_imp;
    Connection* m_conn = nullptr;
    IEditoriEmissione* m_editori = nullptr;
    TTipiPagamento m_tipi;
    std::vector<RigaPagamento> m_righe;
    const TTipoPagamento* m_tipoPredefinito = nullptr;
    bool m_usaTipoAzienda = false;
    QStringList m_voci;
    int m_indice = 0;
    int m_codRecuperato = -1, m_numRecuperato = -1, m_sezRecuperato = -1;
    QString m_tipoRecuperato;
    QList<std::pair<int, QString>> m_sezionali;
    QString m_lblNumDoc;
    int m_numero = 0;
    int m_cboAgenzia = 0, m_cboSede = 0;
    Currency m_sconto;
    bool m_scontoPercentuale = false;
    ModalResult m_modalResult = mrNone;
};

} // namespace variz
