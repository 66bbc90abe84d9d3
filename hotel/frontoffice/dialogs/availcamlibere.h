#pragma once
// TCamlibere: the free rooms dialog's rules. It shows every room of a real type against the
// days of a period with the number of stays that hold it each day, lets the user add and
// remove the open reservation's stays by hand or pick free rooms per type automatically, or
// record how many rooms of each type the reservation requests. Stays and counts come from
// the availability service (TDisponibilita), read in the reservation's own transaction, so
// its unsaved stays are seen. Confirming writes the reservation's CAMPRE (or TIPOCAMPRE) rows
// in that same transaction, which the reservation form commits or rolls back with the
// reservation; a failure while writing puts the transaction back as it was before the
// confirmation. Questions and messages go through the prompt service.
#include "common/core/datetime.h"
#include "hotel/frontoffice/operations/allotment.h"
#include "hotel/frontoffice/operations/disponibilita.h"
#include <QString>
#include <vector>

namespace variz {

class TdmHotel;
class Transaction;

enum TCampreModalita { cmAssegna, cmRichiedi, cmAssegnaRic };

struct TCameraAssegnata
{
    int nTipo = 0;
    int nQuant = 0;
};
using TCamereAssegnate = std::vector<TCameraAssegnata>;

struct TRichiestaCamera
{
    int nTipo = 0;
    int nQuant = 0;
};
using TListaRichiesteCam = std::vector<TRichiestaCamera>;

// One row of the quantities grid: a real room type.
struct TRigaQuantita
{
    int tipo = 0;
    QString descrizione;
    int libere = 0;
    int allotTot = 0;   // allotment rooms of every agency not yet used
    int allotAg = 0;    // of the reservation's agency
    int richieste = 0;  // typed by the user
    int prenotate = 0;  // stays of this reservation
    int disponibili() const { return libere + allotAg - allotTot; }
};

class TCamlibere
{
public:
    // tr: the reservation's transaction; gestAltP: the plural word for the rented unit.
    TCamlibere(TdmHotel& dm, Transaction& tr, QString gestAltP = QStringLiteral("Camere"));

    void SetModalita(TCampreModalita modalita);
    TCampreModalita Modalita() const { return m_modalita; }
    QString TestoModalita() const;

    // Set before inizializza.
    TDateTime dal = 0, al = 0;   // requested period, departure exclusive
    int codpr = 0;
    int camera_corrente = 0;     // 0: the first room free over the whole period

    // Reads rooms and stays and computes everything; false (silently) when no room can be
    // listed.
    bool inizializza();
    void imposta_richieste(const TListaRichiesteCam& richieste);

    // The shown period and its days.
    TDateTime MinDal() const { return m_minDal; }
    TDateTime MaxAl() const { return m_maxAl; }
    int Giorni() const { return int(m_maxAl - m_minDal); }
    TDateTime GiornoColonna(int colonna) const { return m_minDal + colonna; }

    // The listed rooms and their day cells.
    int Righe() const { return int(m_righe.size()); }
    const TCamera& CameraRiga(int riga) const { return m_camere[m_righe[size_t(riga)]]; }
    int Cella(int riga, int colonna) const { return m_celle[size_t(riga)][size_t(colonna)]; }
    // Whether a stay of this reservation holds the cell.
    bool CellaPropria(int riga, int colonna) const;
    // The selection: the row of camera_corrente (-1 when not listed), days dal..al.
    int RigaSelezionata() const;
    bool Selezionata(int riga, int colonna) const;
    bool ColonnaNelPeriodo(int colonna) const;

    // Filters. Choosing a type without rooms says so and goes back to every type.
    const std::vector<TTipoCamera>& TipiReali() const { return m_tipiReali; }
    int Tipo() const { return m_tipo; }
    void ImpostaTipo(int tipo);
    bool SoloPronte() const { return m_soloPronte; }
    void ImpostaSoloPronte(bool solo);

    // Manual selection.
    void Click(int riga, int colonna);
    void DoppioClick(int riga, int colonna);
    void ShiftClick(int colonna);
    void Trascina(int colonnaInizio, int colonna);
    int NumCamere() const { return m_numcamere; }

    // The quantities grid, in type-code order.
    const std::vector<TRigaQuantita>& Quantita() const { return m_quantita; }
    void ImpostaRichiesta(int tipo, int quantita);
    int TotDisponibili() const { return m_totDisp; }
    int TotPrenotate() const { return m_totPren; }
    int TotRichieste() const { return m_totRic; }
    QString TestoTotDisponibili() const;
    QString TestoTotPrenotate() const;
    QString TestoTotRichieste() const;

    // Picks free rooms for the requested quantities; the number picked.
    int Prenota();
    // Asks for overbooking when a stay of this reservation shares a room and a night, then
    // writes; false when the user refuses (nothing written).
    bool Conferma();
    const TCamereAssegnate& CamereAssegnate() const { return m_camereAssegnate; }
    // This reservation's stays as the dialog holds them.
    std::vector<TPrenotCam> SoggiorniPrenotazione() const;

private:
    void carica_camere();
    void aggiorna_disponibilita();
    void aggiungi_soggiorno(const TCamera& camera, TDateTime arrivo, TDateTime partenza, int tipocam);
    int soggiorno_proprio(int camera, TDateTime giorno) const;   // index in m_prenot, -1
    TCamera* prima_camera_libera(int tipo);
    void scrivi();

    TdmHotel& m_dm;
    Transaction& m_tr;
    QString m_gestAltP;
    TAllotment m_allotment;
    TCampreModalita m_modalita = cmAssegna;
    std::vector<TCamera> m_camere;
    std::vector<TPrenotCam> m_prenot;
    std::vector<TTipoCamera> m_tipiReali;
    std::vector<size_t> m_righe;
    std::vector<std::vector<int>> m_celle;
    std::vector<TRigaQuantita> m_quantita;
    TDateTime m_minDal = 0, m_maxAl = 0;
    int m_tipo = 0;
    bool m_soloPronte = false;
    int m_numcamere = 0;
    int m_totDisp = 0, m_totPren = 0, m_totRic = 0;
    int m_agenzia = 0;
    bool m_contosep = false;
    QString m_nominativo;
    TCamereAssegnate m_camereAssegnate;
};

} // namespace variz
