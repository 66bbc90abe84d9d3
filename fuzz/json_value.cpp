// JSON text as the programs read the services' replies: the value reader over the SAX parser
// (JsonValue::tryParse) with its nesting limit. A refused text must come with a reason; a
// text that reads must write (toJSON) to a text that reads back to the same value and
// writes the same text again.
#include "common/json/jsonvalue.h"
#include "fuzz/fuzzcheck.h"

using namespace variz;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
    QString error;
    const std::optional<JsonValue> value = JsonValue::tryParse(text, &error);
    if (!value) {
        FUZZ_CHECK(!error.isEmpty());
        return 0;
    }
    const QString written = value->toJSON();
    const std::optional<JsonValue> again = JsonValue::tryParse(written);
    FUZZ_CHECK(again.has_value());
    FUZZ_CHECK(*again == *value);
    FUZZ_CHECK(again->toJSON() == written);
    return 0;
}
