#pragma once
// The payment terminals of this workstation copied from the payment service at start-up:
// when the service lists at least one device, the five terminal slots are cleared and the
// n-th device of type 0 fills slot n (IDECR n; a terminal code that is not a number gives 0;
// devices beyond the fifth are ignored). Each value goes to the settings object, to PARAMETRI
// and to the loaded workstation settings. Any failure stops the job with the forced log line
// "Errore sincronizzazione con ZozovaRoz - GetPosDeviceConfigurations: <message>" and a warning;
// slots already written keep their new values.
#include <QString>
#include <optional>
#include <vector>

namespace variz {

class TParametri;
class TParametriAzienda;

struct TZozovaRozPosDeviceConfiguration
{
    std::optional<QString> id, syncId, name, description;
    std::optional<int> type, protocol, printPolicy;
    std::optional<QString> ipAddress;
    std::optional<int> port;
    std::optional<QString> terminalCode;
    std::optional<bool> isDefault;
};

class IServizioPagamenti
{
public:
    virtual ~IServizioPagamenti() = default;
    // Raises on a refused login, an unreachable service or a malformed answer.
    virtual std::vector<TZozovaRozPosDeviceConfiguration> GetPosDeviceConfigurations(const QString& puntoCassa) = 0;
};

// The service over HTTPS (JSON): POST <base>/api/login {"username","password"} answers
// {"token"}; GET <base>/api/pos/<point>/devices with the bearer token answers the list.
class TZozovaRozClient : public IServizioPagamenti
{
public:
    static const QString kUrlTest;
    static const QString kUrlProduzione;
    TZozovaRozClient(QString baseUrl, QString username, QString password, int timeoutSeconds = 15);
    std::vector<TZozovaRozPosDeviceConfiguration> GetPosDeviceConfigurations(const QString& puntoCassa) override;

private:
    QString m_base, m_user, m_password;
    int m_timeout;
};

// The job; false when it stopped on a failure.
bool AggiornaTerminaliPagamento(IServizioPagamenti& servizio, TParametriAzienda& parametri, TParametri* settings,
                                const QString& puntoCassa);

} // namespace variz
