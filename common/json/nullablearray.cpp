#include "common/json/nullablearray.h"

namespace variz {

void TNullableArrayBase::OutOfRange()
{
    throw Exception(QStringLiteral("Argument out of range"));
}

void TNullableArrayBase::CheckReadable(const JsonValue* value) const
{
    if (!value)
        throw Exception(QStringLiteral("%1.SetAsJSONValue(nil)").arg(ClassName()));
    if (!value->isNull() && !value->isArray())
        throw EConvertError(QStringLiteral("Valore array non valido (%1)!").arg(value->toJSON()));
}

int TNullableIntegersArray::Add(int64_t item)
{
    return Add(std::make_unique<TNullableInteger>(item));
}

void TNullableIntegersArray::AddItems(const std::vector<int64_t>& items)
{
    for (int64_t item : items)
        Add(item);
}

int TNullableStringsArray::Add(const QString& item)
{
    return Add(std::make_unique<TNullableString>(item));
}

void TNullableStringsArray::AddItems(const QStringList& items)
{
    for (const QString& item : items)
        Add(item);
}

int TNullableArrayOfIntegersArrays::Add(const std::vector<int64_t>& item)
{
    auto inner = std::make_unique<TNullableIntegersArray>(m_nullIfEmpty);
    inner->AddItems(item);
    return Add(std::move(inner));
}

void TNullableArrayOfIntegersArrays::AddItems(const std::vector<std::vector<int64_t>>& items)
{
    for (const auto& item : items)
        Add(item);
}

} // namespace variz
