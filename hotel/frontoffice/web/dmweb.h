#pragma once
// TdmWeb: the web booking service's database for one exchange: its connection (the service's
// database alias on the configured server), the remote transaction that publishes the hotel's
// data, and the checks that the hotel exists there and belongs to the configured user. The
// connection password is not stored whole: it is derived from the stored one at run time.
#include "common/db/connection.h"
#include "common/db/transaction.h"
#include <QString>
#include <memory>

namespace variz {

struct TImpostazioniWeb
{
    QString server;                          // empty: the database is opened embedded (tests)
    QString database = QStringLiteral("webvane");
    QString utente;
    QString password;                        // the stored one, decoded
    int hotel = 0;                           // WBV_Id
};

class TdmWeb
{
public:
    explicit TdmWeb(TImpostazioniWeb impostazioni);
    ~TdmWeb();

    // Connects and checks the hotel row; raises "Impossibile connettersi con il database
    // remoto\r\n..." / "Variz non presente nel database remoto" / "Utente non abilitato per
    // questo hotel", disconnected again.
    void Connetti();
    void Disconnetti();

    Connection& dbWeb() { return *m_db; }
    Transaction& trWeb() { return *m_tr; }
    const TImpostazioniWeb& Impostazioni() const { return m_imp; }

    // The password the service expects for a stored one (scrambled, then Base32).
    static QString PasswordConnessione(const QString& password);

private:
    TImpostazioniWeb m_imp;
    std::unique_ptr<Connection> m_db;
    std::unique_ptr<Transaction> m_tr;
};

} // namespace variz
