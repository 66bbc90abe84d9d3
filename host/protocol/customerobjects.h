#pragma once
// The people an order or a bill belongs to: the customer (a person or a company with the
// fiscal data invoices need) and the hotel stay a restaurant bill can be charged to.
#include "host/protocol/commonobjects.h"
#include "host/protocol/fieldtable.h"

namespace znh {

enum TCustomerType : uint8_t { ctPrivate = 0, ctCompany = 1 };

class TCustomer : public TBaseDataObject
{
public:
    QString FirstName, LastName, EMail, Address, ZipCode, City, Province, Country, FiscalCode, VatNumber,
        PhoneNumber, MobileNumber;
    uint8_t CustomerType = ctPrivate;
    TDateTime BirthDate = 0;
    QString PushToken, SDICode, EMailPEC;
    bool IsKSQImported = false; // not carried

    bool IsEmptyObject() const;
    // "name" is first name, a blank, last name; reading a private customer's name takes the
    // text before its first blank as the last name.
    JsonValue ToJSON() const;
    static TCustomer FromJSON(const JsonValue& json);
};

class TRoomReservation : public TBaseDataObject
{
public:
    TRoomReservation() = default;
    TRoomReservation(int32_t id, int32_t roomId, int32_t reservationId, const QString& info)
        : TBaseDataObject(id), RoomId(roomId), ReservationId(reservationId), ReservationInfo(info)
    {
    }
    int32_t RoomId = 0;
    int32_t ReservationId = 0;
    QString ReservationInfo;
    ZNH_TABLE_OBJECT(TRoomReservation)
};

} // namespace znh
