#pragma once
// TPollMessaggi: one poll of the internal messages (table MESSAGGI) by this workstation.
// Rows older than the lifetime by the database server's clock are deleted first; then each
// row this workstation may deliver is claimed by deleting it by id in a transaction that
// does not wait: a row another workstation is claiming, or has taken, is skipped, so two
// workstations never deliver one message. The claim is committed only when the delivery
// succeeds; otherwise it is rolled back and the row waits for a later poll or its expiry.
// Keypad messages are turned into kitchen messages for the keypad's destination (dropped
// unprinted when it has none). Errors end the poll with a user-log line.
#include "common/core/datetime.h"
#include <QString>

namespace variz {

class Connection;

struct TMessaggio
{
    int id = 0;
    TDateTime ora = 0;
    int tipoTo = 0, idTo = 0, tipoFrom = 0, idFrom = 0;
    QString testo;
    bool fax = false, critico = false;
    QString mittente; // the sender's name
};

// Where the messages go; each belongs to another part of the program.
class IConsegnaMessaggi
{
public:
    virtual ~IConsegnaMessaggi() = default;
    virtual QString NomeMittente(int tipoFrom, int idFrom) = 0;
    // Each answers whether the message was delivered.
    virtual bool StampaCucina(const TMessaggio& m) = 0; // kind 2: the kitchen destination idTo
    virtual bool Palmari(const TMessaggio& m) = 0;      // kind 1: the connected handheld hosts
    virtual bool Postazione(const TMessaggio& m) = 0;   // this workstation: clients, then the window
    // The keypad's message destination (below 1: none) for slot 0 to 7.
    virtual int DestinazioneTastierino(int slot) = 0;
};

class TPollMessaggi
{
public:
    static constexpr int DurataSecondi = 20;

    TPollMessaggi(Connection& conn, int numeroPostazione, IConsegnaMessaggi& consegna,
                  int durataSecondi = DurataSecondi);

    // One poll; answers how many messages this workstation delivered.
    int Esegui();

private:
    bool consegna(const TMessaggio& m);
    bool reclamaEConsegna(const TMessaggio& m, bool stampa);

    Connection& m_conn;
    int m_postazione;
    IConsegnaMessaggi& m_consegna;
    int m_durata;
};

} // namespace variz
