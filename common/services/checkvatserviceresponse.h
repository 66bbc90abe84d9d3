#pragma once
// TCheckVatServiceResponse: the outer JSON object of every reply of the VAT-number check
// service: the outcome ("success" when the request succeeded), the error, diagnostic and
// warning texts, and the payload, itself a JSON text.
#include <QString>

namespace variz {

class JsonValue;

class TCheckVatServiceResponse
{
public:
    QString Result;
    QString Errors;
    QString Stacktrace;
    QString Warnings;
    QString Response;

    // A payload sent as an object rather than as a text is kept as its JSON text.
    void ReadFrom(const JsonValue& object);
};

} // namespace variz
