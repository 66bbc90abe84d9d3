#pragma once
// TUtente: the logged-in user (or any user looked up by name): name, profile, stored
// password and rights. Refresh loads the user's row of UTENTI joined with its profile in
// PROFILI, then the profile's rights file "<profile description>.usr" kept in the database
// files store, an object stream of this class, and lets the row win over the file.
//
// Rights fail closed: before the file is read every right takes its declared default (the
// value a writer of the file leaves out), so a restriction the file omits stays in force, and
// a user that did not load is refused every command (see utentecomandi.h).
//
// The password is never held in clear: encryptedpw is the stored form and CheckPassword
// answers only yes or no (see storedpassword.h).
#include "hotel/settings/company/rightsstreamvalue.h"
#include <QByteArray>
#include <QString>
#include <QStringList>

namespace variz {

class Connection;

class TUtente
{
public:
    // config: the configuration database (UTENTI, PROFILI, DBFILESYSTEM); not owned.
    explicit TUtente(Connection* config = nullptr) : m_config(config) {}

    void setConnection(Connection* config) { m_config = config; }
    Connection* connection() const { return m_config; }

    // Stream-readable properties, in declared order.
    QString encryptedpw;       // the password as stored
    QString nome;              // login name; Refresh replaces it with the stored spelling
    QString profilo;           // profile description, base name of the rights file
    bool logging = false;      // operations go to the user log
    bool checkaddebiti = false;
    bool disabilita_progr = false;
    bool consenti_editorstoaddeb = false;
    bool smartcard = false;    // logs in with a card
    int autoselect = 0;        // window opened after login (1..6, see AutoselectAction)
    int tipocam = 0;           // room-type view of the planning board (0: all rooms)
    QStringList menulist;      // denied commands and pseudo-entries ("--NoConfig"...)
    bool disabilita_sconto = true;
    bool disabilita_liberatavolo = true;
    bool disabilita_accorpatavolooccupato = true;
    bool disabilita_storni = true;
    bool disabilita_cambioprezzo = true;
    bool disabilita_recuperadocumento = true;
    bool limita_vis_doc_emessi = true;
    bool disabilita_ricevute = false;
    bool disabilita_fatture = false;
    bool disabilita_scontrini = false;
    bool disabilita_proforme = false;
    bool disabilita_preconti = false;
    bool consenti_ChiusureAlBuio = false;
    bool disabilita_SpostaPiatto = false;
    bool consenti_Omaggi = false;
    bool disabilita_ChiusuraECR = false;
    bool abilita_ModificaMagazzinoNBR = false;
    bool consenti_AttDisCasseAuto = false;
    bool consenti_SoloVisComanda = false;
    bool gestionelock = false; // may release record locks
    // Inherited component properties: the object name of the stream and Tag.
    QString Name;
    int Tag = 0;

    // Loads the user named by nome (the name is matched without regard to case). True when
    // the user was found and everything loaded; false otherwise, with nome cleared: unknown
    // user, missing or unreadable rights file, a property this class does not have, a
    // missing column. Database errors of the user query itself pass to the caller.
    bool Refresh();
    // True after a successful Refresh, until the next one.
    bool loaded() const { return m_loaded; }

    // Every right back to its declared default, menulist empty, integers 0, the flags that
    // come from the table false.
    void ResetRights();
    // Reads a rights file (the whole object stream) into this object, property by property
    // in stream order. Raises on a malformed stream, an unknown property or a value of the
    // wrong type; properties read before the error keep their new values.
    void ReadRightsStream(const QByteArray& stream);
    // Assigns one streamed property by name (any case; "menulist.Strings" for the list).
    void SetStreamProperty(const QString& name, const TRightsStreamValue& value);

    // True when the command name is not denied (names compared without regard to case).
    bool ControllaDirittiMenu(const QString& commandName) const;

    // The password: yes or no, against the stored form. A match against a legacy stored
    // form rewrites the user's row in the encrypted form (once).
    bool CheckPassword(const QString& typed);
    // Stores the clear password encrypted into encryptedpw (memory only).
    void SetPassword(const QString& clear);

    // The main-window action opened after login for autoselect, empty for none.
    static QString AutoselectAction(int autoselect);

private:
    Connection* m_config = nullptr;
    bool m_loaded = false;
};

} // namespace variz
