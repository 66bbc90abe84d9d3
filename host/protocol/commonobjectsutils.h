#pragma once
// Conversions that the messages, the request managers and the clients share: the JSON date
// and time texts (dd/MM/yyyy hh:mm:ss), Base64 of binary data, the MD5 text digest, the request
// text of a form post, week-day masks and the shipping type <-> destination device pairs.
#include "common/core/datetime.h"
#include <QByteArray>
#include <QString>
#include <cstdint>

namespace znh {

using variz::TDateTime;

enum TOrderShippingType : uint8_t { stUnset, stResourceDelivery, stCollectFromStore, stHomeDelivery, stMenu };
enum TItemDeviceDestinationId : uint8_t {
    ddUnset,
    ddWaiterDevice,
    ddVendaloTotem,
    ddVendaloResource,
    ddKioskraResourceDelivery,
    ddKioskraCollectFromStore,
    ddKioskraHomeDelivery,
    ddKioskraMenu
};
using TWeekDays = uint8_t; // bit k for day k (1..7)

// At midnight the date alone; failures give the default.
QString DateTimeToJsonStr(TDateTime value, const QString& def = QString());
QString DateToJsonStr(TDateTime value, const QString& def = QString());
QString TimeToJsonStr(TDateTime value, const QString& def = QString());
TDateTime JsonStrToDateTime(const QString& text, TDateTime def);
TDateTime JsonStrToDate(const QString& text, TDateTime def);
TDateTime JsonStrToTime(const QString& text, TDateTime def);

// One line of standard Base64 with padding; the empty text for no bytes.
QString EncodeBase64Binary(const QByteArray& bytes);
QByteArray DecodeBase64Binary(const QString& text);
// 32 upper-case hexadecimal digits.
QString MD5Encrypt(const QByteArray& text);

// A form post's "json_string=" prefix removed; only the leading one, so that the same text
// inside a note or a name stays as the device sent it.
QString PrepareRequestContent(const QString& content);

TItemDeviceDestinationId ShippingTypeToItemDestinationDevice(TOrderShippingType type);
TOrderShippingType ItemDestinationDeviceToShippingType(TItemDeviceDestinationId device);
TWeekDays StringToWeekDays(const QString& text);
int LocalWeekDayToKSQValue(int day);

} // namespace znh
