#pragma once
// Card numbers as the client table keeps them (CLIENTI.NUMCCR): sealed by the program's secret
// codec under the key name "CLIENTI.NUMCCR" bound to the client's code, so a sealed number
// copied onto another client does not open. The old enciphered form (cardcipher.h) is still
// read and is rewritten sealed by ResealCardNumbers. A clear number is shown in full only in
// the reservation window's card field; everywhere else MaskCardNumber; it is never logged.
#include <QString>
#include <QStringList>

namespace variz {

class Connection;
class SecretCodec;

// The name the sealed value is bound to: "CLIENTI.NUMCCR" and the client's code.
QString CardNumberKeyName(int codiceCliente);

// The sealed form of number (cleaned first); an empty number gives an empty value. Raises
// Exception when the program has no secret codec.
QString SealCardNumber(const SecretCodec* codec, int codiceCliente, const QString& number);
QString SealCardNumber(int codiceCliente, const QString& number);
// The clear number of a stored value: sealed (empty when it does not open, or without a
// codec), in the old enciphered form (its decoding error reaches the caller), or empty.
QString OpenCardNumber(const SecretCodec* codec, int codiceCliente, const QString& stored);
QString OpenCardNumber(int codiceCliente, const QString& stored);
// Every character but the last four replaced by "*"; empty stays empty.
QString MaskCardNumber(const QString& number);

struct TCardResealResult
{
    int sealed = 0;
    // Codes of the clients whose stored text does not decode: left as they are.
    QList<int> undecodable;
};

// Rewrites sealed every card number stored in the old form, in one transaction (rolled back
// and raised on failure). A row changed meanwhile is left alone.
TCardResealResult ResealCardNumbers(Connection& company, const SecretCodec& codec);

} // namespace variz
