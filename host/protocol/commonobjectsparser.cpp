#include "host/protocol/commonobjectsparser.h"

#include "host/protocol/commonobjectsutils.h"

namespace znh {

TBaseCommObjectParser::TBaseCommObjectParser(const QString& rawData) : m_json(ReadJsonText(rawData)) {}

TBaseCommObjectParser::TBaseCommObjectParser(const TBaseCommObject& object) : m_json(JsonValue::object())
{
    m_json.add(QStringLiteral("jsonrpc"), JsonValue::string(QStringLiteral("2.0")));
    m_json.add(QStringLiteral("id"), JsonValue::number(int64_t(object.UID)));
}

QString TBaseCommObjectParser::ToString() const
{
    try {
        return WriteJsonText(m_json);
    } catch (const variz::Exception& e) {
        throw EParserException(e.message());
    }
}

JsonValue* TBaseCommObjectParser::MutableMember(QStringView name)
{
    if (!m_json.isObject())
        return nullptr;
    for (int i = 0; i < m_json.count(); ++i)
        if (m_json.keyAt(i) == name)
            return &m_json.at(i);
    return nullptr;
}

void TBaseCommObjectParser::PutMember(const QString& name, JsonValue value)
{
    if (JsonValue* existing = MutableMember(name))
        *existing = std::move(value);
    else if (m_json.isObject())
        m_json.add(name, std::move(value));
}

namespace {

JsonValue* MutableChild(JsonValue* object, QStringView name)
{
    if (!object || !object->isObject())
        return nullptr;
    for (int i = 0; i < object->count(); ++i)
        if (object->keyAt(i) == name)
            return &object->at(i);
    return nullptr;
}

void PutInto(JsonValue& object, const QString& name, JsonValue value)
{
    if (JsonValue* existing = MutableChild(&object, name))
        *existing = std::move(value);
    else
        object.add(name, std::move(value));
}

} // namespace

TBaseRequestParser::TBaseRequestParser(const TBaseRequest& request) : TBaseCommObjectParser(request)
{
    PutMember(QStringLiteral("method"), JsonValue::string(QStringLiteral("unknown")));
    JsonValue params = JsonValue::object();
    params.add(QStringLiteral("senderid"), JsonValue::number(int64_t(request.SenderID)));
    params.add(QStringLiteral("datachecksum"), JsonValue::string(request.DataChecksum));
    PutMember(QStringLiteral("params"), std::move(params));
}

const JsonValue* TBaseRequestParser::GetParams() const
{
    const JsonValue* p = Member(&m_json, u"params");
    return p && p->isObject() ? p : nullptr;
}

JsonValue* TBaseRequestParser::MutableParams()
{
    JsonValue* p = MutableMember(u"params");
    return p && p->isObject() ? p : nullptr;
}

void TBaseRequestParser::PutParam(const QString& name, JsonValue value)
{
    if (JsonValue* p = MutableParams())
        PutInto(*p, name, std::move(value));
}

TBaseRequest TBaseRequestParser::ToObject() const
{
    return TBaseRequest(GetId(), int32_t(GetParamI(u"senderid")), GetParamS(u"datachecksum"));
}

TBaseResponseParser::TBaseResponseParser(const TBaseResponse& response) : TBaseCommObjectParser(response)
{
    switch (response.OutcomeInfo.OutCome) {
    case roSuccess:
        PutMember(QStringLiteral("result"), JsonValue::object());
        break;
    case roError: {
        JsonValue error = JsonValue::object();
        error.add(QStringLiteral("code"), JsonValue::number(int64_t(response.OutcomeInfo.ErrorCode)));
        error.add(QStringLiteral("message"), JsonValue::string(response.OutcomeInfo.ErrorMessage));
        error.add(QStringLiteral("data"), JsonValue::object());
        PutMember(QStringLiteral("error"), std::move(error));
        break;
    }
    default:
        throw EParserException(QStringLiteral("Error reading outcome info"));
    }
}

const JsonValue* TBaseResponseParser::GetResult() const
{
    return Member(&m_json, u"result");
}

const JsonValue* TBaseResponseParser::GetError() const
{
    return Member(&m_json, u"error");
}

JsonValue* TBaseResponseParser::MutableResult()
{
    JsonValue* r = MutableMember(u"result");
    return r && r->isObject() ? r : nullptr;
}

void TBaseResponseParser::PutResultMember(const QString& name, JsonValue value)
{
    if (JsonValue* result = MutableResult()) {
        PutInto(*result, name, std::move(value));
        return;
    }
    if (GetError())
        return;
    throw EParserException(QStringLiteral("Oggetto json non correttamente inizializzato."));
}

void TBaseResponseParser::PutResultDate(const QString& name, TDateTime date)
{
    PutResultMember(name, JsonValue::string(DateToJsonStr(date)));
}

int32_t TBaseResponseParser::GetErrorCode() const
{
    return int32_t(JsonToInt(Member(GetError(), u"code")));
}

QString TBaseResponseParser::GetErrorMessage() const
{
    return JsonToText(Member(GetError(), u"message"));
}

const JsonValue* TBaseResponseParser::GetErrorDataMember(QStringView name) const
{
    return Member(Member(GetError(), u"data"), name);
}

void TBaseResponseParser::PutErrorDataMember(const QString& name, JsonValue value)
{
    JsonValue* error = MutableMember(u"error");
    JsonValue* data = MutableChild(error, u"data");
    if (data && data->isObject())
        PutInto(*data, name, std::move(value));
}

TOutcomeInfo TBaseResponseParser::GetOutcomeInfo() const
{
    TOutcomeInfo outcome;
    outcome.OutCome = (GetResult() && !GetError()) ? roSuccess : roError;
    outcome.ErrorCode = GetErrorCode();
    outcome.ErrorMessage = GetErrorMessage();
    return outcome;
}

TBaseResponse TBaseResponseParser::ToObject() const
{
    return TBaseResponse(GetId(), GetOutcomeInfo());
}

} // namespace znh
