#pragma once
// TSediAgenzia: the rules of "Gestione sedi", an agency's other offices with the address and
// fiscal data that electronic invoices use. The list is browsed; "Aggiungi" / "Modifica"
// open the row for editing and "Conferma" checks it (Italian offices need a five-character
// postcode and a province, foreign ones a VAT number and no tax code) before it is stored.
// Read-only when the agency archives are kept on the cloud hub.
#include "common/core/prompt.h"
#include "common/db/tabledataset.h"
#include <QString>

namespace variz {

class TdmHotel;

enum class TTipoOperazione { toSconosciuta, toInserimento, toModifica };

class TSediAgenzia
{
public:
    // Opens the offices of dm.tbAgenzie's current agency (code codiceAgenzia, VAT number
    // partitaIva, given to new offices).
    TSediAgenzia(TdmHotel& dm, int codiceAgenzia, const QString& partitaIva, bool solaLettura);
    ~TSediAgenzia();

    TableDataSet tbSedi;

    TTipoOperazione FTipoOperazione = TTipoOperazione::toSconosciuta;
    bool SolaLettura() const { return m_solaLettura; }
    // Browsing: the toolbar, the close button and the grid; editing: the edit group with
    // "Conferma" and "Annulla".
    bool InModifica() const { return FTipoOperazione != TTipoOperazione::toSconosciuta; }
    bool PuoAggiungere() const { return !m_solaLettura && !InModifica(); }
    bool PuoModificare() const { return !m_solaLettura && !InModifica() && !tbSedi.isEmpty(); }

    // False (with a beep for the caller) when nothing was started.
    bool Aggiungi();
    bool Modifica();
    // Asks "Si è sicuri di voler eliminare questa sede?"; false when there is no office.
    bool Elimina(PromptService& prompts);
    void Annulla();
    // Checks and stores the row; refusals raise with the row left in edit. False when the
    // public-administration question was answered No (the recipient code takes the focus).
    bool Conferma(PromptService& prompts);
    bool PuoChiudere(PromptService& prompts);

    // A place chosen in the postcode search.
    struct LuogoCap
    {
        QString citta, cap, provincia, nazione;
    };
    // Copies it into the row being edited: the town without the register's completion (the
    // search already chose its postcode), province, nation and postcode.
    void ApplicaLuogo(const LuogoCap& luogo);
    // Leaving the town: a town changed from its stored value that has several postcodes
    // asks whether to open the postcode search (true on Yes).
    bool ChiediCercaCap(const QString& citta, PromptService& prompts) const;

    // The checks of "Conferma" on the row being edited.
    static bool ControllaSede(const DataSet& sede, PromptService& prompts);
    // Italy ("I", "IT", "ITA" in any case) or no nation: the VAT number takes digits only.
    static bool NazioneItaliana(const QString& nazione);

private:
    TdmHotel& m_dm;
    int m_codiceAgenzia;
    QString m_partitaIva;
    bool m_solaLettura;
};

} // namespace variz
