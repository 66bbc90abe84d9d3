#include "hotel/fiscal/register/rccoreepsontmt801fv.h"
#include "common/core/codepage.h"
#include "common/core/errors.h"
#include "hotel/fiscal/register/registerreplychecks.h"

namespace variz {

QString TRCCoreEpsonTMT801FV::Pdu(const QStringList& numerici, const QString& identificatore, const QStringList& testi)
{
    QString pdu = numerici.join(u';') + identificatore;
    for (const QString& t : testi) {
        pdu += t;
        if (!pdu.endsWith(u'/'))
            pdu += u'\r';
    }
    return pdu;
}

QByteArray TRCCoreEpsonTMT801FV::BuildFrame(const QByteArray& pdu)
{
    uint8_t x = 255;
    for (char c : pdu)
        x ^= uint8_t(c);
    QByteArray f;
    f += ESC;
    f += 'P';
    f += pdu;
    f += QByteArray::number(x, 16).toUpper().rightJustified(2, '0');
    f += ESC;
    f += '\\';
    return f;
}

bool TRCCoreEpsonTMT801FV::SendCommand(const QByteArray& pdu)
{
    if (!Connected())
        Connect();
    Operation op(*this);
    FLastReply.clear();
    m_buffer.clear();
    WriteBytes(BuildFrame(pdu));
    PollInput(PauseMs);
    return true;
}

void TRCCoreEpsonTMT801FV::ReceiveBytes(const QByteArray& data)
{
    NotifyReceived(data);
    m_buffer += data;
    for (;;) {
        const qsizetype start = m_buffer.indexOf('\x02');
        const qsizetype end = start < 0 ? -1 : m_buffer.indexOf('\x03', start);
        if (end < 0)
            break;
        FLastReply = m_buffer.mid(start, end - start + 1);
        m_buffer.remove(0, end + 1);
    }
}

QString TestoErroreTMT801FV(int code)
{
    switch (code) {
    case 1: return QStringLiteral("RTC uninitialized");
    case 2: return QStringLiteral("Control byte error");
    case 4: return QStringLiteral("Parameter error");
    case 5: return QStringLiteral("RTC readout error");
    case 6: return QStringLiteral("Fiscal memory operation error");
    case 16: return QStringLiteral("incorrect description");
    case 17: return QStringLiteral("incorrect quantity");
    case 18: return QStringLiteral("Tax rate error");
    case 19: case 20: return QStringLiteral("Price error (syntax, scope, or missing)");
    case 21: return QStringLiteral("Printer error");
    case 26: return QStringLiteral("Discount value error, e.g. the discounted amount is larger than the total at the given rate");
    case 40: return QStringLiteral("Operation error related to the fiscal memory status (corrupt, full, closed)");
    case 82: return QStringLiteral("A forbidden attempt to repeat a discount/surcharge operation");
    case 98: return QStringLiteral("The service jumper is shorted");
    default: return {};
    }
}

void InviaComandoTMT801FV(TRCCoreEpsonTMT801FV& link, const QString& pdu)
{
    try {
        link.SendCommand(EncodeCodePage(pdu, CodePage::Windows1252));
    } catch (const EAbort&) {
        throw;
    } catch (const Exception& e) {
        RaiseErroreCollegamentoECR(e.message());
    }
    // The answer has the Epson error frame's shape; no answer is no error (the printer
    // answers only when something is wrong).
    const QString testo = TestoErroreTMT801FV(std::max(0, CodiceErroreEpsonFP(link.FLastReply)));
    if (!testo.isEmpty())
        throw Exception(testo + QStringLiteral("\r\nImpossibile effettuare la stampa."));
}

} // namespace variz
