#pragma once
// TVatDetailModel: the registered data of a VAT number as the VAT-number check service
// returns them (all texts; Valid is the service's own "true"/"false" text).
#include <QString>

namespace variz {

class JsonValue;

class TVatDetailModel
{
public:
    QString VatNumber;
    QString RequestDate;
    QString Valid;
    QString Name;
    QString RawAddress;
    QString Address;
    QString CountryCode;
    QString Cap;
    QString City;
    QString Province;
    QString ResponseMessage;

    // Fills the fields from the keys of the same name ("CountryCode" for CountryCode).
    void ReadFrom(const JsonValue& object);
    // Removes from both ends of every field each character whose code is 32 or less.
    void TrimValues();
};

} // namespace variz
