#include "hotel/restaurant/kitchen/kitchenmonitordevices.h"
#include <QStringList>

namespace variz {

namespace {
template <typename Pred>
TKitchenMonitorDevice firstDevice(const TKitchenMonitorDeviceList& list, Pred pred)
{
    for (const TKitchenMonitorDevice& d : list)
        if (pred(d))
            return d;
    return {};
}

int intOr(const QString& text, int fallback)
{
    bool ok = false;
    const int v = text.trimmed().toInt(&ok);
    return ok ? v : fallback;
}

bool noneBlank(const QStringList& fields, int count)
{
    for (int i = 0; i < count; ++i)
        if (fields.at(i).trimmed().isEmpty())
            return false;
    return true;
}

constexpr int kDefaultPort = 8182;
} // namespace

TKitchenMonitorDevice TKitchenMonitorDeviceList::FindByDesc(const QString& deviceDesc) const
{
    return firstDevice(*this, [&](const TKitchenMonitorDevice& d) { return d.Description == deviceDesc; });
}

TKitchenMonitorDevice TKitchenMonitorDeviceList::FindById(int deviceId) const
{
    return firstDevice(*this, [&](const TKitchenMonitorDevice& d) { return d.Id == deviceId; });
}

TKitchenMonitorDevice TKitchenMonitorDeviceList::FindCentral() const
{
    return firstDevice(*this, [](const TKitchenMonitorDevice& d) { return d.IsCentral; });
}

TKitchenMonitorDeviceList ParseKitchenMonitorDevices(const QString& text)
{
    TKitchenMonitorDeviceList list;
    const QStringList items = text.split(u';');
    for (int n = 0; n < items.size(); ++n) {
        const QStringList f = items.at(n).split(u',');
        const int number = n + 1;
        if (f.size() == 3 && noneBlank(f, 3))
            list.push_back({number, f.at(0), f.at(1), intOr(f.at(2), kDefaultPort), false});
        else if (f.size() == 5 && noneBlank(f, 4))
            list.push_back({intOr(f.at(0), number), f.at(1), f.at(2), intOr(f.at(3), kDefaultPort),
                            intOr(f.at(4), 0) == 1 && !f.at(4).trimmed().isEmpty()});
    }
    return list;
}

TKitchenMonitorObjectConfigurationList TKitchenMonitorObjectConfigurationList::FindById(int deviceId) const
{
    TKitchenMonitorObjectConfigurationList out;
    for (const auto& c : *this)
        if (c.DeviceId == deviceId)
            out.push_back(c);
    return out;
}

} // namespace variz
