#include "common/services/checkvatserviceapi.h"

#include "common/core/errors.h"
#include "common/json/jsonrestapi.h"
#include "common/services/checkvatserviceresponse.h"
#include "common/json/servicehttp.h"
#include "common/services/servicejson.h"

#include <QXmlStreamReader>
#include <QXmlStreamWriter>

namespace variz {

namespace {

const QString SoapEnvelopeNs = QStringLiteral("http://schemas.xmlsoap.org/soap/envelope/");

QByteArray envelope(const QString& ns, const QString& operation, const QList<QPair<QString, QString>>& parameters,
                    const QString& username, const QString& password)
{
    QByteArray out;
    QXmlStreamWriter w(&out);
    w.writeStartDocument();
    w.writeNamespace(SoapEnvelopeNs, QStringLiteral("soap"));
    w.writeStartElement(SoapEnvelopeNs, QStringLiteral("Envelope"));
    w.writeStartElement(SoapEnvelopeNs, QStringLiteral("Header"));
    w.writeStartElement(QStringLiteral("AuthHeader"));
    w.writeDefaultNamespace(ns);
    w.writeTextElement(QStringLiteral("UserName"), username);
    w.writeTextElement(QStringLiteral("Password"), password);
    w.writeEndElement();
    w.writeEndElement();
    w.writeStartElement(SoapEnvelopeNs, QStringLiteral("Body"));
    w.writeStartElement(operation);
    w.writeDefaultNamespace(ns);
    for (const auto& p : parameters)
        w.writeTextElement(p.first, p.second);
    w.writeEndElement();
    w.writeEndElement();
    w.writeEndElement();
    w.writeEndDocument();
    return out;
}

// The text of the first element with that local name; nullopt when there is none.
std::optional<QString> elementText(const QByteArray& xml, const QString& localName)
{
    QXmlStreamReader r(xml);
    while (!r.atEnd()) {
        if (r.readNext() == QXmlStreamReader::StartElement && r.name() == localName)
            return r.readElementText(QXmlStreamReader::IncludeChildElements);
    }
    return std::nullopt;
}

} // namespace

TCheckVatServiceApi::TCheckVatServiceApi(const QString& username, const QString& password, const QString& serviceUrl)
    : m_username(username), m_password(password), m_serviceUrl(serviceUrl)
{
}

QString TCheckVatServiceApi::ServiceUrl() const
{
    return m_serviceUrl.isEmpty() ? QString::fromLatin1(DefaultServiceUrl) : m_serviceUrl;
}

QString TCheckVatServiceApi::Call(const QString& operation, const QList<QPair<QString, QString>>& parameters) const
{
    const QString ns = QString::fromLatin1(Namespace);
    const QByteArray body = envelope(ns, operation, parameters, m_username, m_password);
    const TServiceHttp::Headers headers{
        {"Content-Type", "text/xml; charset=utf-8"},
        {"SOAPAction", '"' + (ns + operation).toUtf8() + '"'},
    };
    const TServiceHttp::Reply reply = TServiceHttp::Exchange(QUrl(ServiceUrl()), headers, &body, TimeoutMs);
    if (reply.closedWithoutReply)
        throw EHTTPConnectionError(QStringLiteral("Connessione chiusa dal servizio senza risposta"));
    if (reply.status != 200) {
        if (std::optional<QString> fault = elementText(reply.body, QStringLiteral("faultstring")))
            throw Exception(*fault);
        throw EHTTPProtocolError(reply.status, reply.reason, TServiceHttp::BodyText(reply));
    }
    return elementText(reply.body, operation + QStringLiteral("Result")).value_or(QString());
}

QString TCheckVatServiceApi::CheckResponse(const QString& reply)
{
    TCheckVatServiceResponse response;
    response.ReadFrom(TServiceJson::ParseObject(reply));
    if (response.Result != QStringLiteral("success"))
        throw Exception(QStringLiteral("Check Vat Service Response error: %1").arg(response.Errors));
    return response.Response;
}

std::unique_ptr<TVatDetailModel> TCheckVatServiceApi::GetVatDetail(const QString& stateMember,
                                                                   const QString& vatNumber) const
{
    const QString reply = Call(QStringLiteral("getVatDetailModel"),
                               {{QStringLiteral("countryCode"), stateMember}, {QStringLiteral("vatNumber"), vatNumber}});
    auto model = std::make_unique<TVatDetailModel>();
    model->ReadFrom(TServiceJson::ParseObject(CheckResponse(reply)));
    model->TrimValues();
    return model;
}

} // namespace variz
