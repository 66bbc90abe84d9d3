#include "common/services/ricercapartitaiva.h"

#include "common/core/errors.h"
#include "common/services/checkvatserviceapi.h"
#include "common/services/creditsafe.h"

#include <mutex>

namespace variz {

namespace {

void checkVatNumber(const QString& vatNumber)
{
    if (vatNumber.trimmed().isEmpty())
        throw Exception(QStringLiteral("Inserire la Partita IVA!"));
}

std::mutex& sourceLock()
{
    static std::mutex lock;
    return lock;
}

std::function<TCreditSafeAccount()>& accountSource()
{
    static std::function<TCreditSafeAccount()> source;
    return source;
}

} // namespace

std::unique_ptr<TVatDetailModel> RicercaPartitaIva(const QString& countryCode, const QString& vatNumber)
{
    return RicercaPartitaIva(countryCode, vatNumber, QString());
}

std::unique_ptr<TVatDetailModel> RicercaPartitaIva(const QString& countryCode, const QString& vatNumber,
                                                   const QString& serviceUrl)
{
    checkVatNumber(vatNumber);
    const TCheckVatServiceApi api(QString(), QString(), serviceUrl);
    return api.GetVatDetail(countryCode, vatNumber);
}

std::unique_ptr<TCreditSafeCompaniesDetail> RicercaPartitaIvaCreditSafe(const QString& countryCode,
                                                                        const QString& vatNumber,
                                                                        const TCreditSafeAccount& account)
{
    checkVatNumber(vatNumber);
    const TCreditSafe client(account.endPoint, account.username, account.password);
    return client.GetCompanies(countryCode, vatNumber);
}

std::unique_ptr<TCreditSafeCompaniesDetail> RicercaPartitaIvaCreditSafe(const QString& countryCode,
                                                                        const QString& vatNumber)
{
    checkVatNumber(vatNumber);
    std::function<TCreditSafeAccount()> source;
    {
        std::lock_guard<std::mutex> guard(sourceLock());
        source = accountSource();
    }
    if (!source)
        throw Exception(QStringLiteral("Servizio Credit Safe non configurato"));
    return RicercaPartitaIvaCreditSafe(countryCode, vatNumber, source());
}

void SetCreditSafeAccountSource(std::function<TCreditSafeAccount()> source)
{
    std::lock_guard<std::mutex> guard(sourceLock());
    accountSource() = std::move(source);
}

} // namespace variz
