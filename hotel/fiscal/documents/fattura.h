#pragma once
// TFattura: a fiscal document (receipt, invoice, delivery note, pro-forma, register receipt
// ...) with its heading, totals by VAT slot and payments, and the operations that write it
// into the document tables. Every writing operation takes the document's one transaction
// (TTransazioneDocumento); none of them commits. TFattura1 adds lines, TFattura2 the
// per-day layout of hotel documents.
#include "common/core/currency.h"
#include "common/core/datetime.h"
#include "hotel/fiscal/documents/argomentimovfisc.h"
#include "hotel/fiscal/documents/buonopasto.h"
#include "hotel/fiscal/documents/documenttypes.h"
#include "hotel/fiscal/documents/importiiva.h"
#include "hotel/fiscal/documents/scontoarrripartitoiva.h"
#include "common/services/tstmovcardinfo.h"
#include <QString>
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

namespace variz {

class Connection;
class TTransazioneDocumento;
class Transaction;

// One payment as the printed document shows it.
struct TPagamentoStampa
{
    QString descrizione;              // the payment type's description
    Currency importo;
    TDateTime scadenza = 0;           // due date, 0 none
};

struct TScelteDocumento;
struct TImpostazioniDocumenti;

// The values of one sold line for the sold-lines history (STMOVTAV).
struct TArgomentiStMovTav
{
    int tav = 0;
    int piatto = 0;
    double quant = 0;
    Currency prezzo;
    QString descr;
    int idcameriere = 0;
    QString unmis;
    TDateTime ora_arrivo = 0;
    int cod_cliente_conto = 0;
    int cod_agenzia_conto = 0;
    int idSede = 0;
    bool compPiattoMix = false;
    bool variazione = false;          // the dish is a variation
    int cod_mot_sconto = -1;
    Currency scontoRipartito;
    TDateTime dataOraComanda = 0;
    Currency aliquotaIva = Currency::fromUnits(-1); // -1: the dish's own rate
    int idPrzPienissimo = 0;
    int ksqOrderId = 0;
    bool externalRiderId = false;
    int orderSource = 0;
    bool reso = false;
    bool omaggio = false;
    QString note;
    int64_t idPrzTLR = 0;
    QString externalId, channelDescription, deliverectPhoneAccessCode, channelOrderDisplayId,
        channelOrderId, deliverectOrderId;
    int deliverectOrderStatus = -1;
    int listinoTavolo = 0;            // the table's current price list (LCORRENTE)
    int idCentroRicavo = 0;           // revenue centre of the dish and price list, 0 none
    int clienteBeauty = 0;            // the beauty program's current client, 0 none
};

// The arguments of ParametriDefault.
struct TArgomentiDefault
{
    int tipoDoc = 0;                  // 2 invoice, 3 and 4 pro-forma, others receipt
    std::array<QString, 5> intestaz;
    bool stampaIntestazione = true;
    bool ristorante = false;
    bool ddt = false;
    bool notaCredito = false;
    bool riutilizzatoNumero = false;
    int numeroRiutilizzato = 0;
    Currency importoRiscosso;
    Currency importoSospeso;
    std::vector<std::pair<int, Currency>> pagamentiDifferiti; // kind "D": (type id, amount)
    int codAgenzia = -1;
    std::array<QString, 6> note;
};

class TFattura
{
public:
    TFattura();
    virtual ~TFattura();
    TFattura(const TFattura&) = delete;
    TFattura& operator=(const TFattura&) = delete;

    // Kind and identity.
    TTipoDocumento tipo = tdRicevuta;
    TTipoCliente tipocliente = tcNessuno;
    int cod_cliente = 0;
    int cod_agenzia = 0;
    int id_sede = 0;
    int num = 0;
    bool numeroRiutilizzato = false;  // num is a recalled number: the series does not advance
    QString suffix;
    int sezionale = 0;
    TDateTime ultimaData = 0;
    TDateTime data = 0;
    bool notaCredito = false;
    bool ristorante = false;
    bool beauty = false;
    bool documentosala = false;
    bool documentobeach = false;
    bool scontrinoHotel = false;
    bool fattura_agenzia = false;
    bool splitPayment = false;
    QString tipoFattura;
    TModelloDocumento FModelloFattura = mdTxtPerVoce;
    int copie = 1;
    int FSezione = -1;
    QString FIdDocumento;
    QString FCodiceCUP, FCodiceCIG, FRifAmministrazione;
    bool FAllegati = false;
    TDateTime FDataCheckOut = 0;
    int codPrenotazione = -1;         // the reservation whose rate detail a pro-forma prints, -1 none
    QString FRipartizione;
    int idDestStpProforma = -1;
    int tipoAsporto = -1;
    TDateTime dataOraAsporto = 0;
    bool contoAsporto = false;
    bool conto_romana = false;
    // Texts.
    std::array<QString, 5> intestaz;  // customer heading lines, from 0
    std::array<QString, 6> note;      // note lines, from 0
    QString FNoteFattura;
    QString FNoteTavolo;
    QString motivaz_esente;
    QString noteSplitPayment;
    QString descr_valuta;
    double cambio_valuta = 0;
    QString tavolo;
    int codTavolo = 0;
    int idConto = 0;
    QString cameriere;
    int progr_comanda = 0;
    QString replyQRCode, zentrivoQRCode;
    QString promoCode;
    QString lotteriaScontriniCodice;
    // Totals: one value per VAT slot, slots 1 to 4.
    TImportiIva perciva, imponibile, iva, omaggio;
    Currency totale, totimponibile, totiva, totomaggio, esente, omaggioEsente;
    Currency FIvaAgenzia = Currency::fromUnits(-1);
    // Payments.
    Currency pagato, nonpagato, nonPagatoBeni, nonPagatoServizi;
    Currency pagatocontanti, pagatocard, importocardutilizzato;
    Currency imp_ccr;
    int cod_ccr = 0;
    Currency imp_AltriPag;
    int cod_AltriPag = 0;
    Currency imp_PagPendenti;
    int cod_PagPendenti = 0;
    Currency imp_coupon;
    QString elencoCoupon;
    int couponECRType = 0;
    Currency caparraMultiuso, accontoMultiuso, scontoAPagare;
    Currency arrotondamentoL502017;
    // The payments printed under the totals (filled when a written document is read back).
    std::vector<TPagamentoStampa> pagamentiStampa;
    // Meal vouchers.
    Currency totbuoni, totbuoniQodeUp;
    int qtabuoni = 0;
    std::vector<TBuonoPasto> FBuoni;
    QString FBuoniPastoElettronici, FBuoniPastoElettroniciNote;
    // Card.
    Currency residuoCard;
    int punticard = 0;
    int64_t numerocard = 0;
    TTipoCard tipocard = tcPromozionale;
    QString nomecard, codfisccard, pivacard;
    // Register receipt.
    int fiscalReceiptNumber = 0;
    int ZReportNumber = 0;
    TDateTime fiscalReceiptDate = 0;
    QString matricolaRT;
    int fiscalReceiptId = 0;
    bool stampaScontrinoFattura = false;
    int FResoNChiusura = 0, FResoNScontrino = 0;
    TDateTime FResoDataScontrino = 0;
    QString FResoMatricolaECR;
    // Digital receipt and cloud hub.
    bool digitalTicket = false;
    QString digitalTicketUrl;
    bool digitalTicketSendOperator = false, digitalTicketSendCustomer = false;
    QString digitalTicketEmailCustomer;
    int FExternalUniqueId_Codice = 0;
    QString FExternaluniqueid;
    // Shares of discount and rounding by VAT rate.
    std::vector<TScontoArrRipartitoIva> FScontoRipartitoIvaList, FArrRipartitoIvaList;
    // Printing.
    QString exportPdfFileName;
    int FLastIdMovFisc = -1;
    TDateTime FAlleMovFisc = 0;       // the closing time (ALLE) written with that head

    // The kind letter ("R", "F", "D", "P", "C", "W", "S").
    QString Gettipodocumento() const { return LetteraTipoDocumento(tipo); }
    QString tipodocumento() const { return Gettipodocumento(); }
    virtual int Getnlinee() const { return 0; }
    // -1 for credit notes and for returns of register receipts, else 1.
    int Segno(bool reso = false) const;

    QString stampante() const { return Fstampante; }
    void Setstampante(const QString& nome) { Fstampante = nome; }

    // Takes over the choices of the issue window: kind, number, customer, heading,
    // payments and date. The series' next number is taken within tx, which holds the
    // series until it ends; called again in the same tx it gives the same number (a number
    // that the cloud hub reserves is reserved once, and given back when tx fails).
    void ParametriComuni(TTransazioneDocumento& tx, const TScelteDocumento& scelte);
    // Sets up a new document without a window; the number is read, not reserved.
    void ParametriDefault(TTransazioneDocumento& tx, const TArgomentiDefault& a);

    // Inserts the head into MOVFISC and returns its code; queues the accounting export
    // record of a confirmed receipt, invoice, pro-forma or register receipt.
    int AggiornaMovFisc(TTransazioneDocumento& tx, const TArgomentiMovFisc& a);
    // The accounting export record of the document written with code codMovFisc.
    QString RecordContabile(TTransazioneDocumento& tx, int codMovFisc, const TArgomentiMovFisc& a);
    // Writes the document's own lines into LINEEFATTURE (none for a document without lines).
    virtual void RegistraLineeFattura(TTransazioneDocumento& tx, int codMovFisc, bool docOrlevo,
                                      bool contoRomana);
    // One MOVPAG row, with the sign of the document (Segno(reso)): a credit note or a
    // return writes the amount negated. Cash given in a foreign currency (pagatoContanti
    // above 0 with the currency's payment type idPagamentoValuta above 0) is written as its
    // own row of the currency's type, with its amount in that currency (IMPORTOVALUTA =
    // amount x TASSOCAMBIO), and the row of idTipiPagamento keeps the rest of importo (the
    // change given back, negative when the currency cash exceeds it).
    void RegistraMovPag(TTransazioneDocumento& tx, int codMovFisc, int idTipiPagamento, Currency importo,
                        const QString& cliente, int cameriere = 0, int progrSospesi = -1,
                        const QString& noteMov = {}, TDateTime dataOra = 0, Currency pagatoContanti = Currency::fromUnits(-1),
                        int idPagamentoValuta = -1, bool reso = false);
    // One MOVPAG row per payment row of the issue window; the deferred ones (kind "D")
    // carry the open-item number. Unpaid goods and services (the split of the takings of
    // a register receipt), each when not 0, add a row of the payment types of
    // HR_Pagamenti_ImportiSospesiBeni and ...Servizi with their own open-item numbers.
    // The payment rows of document codMovFisc as a print shows them (type, amount with the
    // document's sign taken off, due date), in the order they were written; pagato adds the
    // rows that are not open items.
    static std::vector<TPagamentoStampa> PagamentiStampa(Connection& conn, Transaction* transaction, int codMovFisc,
                                                         int segno, Currency* pagato = nullptr);
    void RegistraMovPag(TTransazioneDocumento& tx, int codMovFisc, const TScelteDocumento& scelte,
                        const QString& cliente, int progrSospesi, const QString& noteMov, TDateTime dataOra,
                        Currency nonPagatoBeni = {}, Currency nonPagatoServizi = {}, int progrSospesiBeni = -1,
                        int progrSospesiServizi = -1);
    // A SOSPESI open item (TIPO "S", still to collect) for the document, with the sign of
    // the document (Segno(reso)) on its amounts and VAT slots and the card code when not 0;
    // returns its PROGR.
    int AggiungiSospeso(TTransazioneDocumento& tx, Currency importoSospeso, bool cliente_selezionato,
                        int codCliente, bool card_aziendale, int codAzienda, int64_t codTessera,
                        bool reso = false);
    // One sold-lines history row (STMOVTAV); takes over the card information.
    void AggiornaStMovTav(TTransazioneDocumento& tx, const TArgomentiStMovTav& a,
                          std::unique_ptr<TStMovCardInfo> stMovCardInfo = {});
    // Adds the vouchers with a quantity above 0 and their value to totbuoni.
    void AggiungiBuoni(const std::vector<TBuonoPasto>& buoni);
    // Invoiced quantities of the vouchers (BUONI.QFATT) and the unpaid ones (BUONISOSP).
    void AggiornaBuoniSospesi(TTransazioneDocumento& tx);
    // A payment made through the QR ordering service (PAGAMENTIQODEUP).
    void RegistraPagamentiCodeUp(TTransazioneDocumento& tx, int codiceTavolo, const QString& metodoPagamento,
                                 Currency importo, const QString& lineePagate);
    // A line paid at the till of a QR-ordering table (LINEEPAGATEQODEUP).
    void RegistraLineePagateQodeUp(TTransazioneDocumento& tx, int codiceTavolo, int idMovTav, int piatto,
                                   const QString& descrizione, double quant, Currency prezzo,
                                   bool omaggio, int origineOmaggio);
    // Advances the document's series (SEZIONALI) in tx when its kind is numbered there
    // and its number was not recalled: from num to num + 1, refused when the series is no
    // longer at num.
    void IncrementaProgressivo(TTransazioneDocumento& tx);
    // Whether IncrementaProgressivo advances a series for this document.
    bool NumeratoDaSezionale(const TImpostazioniDocumenti& imp) const;
    // Gives back a number the cloud hub reserved for the document.
    void InvalidaProgressivoNBR(TTransazioneDocumento& tx);

    // The heading record of a customer or agency for the accounting export; empty when no
    // row has that code.
    static QString GetDatiClienteECR(TTransazioneDocumento& tx, int codice);
    static QString GetDatiAgenziaECR(TTransazioneDocumento& tx, int codice);

    int GetIdTipoPagamentoCcr() const { return cod_ccr; }
    int GetIdTipoPagamentoAltriPag() const { return cod_AltriPag; }
    int GetIdTipoPagamentoPagPendenti() const { return cod_PagPendenti; }

    // Prints the document through the program's document printer (IStampaDocumento).
    virtual void Print();

protected:
    // Suffix, last date and number of the document's series, read in tx: the series' next
    // number (the series then held by tx) when the document is numbered there and its
    // number is not recalled; with anteprima a number of the hub is previewed, not reserved.
    void ImpostaSezionale(TTransazioneDocumento& tx, int numeroRichiamato, bool anteprima);

    QString Fstampante;
};

} // namespace variz
