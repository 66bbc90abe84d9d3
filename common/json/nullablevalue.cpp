#include "common/json/nullablevalue.h"

namespace variz {

void TNullableBase::SetAsJSONValue(const JsonValue* value)
{
    if (!value)
        throw Exception(QStringLiteral("%1.SetAsJSONValue(nil)").arg(ClassName()));
    if (value->isNull())
        SetNull();
    else
        ReadJSON(*value);
}

} // namespace variz
