#pragma once
// The digital receipt of an RT receipt printed on an Epson XML printer: the e-receipt PDF
// is fetched from the printer's web folder, stored on the printer maker's service (whose
// address is kept in the document) and, when asked, mailed to the customer and the
// operator through the notification hub. It runs after the print and never undoes or
// repeats it: its failures are written to the user-activity log, except a missing host
// configuration file, which raises.
#include "hotel/fiscal/register/rtfile.h"
#include <QString>
#include <functional>
#include <memory>

namespace variz {

class TFattura1;
class TParametri;

struct TPVOBlobStorageRequest
{
    QString Number, Name, ContentReceipt;
};

struct TPVOBlobStorageResponse
{
    int ResponseStatus = 0;
    QString ErrorMessage, ErrorCode, Response;
};

// The printer maker's service that keeps digital receipts.
class IPVOAPI
{
public:
    virtual ~IPVOAPI() = default;
    // Raises for a failed request; a refusal is a response.
    virtual TPVOBlobStorageResponse BlobStorage(const TPVOBlobStorageRequest& request) = 0;
};

// The service over HTTP: a JSON POST to <base address>/BlobStorage/.
class TPVOAPIRest : public IPVOAPI
{
public:
    explicit TPVOAPIRest(const QString& baseUrl, int timeoutMs = 30000) : m_baseUrl(baseUrl), m_timeoutMs(timeoutMs) {}
    TPVOBlobStorageResponse BlobStorage(const TPVOBlobStorageRequest& request) override;

private:
    QString m_baseUrl;
    int m_timeoutMs;
};

// One e-mail message of the notification hub.
struct TNHEMailMessage
{
    QString senderName, replyTo;
    QString receiver, ccAddress;
    QString subject, content;
    QString attachmentName, attachmentType;
    QByteArray attachmentBase64;
};

struct TNHResponse
{
    bool success = false;
    QString error;
};

class INotificationHub
{
public:
    virtual ~INotificationHub() = default;
    // Raises when the hub cannot be reached; a refusal is a response.
    virtual TNHResponse SendMessages(const TNHEMailMessage& message) = 0;
};

// The hub as plain mail through an SMTP server: one message to the receiver and, when
// there is a copy address, one to it.
class TNotificationHubSmtp : public INotificationHub
{
public:
    struct Server
    {
        QString host, user, password, fromAddress;
        uint16_t port = 25;
        int tlsMode = 0;
    };
    explicit TNotificationHubSmtp(Server server) : m_server(std::move(server)) {}
    TNHResponse SendMessages(const TNHEMailMessage& message) override;

private:
    Server m_server;
};

struct TImpostazioniScontrinoDigitale
{
    QString matricola;                 // the RT printer's serial number
    bool invioAttivo = false;          // mail the digital receipt
    QString emailOperatore, from;
    QString subject = QStringLiteral("Scontrino Nr.<SCONTRINORT>");
    QString body = QStringLiteral("Gentile cliente, in allegato lo Scontrino Nr.<SCONTRINORT>.");
    QString nomeAzienda;
    QString fileConfigurazioneHost;    // the host program's configuration ("ECRIP=...")
    int timeoutMs = 15000;
};

// The receipt reference "%4.4d-%4.4d" of closure and receipt number in every "<SCONTRINORT>".
QString SostituisciRiferimentoScontrino(const QString& modello, int zReport, int receipt);

// Looks for a receipt's e-receipt in a printer's web folder (CercaEReceiptRT by default).
using TCercaEReceipt = std::function<std::unique_ptr<TRTFile>(const QString& address, const QString& serial, int z,
                                                              int n, double date, int timeoutMs)>;

// The delivery; the hub is used only when a mail is to leave.
void ConsegnaScontrinoDigitale(TFattura1& doc, const TImpostazioniScontrinoDigitale& s, IPVOAPI& pvo,
                               INotificationHub* hub, const TCercaEReceipt& cerca = {});

// The settings of the delivery; the service address chosen by "7Ext_Rc_PVOUrlServizio".
TImpostazioniScontrinoDigitale LeggiImpostazioniScontrinoDigitale(const TParametri& p, const QString& nomeAzienda,
                                                                  const QString& cartellaProgramma);
QString IndirizzoPVO(const TParametri& p);
// The delivery as the Epson XML receipt calls it: the service at IndirizzoPVO, the hub as
// mail through the workstation's mail server.
std::function<void(TFattura1&)> ConsegnaScontrinoDigitaleStandard(const TParametri& p, const QString& nomeAzienda,
                                                                   const QString& cartellaProgramma);
TNotificationHubSmtp::Server ServerPostaHub(const TParametri& p);

} // namespace variz
