#pragma once
// TSarema: the plain serial sender of the Xon-Xoff protocol (5). A text goes out as it is
// (Windows-1252, no terminator); the register gives no answer.
#include "hotel/fiscal/register/rccoreserialrc.h"
#include <QStringList>

namespace variz {

struct TRCSendContext;

class TSarema : public TRCCoreSerialRC
{
public:
    TSarema(const QString& port, int baud, int dataBits, int parity, int stopBits);
    QString ClassName() const override { return QStringLiteral("TSarema"); }
    using TRCCore::Operation;

    // False when the port is not open.
    bool Send(const QString& text);
    void Wait(int ms) const { Pause(ms); }

    // A text as the register prints it inside quotes: capitals, accented letters to their
    // base letters, the double quote to an apostrophe, control characters to blanks, any
    // other character outside printable ASCII left out.
    static QString ClearString(const QString& text);
};

// Sends each command, pausing "7Ext_Rc_Delay" milliseconds after each when above 0.
void InviaComandiSarema(const QStringList& commands, const TRCSendContext& context);
// The same with the pause given by the caller (the settings already read).
void InviaComandiSarema(const QStringList& commands, const TRCSendContext& context, int delayMs);

} // namespace variz
