#pragma once
// TCreditSafeGetCompaniesAddressData: the address of a company found by the company-credit
// service.
#include <QString>

namespace variz {

class JsonValue;

class TCreditSafeGetCompaniesAddressData
{
public:
    QString simpleValue;
    QString street;
    QString city;
    QString province;
    QString postCode;
    QString houseNo;

    void ReadFrom(const JsonValue& object);
};

} // namespace variz
