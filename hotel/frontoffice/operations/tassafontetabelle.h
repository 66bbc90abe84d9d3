#pragma once
// TTassaFonteTabelle: the occupants of a rate line and the periodic amounts of the occupant
// types for the tourist tax, read from the company tables (DETTPREN, DETTPAXRETTA with
// TIPIPAX, PERIODITASSA) in the caller's transaction. A type missing from TIPIPAX counts as
// taxed with no fixed amount.
#include "hotel/fiscal/touristtax/tassasoggiornofonte.h"

namespace variz {

class Connection;
class Transaction;

class TTassaFonteTabelle : public TTassaSoggiornoFonte
{
public:
    TTassaFonteTabelle(Connection& conn, Transaction* transaction) : m_conn(conn), m_transaction(transaction) {}

    TRigaRettaTassa RigaRetta(int idDettPren) override;
    Currency ImportoPeriodico(int idTipoPax, TDateTime giorno) override;

private:
    Connection& m_conn;
    Transaction* m_transaction;
};

} // namespace variz
