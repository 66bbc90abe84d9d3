#pragma once
// The few ESC/POS commands the kitchen printers get, and their bytes. Text is reduced to
// plain 7-bit characters before it is sent (accented vowels become the vowel and an
// apostrophe, the euro sign an E, anything else unknown a blank).
#include <QByteArray>
#include <QString>
#include <cstdint>
#include <vector>

namespace variz {

enum TESCPOSStringJustification { epsjLeft, epsjCenter, epsjRight };

enum TESCPOSErrorType {
    eptUnknown, eptNoError, eptNoResponse, eptCoverOpen, eptPaperError,
    eptConnectionError, eptConfigurationError, eptUnknownCommand, eptGeneric
};

// Print-mode bits of ESC !; a style is their OR (epfsNormal adds nothing).
enum TESCPOSFontStyle : uint8_t {
    epfsNormal = 0, epfsFontB = 1, epfsBold = 8, epfsDoubleHeight = 16, epfsDoubleWidth = 32
};
using TESCPOSFontStyleSet = uint8_t;

struct TESCPOSError
{
    TESCPOSErrorType ErrorType = eptNoError;
    QString ErrorMessage;
};

// One command of a print job.
struct TESCPOSCommand
{
    enum Kind { Init, PaperCut, PaperFeed, CheckStatus, PrintLine };
    Kind kind = Init;
    uint8_t CheckType = 0;
    QString LineContent;
    TESCPOSFontStyleSet FontStyle = epfsNormal;
    TESCPOSStringJustification FontJustification = epsjLeft;
    bool Reverse = false;

    static TESCPOSCommand line(const QString& text, TESCPOSFontStyleSet style,
                               TESCPOSStringJustification justification, bool reverse)
    {
        TESCPOSCommand c;
        c.kind = PrintLine;
        c.LineContent = text;
        c.FontStyle = style;
        c.FontJustification = justification;
        c.Reverse = reverse;
        return c;
    }
    static TESCPOSCommand of(Kind kind) { TESCPOSCommand c; c.kind = kind; return c; }
};

// The commands of one print job for one printer. Ready: complete, the print pass may send it.
struct TESCPOSCommandQueue
{
    QString PrinterIP;
    int PrinterPort = 0;
    QString PrinterDescription;
    bool Ready = false;
    std::vector<TESCPOSCommand> Commands;
};

namespace TESCPOSProtocol {
QByteArray EncodeInitCommand();
QByteArray EncodePaperCutCommand();
QByteArray EncodePaperFeedCommand();
QByteArray EncodeCheckStatusCommand(uint8_t n);
QByteArray EncodePrintLineCommand(const QString& lineContent, TESCPOSFontStyleSet fontStyle,
                                  TESCPOSStringJustification justification, bool reverse);
// Any command; eptUnknownCommand for a kind it does not know is raised by the caller.
QByteArray Encode(const TESCPOSCommand& command, bool* known = nullptr);
// The offline-status byte of DLE EOT 2.
TESCPOSError CheckResponse(const QByteArray& response);
QString ReplaceSpecialChars(const QString& text);
} // namespace TESCPOSProtocol

} // namespace variz
