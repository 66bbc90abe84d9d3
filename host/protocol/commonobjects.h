#pragma once
// The base objects of the host protocol: data objects with an id (and a name), and the
// exchange objects every request and answer derives from (the JSON-RPC id, the sender and the
// list checksum of a request, the outcome of an answer).
#include <QString>
#include <cstdint>

namespace znh {

enum TResponseOutcome : uint8_t { roSuccess = 0, roError = 1 };

struct TOutcomeInfo
{
    TResponseOutcome OutCome = roError;
    int32_t ErrorCode = 0;
    QString ErrorMessage;

    static TOutcomeInfo Success() { return {roSuccess, 0, QString()}; }
    static TOutcomeInfo Error(int32_t code, const QString& message) { return {roError, code, message}; }
    bool operator==(const TOutcomeInfo&) const = default;
};

class TBaseObject
{
};

class TBaseDataObject : public TBaseObject
{
public:
    TBaseDataObject() = default;
    explicit TBaseDataObject(int32_t id) : Id(id) {}
    int32_t Id = 0;
};

// The setters drop every single quote; the constructor keeps the name as given.
class TBaseNamedDataObject : public TBaseDataObject
{
public:
    TBaseNamedDataObject() = default;
    TBaseNamedDataObject(int32_t id, const QString& name) : TBaseDataObject(id), Name(name) {}
    void SetName(const QString& name) { Name = QString(name).remove(u'\''); }
    void SetDescription(const QString& text) { Description = QString(text).remove(u'\''); }
    QString Name;
    QString Description;
};

class TBaseCommObject : public TBaseObject
{
public:
    TBaseCommObject() = default;
    explicit TBaseCommObject(int32_t uid) : UID(uid) {}
    int32_t UID = 0;
};

class TBaseRequest : public TBaseCommObject
{
public:
    TBaseRequest() = default;
    TBaseRequest(int32_t uid, int32_t senderId, const QString& checksum)
        : TBaseCommObject(uid), SenderID(senderId), DataChecksum(checksum)
    {
    }
    int32_t SenderID = 0;
    QString DataChecksum;
};

class TBaseResponse : public TBaseCommObject
{
public:
    TBaseResponse() = default;
    TBaseResponse(int32_t uid, const TOutcomeInfo& outcome) : TBaseCommObject(uid), OutcomeInfo(outcome) {}
    TOutcomeInfo OutcomeInfo;
};

// The answer object of every error answer.
class TErrorResponse : public TBaseResponse
{
public:
    using TBaseResponse::TBaseResponse;
};

} // namespace znh
