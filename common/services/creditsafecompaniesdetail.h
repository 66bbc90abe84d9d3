#pragma once
// TCreditSafeCompaniesDetail: the reply of the company-credit service's companies search:
// how many companies were found and the companies.
#include "common/services/creditsafecompanydetail.h"
#include <QList>

namespace variz {

class TCreditSafeCompaniesDetail
{
public:
    int totalSize = 0;
    QList<TCreditSafeCompanyDetail> companies;

    // Each object of the "companies" array becomes a company, in order.
    void ReadFrom(const JsonValue& object);
};

} // namespace variz
