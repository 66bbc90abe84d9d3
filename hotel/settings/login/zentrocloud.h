#pragma once
// The file-cloud service (the companion that uploads the program's exchange files to the
// cloud services) as the start-up checks see it: its client and its pending-files window.
// Their implementations register at start-up; without them the cloud checks do nothing.
#include <QDateTime>
#include <QSet>
#include <QString>
#include <memory>
#include <optional>
#include <vector>

namespace variz {

// 1 dashboard statistics, 2 cloud-hub data, 3 web button pads, 6 fiscal receipts through the hub.
using TZentroCloudFileTypes = QSet<int>;

struct TZentroCloudFile
{
    QString FileName;
    int FileType = 0;
    QDateTime FileDate;
    int FileStatus = 0;
};

struct TZentroCloudConnectionState
{
    int State = 0;   // 3 no internet, 4 service unreachable, 5 wrong credentials, 6 error, 7 failure
    QString Message;
};

class IZentroCloudInterface
{
public:
    virtual ~IZentroCloudInterface() = default;
    // Nothing when the service gives no answer; transport failures raise.
    // The files of those kinds pending for more than 24 hours.
    virtual std::optional<std::vector<TZentroCloudFile>> CheckPendingFiles(const TZentroCloudFileTypes& kinds,
                                                                           const QString& taskName) = 0;
    // The files of those kinds that the last export could not send.
    virtual std::optional<std::vector<TZentroCloudFile>> CheckUnsentFiles(const TZentroCloudFileTypes& kinds) = 0;
    // The service's connection to the dashboard (1) or the cloud hub (2).
    virtual std::optional<TZentroCloudConnectionState> CheckConnection(int kind) = 0;
};

// The folders the pending-files window shows files of, and the list it shows.
struct TCloudCheckFolders
{
    QString Dashboard, CloudHub, Scontrini, PulsantieraWeb;
};

class ICloudCheckList
{
public:
    virtual ~ICloudCheckList() = default;
    virtual void ShowModal(const TCloudCheckFolders& folders, const std::vector<TZentroCloudFile>& files) = 0;
};

class IZentroCloudServices
{
public:
    virtual ~IZentroCloudServices() = default;
    virtual std::unique_ptr<IZentroCloudInterface> CreateClient(const QString& address) = 0;
    virtual std::unique_ptr<ICloudCheckList> CreateCheckList() = 0;
};

IZentroCloudServices* ZentroCloudServices();
void SetZentroCloudServices(IZentroCloudServices* services); // not owned; nullptr unregisters

} // namespace variz
