#pragma once
// The outside services the order engine tells of table events, one synchroniser interface
// per service (table booking, TheFork, QR ordering, delivery, restaurant booking), and the
// registry through which their real clients are plugged in at start-up (tests plug in
// recording fakes). The engine builds one synchroniser per hook call and drops it after.
#include "common/core/currency.h"
#include "common/core/datetime.h"
#include "hotel/restaurant/engine/kitchenmonitormanager.h"
#include "hotel/restaurant/engine/scontrinocomanda.h"
#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace variz {

// A zone of the table map and the table codes of its objects.
struct TZonaMappa
{
    int FId = 0;
    QString FDescrizione;
    std::vector<int> FElencoOggetti;
    QString FTag = {}; // the layer's index as decimal text
};

struct TSincronizzaTabloraGroup
{
    int id = 0;
    QString description;
    int idTLR = 0;
};

struct TSincronizzaTabloraResource
{
    int id = 0;
    QString description;
    int occupant = 0;
    int groupingId = 0;
    int idTLR = 0;
};

struct TImportExportPienissimoTavoli
{
    int codice = 0;
    QString posizione;
    int posti = 0;
};

// The settings a synchroniser is built with.
struct TSincronizzatoreImpostazioni
{
    bool testServer = false;
    int tentativiSQL = -1;
    QString chiave; // TheFork key
    QString customerId, businessLocationId, apiKey, macKey, notificationHubApiKey;
    bool notificationHubTest = false;
};

class ISincronizzaTablora
{
public:
    virtual ~ISincronizzaTablora() = default;
    virtual bool SynchronizeTablora_Grouping(std::vector<TSincronizzaTabloraGroup>& groups) = 0;
    virtual bool SynchronizeTablora_Resources(std::vector<TSincronizzaTabloraResource>& resources) = 0;
    virtual bool SynchronizeTablora_UpdateReservation(int64_t idPrzTLR, int statusId) = 0;
    virtual bool SynchronizeTablora_ClientPostReservation(int nPax, const QString& note,
                                                          const QStringList& resources,
                                                          int64_t& reservationId) = 0;
    virtual QString MessageError() const = 0;
};

class ISincronizzaTheFork
{
public:
    virtual ~ISincronizzaTheFork() = default;
    int FCodiceSconto = 0;
    int FCodiceServizio = 0;
    int FCodiceCaparra = -1;
    virtual bool SynchronizeTheFork_OpenOrder(const QString& reservationUuid, int64_t orderId) = 0;
    virtual bool SynchronizeTheFork_UpdateOrderStatus(int64_t idPrzTLR, const QString& status,
                                                      const QString& table) = 0;
    virtual Currency CalcolaSconto(int64_t idPrzTLR, const QString& table, QString& presentMenu) = 0;
    virtual QString MessageError() const = 0;
};

class ISincronizzaQodeUp
{
public:
    virtual ~ISincronizzaQodeUp() = default;
    Currency FImpSconto, FImpArrotondamento, FImpServizio;
    virtual void SynchronizeQodeUp_Webhook_ResetOrder(const QString& orderId, Currency total) = 0;
    virtual void SynchronizeQodeUp_Webhook_UpdateOrder(const QString& orderId,
                                                       const QString& digitalTicketUrl,
                                                       bool forceOpenClose) = 0;
};

class ISincronizzaDeliverect
{
public:
    virtual ~ISincronizzaDeliverect() = default;
    virtual bool UpdateOrderStatus(const QString& orderId, const QString& receiptId, int statusCode,
                                   const QString& customerName) = 0;
};

class IImportExportPienissimo
{
public:
    virtual ~IImportExportPienissimo() = default;
    // Empty after a successful login, else the platform's refusal.
    virtual QString Response() const = 0;
    virtual bool SaveTavoli(const std::vector<TImportExportPienissimoTavoli>& tavoli) = 0;
    virtual bool ClosePrenotazione(int idPrzPienissimo) = 0;
};

// The factories of the real clients; an unset one means the service is not available here
// and its hook raises.
struct TRistSincronizzatori
{
    std::function<std::unique_ptr<ISincronizzaTablora>(const TSincronizzatoreImpostazioni&)> tablora;
    std::function<std::unique_ptr<ISincronizzaTheFork>(const TSincronizzatoreImpostazioni&)> theFork;
    std::function<std::unique_ptr<ISincronizzaQodeUp>(const TSincronizzatoreImpostazioni&)> qodeUp;
    std::function<std::unique_ptr<ISincronizzaDeliverect>(const TSincronizzatoreImpostazioni&)> deliverect;
    std::function<std::unique_ptr<IImportExportPienissimo>(const TSincronizzatoreImpostazioni&)> pienissimo;
};

// The program-wide registry; registering replaces the previous set.
const TRistSincronizzatori& RistSincronizzatori();
void SetRistSincronizzatori(TRistSincronizzatori sincronizzatori);

} // namespace variz
