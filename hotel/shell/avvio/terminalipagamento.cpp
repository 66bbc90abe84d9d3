#include "hotel/shell/avvio/terminalipagamento.h"
#include "common/core/errors.h"
#include "common/core/prompt.h"
#include "common/db/programcontext.h"
#include "hotel/settings/params/parametri.h"
#include "hotel/settings/params/parametriazienda.h"
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QUrl>
#include <curl/curl.h>
#include <memory>

namespace variz {

const QString TZozovaRozClient::kUrlTest = QStringLiteral("https://test.api.zozovaroz.it");
const QString TZozovaRozClient::kUrlProduzione = QStringLiteral("https://api.zozovaroz.it");

namespace {

size_t accumula(char* data, size_t size, size_t n, void* out)
{
    static_cast<QByteArray*>(out)->append(data, qsizetype(size * n));
    return size * n;
}

// One request; raises unless the answer is 2xx.
QByteArray richiesta(const QString& url, const QByteArray* corpo, const QString& token, int timeout)
{
    std::unique_ptr<CURL, void (*)(CURL*)> c(curl_easy_init(), curl_easy_cleanup);
    if (!c)
        throw Exception(QStringLiteral("Impossibile inizializzare la connessione HTTP."));
    QByteArray risposta;
    const QByteArray u = url.toUtf8();
    curl_slist* intestazioni = curl_slist_append(nullptr, "Content-Type: application/json");
    intestazioni = curl_slist_append(intestazioni, "Accept: application/json");
    const QByteArray auth = "Authorization: Bearer " + token.toUtf8();
    if (!token.isEmpty())
        intestazioni = curl_slist_append(intestazioni, auth.constData());
    std::unique_ptr<curl_slist, void (*)(curl_slist*)> guardia(intestazioni, curl_slist_free_all);
    curl_easy_setopt(c.get(), CURLOPT_URL, u.constData());
    curl_easy_setopt(c.get(), CURLOPT_HTTPHEADER, intestazioni);
    curl_easy_setopt(c.get(), CURLOPT_TIMEOUT, long(timeout));
    curl_easy_setopt(c.get(), CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(c.get(), CURLOPT_WRITEFUNCTION, accumula);
    curl_easy_setopt(c.get(), CURLOPT_WRITEDATA, &risposta);
    if (corpo) {
        curl_easy_setopt(c.get(), CURLOPT_POSTFIELDS, corpo->constData());
        curl_easy_setopt(c.get(), CURLOPT_POSTFIELDSIZE, long(corpo->size()));
    }
    const CURLcode rc = curl_easy_perform(c.get());
    if (rc != CURLE_OK)
        throw Exception(QString::fromUtf8(curl_easy_strerror(rc)));
    long stato = 0;
    curl_easy_getinfo(c.get(), CURLINFO_RESPONSE_CODE, &stato);
    if (stato < 200 || stato >= 300)
        throw Exception(QStringLiteral("HTTP %1").arg(stato));
    return risposta;
}

std::optional<QString> testo(const QJsonObject& o, const char* k)
{
    const QJsonValue v = o.value(QLatin1String(k));
    return v.isString() ? std::optional<QString>(v.toString()) : std::nullopt;
}

std::optional<int> intero(const QJsonObject& o, const char* k)
{
    const QJsonValue v = o.value(QLatin1String(k));
    return v.isDouble() ? std::optional<int>(v.toInt()) : std::nullopt;
}

struct Slot
{
    const char* prefisso;
    bool TParametri::*attivo;
    QString TParametri::*descrizione;
    int TParametri::*idTerminale;
    int TParametri::*idEcr;
    QString TParametri::*ip;
    int TParametri::*porta;
    bool TParametri::*prot37;
};

const Slot kSlots[] = {
    {"HR_Ingenico_", &TParametri::ingenico_Attivo, &TParametri::ingenico_Descrizione, &TParametri::ingenico_IDTerminale,
     &TParametri::ingenico_IDECR, &TParametri::ingenico_IP, &TParametri::ingenico_Porta, &TParametri::ingenico_Prot37},
    {"HR_POS2Ingenico_", &TParametri::pos2ingenico_Attivo, &TParametri::pos2ingenico_Descrizione,
     &TParametri::pos2ingenico_IDTerminale, &TParametri::pos2ingenico_IDECR, &TParametri::pos2ingenico_IP,
     &TParametri::pos2ingenico_Porta, &TParametri::pos2ingenico_Prot37},
    {"HR_POS3Ingenico_", &TParametri::pos3ingenico_Attivo, &TParametri::pos3ingenico_Descrizione,
     &TParametri::pos3ingenico_IDTerminale, &TParametri::pos3ingenico_IDECR, &TParametri::pos3ingenico_IP,
     &TParametri::pos3ingenico_Porta, &TParametri::pos3ingenico_Prot37},
    {"HR_POS4Ingenico_", &TParametri::pos4ingenico_Attivo, &TParametri::pos4ingenico_Descrizione,
     &TParametri::pos4ingenico_IDTerminale, &TParametri::pos4ingenico_IDECR, &TParametri::pos4ingenico_IP,
     &TParametri::pos4ingenico_Porta, &TParametri::pos4ingenico_Prot37},
    {"HR_POS5Ingenico_", &TParametri::pos5ingenico_Attivo, &TParametri::pos5ingenico_Descrizione,
     &TParametri::pos5ingenico_IDTerminale, &TParametri::pos5ingenico_IDECR, &TParametri::pos5ingenico_IP,
     &TParametri::pos5ingenico_Porta, &TParametri::pos5ingenico_Prot37},
};

struct Valori
{
    bool attivo = false;
    QString descrizione;
    int idTerminale = 0, idEcr = 0, porta = 0;
    QString ip;
    bool prot37 = false;
};

void scriviSlot(const Slot& s, const Valori& v, bool vuoto, TParametriAzienda& pa, TParametri* p)
{
    auto scrivi = [&](const char* chiave, const QString& valore) {
        const QString k = QString::fromLatin1(s.prefisso) + QString::fromLatin1(chiave);
        pa.WriteParamPostazione(k, valore);
        pa.Postazione().SetValues(k, valore);
    };
    auto numero = [&](int n) { return vuoto ? QString() : QString::number(n); };
    if (p) {
        p->*s.attivo = v.attivo;
        p->*s.descrizione = v.descrizione;
        p->*s.idTerminale = v.idTerminale;
        p->*s.idEcr = v.idEcr;
        p->*s.ip = v.ip;
        p->*s.porta = v.porta;
        p->*s.prot37 = v.prot37;
    }
    scrivi("Attivo", v.attivo ? QStringLiteral("si") : QStringLiteral("no"));
    scrivi("Descrizione", v.descrizione);
    scrivi("IDTerminale", numero(v.idTerminale));
    scrivi("IDECR", numero(v.idEcr));
    scrivi("IP", v.ip);
    scrivi("Porta", numero(v.porta));
    scrivi("Prot37", v.prot37 ? QStringLiteral("si") : QStringLiteral("no"));
}

} // namespace

TZozovaRozClient::TZozovaRozClient(QString baseUrl, QString username, QString password, int timeoutSeconds)
    : m_base(std::move(baseUrl)), m_user(std::move(username)), m_password(std::move(password)), m_timeout(timeoutSeconds)
{
}

std::vector<TZozovaRozPosDeviceConfiguration> TZozovaRozClient::GetPosDeviceConfigurations(const QString& puntoCassa)
{
    const QByteArray login = QJsonDocument(QJsonObject{{QStringLiteral("username"), m_user},
                                                       {QStringLiteral("password"), m_password}}).toJson(QJsonDocument::Compact);
    const QJsonDocument tokenDoc = QJsonDocument::fromJson(richiesta(m_base + QStringLiteral("/api/login"), &login, {}, m_timeout));
    const QString token = tokenDoc.object().value(QStringLiteral("token")).toString();
    if (token.isEmpty())
        throw Exception(QStringLiteral("Accesso al servizio di pagamento rifiutato."));
    const QString url = m_base + QStringLiteral("/api/pos/") + QString::fromLatin1(QUrl::toPercentEncoding(puntoCassa))
                        + QStringLiteral("/devices");
    QJsonParseError err;
    const QJsonDocument doc = QJsonDocument::fromJson(richiesta(url, nullptr, token, m_timeout), &err);
    if (err.error != QJsonParseError::NoError || !doc.isArray())
        throw Exception(QStringLiteral("Risposta non valida dal servizio di pagamento."));
    std::vector<TZozovaRozPosDeviceConfiguration> out;
    for (const QJsonValue& v : doc.array()) {
        const QJsonObject o = v.toObject();
        TZozovaRozPosDeviceConfiguration c;
        c.id = testo(o, "id");
        c.syncId = testo(o, "syncId");
        c.name = testo(o, "name");
        c.description = testo(o, "description");
        c.type = intero(o, "type");
        c.protocol = intero(o, "protocol");
        c.printPolicy = intero(o, "printPolicy");
        c.ipAddress = testo(o, "ipAddress");
        c.port = intero(o, "port");
        c.terminalCode = testo(o, "terminalCode");
        if (o.value(QStringLiteral("isDefault")).isBool())
            c.isDefault = o.value(QStringLiteral("isDefault")).toBool();
        out.push_back(std::move(c));
    }
    return out;
}

bool AggiornaTerminaliPagamento(IServizioPagamenti& servizio, TParametriAzienda& parametri, TParametri* settings,
                                const QString& puntoCassa)
{
    try {
        const auto configurazioni = servizio.GetPosDeviceConfigurations(puntoCassa);
        if (configurazioni.empty())
            return true;
        for (const Slot& s : kSlots)
            scriviSlot(s, Valori{}, true, parametri, settings);
        int n = 0;
        for (const auto& c : configurazioni) {
            if (c.type.value_or(-1) != 0)
                continue;
            if (n == 5)
                break;
            Valori v;
            v.attivo = true;
            v.descrizione = c.description.value_or(QString());
            bool ok = false;
            v.idTerminale = c.terminalCode.value_or(QString()).trimmed().toInt(&ok);
            if (!ok)
                v.idTerminale = 0;
            v.idEcr = n + 1;
            v.ip = c.ipAddress.value_or(QString());
            v.porta = c.port.value_or(0);
            v.prot37 = c.protocol.value_or(0) != 0;
            scriviSlot(kSlots[n], v, false, parametri, settings);
            ++n;
        }
        return true;
    } catch (const std::exception& e) {
        WriteLog(QStringLiteral("Errore sincronizzazione con ZozovaRoz - GetPosDeviceConfigurations: %1").arg(QString::fromUtf8(e.what())),
                 true);
        MessageDlgBeep(QStringLiteral("Attenzione: \r\n\r\nErrore durante la sincronizzazione con ZozovaRoz - GetPosDeviceConfigurations"),
                       MsgDlgType::Warning, mbOK);
        return false;
    }
}

} // namespace variz
