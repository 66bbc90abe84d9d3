#include "hotel/payments/terminals/tingenicoethresult.h"
#include "common/core/clock.h"
#include "common/core/errors.h"

namespace variz {

namespace {

// Characters from..to (from 1, both included) of the reply; shorter when the reply ends.
QString Campo(const QByteArray& data, int da, int a)
{
    return QString::fromLatin1(data.mid(da - 1, a - da + 1));
}

qint64 Numero(const QByteArray& data, int da, int a)
{
    const QString testo = Campo(data, da, a);
    bool ok = !testo.isEmpty();
    for (QChar c : testo)
        ok = ok && c.isDigit();
    if (!ok)
        throw EConvertError(QStringLiteral("'%1' non è un numero valido").arg(testo));
    return testo.toLongLong();
}

Currency Centesimi(qint64 centesimi)
{
    return Currency::fromRaw(centesimi * (Currency::Scale / 100));
}

// Day of the year (001 = 1 January of the current year), hour and minute; a malformed
// field leaves 0.
TDateTime Timestamp(const QByteArray& data, int da)
{
    bool okG = false, okH = false, okM = false;
    const int giorno = Campo(data, da, da + 2).toInt(&okG);
    const int ora = Campo(data, da + 3, da + 4).toInt(&okH);
    const int minuto = Campo(data, da + 5, da + 6).toInt(&okM);
    if (!okG || !okH || !okM || giorno < 1 || giorno > 366 || ora > 23 || minuto > 59)
        return 0;
    int anno = 0, mese = 0, g = 0;
    DecodeDate(Now(), anno, mese, g);
    return EncodeDate(anno - 1, 12, 31) + giorno + EncodeTime(ora, minuto, 0);
}

} // namespace

void TIngenicoEthResult::ParseTicket(const QByteArray& testo)
{
    Ticket.clear();
    int larghezza = 24;
    QString riga;
    auto chiudi = [&] {
        if (!riga.isEmpty())
            Ticket << riga;
        riga.clear();
    };
    for (char c : testo) {
        switch (c) {
        case '\x1b':
            chiudi();
            break;
        case '^':
            chiudi();
            larghezza = 42;
            break;
        case '}':
        case '~':
        case '\x7f':
            chiudi();
            larghezza = 24;
            break;
        default:
            riga += QChar::fromLatin1(c);
            if (riga.size() >= larghezza)
                chiudi();
        }
    }
}

void TIngenicoEthPaymentVoidResult::ParseResponse(const QByteArray& data)
{
    Successful = Campo(data, 11, 12) == QLatin1String("00");
    CardType = static_cast<TIngenicoEthCardType>(Numero(data, 48, 48));
    AcquirerId = Campo(data, 49, 59);
    TransactionSTAN = int(Numero(data, 60, 65));
    bool ok = false;
    const int id = Campo(data, 66, 71).toInt(&ok);
    TransactionId = ok ? id : -1;
    if (Successful) {
        QString pan = Campo(data, 13, 31);
        while (pan.startsWith(u'0'))
            pan.remove(0, 1);
        CardPAN = pan;
        TransactionType = Campo(data, 32, 34);
        AuthorizationCode = Campo(data, 35, 40);
        TransactionTimestamp = Timestamp(data, 41);
    } else {
        ErrorMessage = Campo(data, 13, 36).trimmed();
    }
}

void TIngenicoEthBalanceResult::ParseResponse(const QByteArray& data)
{
    Successful = Campo(data, 11, 12) == QLatin1String("00");
    if (Successful)
        Balance = Centesimi(Numero(data, 13, 28));
}

void TIngenicoEthClosureResult::ParseResponse(const QByteArray& data)
{
    Successful = Campo(data, 11, 12) == QLatin1String("00");
    if (Successful) {
        TerminalTotal = Centesimi(Numero(data, 13, 28));
        HostTotal = Centesimi(Numero(data, 29, 44));
    } else {
        ErrorMessage = Campo(data, 13, 31).trimmed();
    }
}

QString TIngenicoEthSMACTransactionResult::TestoErrore(int codice)
{
    switch (codice) {
    case 0: return {};
    case 1: return QStringLiteral("Servizio fiscale chiuso!");
    case 2: return QStringLiteral("Applicativo SMAC non abilitato sul terminale!");
    case 7: return QStringLiteral("Operazione annullata!");
    case 8: return QStringLiteral("Errore nella transazione online!");
    case 9: return QStringLiteral("Transazione non autorizzata o card operatore non inserita!");
    case 91: return QStringLiteral("Identificativo terminale errato/non accettato!");
    default: return QStringLiteral("Risposta incongruente o errata!");
    }
}

void TIngenicoEthSMACTransactionResult::ParseResponse(const QByteArray& data)
{
    ErrorCode = int(Numero(data, 11, 12));
    Successful = ErrorCode == 0;
    ErrorMessage = TestoErrore(ErrorCode);
    if (!Successful)
        return;
    Amount = Centesimi(Numero(data, 18, 25));
    Commission = Centesimi(Numero(data, 26, 33));
    Balance = Centesimi(Numero(data, 34, 41));
    const int n = int(Numero(data, 42, 43));
    if (n > 0)
        TransactionId = Campo(data, 44, 43 + n);
}

} // namespace variz
