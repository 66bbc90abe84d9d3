#pragma once
// TdmRist: the restaurant data module. Each window, automation object and remote-automation
// server thread owns one; it holds its datasets on the company database and the state of the
// one table, or the one table booking, it has open. The order engine's operations are its
// methods, defined by subject in engine/. No operation begins or ends a transaction: the
// caller runs one per operation and rolls it back on any error.
#include "common/core/currency.h"
#include "common/core/datetime.h"
#include "common/db/memorydataset.h"
#include "common/db/querydataset.h"
#include "common/db/tabledataset.h"
#include "common/db/transaction.h"
#include <vector>
#include <QString>
#include <cstdint>
#include <memory>

namespace variz {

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

    // ==== end of order engine, tables ====

    // ==== order engine, lines: lines, booked dishes, stock, cards, ingredients, services ====

    // ==== end of order engine, lines ====

    // The module's datasets on the company connection.
    TableDataSet tbTavoli;
    TableDataSet tbMovTav;
    TableDataSet tbMovTavTemp;
    TableDataSet tbPrzRist;
    TableDataSet tbPrzRistTav;
    TableDataSet tbPrzRistMov;
    TableDataSet tbPiatti;
    TableDataSet tbCPiatti;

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

    // ==== private: end of order engine, tables ====

    // ==== private: order engine, lines ====

    // ==== private: end of order engine, lines ====
};

} // namespace variz
