#include "common/db/fbstatus.h"
#include "common/db/firebirdenv.h"
#include <iberror.h>
#include <ibase.h>

namespace variz {

FbStatus::FbStatus()
    : m_status(FirebirdEnv::master()->getStatus())
    , m_wrapper(m_status)
{
}

FbStatus::~FbStatus()
{
    m_status->dispose();
}

bool FbStatus::failed() const
{
    return (m_status->getState() & Firebird::IStatus::STATE_ERRORS) != 0;
}

void FbStatus::clear()
{
    m_wrapper.init();
}

void FbStatus::check()
{
    if (failed()) {
        EDatabaseError e = error();
        clear();
        throw e;
    }
    clear();
}

EDatabaseError FbStatus::error(bool explainLost) const
{
    return toError(m_status, explainLost);
}

EDatabaseError FbStatus::toError(const Firebird::IStatus* status, bool explainLost)
{
    const intptr_t* v = status->getErrors();
    std::vector<intptr_t> codes;
    for (const intptr_t* p = v; p && *p != isc_arg_end;) {
        const intptr_t kind = *p++;
        if (kind == isc_arg_gds)
            codes.push_back(*p);
        if (kind == isc_arg_cstring)
            p += 2;
        else
            ++p;
    }
    char buf[2048];
    Firebird::IStatus* s = const_cast<Firebird::IStatus*>(status);
    FirebirdEnv::util()->formatStatus(buf, sizeof(buf), s);
    QString msg = QString::fromUtf8(buf).trimmed();
    if (msg.isEmpty())
        msg = QStringLiteral("Errore del database");
    const int sqlCode = int(isc_sqlcode(reinterpret_cast<const ISC_STATUS*>(v)));
    EDatabaseError error(msg, codes, sqlCode);
    // The engine's own words ("Error reading data from the connection.") do not tell a user
    // what happened nor what to do; the codes stay for the callers that look at them.
    if (explainLost && error.isConnectionLost())
        return EDatabaseError(QStringLiteral("Connessione al database persa: il server si è fermato o la rete si è "
                                             "interrotta. Riconnettersi e verificare l'ultima operazione.\n")
                                  + msg,
                              std::move(codes), sqlCode);
    return error;
}

} // namespace variz
