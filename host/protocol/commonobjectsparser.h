#pragma once
// The JSON-RPC 2.0 envelope: a request parser reads "id", "method" and "params" (with
// "senderid" and "datachecksum") or writes them; an answer parser writes "result" on success,
// "error" with code, message and "data" on failure, or reads them back. A parser holds one
// document for one reading or writing. Every method's parser builds on these two.
#include "host/protocol/commonobjects.h"
#include "host/protocol/znhjson.h"

namespace znh {

class TBaseCommObjectParser
{
public:
    // Reads the text; EParserException "Invalid content [...]" when it holds no JSON value.
    explicit TBaseCommObjectParser(const QString& rawData);
    // A new document: "jsonrpc" "2.0" and "id".
    explicit TBaseCommObjectParser(const TBaseCommObject& object);

    QString ToString() const;
    int32_t GetId() const { return int32_t(JsonToInt(Member(&m_json, u"id"))); }
    QString GetJsonRpc() const { return JsonToText(Member(&m_json, u"jsonrpc")); }
    const JsonValue& Document() const { return m_json; }

protected:
    // Replaces or adds a top-level member.
    void PutMember(const QString& name, JsonValue value);
    JsonValue* MutableMember(QStringView name);
    JsonValue m_json;
};

class TBaseRequestParser : public TBaseCommObjectParser
{
public:
    explicit TBaseRequestParser(const QString& rawData) : TBaseCommObjectParser(rawData) {}
    // "method" "unknown" and "params" with "senderid" and "datachecksum".
    explicit TBaseRequestParser(const TBaseRequest& request);

    QString GetMethod() const { return JsonToText(Member(&m_json, u"method")); }
    void SetMethod(const QString& method) { PutMember(QStringLiteral("method"), JsonValue::string(method)); }
    // "params" when it is an object, else nullptr (every member then reads as absent).
    const JsonValue* GetParams() const;
    const JsonValue* GetParamO(QStringView name) const { return Member(GetParams(), name); }
    int64_t GetParamI(QStringView name) const { return JsonToInt(GetParamO(name)); }
    bool GetParamB(QStringView name) const { return JsonToBool(GetParamO(name)); }
    QString GetParamS(QStringView name) const { return JsonToText(GetParamO(name)); }
    // Does nothing when the document has no "params" object.
    void PutParam(const QString& name, JsonValue value);
    JsonValue* MutableParams();

    TBaseRequest ToObject() const;
};

class TBaseResponseParser : public TBaseCommObjectParser
{
public:
    explicit TBaseResponseParser(const QString& rawData) : TBaseCommObjectParser(rawData) {}
    explicit TBaseResponseParser(const TBaseResponse& response);

    const JsonValue* GetResult() const;
    const JsonValue* GetError() const;
    const JsonValue* GetResultMember(QStringView name) const { return Member(GetResult(), name); }
    // Into "result"; ignored on an error answer; EParserException when neither exists.
    void PutResultMember(const QString& name, JsonValue value);
    void PutResultDate(const QString& name, TDateTime date);
    int32_t GetErrorCode() const;
    QString GetErrorMessage() const;
    const JsonValue* GetErrorDataMember(QStringView name) const;
    void PutErrorDataMember(const QString& name, JsonValue value);
    // Success only with "result" and no "error".
    TOutcomeInfo GetOutcomeInfo() const;
    JsonValue* MutableResult();

    TBaseResponse ToObject() const;
};

} // namespace znh
