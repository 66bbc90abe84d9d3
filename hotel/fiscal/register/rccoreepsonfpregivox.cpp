#include "hotel/fiscal/register/rccoreepsonfpregivox.h"
#include "common/core/codepage.h"
#include "common/core/errors.h"
#include "hotel/fiscal/register/registerreplychecks.h"
#include <QXmlStreamReader>

namespace variz {

namespace {

QString attr(const QString& text)
{
    return text.toHtmlEscaped();
}

} // namespace

TRCCoreEpsonFPRegivox::TRCCoreEpsonFPRegivox(const QString& host, int port, int connectionTimeout,
                                             int commandTimeout)
    : TRCCoreRegivox(host, port, connectionTimeout, commandTimeout)
{
}

void TRCCoreEpsonFPRegivox::AddPrintNormal(QString& request, const QString& text) const
{
    request += QStringLiteral("<printNormal operator=\"%1\" font=\"1\" data=\"%2\"/>").arg(1).arg(attr(text));
}

void TRCCoreEpsonFPRegivox::AddPrintRecMessage(QString& request, int messageType, const QString& text, int font)
{
    request += QStringLiteral("<printRecMessage operator=\"%1\" messageType=\"%2\" index=\"%3\" font=\"%4\" message=\"%5\" />")
                   .arg(1).arg(messageType).arg(FPrintRecIndex).arg(font).arg(attr(text));
    ++FPrintRecIndex;
}

void TRCCoreEpsonFPRegivox::AddPrintFiscalDocumentLine(QString& request, const QString& text) const
{
    request += QStringLiteral("<printFiscalDocumentLine operator=\"%1\" font=\"%2\" documentLine=\"%3\" />")
                   .arg(1).arg(1).arg(attr(text));
}

QString TRCCoreEpsonFPRegivox::PrinterReply() const
{
    QByteArray reply = FLastReply;
    const int close = reply.indexOf(']');
    if (reply.startsWith('[') && close > 0)
        reply = reply.mid(close + 1);
    return DecodeCodePage(reply, CodePage::Windows1252);
}

QString TRCCoreEpsonFPRegivox::BuildLastErrorMessage() const
{
    return PrinterReply();
}

bool TRCCoreEpsonFPRegivox::ReadResponse(Response& response)
{
    if (FLastReply.isEmpty())
        RaiseErroreCollegamentoECR(FLastFailure.isEmpty() ? QStringLiteral("nessuna risposta.") : FLastFailure);
    const QString answer = PrinterReply().trimmed();
    if (answer == QLatin1String("OK"))
        return false;

    QXmlStreamReader xml(answer);
    xml.setNamespaceProcessing(false);   // printers answer with SOAP prefixes, declared or not
    int level = 0;
    bool seenSecond = false, inFirstSecond = false, found = false, inResponse = false, inAddInfo = false;
    QMap<QString, QString> children;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement()) {
            ++level;
            if (level == 2) {
                inFirstSecond = !seenSecond;
                seenSecond = true;
            } else if (level == 3 && inFirstSecond && !found) {
                found = inResponse = true;
                const QXmlStreamAttributes a = xml.attributes();
                response.success = a.value(QStringLiteral("success")).toString();
                response.code = a.value(QStringLiteral("code")).toString();
                response.status = a.value(QStringLiteral("status")).toString();
            } else if (level == 4 && inResponse && xml.name() == u"addInfo") {
                inAddInfo = true;
            } else if (level == 5 && inAddInfo) {
                const QString name = xml.name().toString().toLower();
                children.insert(name, xml.readElementText(QXmlStreamReader::IncludeChildElements));
                --level;   // the element's end was read with its text
            }
        } else if (xml.isEndElement()) {
            if (level == 3)
                inResponse = false;
            else if (level == 4)
                inAddInfo = false;
            --level;
        }
    }
    if (xml.hasError() || !found) {
        FLastReply = "NO XML RESPONSE";
        throw Exception(QStringLiteral("NO XML RESPONSE"));
    }
    const QStringList listed = children.value(QStringLiteral("elementlist")).split(u',', Qt::SkipEmptyParts);
    for (const QString& name : listed) {
        const QString key = name.trimmed().toLower();
        response.addInfo.insert(key, children.value(key));
    }
    if (response.success == QLatin1String("false")) {
        const QString text = QStringLiteral("%1 (Status: %2, Last command: %3, Printer status: %4)")
                                 .arg(response.code, response.status, response.addInfo.value(QStringLiteral("lastcommand")),
                                      response.addInfo.value(QStringLiteral("printerstatus")));
        FLastReply = EncodeCodePage(text, CodePage::Windows1252);
        throw Exception(text);
    }
    return true;
}

void TRCCoreEpsonFPRegivox::EpsonFP90IIIEth_CheckError()
{
    Response response;
    ReadResponse(response);
    FLastReply = "OK";
}

} // namespace variz
