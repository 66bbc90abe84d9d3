#pragma once
// TPrevAddAuto: the automatic charges of a quote being edited: extras charged every day of a
// part of the stay, each with a first and last day, a quantity and a unit price. One row is
// added or changed at a time; the edit is checked at confirmation (a refused one only beeps)
// and the window cannot close halfway. Nothing is written to the database: the caller takes
// the charges back with Chiudi.
#include "common/core/currency.h"
#include "common/core/datetime.h"
#include "hotel/frontoffice/dialogs/prenotaztipi.h"
#include <functional>
#include <optional>
#include <vector>

namespace variz {

class Connection;

class TPrevAddAuto
{
public:
    enum class TTipoOperazione { toSconosciuta, toInserimento, toModifica };

    struct TRigaAddebito
    {
        TDateTime Dal = 0;
        TDateTime Al = 0;
        QString Extra;                 // the extra's description
        double Quantita = 0;
        Currency Prezzo;
        int Codice = 0;                // LSE.CODICE
    };
    // A heading of the filter (code 0 is "Tutti") and an extra of the lookup.
    struct TVoce
    {
        int Codice = 0;
        QString Voce;
    };
    struct TExtra
    {
        int Codice = 0;
        QString Descrizione;
        Currency Prezzo;
    };
    // The edit group; an empty quantity or price is nullopt, no extra is 0.
    struct TCampi
    {
        TDateTime Dal = 0;
        TDateTime Al = 0;
        int Extra = 0;
        std::optional<double> Quantita;
        std::optional<Currency> Prezzo;
    };

    // Reads the charge headings (VOC with LISTINO 'S' and CODICE above 1) and the extras.
    explicit TPrevAddAuto(Connection& conn);

    TDateTime Arrivo = 0;
    TDateTime Partenza = 0;
    // The charges handed in; replaced by the rows when the editor closes.
    TArrAddebitiAuto ArrAddebitiAuto;
    TCampi Campi;

    // The handed-in charges become the rows; the editor is idle.
    void FormShow();
    void Aggiungi();
    void Modifica();
    // False (after a beep) when a day, the extra, the quantity or the price is missing, the
    // charge leaves the stay or ends before it starts; the row and the state are then unchanged.
    bool Conferma();
    void Annulla();
    // The charge is taken once: the last day is the first.
    void AddUnico();
    // Asks "Si è sicuri di voler eliminare questa voce?"; beeps without rows.
    void Elimina();
    // Restricts the extras to a heading (index in Voci(), 0 = all of them).
    void SelezionaVoce(int indice);
    // The user chose an extra: its list price is proposed.
    void SceltoExtra(int codice);
    // False, with a message, while a row is being added or changed.
    bool PuoChiudere();
    // The rows as charges, in row order (also into ArrAddebitiAuto).
    TArrAddebitiAuto Chiudi();

    const std::vector<TRigaAddebito>& Righe() const { return m_righe; }
    int RigaCorrente() const { return m_corrente; }
    void SetRigaCorrente(int riga);
    TTipoOperazione TipoOperazione() const { return m_stato; }
    bool InModifica() const { return m_stato != TTipoOperazione::toSconosciuta; }
    bool ModificaAbilitata() const { return !InModifica() && !m_righe.empty(); }
    const std::vector<TVoce>& Voci() const { return m_voci; }
    int VoceSelezionata() const { return m_voce; }
    const std::vector<TExtra>& Extra() const { return m_extra; }
    QString DescrizioneExtra(int codice) const;

    std::function<void()> Beep;
    std::function<void()> Cambiato;

private:
    void FineOperazione();
    void Notifica();

    Connection& m_conn;
    std::vector<TVoce> m_voci;
    std::vector<TExtra> m_extra;       // as filtered
    std::vector<TExtra> m_tuttiExtra;  // for the descriptions
    std::vector<TRigaAddebito> m_righe;
    int m_corrente = -1;
    int m_voce = 0;
    TTipoOperazione m_stato = TTipoOperazione::toSconosciuta;
};

} // namespace variz
