#include "common/db/modulenames.h"
#include "common/db/programcontext.h"

namespace variz {

int ModuleNameNumbers::take()
{
    QMutexLocker lock(&m_mutex);
    int n = 1;
    while (m_used.count(n))
        ++n;
    m_used.insert(n);
    return n;
}

void ModuleNameNumbers::release(int n)
{
    QMutexLocker lock(&m_mutex);
    m_used.erase(n);
}

Connection& ModuleCompanyConnection(Connection* azienda, Connection* config)
{
    return azienda && config ? *azienda : dbAzienda();
}

} // namespace variz
