#pragma once
// TCheckVatServiceApi: the client of the maker's VAT-number check service, a SOAP 1.1
// (document/literal) web service whose operations return a JSON text. Each call opens its
// own exchange; the user name and password travel in the "AuthHeader" SOAP header and are
// never written anywhere else.
#include "common/services/vatdetailmodel.h"
#include <QList>
#include <QPair>
#include <QString>
#include <memory>

namespace variz {

class TCheckVatServiceApi
{
public:
    // The service's XML namespace; the SOAP action of an operation is it plus the name.
    static constexpr const char* Namespace = "http://tempuri.org/";
    // The production address, used when none is given.
    static constexpr const char* DefaultServiceUrl = "http://checkvat.variz.it/Api/CheckVatService.asmx";
    // Connect and receive time-out of a call.
    static constexpr int TimeoutMs = 1800000;

    TCheckVatServiceApi(const QString& username, const QString& password, const QString& serviceUrl);

    // Asks "getVatDetailModel" for the VAT number of the member state. Raises "Check Vat
    // Service Response error: <Errors>" when the reply's Result is not exactly "success",
    // "JSONObject not assigned" when the reply or its payload is not a JSON object, the
    // fault text of a SOAP fault, and EHTTPConnectionError when the service cannot be
    // reached. The model's texts are trimmed.
    std::unique_ptr<TVatDetailModel> GetVatDetail(const QString& stateMember, const QString& vatNumber) const;

    // The address calls go to.
    QString ServiceUrl() const;

private:
    QString Call(const QString& operation, const QList<QPair<QString, QString>>& parameters) const;
    static QString CheckResponse(const QString& reply);

    QString m_username;
    QString m_password;
    QString m_serviceUrl;
};

} // namespace variz
