#include "common/core/errors.h"

#include <algorithm>
#include <initializer_list>

namespace variz {

Exception::Exception(QString message)
    : m_message(std::move(message))
    , m_utf8(m_message.toUtf8())
{
}

EDatabaseError::EDatabaseError(QString message, std::vector<intptr_t> gdsCodes, int sqlCode)
    : Exception(std::move(message))
    , m_codes(std::move(gdsCodes))
    , m_sqlCode(sqlCode)
{
}

bool EDatabaseError::hasCode(intptr_t gdsCode) const
{
    return std::find(m_codes.begin(), m_codes.end(), gdsCode) != m_codes.end();
}

namespace {
bool hasAny(const EDatabaseError& e, std::initializer_list<intptr_t> codes)
{
    return std::any_of(codes.begin(), codes.end(), [&](intptr_t c) { return e.hasCode(c); });
}
} // namespace

bool EDatabaseError::isLockConflict() const
{
    return hasAny(*this, {gds::lock_conflict, gds::update_conflict, gds::deadlock, gds::lock_timeout});
}

bool EDatabaseError::isUniqueViolation() const
{
    return hasAny(*this, {gds::unique_key_violation, gds::no_dup});
}

bool EDatabaseError::isConnectionLost() const
{
    return hasAny(*this, {gds::network_error, gds::net_read_err, gds::net_write_err, gds::conn_lost,
                          gds::lost_db_connection, gds::shutdown, gds::att_shutdown,
                          gds::net_server_shutdown});
}

} // namespace variz
