#pragma once
// TScorporoMultiplo: the rules of "Scorporo Camere Multiplo", which prepares the split of
// every room of a reservation at once: one row per room (read from CAMPRE), in which the
// operator names the new reservation's guest, adults, list and product, agency and credit
// type, notes, dates, price and deposit share. It checks the rows and hands the valid ones
// back as TScorporo; it writes nothing (the planning board performs the split).
// Typed surnames reach SQL only as bound parameters.
#include "common/core/prompt.h"
#include "common/core/variant.h"
#include "hotel/frontoffice/dialogs/scorporo.h"
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>
#include <vector>

namespace variz {

class Connection;

// One room of the split (a row of the dialog's grid). Null variants are empty cells.
struct TRigaScorporoMultiplo
{
    Variant codiceCliente;      // empty for a new guest
    int numero = 0;             // CAMPRE.CODCAM, read-only
    QString cameraDescrizione;  // TIP.SIGLA, read-only
    QString cognome;
    QString nome;
    Variant paxAdulti;
    QString tipoCredito;        // credit type code ("0", "1", "2"); empty for none
    Variant codiceAgenzia;
    Currency caparra;           // deposit share of this room
    QString notePrenotaz;
    QString noteMC;
    Currency prezzo;
    bool forzaPrezzo = false;
    bool forzaDate = false;
    Variant codlis;
    Variant idProdotto;
    TDateTime arrivo = 0;
    TDateTime partenza = 0;
    QString titolo;
    QString codCorr;
    QString codCorr2;
    QString codCorr3;
    bool dettPrenMultiplo = false;   // list and product fixed (the grid shows "S")
    Variant sistemaz;
};

// A guest offered by the surname search ("<Nuovo cliente>" has code 0).
struct TClienteScorporo
{
    int codice = 0;
    QString cliente;   // surname, first name, address and city
    QString codCorr;
    QString codCorr2;
    QString codCorr3;
};

class TScorporoMultiplo
{
public:
    TScorporoMultiplo(Connection& conn, int codicePrenotazione, const TScorporo& datiScorporo, Currency caparra,
                      int adultiTotali);

    // The price and dates restored when forcing is switched off (set by the caller).
    Currency FPrezzoIniziale;
    TDateTime FArrivo = 0;
    TDateTime FPartenza = 0;

    int codicePrenotazione() const { return m_codicePrenotazione; }
    Currency caparra() const { return m_caparra; }
    int adultiTotali() const { return m_adultiTotali; }
    const TScorporo& datiScorporo() const { return m_dati; }

    // One row per room of the reservation, in room order, filled from the template.
    void CaricaScorpori();
    std::vector<TRigaScorporoMultiplo>& Righe() { return m_righe; }
    const std::vector<TRigaScorporoMultiplo>& Righe() const { return m_righe; }

    // Texts as the grid holds them; list and product 0 when empty.
    static bool RowIsValid(const QString& cognome, const QString& adulti, const QString& tipoCredito,
                           const QString& agenzia, int codlis, int idProdotto);
    static bool RigaValida(const TRigaScorporoMultiplo& riga);

    struct Totali
    {
        int adultiTotali = 0;
        int adultiInseriti = 0;
        int adultiRimanenti = 0;   // negative when too many are entered
        Currency caparraTotale;
        Currency caparraInserita;
        Currency caparraRimanente;
    };
    Totali AggiornaTotali() const;
    // The deposit edit is usable only when the reservation has a deposit.
    bool CaparraAbilitata() const { return m_caparra >= Currency::fromRaw(1); }

    // Field changes of a row, with their rules.
    // A new list clears the product.
    void SetListino(int riga, const Variant& codlis);
    // An agency below 1 (or none) clears the agency and the credit type.
    void SetAgenzia(int riga, const Variant& codiceAgenzia);
    bool TipoCreditoAbilitato(int riga) const;
    // Switching forcing off restores the price (dates) given by the caller.
    void SetForzaPrezzo(int riga, bool forza);
    void SetForzaDate(int riga, bool forza);

    // Descriptions; empty when the key is empty or unknown.
    QString DescListino(const Variant& codlis) const;
    QString DescProdotto(const Variant& idProdotto) const;
    QString DescSistemazione(const Variant& sistemaz) const;
    // The products of a list (ID, description), in product order.
    QList<QPair<int, QString>> Prodotti(const Variant& codlis) const;
    // The lists a row may take (not obsolete), the agencies ("RagSoc;Codice" order) and the
    // room arrangements, as (code, description).
    QList<QPair<int, QString>> Listini() const;
    QList<QPair<int, QString>> Agenzie() const;
    QList<QPair<int, QString>> Sistemazioni() const;
    // Every CODCORR of the correspondence-code table, in table order.
    QStringList CodiciCorrispondenza() const;
    // The credit types: 0 "No credit", 1 "Half credit", 2 "Full credit".
    static QList<QPair<int, QString>> TipiCredito();

    // Guests whose surname starts with the text (no case), "<Nuovo cliente>" first; empty when
    // none matched (or the text is blank).
    QList<TClienteScorporo> CercaClienti(const QString& cognome) const;
    // The guest chosen for a row: its code, names, title and codes; code 0 makes it a new guest.
    void ApplicaCliente(int riga, int codiceCliente);

    // "Annulla": asks the confirmation; true to close.
    bool ConfermaAnnulla(PromptService& prompts) const;
    // "Applica le modifiche": the deposit checks raise; the invalid-rows warning asks. True to
    // close with OK.
    bool ConfermaOk(PromptService& prompts) const;
    // The valid rows, as the board applies them.
    std::vector<TScorporo> Scorpori() const;

private:
    QList<QPair<int, QString>> coppie(const QString& sql, const QMap<QString, Variant>& params = {}) const;
    Connection& m_conn;
    int m_codicePrenotazione;
    TScorporo m_dati;
    Currency m_caparra;
    int m_adultiTotali;
    std::vector<TRigaScorporoMultiplo> m_righe;
};

} // namespace variz
