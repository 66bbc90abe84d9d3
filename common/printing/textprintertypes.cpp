#include "common/printing/textprintertypes.h"

namespace variz {

namespace {

const char* const EntryNames[ControlStringCount] = {
    "Pica", "Elite", "Fine", "CondensedOn", "CondensedOff", "BoldOn", "BoldOff", "ItalicOn",
    "ItalicOff", "UnderlineOn", "UnderlineOff", "ExpandedOn", "ExpandedOff", "Cut", "Reset"};

} // namespace

TControlStrings StandardControlStrings(TCSType type)
{
    if (type == csEpson)
        return {QByteArray("\x12\x1b\x50"), "\x1b\x4d", "\x1b\x67", "\x0f", "\x12", "\x1b\x47", "\x1b\x48",
                "\x1b\x34", "\x1b\x35", "\x1b\x2d\x31", "\x1b\x2d\x30", "\x1b\x57\x31", "\x1b\x57\x30",
                "\x1b\x6d", "\x1b\x40"};
    if (type == csIBM)
        return {QByteArray("\x12"), "\x1b\x3a", "", "\x0f", "\x12", "\x1b\x47", "\x1b\x48", "", "",
                "\x1b\x2d\x31", "\x1b\x2d\x30", "\x1b\x57\x31", "\x1b\x57\x30", "\x1b\x6d", "\x1b\x40"};
    return {};
}

QString ControlStringValueName(int entry)
{
    return QStringLiteral("CS_") + QLatin1String(EntryNames[entry]);
}

} // namespace variz
