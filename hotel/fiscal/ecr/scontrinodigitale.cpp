#include "hotel/fiscal/ecr/scontrinodigitale.h"
#include "hotel/fiscal/ecr/invioregivox.h"
#include "common/core/errors.h"
#include "common/db/programcontext.h"
#include "common/json/jsonrestapi.h"
#include "common/net/emailaddress.h"
#include "common/net/sendmailsmtp.h"
#include "common/text/textescape.h"
#include "hotel/fiscal/documents/fattura1.h"
#include "hotel/fiscal/register/cercaereceiptrt.h"
#include "hotel/settings/params/parametri.h"
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <nlohmann/json.hpp>

namespace variz {

namespace {

QString Testo(const nlohmann::json& j, const char* nome)
{
    const auto it = j.find(nome);
    if (it == j.end() || it->is_null())
        return QString();
    return it->is_string() ? QString::fromStdString(it->get<std::string>()) : QString::fromStdString(it->dump());
}

// The value of ECRIP in the host program's configuration file (name=value lines).
QString IndirizzoDaConfigurazione(const QString& file)
{
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text))
        throw Exception(QStringLiteral("Impossibile leggere il file di configurazione \"%1\".").arg(file));
    while (!f.atEnd()) {
        const QString riga = QString::fromLatin1(f.readLine()).trimmed();
        const qsizetype uguale = riga.indexOf(u'=');
        if (uguale > 0 && riga.left(uguale).trimmed().compare(QLatin1String("ECRIP"), Qt::CaseInsensitive) == 0)
            return riga.mid(uguale + 1).trimmed();
    }
    return QString();
}

void ControllaIndirizzo(const QString& indirizzo)
{
    if (!IsValidEmail(indirizzo))
        throw Exception(QStringLiteral("Indirizzo e-mail \"%1\" non valido!").arg(indirizzo));
}

} // namespace

TPVOBlobStorageResponse TPVOAPIRest::BlobStorage(const TPVOBlobStorageRequest& request)
{
    TJsonRestApi api{QString(), QString(), QString()};
    api.SetBaseUrl(m_baseUrl.endsWith(u'/') ? m_baseUrl : m_baseUrl + u'/');
    api.SetTimeout(m_timeoutMs);
    const nlohmann::json corpo = {{"Number", request.Number.toStdString()},
                                  {"Name", request.Name.toStdString()},
                                  {"ContentReceipt", request.ContentReceipt.toStdString()}};
    const QString risposta = api.PostJsonRequest(QStringLiteral("BlobStorage"), QString::fromStdString(corpo.dump()));
    const nlohmann::json j = nlohmann::json::parse(risposta.toStdString(), nullptr, false);
    if (!j.is_object())
        throw Exception(QStringLiteral("Risposta non valida dal servizio degli scontrini digitali."));
    TPVOBlobStorageResponse r;
    bool ok = false;
    r.ResponseStatus = Testo(j, "ResponseStatus").toInt(&ok);
    r.ErrorMessage = Testo(j, "ErrorMessage");
    r.ErrorCode = Testo(j, "ErrorCode");
    r.Response = Testo(j, "Response");
    return r;
}

TNHResponse TNotificationHubSmtp::SendMessages(const TNHEMailMessage& m)
{
    QTemporaryDir cartella;
    const QString allegato = cartella.filePath(QString(m.attachmentName).replace(u'/', u'_'));
    QFile f(allegato);
    if (!f.open(QIODevice::WriteOnly) || f.write(QByteArray::fromBase64(m.attachmentBase64)) < 0)
        throw Exception(QStringLiteral("Impossibile preparare l'allegato \"%1\".").arg(m.attachmentName));
    f.close();
    const QStringList allegati{allegato};
    QStringList destinatari{m.receiver};
    if (!m.ccAddress.isEmpty())
        destinatari << m.ccAddress;
    for (const QString& a : destinatari) {
        try {
            SendMailSMTP(m.senderName, m_server.fromAddress, QString(), a, m.subject, m.content, m_server.host,
                         m_server.user, m_server.password, m_server.port, &allegati, m_server.tlsMode);
        } catch (const Exception& e) {
            return TNHResponse{false, e.message()};
        }
    }
    return TNHResponse{true, QString()};
}

QString SostituisciRiferimentoScontrino(const QString& modello, int zReport, int receipt)
{
    const QString riferimento = QStringLiteral("%1-%2").arg(zReport, 4, 10, QChar(u'0')).arg(receipt, 4, 10, QChar(u'0'));
    return QString(modello).replace(QStringLiteral("<SCONTRINORT>"), riferimento);
}

void ConsegnaScontrinoDigitale(TFattura1& doc, const TImpostazioniScontrinoDigitale& s, IPVOAPI& pvo,
                               INotificationHub* hub, const TCercaEReceipt& cerca)
{
    const int Z = doc.ZReportNumber, N = doc.fiscalReceiptNumber;
    const QString ecrIp = DestinazioneECR(doc.FEthEcrInfo).first;
    // Not caught: the print's caller hears that the host's configuration cannot be read.
    const QString indirizzo = !ecrIp.isEmpty() ? ecrIp : IndirizzoDaConfigurazione(s.fileConfigurazioneHost);
    try {
        const std::unique_ptr<TRTFile> file = cerca ? cerca(indirizzo, s.matricola, Z, N, doc.fiscalReceiptDate, s.timeoutMs)
                                                    : CercaEReceiptRT(indirizzo, s.matricola, Z, N, doc.fiscalReceiptDate, s.timeoutMs);
        if (!file)
            return;
        const QByteArray base64 = file->EncodeBase64();
        const TPVOBlobStorageResponse risposta =
            pvo.BlobStorage(TPVOBlobStorageRequest{s.matricola, file->FFileName, QString::fromLatin1(base64)});
        const bool riuscito = risposta.ErrorMessage == QLatin1String("ok")
                              || (!risposta.Response.isEmpty() && risposta.ResponseStatus == 1);
        if (!riuscito) {
            ProgramContext::writeLog(QStringLiteral("Errore invio scontrino digitale %1-%2: %3. ResponseStatus: %4")
                                         .arg(Z)
                                         .arg(N)
                                         .arg(risposta.ErrorMessage)
                                         .arg(risposta.ResponseStatus),
                                     true);
            return;
        }
        doc.digitalTicketUrl = risposta.Response;
        if (!s.invioAttivo || !(doc.digitalTicketSendOperator || doc.digitalTicketSendCustomer) || !hub)
            return;
        TNHEMailMessage m;
        m.senderName = s.nomeAzienda;
        m.replyTo = s.from;
        ControllaIndirizzo(doc.digitalTicketEmailCustomer);
        m.receiver = doc.digitalTicketEmailCustomer;
        m.subject = SostituisciRiferimentoScontrino(s.subject, Z, N);
        m.content = SostituisciRiferimentoScontrino(s.body, Z, N);
        if (doc.digitalTicketSendOperator) {
            ControllaIndirizzo(s.emailOperatore);
            m.ccAddress = s.emailOperatore;
        }
        m.attachmentName = file->FFileName;
        m.attachmentType = QStringLiteral("application/pdf");
        m.attachmentBase64 = base64;
        const TNHResponse esito = hub->SendMessages(m);
        if (!esito.success)
            ProgramContext::writeLog(QStringLiteral("Errore invio scontrino digitale %1-%2: %3")
                                         .arg(Z)
                                         .arg(N)
                                         .arg(ShowControlChars(esito.error, EscapeBlank, QString(), true)),
                                     true);
    } catch (const Exception& e) {
        ProgramContext::writeLog(QStringLiteral("Errore download scontrino digitale %1-%2: %3.").arg(Z).arg(N).arg(e.message()),
                                 true);
    }
}

QString IndirizzoPVO(const TParametri& p)
{
    return p.regcassa_PVOUrlServizioIndex == 0 ? p.regcassa_PVOUrlTest : p.regcassa_PVOUrlProduzione;
}

TImpostazioniScontrinoDigitale LeggiImpostazioniScontrinoDigitale(const TParametri& p, const QString& nomeAzienda,
                                                                  const QString& cartellaProgramma)
{
    TImpostazioniScontrinoDigitale s;
    s.matricola = p.regTelematico_Matricola;
    s.invioAttivo = p.notificationHubInvioScDigitale_Attivo;
    s.emailOperatore = p.notificationHubInvioScDigitale_EMailOperatore;
    s.from = p.notificationHubInvioScDigitale_From;
    s.subject = p.notificationHubInvioScDigitale_Subject;
    s.body = p.notificationHubInvioScDigitale_Body;
    s.nomeAzienda = nomeAzienda;
    s.fileConfigurazioneHost = QDir(cartellaProgramma).filePath(QStringLiteral("Regivox/Regivox.cfg"));
    return s;
}

std::function<void(TFattura1&)> ConsegnaScontrinoDigitaleStandard(const TParametri& p, const QString& nomeAzienda,
                                                                   const QString& cartellaProgramma)
{
    const TImpostazioniScontrinoDigitale s = LeggiImpostazioniScontrinoDigitale(p, nomeAzienda, cartellaProgramma);
    const QString pvo = IndirizzoPVO(p);
    const TNotificationHubSmtp::Server posta = ServerPostaHub(p);
    return [s, pvo, posta](TFattura1& doc) {
        TPVOAPIRest api(pvo);
        TNotificationHubSmtp hub(posta);
        ConsegnaScontrinoDigitale(doc, s, api, &hub);
    };
}

TNotificationHubSmtp::Server ServerPostaHub(const TParametri& p)
{
    TNotificationHubSmtp::Server s;
    s.host = p.hr_invioMailSmtp;
    s.port = uint16_t(p.hr_invioMailPort.toUInt() == 0 ? 25 : p.hr_invioMailPort.toUInt());
    s.user = p.hr_invioMailUser;
    s.password = p.hr_invioMailPassword;
    s.fromAddress = p.hr_invioMailFrom;
    s.tlsMode = p.hr_invioMailSicConn < 0 ? 0 : p.hr_invioMailSicConn;
    return s;
}

} // namespace variz
