#include "hotel/fiscal/register/rccoreepsonfpregivoxrt.h"
#include "common/core/errors.h"
#include <QDate>

namespace variz {

namespace {

int number(const QString& name, const QString& text)
{
    bool ok = false;
    const int value = text.trimmed().toInt(&ok);
    if (!ok)
        throw EConvertError(QStringLiteral("'%1' non è un valore intero valido (%2)").arg(text, name));
    return value;
}

// The printer writes its dates as dd/mm/yyyy (some firmware as yyyy-mm-dd).
TDateTime date(const QString& text)
{
    for (const QString& format : {QStringLiteral("dd/MM/yyyy"), QStringLiteral("d/M/yyyy"), QStringLiteral("yyyy-MM-dd")}) {
        const QDate d = QDate::fromString(text.trimmed(), format);
        TDateTime out = 0;
        if (d.isValid() && TryEncodeDate(d.year(), d.month(), d.day(), out))
            return out;
    }
    return 0;
}

} // namespace

void TRCCoreEpsonFPRegivoxRT::GetResponse()
{
    FLastCommand.clear();
    Response response;
    if (!ReadResponse(response))
        return;
    const auto find = [&](const char* name) { return response.addInfo.find(QString::fromLatin1(name).toLower()); };
    const struct { const char* name; QString* field; } texts[] = {
        {"lastCommand", &FLastCommand}, {"rtType", &FRtType},
        {"responseCommand", &FResponseCommand}, {"responseData", &FResponseData}};
    const struct { const char* name; int* field; } numbers[] = {
        {"rtMainStatus", &FRtMainStatus}, {"rtSubStatus", &FRtSubStatus},
        {"rtNoWorkingPeriod", &FRtNoWorkingPeriod}, {"rtFileToSend", &FRtFileToSend},
        {"rtOldFileToSend", &FRtOldFileToSend}, {"fiscalReceiptNumber", &FFiscalReceiptNumber},
        {"zRepNumber", &FZReportNumber}};
    for (const auto& t : texts)
        if (const auto it = find(t.name); it != response.addInfo.end())
            *t.field = *it;
    for (const auto& n : numbers)
        if (const auto it = find(n.name); it != response.addInfo.end())
            *n.field = number(QString::fromLatin1(n.name), *it);
    if (const auto it = find("fiscalReceiptDate"); it != response.addInfo.end())
        FFiscalReceiptDate = date(*it);
}

} // namespace variz
