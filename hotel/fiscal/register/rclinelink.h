#pragma once
// TRCLineLink: what a document needs of a register that takes a whole document at once
// (the register host program, the exchange-file drivers): send the lines, get the outcome.
// Transport failures raise (Exception with the link's text; EAbort when cancelled); a
// register that answers with a refusal gives ok false with its message and code.
#include <QByteArray>
#include <QString>
#include <QStringList>

namespace variz {

struct TRCSendResult
{
    bool ok = false;
    int errorCode = 0;   // the register's code, 0 when it gave none
    QByteArray reply;    // the register's answer as received
    QString message;     // the text to show when ok is false
};

class TRCLineLink
{
public:
    virtual ~TRCLineLink() = default;
    virtual TRCSendResult Send(const QStringList& lines) = 0;
};

} // namespace variz
