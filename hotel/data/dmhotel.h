#pragma once
// TdmHotel: the hotel data module, the datasets of the company database that windows,
// operations and automation objects work on (each creates its own instance), with their
// master-detail links and the current price list. Its price-list and heading tables are the
// source of the seasons and of the revenue split. Created closed: nothing is read until a
// user opens a dataset (cdsNaturaPag, in memory, holds its rows from the start). Start-up
// registers it as the program's price-list source (pricelistsource.h).
//
// Connections: a module works on the company connection it is given, or on the program's
// (dbAzienda()) when it is not given both connections; a module created on a worker thread
// without connections gets that thread's own company connection. All its database datasets
// share the module's read-committed transaction (see docs/datasets.md).
#include "common/db/memorydataset.h"
#include "common/db/querydataset.h"
#include "common/db/tabledataset.h"
#include "common/core/datetime.h"
#include "common/db/transaction.h"
#include "hotel/settings/seasons/pricelistsource.h"
#include <QString>
#include <optional>
#include <utility>
#include <vector>

namespace variz {

class Connection;

class TdmHotel : public IPriceListSource
{
public:
    // Both connections, or neither (a single one is ignored, as when neither is given).
    explicit TdmHotel(Connection* dbSourceAzienda = nullptr, Connection* dbSourceConfig = nullptr);
    ~TdmHotel() override;
    TdmHotel(const TdmHotel&) = delete;
    TdmHotel& operator=(const TdmHotel&) = delete;

    // "dmHotel" and the smallest number from 1 that no living module bears.
    const QString& Name() const { return m_name; }
    Connection& DBAzienda() const { return *m_dbAzienda; }
    // The configuration connection given at creation, else the program settings object's;
    // nullptr when neither exists.
    Connection* DBConfig() const { return m_dbConfig; }
    Transaction& ModuleTransaction() { return m_transaction; }

    // NAZ.ID of the country "I"; -1 when there is none.
    int IdNazItalia() const { return m_idNazItalia; }
    // Heading, sub-heading and revenue centre of the tourist-tax extra (the LSE row of the
    // setting H_TASSA_SOGGIORNO_EXTRA, read at creation); -1 each when not set.
    int TassaSoggiornoVoceAddebito() const { return m_tassaVoce; }
    int TassaSoggiornoSubVoc() const { return m_tassaSubVoc; }
    int TassaSoggiornoCentroRicavo() const { return m_tassaCentroRicavo; }

    // The price list whose rows tbListini, tbListsupp and tbListrid show and receive; 0 after
    // creation. Changing it refilters the open ones and puts them on their first row.
    int ListinoCorrente() const { return m_listinoCorrente; }
    void SetListinoCorrente(int value) override;
    // The product-price rows of a product, the package-price rows of a package, in a list
    // (what the seasons of the product layout read); ClearFiltri shows every row again.
    void SetFiltroListProdotti(int codlis, int idProdotto) override;
    void SetFiltroPacchettiPrezzi(int codlis, int idPacchetto) override;
    void ClearFiltri() override;

    // The card number of tbClienti's current client in clear, for the reservation window's
    // card field only; every other text of NUMCCR shows the last four digits. Setting it
    // (also through NUMCCR's text) stores it sealed for that client; empty clears it.
    QString NumeroCartaCliente();
    void SetNumeroCartaCliente(const QString& number);

    // The old enciphered card form; see cardcipher.h and, for how numbers are stored,
    // cardnumbers.h.
    static QString cleanString(const QString& str);
    static QString crypt(const QString& key, const QString& value);
    static QString decrypt(const QString& key, const QString& value);

    // The guests a stay-rate charge's history row covers: the guest lines of reservation
    // codpre's rate lines for the night of data go into STOADDEBPAX for history row
    // idStoAddeb, in the module's current transaction. Raises on failure (the caller's post
    // or transaction rolls back with it), so a history row never keeps part of its guests.
    void InsertStoAddebPax(int codpre, int idStoAddeb, TDateTime data);

    // True when another agency in use (not obsolete) already has the VAT number or, failing
    // that, the tax code; informazioni then holds the text to show. codice is the agency being
    // edited (excluded from the search), 0 or less for a new one. Raises "Partita iva non
    // inserita!" when the VAT number is compulsory and empty. With checkPartitaIva a VAT
    // number that is not a whole number is reported ("Formato partita Iva non valido!") and
    // answers false. Advisory: windows call it before saving an agency.
    bool AgenziaEsistente(int codice, const QString& partitaIva, const QString& codiceFiscale, bool checkPartitaIva,
                          QString& informazioni);

    // Rooms a reservation asks by type (TIPOCAMPRE.QTACAM) over a period that overlaps
    // dal..al, of type nTipo (all when not above 0), of reservation idPrz (all when not above 0).
    int conta_camere_richieste(int nTipo, TDateTime dal, TDateTime al, int idPrz);
    // Distinct rooms assigned to a reservation (CAMPRE), of type nTipo (all when below 0).
    int conta_camere_prenotaz(int nIdPrenotaz, int nTipo);

    // The user written on new charge-history rows instead of the logged-in one, when set.
    QString utente_extra;

    // ISeasonSource, over the module's tables.
    QList<ListinoRow> Listini() override;
    QList<SupplementoRow> Supplementi() override;
    QList<RiduzioneRow> Riduzioni() override;
    QList<ListProdottoRow> ListProdotti() override;
    QList<PacchettoPrezzoRow> PacchettiPrezzi() override;
    QList<ListRiduzioneRow> ListRiduzioni(int codlis, int idListProdotto) override;
    QList<ListTipoCamRow> ListTipoCam(int codlis, int idListProdotto) override;
    Variant TipoPrezzo(int idProdotto) override;
    // IRevenueSplitSource, over tbVoc.
    QList<Voce> Voci() override;

private:
    Connection* m_dbAzienda;
    Connection* m_dbConfig;
    Transaction m_transaction;
    QString m_name;
    int m_nameNumber = 0;
    int m_idNazItalia = -1;
    int m_tassaVoce = -1;
    int m_tassaSubVoc = -1;
    int m_tassaCentroRicavo = -1;
    int m_listinoCorrente = 0;
    std::optional<std::pair<int, int>> m_filtroProdotti;
    std::optional<std::pair<int, int>> m_filtroPacchetti;

public:
    // Guests, their reservations with rooms, rate lines (and their composition) and charges.
    TableDataSet tbClienti;
    TableDataSet tbPrenotaz;
    TableDataSet tbCampre;
    TableDataSet tbDettpren;
    TableDataSet tbDettPaxRetta;
    TableDataSet tbDettSupRetta;
    TableDataSet tbAddebiti;
    // Requested room types of the current reservation; the charge history; daily totals and
    // totals per heading.
    TableDataSet tbTipoCamPre;
    TableDataSet tbStoAddebiti;
    TableDataSet tbTotGiorn;
    TableDataSet tbTotVoc;
    // Fiscal documents, with the name they are made out to and their totals.
    TableDataSet tbMovFisc;
    TableDataSet tbCamere;
    TableDataSet tbTip;
    TableDataSet tbVoc;
    // Extras (not obsolete) with their headings and sub-headings; VAT rates and departments.
    // Opening tbLse, tbSubVoc, tbSup or tbReparti opens the tables they show (counted).
    TableDataSet tbLse;
    QueryDataSet qryLseSubVoc;
    TableDataSet tbSubVoc;
    TableDataSet tbSup;
    TableDataSet tbReparti;
    // The VAT rates are fixed: inserting or deleting one is refused silently.
    TableDataSet tbAliquoteIVA;
    // The classic price list, filtered on ListinoCorrente.
    TableDataSet tbListini;
    TableDataSet tbListsupp;
    TableDataSet tbListrid;
    // The product layout.
    TableDataSet tbProdotti;
    TableDataSet tbListProdotti;
    TableDataSet tbListRiduzioni;
    TableDataSet tbListTipoCam;
    TableDataSet tbPacchettiPrezzi;
    // Agencies; police guest cards of the current client and their members; stay constraints
    // (opening them opens the room types, counted).
    TableDataSet tbAgenzie;
    // Group masters and what they gather: hall bookings, room reservations, table bookings.
    TableDataSet tbGroupMaster;
    TableDataSet tbGroupMaster_Sale;
    TableDataSet tbGroupMaster_Prenotaz;
    TableDataSet tbGroupMaster_PrzTav;
    // Halls and their bookings (each with a reservation of its own).
    TableDataSet tbSale;
    TableDataSet tbPrzSale;
    // Allotments of agencies, automatic charges of the current reservation, agency meal
    // vouchers and their suspended uses, predefined messages, number series, open bills.
    TableDataSet tbAllotment;
    TableDataSet tbAddAuto;
    TableDataSet tbBuoni;
    TableDataSet tbBuoniSosp;
    TableDataSet tbMessaggiPredefiniti;
    TableDataSet tbSezionali;
    TableDataSet tbSospesi;
    // Discount and credit cards (opening them opens the agencies and VAT rates, counted).
    TableDataSet tbTessere;
    // Payment types (with the credit cards they name) and guest kinds.
    TableDataSet tbTipiPagamento;
    TableDataSet tbCcr;
    TableDataSet tbTipiPax;
    // Branch offices of the current agency.
    TableDataSet tbSedi;
    TableDataSet tbPubsic;
    TableDataSet tbComponPS;
    TableDataSet tbVincoli;
    // Countries and the register of Italian towns, which complete addresses typed in agencies
    // and guests (the towns kept in the company database; see docs/hotel-data.md).
    TableDataSet tbNaz;
    TableDataSet tbComuni;
    // Nature of a payment: 0 "Altro", 1 "Contanti", 2 "Carta di credito".
    MemoryDataSet cdsNaturaPag;

private:
    std::vector<DbDataSet*> databaseDataSets();
    void filterOnListino(TableDataSet& ds);
    void bindCardNumber(DataSet& clienti);
    // Flags, integer dates, required names and percentages of the fields users type in.
    void bindFieldRules();
    void readTassaSoggiornoExtra();
    // Rules of reservations, rooms and rate lines; of charges, their history and totals; of
    // agencies, branch offices and clients (dmhotelregole.cpp).
    void bindReservationRules();
    void bindChargeRules();
    void bindAgencyRules();
    void bindPoliceCardRules();
    void bindLookupTableRules();
    void bindOtherRules();
    void bindHallBookingRules();
    void bindGroupMasterRules();
    void copiaPartitaIvaSedi();
};

} // namespace variz
