#pragma once
// The pitches and control-code sets of the raw text printer, with the two built-in sets
// (Epson and IBM). A set is 15 entries of at most 5 bytes each, in a fixed order.
#include <QByteArray>
#include <QString>
#include <array>

namespace variz {

enum TTPCharacterSpacing { csPica, csElite, csFine };

enum TCSType { csEpson = 0, csIBM = 1, csCustom = 2 };

enum TControlStringEntry {
    csePica, cseElite, cseFine, cseCondensedOn, cseCondensedOff, cseBoldOn, cseBoldOff,
    cseItalicOn, cseItalicOff, cseUnderlineOn, cseUnderlineOff, cseExpandedOn, cseExpandedOff,
    cseCut, cseReset
};

inline constexpr int ControlStringCount = 15;
inline constexpr int ControlStringMaxLength = 5;

using TControlStrings = std::array<QByteArray, ControlStringCount>;

// The entries of the Epson or IBM set; the custom set starts with every entry empty.
TControlStrings StandardControlStrings(TCSType type);
// The settings value name of an entry: "CS_Pica", "CS_Elite", ... "CS_Reset".
QString ControlStringValueName(int entry);

} // namespace variz
