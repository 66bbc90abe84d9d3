#include "host/protocol/customerobjects.h"

namespace znh {

namespace {

// The text members of the customer form, in writing order.
struct TextMember
{
    const char* name;
    QString TCustomer::*member;
};

const TextMember customerTexts[] = {
    {"email", &TCustomer::EMail},           {"address", &TCustomer::Address},
    {"zipcode", &TCustomer::ZipCode},       {"country", &TCustomer::Country},
    {"city", &TCustomer::City},             {"province", &TCustomer::Province},
    {"fiscalcode", &TCustomer::FiscalCode}, {"vatnumber", &TCustomer::VatNumber},
    {"phonenumber", &TCustomer::PhoneNumber}, {"mobilenumber", &TCustomer::MobileNumber},
    {"pushtoken", &TCustomer::PushToken},   {"emailpec", &TCustomer::EMailPEC},
    {"sdicode", &TCustomer::SDICode},
};

} // namespace

bool TCustomer::IsEmptyObject() const
{
    if (Id != 0 || CustomerType != ctPrivate || BirthDate != 0 || IsKSQImported || !FirstName.isEmpty()
        || !LastName.isEmpty())
        return false;
    for (const TextMember& m : customerTexts)
        if (!(this->*m.member).isEmpty())
            return false;
    return true;
}

JsonValue TCustomer::ToJSON() const
{
    JsonValue j = JsonValue::object();
    j.add(QStringLiteral("id"), JsonValue::number(int64_t(Id)));
    j.add(QStringLiteral("name"), JsonValue::string(FirstName + u' ' + LastName));
    for (const TextMember& m : customerTexts)
        j.add(QString::fromLatin1(m.name), JsonValue::string(this->*m.member));
    j.add(QStringLiteral("customertype"), IntAsText(CustomerType));
    j.add(QStringLiteral("birthdate"), JsonValue::string(DateToJsonStr(BirthDate)));
    return j;
}

TCustomer TCustomer::FromJSON(const JsonValue& json)
{
    TCustomer c;
    bool ok = false;
    const int type = JsonToText(Member(&json, u"customertype")).toInt(&ok);
    c.CustomerType = uint8_t(ok ? type : 0);
    const QString name = JsonToText(Member(&json, u"name")).trimmed();
    const qsizetype blank = name.indexOf(u' ');
    if (c.CustomerType == ctPrivate && !name.isEmpty() && blank >= 0) {
        c.LastName = name.left(blank);
        c.FirstName = name.mid(blank + 1);
    } else {
        c.FirstName = name;
    }
    c.BirthDate = JsonStrToDate(JsonToText(Member(&json, u"birthdate")), 0);
    c.Id = int32_t(JsonToInt(Member(&json, u"id")));
    for (const TextMember& m : customerTexts)
        c.*m.member = JsonToText(Member(&json, QString::fromLatin1(m.name)));
    return c;
}

const TFieldTable<TRoomReservation>& TRoomReservation::Fields()
{
    using X = F<TRoomReservation>;
    static const TFieldTable<TRoomReservation> t{
        X::Int("id", &TRoomReservation::Id), X::Int("roomid", &TRoomReservation::RoomId),
        X::Int("reservationid", &TRoomReservation::ReservationId),
        X::Text("reservationinfo", &TRoomReservation::ReservationInfo)};
    return t;
}

} // namespace znh
