#pragma once
// The registered data of a company by its VAT number, from one of two outside services: the
// VAT-number check service, or the company-credit service when the settings say so
// (creditSafe_Attivo). A VAT number that is empty once trimmed is refused with "Inserire la
// Partita IVA!" before any network access; a number with blanks around goes to the service
// as it was typed. The services' own errors reach the caller.
#include "common/services/creditsafecompaniesdetail.h"
#include "common/services/vatdetailmodel.h"
#include <QString>
#include <functional>
#include <memory>

namespace variz {

// The company-credit account of the settings: end point, user name and password.
struct TCreditSafeAccount
{
    QString endPoint;
    QString username;
    QString password;
};

// The VAT-number check service at its own address, with no user and no password.
std::unique_ptr<TVatDetailModel> RicercaPartitaIva(const QString& countryCode, const QString& vatNumber);
// The same service at the given address (an empty one is the service's own).
std::unique_ptr<TVatDetailModel> RicercaPartitaIva(const QString& countryCode, const QString& vatNumber,
                                                   const QString& serviceUrl);

// The company-credit service with the account of the registered settings; raises
// "Servizio Credit Safe non configurato" when no account source is registered.
std::unique_ptr<TCreditSafeCompaniesDetail> RicercaPartitaIvaCreditSafe(const QString& countryCode,
                                                                        const QString& vatNumber);
std::unique_ptr<TCreditSafeCompaniesDetail> RicercaPartitaIvaCreditSafe(const QString& countryCode,
                                                                        const QString& vatNumber,
                                                                        const TCreditSafeAccount& account);

// Where RicercaPartitaIvaCreditSafe reads the account: the hotel settings register a source
// over the settings object at start-up; an empty function unregisters it.
void SetCreditSafeAccountSource(std::function<TCreditSafeAccount()> source);

} // namespace variz
