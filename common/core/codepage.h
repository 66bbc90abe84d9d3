#pragma once
// Single-byte code pages of files and devices: Windows-1252 and code page 850, by our own
// tables. Decoding never fails; encoding replaces what the page cannot hold (see ARCHITECTURE.md).
#include <QByteArray>
#include <QString>

namespace variz {

enum class CodePage { Windows1252, CP850 };

QString DecodeCodePage(const QByteArray& bytes, CodePage page);
QByteArray EncodeCodePage(const QString& text, CodePage page, char replacement = '?');
// The byte for one character, or -1 when the page has none.
int CodePageByte(char32_t ch, CodePage page);

} // namespace variz
