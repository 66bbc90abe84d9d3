#pragma once
// TServiceJson: reading the JSON replies of the outside-service clients into their models.
// A reply that is not a JSON object raises "JSONObject not assigned"; a missing key leaves
// the model's value as it was.
#include "common/json/jsonvalue.h"
#include <QString>

namespace variz {

class TServiceJson
{
public:
    static JsonValue ParseObject(const QString& text);
    // The text of a string, number or boolean under key; def when missing or null.
    static QString Text(const JsonValue& object, QStringView key, const QString& def = {});
    // A whole number under key (a number or a numeric text); def when missing or not a number.
    static int Int(const JsonValue& object, QStringView key, int def = 0);
};

} // namespace variz
