#pragma once
// The JSON rules every host message and object follows: lenient reading of members (a number
// or a numeric string for an integer, absent or null as 0, "" or false), money and quantities
// as integers of thousandths, and the compact writing with the escapes the devices expect.
#include "common/core/currency.h"
#include "common/core/datetime.h"
#include "common/core/errors.h"
#include "common/json/jsonvalue.h"
#include <QString>
#include <cstdint>

namespace znh {

using variz::Currency;
using variz::JsonValue;
using variz::TDateTime;

// Raised by every parser and object builder of the protocol; the road answers it with -32700.
class EParserException : public variz::Exception
{
public:
    using Exception::Exception;
};

// The first complete JSON value of the text (what follows it is ignored); raises
// EParserException "Invalid content [<text>]" when there is none.
JsonValue ReadJsonText(const QString& text);
// Compact text: \b \t \n \f \r \" \\ \/ and \u with lower-case digits outside 32..127.
QString WriteJsonText(const JsonValue& value);

// Member of an object by exact name; nullptr when absent, or when `object` is not an object.
const JsonValue* Member(const JsonValue* object, QStringView name);

int64_t JsonToInt(const JsonValue* value);
bool JsonToBool(const JsonValue* value);
QString JsonToText(const JsonValue* value);
// The largest amount a message carries, in thousandths: 999,999,999,999.999.
constexpr int64_t MaxMoneyThousandths = 999'999'999'999'999;
// Thousandths to money: 1500 -> 1.5; beyond MaxMoneyThousandths either way, 0.
Currency JsonToMoney(const JsonValue* value);
// Money to thousandths, cut toward zero: 12.3456 -> 12345, -0.0005 -> 0.
int64_t MoneyToThousandths(Currency value);
JsonValue MoneyToJson(Currency value);
JsonValue IntAsText(int64_t value);
bool IsValidJSonArray(const JsonValue* value);

} // namespace znh
