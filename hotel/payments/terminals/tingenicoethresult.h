#pragma once
// The outcome of one card-terminal operation (TIngenicoEth): success, the error text shown
// to the user, the receipt lines the terminal handed over, and what each kind of reply
// carries. The operation creates the result; the caller owns it.
#include "common/core/currency.h"
#include "common/core/datetime.h"
#include <QByteArray>
#include <QString>
#include <QStringList>

namespace variz {

enum TIngenicoEthCardType : int { ictAuto = 0, ictDebitCard = 1, ictCreditCard = 2, ictOtherCards = 3 };

class TIngenicoEthResult
{
public:
    virtual ~TIngenicoEthResult() = default;

    bool Successful = false;
    QString ErrorMessage;
    QStringList Ticket;

    // Reads the data of the terminal's reply (positions from 1 as the terminal counts
    // them). A numeric field that is not digits raises EConvertError.
    virtual void ParseResponse(const QByteArray& data) = 0;
    // Splits the receipt text into lines: 24 characters wide, 42 after "^"; ESC, "^", "}",
    // "~" and DEL end a line and are dropped.
    void ParseTicket(const QByteArray& testo);
};

class TIngenicoEthPaymentVoidResult : public TIngenicoEthResult
{
public:
    QString CardPAN;
    TIngenicoEthCardType CardType = ictAuto;
    QString TransactionType;
    int TransactionSTAN = 0;
    TDateTime TransactionTimestamp = 0;
    int TransactionId = -1;
    QString AuthorizationCode;
    QString AcquirerId;

    // SMaC loyalty cards have numbers starting "605120".
    bool IsSMACCard() const { return CardPAN.startsWith(QLatin1String("605120")); }
    void ParseResponse(const QByteArray& data) override;
};

class TIngenicoEthBalanceResult : public TIngenicoEthResult
{
public:
    Currency Balance;
    void ParseResponse(const QByteArray& data) override;
};

class TIngenicoEthClosureResult : public TIngenicoEthResult
{
public:
    Currency TerminalTotal;
    Currency HostTotal;
    void ParseResponse(const QByteArray& data) override;
};

class TIngenicoEthSMACTransactionResult : public TIngenicoEthResult
{
public:
    int ErrorCode = 2;
    Currency Amount, Commission, Balance;
    QString TransactionId;
    void ParseResponse(const QByteArray& data) override;
    // The user's text of a SMaC outcome code; empty for 0.
    static QString TestoErrore(int codice);
};

} // namespace variz
