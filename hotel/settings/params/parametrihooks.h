#pragma once
// TParametriHooks: what the settings load needs of modules built above the settings layer
// (token managers of the cloud services, the building-automation manager, the cloud hub's
// sequence colours, the table-booking user lookup, the tourist-tax object, the customers'
// privacy consents). Those modules register their implementations at start-up with
// SetParametriHooks; tests register fakes. A hook left empty makes the load skip what it
// would have created.
#include <QString>
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace variz {

class TParametri;
class TParametriAzienda;

// A token manager of a cloud account. Objects that took one from the settings keep it alive
// through the shared pointer when a later load replaces it.
class TTokenManager
{
public:
    enum class Kind { Nimbara, Tablora, Deliverect, Sabbiora };
    virtual ~TTokenManager() = default;
};

// The program-wide building-automation manager (created once, kept for the program's life).
// The front office tells it about arrivals, room changes and key copies; a manager that
// drives no room-control system keeps the defaults, which do nothing.
class TBuildingAutomationManager
{
public:
    virtual ~TBuildingAutomationManager() = default;
    // arrivo, partenza: day dates as TDateTime (days from 30 December 1899).
    virtual void CheckIn(int roomNumber, int idCliente, const QString& firstName, const QString& name,
                         const QString& language, const QString& tit, double arrivo, double partenza, int persons)
    {
        (void)roomNumber, (void)idCliente, (void)firstName, (void)name, (void)language, (void)tit, (void)arrivo,
            (void)partenza, (void)persons;
    }
    virtual void RoomChange(int oldRoomNumber, int newRoomNumber, int idCliente)
    {
        (void)oldRoomNumber, (void)newRoomNumber, (void)idCliente;
    }
    // -1: status unknown.
    virtual int RoomStatus(int roomNumber) { return (void)roomNumber, -1; }
    virtual void DuplicateKey(int roomNumber, int idCliente) { (void)roomNumber, (void)idCliente; }
};

// The tourist-tax object the settings object holds. The fiscal layer's calculator derives
// from it as well, and its users reach it with TParametri::TassaSoggiornoAs<T>().
class TTassaSoggiornoObject
{
public:
    virtual ~TTassaSoggiornoObject() = default;
};

// One customer's consents as the cloud hub keeps them.
struct TCustomerPrivacy
{
    int customerType = 0;        // 1: a customer of this property; others are skipped
    int synchId = 0;             // the customer's id on the hub (CLIENTI.ID_NBR)
    bool privacyAccepted = false;
    bool marketingAccepted = false;
    bool thirdPartiesAccepted = false;
};

struct TParametriHooks
{
    // user, password (or client id, secret), test-server flag.
    std::function<std::shared_ptr<TTokenManager>(TTokenManager::Kind, const QString& user,
                                                 const QString& password, bool testServer)>
        createTokenManager;
    std::function<std::shared_ptr<TBuildingAutomationManager>()> createBuildingAutomation;
    // The cloud hub's system settings (name, value); nullopt when no answer arrived.
    std::function<std::optional<std::vector<std::pair<QString, QString>>>(const TParametri&)>
        fetchSequenceColours;
    // The table-booking service user name for (user, password, property, test server, SQL
    // retries); nullopt when it cannot be worked out.
    std::function<std::optional<QString>(const QString& user, const QString& password,
                                         const QString& property, bool testServer, int retries)>
        resolveTabloraUser;
    // The tourist-tax object built from the company settings; called by the constructor.
    std::function<std::unique_ptr<TTassaSoggiornoObject>(const TParametriAzienda&)> createTassaSoggiorno;
    // Every customer's consents from the cloud hub (main account); nullopt when no answer
    // arrived.
    std::function<std::optional<std::vector<TCustomerPrivacy>>(const TParametri&)> fetchCustomerPrivacy;
};

const TParametriHooks& ParametriHooks();
void SetParametriHooks(TParametriHooks hooks);

// The building-automation manager created by the first load that found it active.
std::shared_ptr<TBuildingAutomationManager> BuildingAutomation();
void SetBuildingAutomation(std::shared_ptr<TBuildingAutomationManager> manager);

} // namespace variz
