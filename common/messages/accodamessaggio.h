#pragma once
// AccodaMessaggio: queues one internal message in MESSAGGI, the table through which
// workstations, handhelds, keypads and the kitchen talk to each other. Every running program
// polls the table and delivers the rows meant for it; a row nobody delivers expires 20
// seconds after ORA, which the database stamps with its own clock at the insert.
//
// The row is written in the caller's transaction (or, without one, in the connection's
// own, committed at once); an error reaches the caller and nothing is queued.
#include <QString>

namespace variz {

class Connection;
class Transaction;

// Recipient kinds (TIPOTO).
enum TTipoDestinatarioMessaggio : int {
    tdmPostazione = 0,    // a workstation: IDTO is its number
    tdmPalmari = 1,       // the handheld host programs
    tdmDestinazione = 2,  // a kitchen destination: IDTO is the destination id
    tdmTastierino = 3,    // a keypad: IDTO is the managing workstation's number + slot + 1
};

// Inserts the row and answers its ID (from MESSAGGI_ID_GEN). FAX and CRITICO store "S"
// when set, a blank otherwise.
int AccodaMessaggio(Connection& ibConn, Transaction* transaction, int tipoFrom, int idFrom,
                    int tipoTo, int idTo, const QString& messaggio, bool fax, bool critico);
// The same on the program's company connection.
int AccodaMessaggio(int tipoFrom, int idFrom, int tipoTo, int idTo, const QString& messaggio,
                    bool fax, bool critico);

} // namespace variz
