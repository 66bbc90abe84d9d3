#pragma once
// The system's exception hierarchy. Everything the system raises on purpose derives from
// Exception; the retry rule of the database helpers catches exactly these.
#include <QByteArray>
#include <QString>
#include <cstdint>
#include <exception>
#include <vector>

namespace variz {

// Firebird status codes the helpers look for (values of the client's iberror.h).
namespace gds {
constexpr intptr_t deadlock = 335544336;             // isc_deadlock
constexpr intptr_t lock_conflict = 335544345;        // isc_lock_conflict
constexpr intptr_t no_dup = 335544349;               // isc_no_dup
constexpr intptr_t update_conflict = 335544451;      // isc_update_conflict
constexpr intptr_t lock_timeout = 335544510;         // isc_lock_timeout
constexpr intptr_t shutdown = 335544528;             // isc_shutdown
constexpr intptr_t conn_lost = 335544648;            // isc_conn_lost
constexpr intptr_t unique_key_violation = 335544665; // isc_unique_key_violation
constexpr intptr_t network_error = 335544721;        // isc_network_error
constexpr intptr_t net_read_err = 335544726;         // isc_net_read_err
constexpr intptr_t net_write_err = 335544727;        // isc_net_write_err
constexpr intptr_t lost_db_connection = 335544741;   // isc_lost_db_connection
constexpr intptr_t att_shutdown = 335544856;         // isc_att_shutdown
constexpr intptr_t net_server_shutdown = 335544971;  // isc_net_server_shutdown
} // namespace gds

class Exception : public std::exception
{
public:
    explicit Exception(QString message);
    const QString& message() const { return m_message; }
    const char* what() const noexcept override { return m_utf8.constData(); }

private:
    QString m_message;
    QByteArray m_utf8;
};

// Text or value that cannot be converted (numbers, dates, variants).
class EConvertError : public Exception
{
public:
    using Exception::Exception;
};

// An operation abandoned on purpose, shown to nobody.
class EAbort : public Exception
{
public:
    using Exception::Exception;
};

// A post abandoned on purpose together with the row's changes: the dataset cancels the edit
// (back to browse without them), then stops silently as for EAbort.
class ECancelPost : public EAbort
{
public:
    using EAbort::EAbort;
};

// An error reported by Firebird, with its status vector codes.
class EDatabaseError : public Exception
{
public:
    EDatabaseError(QString message, std::vector<intptr_t> gdsCodes = {}, int sqlCode = 0);
    const std::vector<intptr_t>& gdsCodes() const { return m_codes; }
    int sqlCode() const { return m_sqlCode; }
    bool hasCode(intptr_t gdsCode) const;
    bool isLockConflict() const;    // lock conflict / update conflict / deadlock
    bool isUniqueViolation() const; // unique or primary key violated
    bool isConnectionLost() const;  // network error, connection shut down

private:
    std::vector<intptr_t> m_codes;
    int m_sqlCode;
};

} // namespace variz
