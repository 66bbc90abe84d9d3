#pragma once
// The kitchen monitors configured on this workstation ("R_KitchenMonitor_List": items joined
// by ";", each "name,address,port" or "id,name,address,port,central"), and how each dish
// category shows on each device.
#include <QString>
#include <vector>

namespace variz {

enum TKitchenMonitorLineType { kmltUnset, kmltOrder, kmltNotification };

struct TKitchenMonitorDevice
{
    int Id = 0;
    QString Description;
    QString IpAddress;
    int Port = 0;
    bool IsCentral = false;
};

class TKitchenMonitorDeviceList : public std::vector<TKitchenMonitorDevice>
{
public:
    // Each lookup answers an empty device (Id 0) when nothing matches.
    TKitchenMonitorDevice FindByDesc(const QString& deviceDesc) const;
    TKitchenMonitorDevice FindById(int deviceId) const;
    TKitchenMonitorDevice FindCentral() const;
};

TKitchenMonitorDeviceList ParseKitchenMonitorDevices(const QString& text);

struct TKitchenMonitorObjectConfiguration
{
    int ObjectId = 0; // the dish category
    int DeviceId = 0;
    TKitchenMonitorLineType LineType = kmltUnset;
    QString ColorId;
};

class TKitchenMonitorObjectConfigurationList : public std::vector<TKitchenMonitorObjectConfiguration>
{
public:
    TKitchenMonitorObjectConfigurationList FindById(int deviceId) const;
};

} // namespace variz
