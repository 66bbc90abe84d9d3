#pragma once
// TPostingPrenotazione: the reservation columns the nightly posting and its tourist tax read,
// loaded once per reservation in the posting's transaction.
#include "common/core/datetime.h"
#include <QString>

namespace variz {

class Connection;
class Transaction;

struct TPostingPrenotazione
{
    int codice = 0;
    TDateTime arrivo = 0;
    TDateTime partenza = 0;
    bool haAgenzia = false;      // AGENZIA not null
    int agenzia = 0;
    int tipoCredito = 0;
    int tipoCreditoTassa = 0;
    bool escludiTassa = false;   // ESCLUDITASSASOGGIORNO 'S'
    int listino = 0;
    int canaleVendita = 0;
    int segmentoMercato = 0;
    bool contoChiuso = false;    // CONTOSTAMPATO 'S' or STATOCONTO 1: nothing more is charged
    QString tipoDoc;
    int codCli = 0;

    // False when the reservation does not exist.
    bool carica(Connection& conn, Transaction* transaction, int codPre);
};

} // namespace variz
