#pragma once
// TCreditSafeCompanyDetail: one company found by the company-credit service. The JSON key of
// companyType is "type".
#include "common/services/creditsafegetcompaniesaddressdata.h"
#include <QString>

namespace variz {

class TCreditSafeCompanyDetail
{
public:
    QString id;
    QString country;
    QString regNo;
    QString safeNo;
    QString name;
    TCreditSafeGetCompaniesAddressData address;
    QString status;
    QString officeType;
    QString companyType;
    QString dateOfLatestAccounts;

    void ReadFrom(const JsonValue& object);
};

} // namespace variz
