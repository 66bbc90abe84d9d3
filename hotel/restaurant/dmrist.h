#pragma once
// TdmRist: the restaurant data module. Each window, automation object and remote-automation
// server thread owns one; it holds its datasets on the company database and the state of the
// one table, or the one table booking, it has open. The order engine's operations are its
// methods, defined by subject in engine/. No operation begins or ends a transaction: the
// caller runs one per operation and rolls it back on any error.
#include "common/db/dbhelpers.h"
#include "common/db/tabledataset.h"
#include "hotel/restaurant/engine/services.h"
// order engine, tables
#include "hotel/restaurant/engine/bookings_open_dati.h"
#include "hotel/restaurant/engine/opening_intestazione.h"
#include "hotel/restaurant/kitchen/escposprinterslist.h"
#include "hotel/restaurant/kitchen/oggetticomande.h"
#include "hotel/restaurant/engine/kitchen_reportdati.h"
#include "common/core/currency.h"
#include "common/core/datetime.h"
#include "common/db/memorydataset.h"
#include "common/db/querydataset.h"
#include "common/db/transaction.h"
#include <vector>
#include <QString>
#include <functional>
#include <cstdint>
#include <memory>

namespace variz {

class TGestoreComandeESCPOS;
class ReportPage;

class Connection;
class TScontrinoComanda;

class TdmRist
{
public:
    // Both connections, or neither (then the program's company and configuration ones).
    explicit TdmRist(Connection* dbAzienda = nullptr, Connection* dbConfig = nullptr);
    ~TdmRist();
    TdmRist(const TdmRist&) = delete;
    TdmRist& operator=(const TdmRist&) = delete;

    Connection& DBAzienda() const { return *FDBAzienda; }
    Connection* DBConfig() const { return FDBConfig; }

    int TavoloCorrente() const { return FTavoloCorrente; }
    int PrenotazCorrente() const { return FPrenotazCorrente; }

    // ==== data module: set-up, datasets, queries, table operations, coupon lines ====

    // "dmRist" and the lowest number from 1 that no living module bears.
    const QString& Name() const { return FName; }
    // The transaction every database dataset of the module reads and posts in. A write over
    // several rows binds its datasets to the caller's transaction (TransactionBinding).
    Transaction& ModuleTransaction() { return FTransaction; }
    // Every database dataset and query of the module.
    std::vector<DbDataSet*> DataSetDatabase();
    // The highest category code when the module was made (0 without categories).
    int MaxCPiattiCode() const { return FMaxCPiattiCode; }

    // The six kitchen destinations of a dish ordered at a table: the zone row's when the
    // table lies in a zone that has a row for the dish's category, else the dish's own; 0
    // for an empty one and for a dish that does not exist.
    void GetDestinazioni(int codPiatto, int codTavolo, int& d1, int& d2, int& d3, int& d4,
                         int& d5, int& d6);
    // The Pienissimo booking id of the table booking (kind 3) that holds the table now;
    // 0 when none.
    int GetIdPrzPienissimo(int codTavolo);
    // Makes the stock article of a dish ("P-00012", then P-00012a, ...) and links the dish to
    // it as its finished product, or the article of a food ("AL-0007"); nothing when the dish
    // already has its finished product or the food's article exists. In the caller's
    // transaction; answers the article code, empty when nothing was made.
    QString GeneraArticoloMagazzino(Transaction& tr, int codPiatto, const QString& descPiatto,
                                    bool alimento, const QString& codFornitore = QString());

    // The total of the table's last fiscal document, when it was issued from yesterday on
    // and at most 180 minutes from now; else 0.
    Currency get_totale_ultimo_conto(int tavolo);
    // The kind of the table's last fiscal document, whenever issued; empty when none.
    QString get_tipodoc_ultimo_conto(int tavolo);
    // A dish's price and percentage price in a price list; 0 without a row.
    Currency getPrezzo(int codicePiatto, int codiceListino);
    Currency getPrezzoPercentuale(int codicePiatto, int codiceListino);
    // The cover-charge dish of the time of day (breakfast until 11:59:59.999, lunch until
    // 17:59:59.999, then dinner) when all three are set, else R_CodCoperto.
    int GetCodPiattoCopertoFromTime();
    // Frees the table at a map position and the tables joined to it.
    void sblocca_tavoloPosiz(Transaction& tr, const QString& posiz_tavolo);
    // The counter-entry in the charges history of a recalled closed-document line, when
    // revenue centres are in use.
    void StornaRigaCentriRicavo(Transaction& tr, int idStMovTav, bool alternativo);

    // The production workload of the current take-away, walk-in or table booking of
    // tbPrzRist (and, for a delivery, its delivery workload) sent to the notification hub;
    // nothing when its dish weight is 0. A refusal with the hub's answer raises it.
    void AsportoDeliveryUpdateOrdine();

    // A beauty treatment on the open table as an order line; it becomes the last dish line.
    // Answers the line's ID.
    int aggiungi_movimento_beauty(Transaction& tr, int piatto, const QString& descrizione,
                                  double quant, Currency prezzo, int64_t card,
                                  int idprenotazionebeauty, TDateTime dataOraComanda);
    // Marks the beauty appointment an order line came from as invoiced with the document kind.
    void AggiornaBeautyPrenot(Transaction& tr, int idmovtav, const QString& tipodoc);
    // Stores the coupons "table;coupon;barcode;json;items@..." attached to tables and not yet
    // spent, one row per table and coupon (updated when it exists). Every entry is checked
    // before anything is stored. Nothing when tbCouponPendenti is closed or the list empty.
    void AddPendingCoupon(Transaction& tr, const QString& CouponList);

    // ==== end of data module ====

    // ==== order engine, tables: checks, locks, opening, freeing, reset, joins ====

    // Checks made first by the table and booking operations: each raises with its message
    // and changes nothing.
    void verifica_tavolo_aperto();
    void verifica_nessun_tavolo_aperto();
    void verifica_prenotazione_aperta();
    // 0 does nothing; else leaves tbPrzRist on the booking.
    void verifica_prenotazione_libera(int codpre);
    // Refuses a missing, held or Reply-pending table; principale follows a joined table to
    // its main table, whose code comes back in tavolo. Leaves tbTavoli on the table.
    void verifica_tavolo_libero(int& tavolo, bool principale);
    // Marks the ticket as an addition when the open table already has order lines.
    void CheckMovTav();
    // The kitchen-ticket collector of the open table (a new one at each opening).
    TScontrinoComanda& ScontrinoComanda() const;
    // Makes tbPiatti a detail of the dish categories (tbCPiatti) or independent again.
    void collega_piatti_a_categorie(bool collega);
    // The kitchen name of a line, and its second-language suffix (" - name" or empty).
    QString DescrizioneComanda(int piatto, const QString& descrizione);
    QString DescrizioneLinguaComanda(int piatto);

    // Opens (and locks for the current user) a table; tavolo comes back as the table opened,
    // the main table for a joined one. A free table starts a new session.
    void apri_tavolo(int& tavolo, int cameriere, int listino, int codpre, bool walkInTLR,
                     bool caricaPrenotazioni, const QString& note);
    // The header of the kitchen ticket that the last opening filled.
    const TIntestazioneComanda& IntestazioneComanda() const { return FIntestazioneComanda; }
    // Opens an existing booking, updates the one of a service reservation or creates one,
    // and locks it for the current user.
    void apri_prenotaz(TDatiPrenotazRist& d);
    // Records the booking on the table just opened on this module.
    void imposta_prenotaz_tavolo(int tavolo, int idprz);
    // Merges equal dish lines of the open booking and recomputes its totals.
    void compatta_movimenti_prenotaz();

    // Frees the table where tbTavoli stands (deletes a temporary one with its order).
    void libera_tavolo();
    // Frees the given table as if it were open here (varizctl, the repair of a table whose
    // bill was settled elsewhere); raises "Il tavolo %d non esiste" for a missing one.
    void LiberaTavolo(int tavolo);
    // Unlocks a table and detaches it and the tables joined to it.
    void sblocca_tavolo(int tavolo);
    // Unlocks every table and every booking, of every workstation.
    void sblocca_tavoli();
    // Frees the locks of tables and bookings that sessions of this workstation left behind
    // (their attachment has ended); a live session's locks stay. Runs at start-up in a
    // transaction of its own; returns the rows freed.
    static int RilasciaBlocchiSessioniTerminate(Connection& conn, const QString& postazione);

    // The restaurant's share of the daily reset; answering No to its question aborts.
    void azzera_giornaliero();
    // Deletes the bookings that ended before today and more than DaOre hours ago.
    void cancella_prenotazioni_scadute(int DaOre);

    // Joins secondario to principale (to its main table when it is joined itself).
    void collega_tavolo(int principale, int secondario);
    // Detaches a joined table; doCheck false: tbTavoli already stands on it.
    void scollega_tavolo(int tavolo, bool doCheck);
    // Tells the table-booking service the tables of the main table's reservation.
    void updateTablesReservationTLR(int principale);

    // The user whose name the locks record; empty: the logged-in user.
    void ImpostaUtente(const QString& nome) { FNomeUtente = nome; }
    // Beauty mode (set by the point of sale): a held table asks to close the touch client.
    void ImpostaBeautyMode(bool on) { FBeautyMode = on; }

    // ==== end of order engine, tables ====

    // ==== order engine, lines: lines, booked dishes, stock, cards, ingredients, services ====

    // The optional columns of a new order line; zero or empty values are not written.
    struct TRigaOpzioni
    {
        int codPiattoKit = 0;
        int idPrzPienissimo = 0;
        int prioritario = 0;
        int omaggio = 0;
        QString note;
        int64_t idPrzTLR = 0;
        QString externalId;
        int idCameriere = -1;
        int ksqOrderId = 0;
        int externalRiderId = 0;
        int orderSource = 0;
        QString channelDescription, deliverectPhoneAccessCode, channelOrderDisplayId,
            channelOrderId, deliverectOrderId;
        int deliverectOrderStatus = 0;
        int origineOmaggio = 0;
        int externalLineId = 0;
        int ayceTypeId = 0;
    };
    // One stock article of a dish and the requirement row of an article.
    struct TIngrediente
    {
        QString CodMag;
        double Quant = 0;
    };
    struct TFabbisogno
    {
        QString CODICE, DESCRIZIONE, UNMIS;
        double QUANT = 0;
        Currency COSTO;
        int IDFORNITORE = 0;
        int IDCATMERC = 0;
    };

    // Adds one order line to the open table (or to its staged lines with movTavTmp) and
    // returns its ID. prezzo PrezzoListino (0.001) takes the table's list price.
    int aggiungi_movimento(int piatto, const QString& descrizione, double quant, int seq,
                           Currency prezzo, int tipostampa, const QString& card = QStringLiteral("-1"),
                           int idPoolMenu = 0, bool isCompPMix = false,
                           const QString& rifConto = {}, const QString& imgData = {},
                           TDateTime dataOraComanda = 0, const TRigaOpzioni* opzioni = nullptr,
                           bool aggiornaGiacenza = true, bool movTavTmp = false);
    // Copies the staged line idTemp onto MOVTAV for the open table, relinking it.
    int aggiungi_movimentoTavTmpToTav(int idTemp);
    void CheckPrezzoListino(Currency prezzo, double quant, bool componenteMenu);
    void AggiornaGiacenzaPiatto(int piatto, double variazione);
    // Changes quantity (by quant), course (by seq), price, description, gift and note.
    void modifica_movimento(int id, double quant, int seq, Currency prezzo, int tipostampa,
                            const QString& descrizione, int omaggio, const QString& note,
                            int idCameriere = -1);
    // Deletes line id and the rows that hang on it, queueing cancellations of sent rows.
    void cancella_movimento(int id, int tipostampa, bool singolo);
    void cancella_movimenti_ns();

    // Booked dishes and tables of the open booking.
    void aggiungi_movimento_prenotaz(int piatto, const QString& descrizione, double quant,
                                     Currency prezzo, int tipostampa, bool isCompPMix = false,
                                     int idPoolMenu = 0, int omaggio = 0, int externalLineId = 0,
                                     int ayceTypeId = 0, const QString& note = {});
    void modifica_movimento_prenotaz(int id, double quant, Currency prezzo, int tipostampa,
                                     const QString& descrizione, int omaggio, const QString& note);
    void cancella_movimento_prenotaz(int id);
    void aggiungi_tavpre(int tavolo);
    void cancella_tavpre();
    // Deletes a booking of the older booking tables (PRZTAV) with its tables and menu lines.
    void cancella_prenotazione(int codice);

    // Unloads (quant > 0) or loads back (quant < 0) the dish's finished product.
    void ScaricaDaMagazzino(TDateTime d, int piatto, double quant, const QString& numdoc);
    // Recomputes the residual of every credit and prepaid card from its movements and writes
    // "AllineamentoCard.txt" in the customers' documents folder; returns the file's path.
    QString allineamentoResiduoCard();
    // The stock articles of one dish for a number of portions, and their sum over many dishes.
    std::vector<TIngrediente> ingredienti_piatto(int piatto, double quant);
    std::vector<TFabbisogno> crea_tabella_fabbisogno(const std::vector<int>& piatti,
                                                     const std::vector<int>& quant);

    // Outside-service hooks: each builds the service's synchroniser for one call.
    bool TabloraSaveTavoli(QString& response);
    bool SaveTavoliPienissimo(QString& response);
    bool ConfermaContoPienissimo(int idPrzPienissimo, QString& response);
    bool UpdateReservationTLR(int64_t idPrzTLR, int idReservationStatusId);
    bool ClientPostReservationTLR(int nPax, const QString& note, const QStringList& resources,
                                  int64_t& reservationId);
    void TheForkOpenOrder(int64_t idPrzTLR, const QString& externalId);
    void TheForkUpdateOrderStatus(int64_t idPrzTLR, const QString& status, const QString& table);
    Currency TheForkCalcolaSconto(int64_t idPrzTLR, const QString& table, QString& presentMenu);
    bool DeliverectUpdateOrderStatus(const QString& orderId, const QString& receiptId,
                                     int statusCode, int customerId);
    void QodeUp_Webhook_ResetOrder(const QString& orderId, Currency totalAmount);
    void QodeUp_Webhook_UpdateOrder(const QString& orderId, Currency discountAmount,
                                    Currency roundingAmount, Currency serviceAmount,
                                    const QString& digitalTicketUrl, bool forceOpenClose);
    void ImpostaListinoCI(int idListino);
    // Table-map zones the Tablora export groups tables by.
    std::vector<TZonaMappa> FElencoZoneMappa;

    TScontrinoComanda& ScontrinoComanda() { return *FScontrinoComanda; }
    // The kitchen-monitor client (not owned; none: no notices are sent).
    void SetKitchenMonitorManager(IKitchenMonitorManager* manager) { FKitchenMonitorManager = manager; }
    // Queues an internal message for a registered client (recipient kind and id); the owner
    // sets it to the program's message queue with this workstation as sender. None: course
    // changes are told to no client.
    std::function<void(int tipoTo, int idTo, const QString& testo)> FAccodaMessaggio;
    int UltimoPiatto() const { return FUltimoPiatto; }
    int UltimoMenu() const { return FUltimoMenu; }



    // ==== end of order engine, lines ====

    // ==== order engine, kitchen ====
    // The kitchen devices the program holds (not owned): the ESC/POS ticket spooler with the
    // configured printers. None: ESC/POS destinations receive nothing.
    void SetGestoreComandeESCPOS(TGestoreComandeESCPOS* gestore, TESCPOSPrintersList stampanti)
    {
        FGestoreComandeESCPOS = gestore;
        FStampantiESCPOS = std::move(stampanti);
    }
    // The device binding of a kitchen destination, from the destinations and this
    // workstation's bindings that the settings store holds. Tests replace it.
    std::function<comande::TDestinazioneComande(int destinazione)> FDestinazioneComande;
    comande::TDestinazioneComande DestinazioneComande(int destinazione);
    // Delivers a message to a kitchen destination on its device (kitchen monitor or ESC/POS
    // printer); false, and the caller keeps the message, when it could not be delivered.
    bool stampa_messaggio(TDateTime d, int destinaz, const QString& from, const QString& messaggio, bool fax);

    // The table part of a kitchen order, as the ticket's header gives it.
    struct TTestataOrdineCucina
    {
        QString IdTavolo;            // negative: take-away or delivery
        QString DescrizioneTavolo;   // may hold line breaks
        QString Cameriere;
        int ProgrComanda = 0;
        bool ProgrComande = false;   // tickets are numbered
        TDateTime DataOraAsporto = 0;
        int AvanzSeq = 0;            // the course the table has been advanced to
        int Coperti = 0;
        QString NoteMappa;
        QString SessionUniqueId;
        // Take-away orders: 0 pick-up, 1 delivery; their code and customer.
        int TipoAsporto = 0;
        int CodiceAsporto = 0;
        QString Nominativo, Indirizzo, Telefono, Cellulare, NoteAsporto;
        int Pager = 0;
    };
    // The ESC/POS order of one destination: the destination's own lines (a menu line goes
    // where its components go, variations join their dish) and the other destinations' lines
    // that are not excluded from global tickets, each with its first destination.
    comande::TOrder OrdineESCPOS(const TListaComande& linee, const comande::TDestinazioneComande& dest,
                                 const TTestataOrdineCucina& testata, int idOrdine, TDateTime adesso);
    // Builds that order and queues it on every configured ESC/POS printer of the destination,
    // under the process-wide kitchen-printing lock. A printer that refuses is reported (prompt
    // and log) and the next one is served.
    void StampaESCPOS(const TListaComande& linee, const comande::TDestinazioneComande& dest,
                      const TTestataOrdineCucina& testata);

    // The kitchen-monitor orders of a ticket: one per destination and course (send mode 0)
    // or per destination, global monitors completed with the other destinations' lines,
    // lines of destinations without a monitor shown on the global monitors only. Ids come
    // from the generators; orders without a device are not in the result.
    comande::TOrderList OrdiniKitchenMonitor(const TListaComande& linee, const TTestataOrdineCucina& testata,
                                             TDateTime adesso);
    // Sends them; a monitor that fails is reported (prompt and log) and the next order is sent.
    void SendToKitchenMonitor(const TListaComande& linee, const TTestataOrdineCucina& testata);
    // The codes of the configured destinations (the settings store's); tests replace it.
    std::function<std::vector<int>()> FCodiciDestinazioni;
    std::vector<int> codiciDestinazioni();

    struct TImportKitchenMonitorDataOutCome
    {
        bool Success = false;
        int ImportedCount = 0;
        QString OutcomeMessage;
    };
    // Copies the monitor's production statistics of the range into PRODUCTION_ORDERS and
    // PRODUCTION_LINES_STATS (completed orders and lines, each row once), in one transaction:
    // a failure leaves nothing and is told in the outcome, never raised.
    TImportKitchenMonitorDataOutCome ImportKitchenMonitorData(TDateTime dtFrom, TDateTime dtTo,
                                                              const std::function<void(int percent)>& onProgress = {});
    // The preparation state of each line of the table's current session; false when the
    // monitor gave no answer. Monitor and database errors raise.
    bool GetSessionLinesStatus(int idTavolo, comande::TSessionLinesStatus& status);
    // ==== end of order engine, kitchen ====

    // ==== order engine, kitchen table operations: closing, cancelling, moving ====
    // Each runs in one TTransazioneRist of its own (joining the caller's): printers and
    // monitors are told only once that transaction has committed.

    // Sends the open table's pending lines to the kitchen: merges equal lines, marks them
    // printed, numbers the ticket and hands it to the devices; frees a table left without
    // lines. Stores the bill total and counts the printing.
    void stampa_comande();
    // Builds the kitchen ticket from the pending lines and merges equal lines of the table;
    // totaleConto receives the bill total.
    void accorpa_comande(Currency& totaleConto);
    // Ends this module's hold on the open table after sending its pending lines; with
    // avanzaSeq the table moves on to its next course and the kitchen is told.
    void chiudi_tavolo(bool avanzaSeq);
    // Ends the hold on the open booking after compacting its dish lines.
    void chiudi_prenotaz();
    // Cancels the open table's order (or one separate bill of it) for a reason: lines logged
    // and deleted, stock given back, kitchen notices and ESC/POS cancellation tickets for the
    // courses not yet called; liberaTavolo frees the table afterwards.
    void azzera_tavolo(bool liberaTavolo, bool inviaComande, int idMotivoStorno, const QString& descMotivoStorno,
                       bool filtraRifConto, const QString& curRifConto);
    // Deletes the open table booking with its booked tables and dishes.
    void azzera_prenotazione();
    // Moves a line (or dQuantDaSpostare of it; -1 = all) with its variations and menu
    // components to another table and course; a free target table is opened and left
    // unlocked.
    void sposta_piatto(int idMovTav, int nDestTav, int nDestSeq, double dQuantDaSpostare, bool inviaMessaggi,
                       bool bSpostaSuRifConto, const QString& sRifConto);
    // Moves a table's order, pending coupons and bill to another table (main tables of joins);
    // refuses source and target that are one table.
    void sposta_tavolo(int nOrigTav, int nDestTav, bool bSpostaSuRifConto, const QString& sRifConto);

    // Replaces the report-printer print of kitchen tickets (destinations neither ESC/POS nor
    // monitor); none: SendToPrinter draws the destination's layout.
    std::function<void(const TListaComande& linee, const comande::TDestinazioneComande& dest,
                       const TTestataOrdineCucina& testata)>
        FStampaComandeReport;
    // Replaces the kitchen-monitor orders that withdraw a table's lines and announce them on
    // another table (the table move); none: BuildKitchenMonitorOrders makes them.
    std::function<comande::TOrderList(int origine, int destinazione, const QString& posizioneDest,
                                      const QString& noteDest, const QString& sessionUniqueId)>
        FOrdiniKitchenMonitorSpostamento;

    // Device work kept until the operation's transaction commits (TTransazioneRist runs it
    // after its commit and drops it on a rollback); without a transaction it runs at once.
    void DopoCommit(std::function<void()> azione);
    void EseguiDopoCommit();
    void ScartaDopoCommit() { FDopoCommit.clear(); }
    int FLivelloTransazione = 0;
    // ==== end of order engine, kitchen table operations ====

    // The module's datasets on the company connection.
    TableDataSet tbTavoli;
    TableDataSet tbMovTav;
    TableDataSet tbMovTavTemp;
    TableDataSet tbPrzRist;
    TableDataSet tbPrzRistTav;
    TableDataSet tbPrzRistMov;
    TableDataSet tbPiatti;
    TableDataSet tbCPiatti;

    // ==== order engine, kitchen report printers and lists ====
    // The kitchen tickets of every destination the lines use (slot order of the lines, each
    // destination once): numbered per destination when "R_ProgrComande" and
    // "R_ProgrComandePerDestinaz" are on (testata.ProgrComanda keeps the last number, as the
    // kitchen-monitor orders carry it), sent to the destination's ESC/POS printers, skipped
    // for kitchen monitors, printed on report printers by SendToPrinter. A counter that
    // cannot be advanced raises; a ticket that fails to print is shown and the others print.
    void SendToPrinters(const TListaComande& linee, TTestataOrdineCucina& testata,
                        const TAltriDatiComandaReport& altri = {});
    // One destination's report ticket (layout dest.Report of the report folder) on its
    // printer, then the pickup slip when "R_ContoImmedStampaCedoliniRitiro" is on and a line
    // of the destination is in a category that does not skip it. Errors are shown and logged,
    // never raised.
    void SendToPrinter(const TListaComande& linee, const comande::TDestinazioneComande& dest,
                       const TTestataOrdineCucina& testata, const TAltriDatiComandaReport& altri = {});
    // The pickup slip "<destination>: <number>" as non-fiscal text on the fiscal register, for
    // immediate-bill tables only. Raises when the register's free text is not available.
    void StampaCedolinoDiRitiro(const comande::TDestinazioneComande& destComande, const TTestataOrdineCucina& testata);
    // Where report tickets go: the pages, the printer (installed, else empty for the current
    // one) and the title. Default: the printer. Tests replace it.
    std::function<void(const std::vector<ReportPage>& pagine, const QString& stampante, const QString& titolo)>
        FStampaPagineComanda;
    // The installed printers' names. Default: the system's. Tests replace it.
    std::function<QStringList()> FStampantiInstallate;
    // The printer of a destination named by its description (this workstation's bindings).
    // Tests replace it.
    std::function<QString(const QString& destinazione)> FStampanteDiDestinazione;

    // The open table's dishes as plain text on the printer of the destination named by
    // "R_Stampe_ListaPiatti", followed by "R_Stampe_SaltoRighe" empty lines. Printing errors
    // raise.
    void stampa_lista();
    // The current dish line (tbPiatti's dish, tbMovTav's line when descr_mov) on the printer
    // of each of the dish's destinations, one job each; a printer's first job of the call
    // starts with a dashed line. Printing errors raise.
    void stampa_piatto(double q, bool descr_mov);
    // A message on a report printer: the destination's message layout with "Msg_ora",
    // "Msg_from" and "Msg_text", or the drawing in "img" (hiding "txt") when fax. False
    // without a destination name or a message layout; layout and printing errors raise.
    bool StampaMessaggioReport(TDateTime d, const comande::TDestinazioneComande& dest, const QString& from,
                               const QString& messaggio, bool fax);

    // What BuildKitchenMonitorOrders rebuilds: all the lines of a table that moves (the
    // quantities withdrawn, then the copies announced on the target), or the lines of the
    // courses DaSeq..ASeq of a table sent again (IdDest above 0: only that destination).
    struct TRicostruzioneKitchenMonitor
    {
        int Tavolo = 0;
        bool Spostamento = false;
        int DaSeq = 0, ASeq = 0, IdDest = 0;
        int TavoloDestinazione = 0;
        QString PosizioneDestinazione, NoteMappaDestinazione, SessionUniqueIdDestinazione;
    };
    // The kitchen-monitor orders of a table's MOVTAV lines, in the order they are to be sent:
    // per destination and course (send mode 0) or per destination, variations joined to
    // their dish, menus shown through their components, global monitors completed with the
    // other destinations' lines, lines of destinations without a monitor shown on the global
    // ones. Database and generator errors raise before anything is sent.
    comande::TOrderList BuildKitchenMonitorOrders(const TRicostruzioneKitchenMonitor& p, TDateTime adesso);
    // Sends the open table's orders of the courses daSeq..aSeq (idDest above 0: of that
    // destination only) to the kitchen monitors again as new orders; a send that fails is
    // shown and logged and the next order is sent.
    void RistampaComandeKitchenMonitor(int daSeq, int aSeq, int idDest);
    // ==== end of order engine, kitchen report printers and lists ====

private:
    Connection* FDBAzienda;
    Connection* FDBConfig;

    // The open table and booking; -1 = none.
    int FTavoloCorrente = -1;
    int FPrenotazCorrente = -1;
    // Links from the last main line written to the variations, menu components and mix parts
    // added right after it in this module; never stored.
    int FUltimoPiatto = 0;
    int FUltimoMenu = 0;
    int FUltimoPMix = 0;
    int FUltimaDestinaz[6] = {0, 0, 0, 0, 0, 0};
    QString FUltimoNonStampare;
    // Kitchen-ticket collector of the open table (a new one at each opening).
    std::unique_ptr<TScontrinoComanda> FScontrinoComanda;
    // Table-booking reservation and platform order of the open table.
    int64_t FIdPrzTLR = 0;
    QString FExternalId;

    // ==== private: data module ====
    QString FName;
    int FNameNumber = 0;
    Transaction FTransaction;
    int FMaxCPiattiCode = 0;
    // Values remembered when editing starts, for the alias and time-band checks.
    QString FAppPiattiAlias;
    QString FAppSUBCPiattiAlias;
    Variant FAppFasciaOrariaDalle;
    Variant FAppFasciaOrariaAlle;

    void DescriviDataSet();
    void RegoleCatalogo();
    void RegoleTavoliEListini();
    void RiempiListe();
    bool AliasGiaPresente(DataSet& ds, const QString& table, const QString& key, const QString& aliasAllInizio,
                          bool saltaUniversali);

public:
    // Memory lists filled at creation: the workstation's network cash registers, the kiosk
    // menu modes, the TheFork promotion kinds, the devices a mandatory variation holds on.
    MemoryDataSet cdsListaRegivox;
    MemoryDataSet cdsListaMenuOrdina;
    MemoryDataSet cdsListaTheForkPromoType;
    MemoryDataSet cdsListaDispositivi;

    // Catalogue: categories, sub-categories, dishes and their details.
    TableDataSet tbSubCPiatti;
    TableDataSet tbIngred;
    TableDataSet tbPoolMenu;
    TableDataSet tbPiattiPoolMenu;
    TableDataSet tbListiniPiatti;
    TableDataSet tbPiattiBarCode;
    TableDataSet tbRicette;
    TableDataSet tbPiatti_FasceVis;
    TableDataSet tbPiatti_Variazioni;
    TableDataSet tbPiatti_Consigliati;
    TableDataSet tbPiattiGruppiElementi;
    QueryDataSet qryVariazioni;
    QueryDataSet qryConsigliati;
    QueryDataSet qryValoriVariazioni;
    QueryDataSet qryCPiattiSubVoc;
    QueryDataSet qryCPiattiSubVocTrasf;
    QueryDataSet qryGruppiElementiGruppo;
    QueryDataSet qryPiattiGruppiElementiDesc;
    QueryDataSet qryDescListPiattiVincolati;
    // Tables, bookings and the cash desk.
    QueryDataSet qryCamerieri;
    QueryDataSet qryZone;
    TableDataSet tbPrzTav;
    TableDataSet tbTavPre;
    TableDataSet tbMenuPre;
    TableDataSet tbCausaliCassa;
    TableDataSet tbCouponPendenti;
    // Menu pages, destinations and lookup tables.
    TableDataSet tbPagineMenu;
    TableDataSet tbPagineMenu_FasceVis;
    TableDataSet tbPagineMenu_Categorie;
    QueryDataSet qryPagineMenuAYCE;
    TableDataSet tbDestZone;
    TableDataSet tbDestinazioni; // configuration database
    TableDataSet tbAliquoteIVA;
    TableDataSet tbVoc;
    TableDataSet tbReparti;
    TableDataSet tbDescListPiatti;
    TableDataSet tbCatAlim;
    TableDataSet tbAlimenti;
    TableDataSet tbFasceOrarie;
    TableDataSet tbGruppi;
    TableDataSet tbGruppiElementi;
    // Further catalogue details, translations and pictures.
    TableDataSet tbPiattiProfili;
    TableDataSet tbPiattiKit;
    TableDataSet tbItemsDeviceDestinationEx;
    TableDataSet tbItemsDeviceDestHide;
    TableDataSet tbItemsPreparationTime;
    TableDataSet tbPiatti_Descrizioni;
    TableDataSet tbPiatti_Immagini;
    TableDataSet tbCPiatti_Descrizioni;
    TableDataSet tbCPiatti_Immagini;
    // The menu of the day and the menu pages' dishes, texts and pictures.
    TableDataSet tbMenu;
    TableDataSet tbPiattiPagina;
    TableDataSet tbPagineMenu_Descrizioni;
    TableDataSet tbPagineMenu_Immagini;
    // The bill lines of a table (parameter TAV), the cash desk, card top-ups, QR payments.
    QueryDataSet qryConto;
    TableDataSet tbCassa;
    TableDataSet tbRicaricheCard;
    TableDataSet tbPagamentiQodeUp;
    TableDataSet tbLineePagateQodeUp;
    // Lookup tables.
    TableDataSet tbFasi;
    TableDataSet tbRigheCR;
    TableDataSet tbCentriRicavo;
    TableDataSet tbRavuDadMenu;
    TableDataSet tbQuoteProvvig;
    TableDataSet tbLingue;
    TableDataSet tbMotivazioniSconti;
    TableDataSet tbValoriNutriz;
    TableDataSet tbProfiliPostazione;
    TableDataSet tbCatAllergeni;
    TableDataSet tbAlimenti_Descrizioni;
    TableDataSet tbCatAllergeni_Descrizioni;
    TableDataSet tbPiattiAllergeni;
    TableDataSet tbUnitaMisura;
    TableDataSet tbDeviceDestinations;
    TableDataSet tbFavPagesDeviceDestinationEx;

private:
    // ==== private: end of data module ====

    // ==== private: order engine, tables ====
    QString FNomeUtente;
    bool FBeautyMode = false;
    TIntestazioneComanda FIntestazioneComanda;

    // The transaction the caller runs the operation in (the datasets' bound one).
    Transaction& trTavoli();
    QString utenteBlocco() const;
    QString proprietarioBlocco() const;
    void apriSeChiuso(DataSet& ds);
    void posizionaTavolo(int tavolo);
    void filtraMovTav(int tavolo);
    void filtraMovPrenotaz(int codpre);
    void bloccaTavolo(int& tavolo);
    void bloccaPrenotazione(int codpre);
    // Takes the row of TAVOLI or PRZRIST that verificaLibera checks free and names, retrying
    // while another workstation's lock of the row is not committed yet.
    void bloccaRiga(const QString& tabella, const std::function<int()>& verificaLibera, const QString& inApertura);
    bool isTavoloContoImmed(int tavolo) const;
    int copertoDiOra(TDateTime ora) const;
    void chiudiPrenotazionePrecedente(int tavolo);
    void collegaPrenotazioneDovuta(int tavolo, bool caricaPrenotazioni, bool walkInTLR);
    void registraWalkIn(int tavolo);
    // The main table's position, then those of the tables joined to it by code.
    QStringList posizioniTavoloUnito(int principale);
    void servizioEsterno(const char* servizio, const std::function<void()>& chiamata);
    void intestazioneAsporto(int tavolo, int codpre, const QString& posizione);
    // Cover and booked-dish lines posted at opening; the one place that writes them.
    void aggiungiRigaApertura(int tavolo, int piatto, double quant, Currency prezzo,
                              const QString& descrizione, TDateTime ora, int64_t idPrzTLR,
                              const QString& externalId);
    Currency prezzoPiatto(int piatto, int listino);
    // Deletes a booking's dish line emptied by the compaction, with its linked lines.
    void eliminaMovimentoPrenotaz(int id);
    void eseguiSql(const QString& sql, const std::vector<std::pair<QString, Variant>>& params = {});

    // ==== private: end of order engine, tables ====

    // ==== private: order engine, lines ====
    IKitchenMonitorManager* FKitchenMonitorManager = nullptr;
    // The dish last located by a line operation (the price check reads it).
    int FPiattoCorrente = 0;
    // The first row of a select as column name -> value; empty without row.
    QMap<QString, Variant> riga(const QString& sql, const SqlParamMap& params = {});
    Variant valore(const QString& sql, const SqlParamMap& params);
    std::vector<QMap<QString, Variant>> righe(const QString& sql, const SqlParamMap& params = {});
    QMap<QString, Variant> rigaTavolo();
    // Remembers the line just written as the one the next variation, menu component or mix
    // part links to.
    void ricordaUltimaRiga(int id, bool variazione, bool nonStampare, bool libera, const QMap<QString, Variant>& piatto,
                           bool mix, bool isCompPMix);
    void destinazioniPiatto(int piatto, int tavolo, int dest[6]);
    void controllaTavoloAperto();
    void controllaPrenotazioneAperta();
    int listinoTavolo();
    Currency prezzoListino(int piatto, int listino);
    Currency prezzoPercentuale(int piatto, int listino);
    void accodaLineaComanda(int id, double quantita, int tipostampa, bool corsoVisto);
    void avvisaKitchenMonitor(int idMov, int seqMostrata);
    void accodaCambioSequenza(int idMov, int seqVecchia, int seqMostrata);
    // ==== private: end of order engine, lines ====

    // ==== private: order engine, kitchen ====
    TGestoreComandeESCPOS* FGestoreComandeESCPOS = nullptr;
    TESCPOSPrintersList FStampantiESCPOS;
    // ==== private: end of order engine, kitchen ====

    // ==== private: order engine, kitchen table operations ====
    std::vector<std::function<void()>> FDopoCommit;
    TTestataOrdineCucina testataComanda(int progrComanda);
    void inviaScontrinoComanda(const TTestataOrdineCucina& testata);
    void avanzaSequenza();
    void avvisaErroreKitchenMonitor(const QString& messaggio);
    void inviaOrdiniDopoCommit(const comande::TOrderList& ordini);
    QString nomeCameriere(const Variant& idCameriere);
    void azzeraTavoloInTransazione(bool liberaTavolo, bool inviaComande, int idMotivoStorno,
                                   const QString& descMotivoStorno, bool filtraRifConto, const QString& curRifConto);
    void spostaPiattoInTransazione(int idMovTav, int nDestTav, int nDestSeq, double dQuantDaSpostare,
                                   bool inviaMessaggi, bool bSpostaSuRifConto, const QString& sRifConto);
    void spostaTavoloInTransazione(int nOrigTav, int nDestTav, bool bSpostaSuRifConto, const QString& sRifConto);
    // ==== private: end of order engine, kitchen table operations ====
};

} // namespace variz
