#pragma once
// TRCCoreEpsonFPRegivox: an Epson FP80II/FP90III printer that takes XML requests, reached
// through the register host program (protocol 18). A whole request is one queued command;
// the host answers the forward request with "[code]" followed by the printer's own answer
// ("OK" or the printer's XML response), which EpsonFP90IIIEth_CheckError judges.
//
// The request builders escape every attribute text, so that a customer's name with quotes
// or "&" stays one well-formed attribute and cannot add elements of its own.
#include "common/core/datetime.h"
#include "hotel/fiscal/register/rccoreregivox.h"
#include <QMap>

namespace variz {

class TRCCoreEpsonFPRegivox : public TRCCoreRegivox
{
public:
    TRCCoreEpsonFPRegivox(const QString& host, int port, int connectionTimeout, int commandTimeout);
    QString ClassName() const override { return QStringLiteral("TRCCoreEpsonFPRegivox"); }

    // <printNormal operator="1" font="1" data="..."/>
    void AddPrintNormal(QString& request, const QString& text) const;
    // <printRecMessage operator="1" messageType=".." index="FPrintRecIndex" font=".." message=".." />,
    // then FPrintRecIndex + 1.
    void AddPrintRecMessage(QString& request, int messageType, const QString& text, int font);
    // <printFiscalDocumentLine operator="1" font="1" documentLine=".." />
    void AddPrintFiscalDocumentLine(QString& request, const QString& text) const;

    // The printer's answer: what follows the host's "[code]", or the whole reply.
    QString PrinterReply() const;
    // The printer's answer.
    QString BuildLastErrorMessage() const override;

    // "OK", or an XML response whose success is not "false", passes (FLastReply becomes
    // "OK"). A response with success "false" raises "code (Status: .., Last command: ..,
    // Printer status: ..)"; an answer that is not such XML raises "NO XML RESPONSE"; no
    // answer at all raises the register connection error.
    void EpsonFP90IIIEth_CheckError();

    int FPrintRecIndex = 1;

protected:
    // The parts of the printer's XML response that the checks read.
    struct Response
    {
        QString success, code, status;
        QMap<QString, QString> addInfo;   // children of addInfo named in elementList, lower-case names
    };
    // Shared by both checks: true with the response for XML, false for "OK". Raises as
    // EpsonFP90IIIEth_CheckError says for everything else.
    bool ReadResponse(Response& response);
};

} // namespace variz
