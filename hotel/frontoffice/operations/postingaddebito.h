#pragma once
// TPostingAddebito and TPostingScrittura: one charge of the posting as columns and values,
// and where it goes. In database mode a charge is inserted into ADDEBITI in the caller's
// transaction with the defaults of a new charge (time, quantity 1, user, sector) and the
// rules every stored charge gets: the daily-totals row of its day is created when missing,
// and the history row of a room charge (heading 1) receives the occupant lines of the rate
// lines that cover its day (STOADDEBPAX). In simulation mode (an advance bill) the values are
// appended to the caller's dataset, to the fields it has, and nothing is written.
#include "common/core/datetime.h"
#include "common/core/variant.h"
#include <QString>
#include <memory>
#include <utility>
#include <vector>

namespace variz {

class Connection;
class DataSet;
class Statement;
class Transaction;

struct TPostingAddebito
{
    // Sets a column; a value that is already there is replaced.
    void set(const QString& colonna, const Variant& valore);
    Variant value(const QString& colonna) const;
    std::vector<std::pair<QString, Variant>> valori;
};

class TPostingScrittura
{
public:
    struct Regole
    {
        QString utente;     // UTENTE of new charges, cut to 12 characters
        int settore = -1;   // IDSETTORE when above 0 (the workstation's HR_Settore)
        int magazzinoScarico = -1; // the warehouse a charged extra's article leaves; -1 none
        int catMerc = 0;           // category of that stock movement; 0 the article's
    };

    TPostingScrittura(Connection& azienda, Transaction& transaction, Regole regole);
    explicit TPostingScrittura(DataSet& simulazione);
    ~TPostingScrittura();
    TPostingScrittura(const TPostingScrittura&) = delete;
    TPostingScrittura& operator=(const TPostingScrittura&) = delete;

    bool simulazione() const { return m_simulazione != nullptr; }
    // Writes the charge; returns its ADDEBITI.ID (0 in simulation). Errors reach the caller;
    // the caller's transaction decides what stays.
    int scrivi(const TPostingAddebito& addebito);
    int scritti() const { return m_scritti; }

private:
    void insertStoAddebPax(int idAddebito, const Variant& codPre, const Variant& data);

    Connection* m_conn = nullptr;
    Transaction* m_transaction = nullptr;
    DataSet* m_simulazione = nullptr;
    Regole m_regole;
    int m_scritti = 0;
};

} // namespace variz
