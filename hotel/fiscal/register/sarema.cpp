#include "hotel/fiscal/register/sarema.h"
#include "common/core/codepage.h"
#include "hotel/fiscal/register/serialsender.h"

namespace variz {

TSarema::TSarema(const QString& port, int baud, int dataBits, int parity, int stopBits)
    : TRCCoreSerialRC(port, baud, dataBits, parity, stopBits, 0)
{
}

bool TSarema::Send(const QString& text)
{
    if (!Connected())
        return false;
    WriteBytes(EncodeCodePage(text, CodePage::Windows1252));
    return true;
}

QString TSarema::ClearString(const QString& text)
{
    const QString base = text.normalized(QString::NormalizationForm_D).toUpper();
    QString out;
    out.reserve(base.size());
    for (QChar c : base) {
        const char16_t u = c.unicode();
        if (u == u'"')
            out += u'\'';
        else if (u < 0x20 || u == 0x7F)
            out += u' ';
        else if (u < 0x7F)
            out += c;
    }
    return out;
}

void InviaComandiSarema(const QStringList& commands, const TRCSendContext& context)
{
    InviaComandiSarema(commands, context, context.IntParam(QStringLiteral("7Ext_Rc_Delay"), 0));
}

void InviaComandiSarema(const QStringList& commands, const TRCSendContext& context, int delay)
{
    const TCollegamento& l = context.link;
    TSarema sarema(l.port, l.baud, l.databits, l.parity, l.stopbits);
    OpenSerialSender(sarema, context, [&] {
        for (const QString& command : commands) {
            if (!sarema.Send(command))
                RaiseErroreCollegamentoECR();
            if (delay > 0)
                sarema.Wait(delay);
        }
    });
}

} // namespace variz
