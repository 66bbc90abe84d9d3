#pragma once
// TdmRist: the restaurant data module. Each window, automation object and remote-automation
// server thread owns one; it holds its datasets on the company database and the state of the
// one table, or the one table booking, it has open. The order engine's operations are its
// methods, defined by subject in engine/. No operation begins or ends a transaction: the
// caller runs one per operation and rolls it back on any error.
#include "common/db/tabledataset.h"
// order engine, tables
#include "hotel/restaurant/engine/bookings_open_dati.h"
#include "hotel/restaurant/engine/opening_intestazione.h"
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

    // The user whose name the locks record; empty: the logged-in user.
    void ImpostaUtente(const QString& nome) { FNomeUtente = nome; }
    // Beauty mode (set by the point of sale): a held table asks to close the touch client.
    void ImpostaBeautyMode(bool on) { FBeautyMode = on; }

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
    bool isTavoloContoImmed(int tavolo) const;
    int copertoDiOra(TDateTime ora) const;
    void chiudiPrenotazionePrecedente(int tavolo);
    void collegaPrenotazioneDovuta(int tavolo, bool caricaPrenotazioni);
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

    // ==== private: end of order engine, lines ====
};

} // namespace variz
