#include "common/json/rttijsonobject.h"

#include <QSaveFile>

namespace variz {

std::vector<TJsonField> TRttiJSONObject::Fields() const
{
    TJsonFieldList list;
    // The walk hands out the fields for reading and writing alike; const callers only read.
    const_cast<TRttiJSONObject*>(this)->ListJSONFields(list);
    return list.fields();
}

void TRttiJSONObject::SetAsJSONValue(const JsonValue* value)
{
    if (value && value->isObject()) {
        SetAsJSONObject(*value);
    } else if (value && value->isNull()) {
        SetEmpty();
    } else {
        throw Exception(QStringLiteral("Sorgente JSON non valida per ") + ClassName() + QStringLiteral(":\r\n\r\n")
                        + (value ? value->toJSON() : QStringLiteral("nil")));
    }
}

void TRttiJSONObject::SetAsJSONText(const QString& jsonText)
{
    SetAsJSONValue(JsonValue::parse(jsonText));
}

JsonValue TRttiJSONObject::GetAsJSONObject() const
{
    JsonValue object = JsonValue::object();
    for (const TJsonField& field : Fields()) {
        if (field.key.isEmpty())
            continue;
        switch (field.kind) {
        case TJsonField::Kind::Holder:
            object.add(field.key, field.holder->GetAsJSONValue());
            break;
        case TJsonField::Kind::Array:
            object.add(field.key, field.array->GetAsJSONValue());
            break;
        case TJsonField::Kind::Object:
            object.add(field.key, field.object->GetAsJSONValue());
            break;
        case TJsonField::Kind::List: {
            JsonValue array = JsonValue::array();
            for (int i = 0; i < field.list->Count(); ++i)
                array.append(field.list->ItemAt(i).GetAsJSONValue());
            object.add(field.key, std::move(array));
            break;
        }
        }
    }
    return object;
}

void TRttiJSONObject::SetAsJSONObject(const JsonValue& object)
{
    const JsonValue missing;
    for (const TJsonField& field : Fields()) {
        const JsonValue* found = object.find(field.key);
        const JsonValue& value = found ? *found : missing;
        try {
            switch (field.kind) {
            case TJsonField::Kind::Holder:
                field.holder->SetAsJSONValue(value);
                break;
            case TJsonField::Kind::Array:
                field.array->SetAsJSONValue(value);
                break;
            case TJsonField::Kind::Object:
                field.object->SetAsJSONValue(value);
                break;
            case TJsonField::Kind::List:
                field.list->Clear();
                break;
            }
        } catch (const Exception& e) {
            throw Exception(QStringLiteral("Impossibile estrapolare il valore ") + ClassName() + u'.' + field.key
                            + QStringLiteral(":\r\n\r\n") + e.message());
        }
    }
}

bool TRttiJSONObject::IsEmpty() const
{
    for (const TJsonField& field : Fields()) {
        switch (field.kind) {
        case TJsonField::Kind::Holder:
            if (!field.holder->IsNull())
                return false;
            break;
        case TJsonField::Kind::Array:
            if (field.array->Count() > 0)
                return false;
            break;
        case TJsonField::Kind::Object:
            if (!field.object->IsEmpty())
                return false;
            break;
        case TJsonField::Kind::List:
            if (field.list->Count() > 0)
                return false;
            break;
        }
    }
    return true;
}

void TRttiJSONObject::SetEmpty()
{
    for (const TJsonField& field : Fields()) {
        switch (field.kind) {
        case TJsonField::Kind::Holder:
            field.holder->SetNull();
            break;
        case TJsonField::Kind::Array:
            field.array->Clear();
            break;
        case TJsonField::Kind::Object:
            field.object->SetEmpty();
            break;
        case TJsonField::Kind::List:
            field.list->Clear();
            break;
        }
    }
}

void TRttiJSONObject::SaveToFile(const QString& filePath) const
{
    const QByteArray bytes = ToJSON().toLatin1(); // the text is plain ASCII
    QSaveFile file(filePath);
    if (!file.open(QIODevice::WriteOnly))
        throw Exception(QStringLiteral("Impossibile creare il file %1: %2").arg(filePath, file.errorString()));
    file.write(bytes);
    if (!file.commit())
        throw Exception(QStringLiteral("Errore di scrittura del file %1: %2").arg(filePath, file.errorString()));
}

} // namespace variz
