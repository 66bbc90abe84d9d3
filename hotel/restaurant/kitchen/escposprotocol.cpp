#include "hotel/restaurant/kitchen/escposprotocol.h"
#include <QHash>

namespace variz::TESCPOSProtocol {

namespace {

const QHash<char16_t, QString>& replacements()
{
    static const QHash<char16_t, QString> table = [] {
        QHash<char16_t, QString> t;
        auto put = [&t](std::initializer_list<char16_t> codes, const char* to) {
            for (char16_t c : codes)
                t.insert(c, QString::fromLatin1(to));
        };
        put({34, 180}, "'");
        put({163}, "L");
        put({169, 199}, "C");
        put({192, 193}, "A'");
        put({194, 195, 196}, "A");
        put({198, 202, 203, 8364}, "E");
        put({200, 201}, "E'");
        put({204, 205}, "I'");
        put({206, 207}, "I");
        put({209}, "N");
        put({210, 211}, "O'");
        put({212, 213, 214}, "O");
        put({217, 218}, "U'");
        put({219, 220}, "U");
        put({221}, "Y");
        put({223}, "B");
        put({224, 225}, "a'");
        put({226, 227, 228}, "a");
        put({230, 234, 235}, "e");
        put({231}, "c");
        put({232, 233}, "e'");
        put({236, 237}, "i'");
        put({238, 239}, "i");
        put({241}, "n");
        put({242, 243}, "o'");
        put({244, 245, 246}, "o");
        put({249, 250}, "u'");
        put({251, 252}, "u");
        put({253, 255}, "y");
        put({352}, "S");
        put({353}, "s");
        put({381}, "Z");
        put({382}, "z");
        return t;
    }();
    return table;
}

} // namespace

QString ReplaceSpecialChars(const QString& text)
{
    QString out;
    out.reserve(text.size());
    for (QChar ch : text) {
        const char16_t c = ch.unicode();
        if (c == 9 || c == 10 || c == 13 || (c >= 35 && c <= 127)) {
            out += ch;
            continue;
        }
        const auto it = replacements().constFind(c);
        out += it == replacements().constEnd() ? QStringLiteral(" ") : *it;
    }
    return out;
}

QByteArray EncodeInitCommand() { return QByteArray("\x1B\x40", 2); }
QByteArray EncodePaperCutCommand() { return QByteArray("\x1D\x56\x01", 3); }
QByteArray EncodePaperFeedCommand() { return QByteArray("\x0A", 1); }

QByteArray EncodeCheckStatusCommand(uint8_t n)
{
    QByteArray b("\x10\x04", 2);
    b.append(char(n));
    return b;
}

QByteArray EncodePrintLineCommand(const QString& lineContent, TESCPOSFontStyleSet fontStyle,
                                  TESCPOSStringJustification justification, bool reverse)
{
    QByteArray b;
    b.append("\x1D\x42", 2).append(char(reverse ? 1 : 0));
    b.append("\x1B\x61", 2).append(char(justification));
    b.append("\x1B\x21", 2).append(char(fontStyle));
    for (QChar ch : ReplaceSpecialChars(lineContent))
        b.append(char(ch.unicode()));
    b.append('\x0A');
    return b;
}

QByteArray Encode(const TESCPOSCommand& c, bool* known)
{
    if (known)
        *known = true;
    switch (c.kind) {
    case TESCPOSCommand::Init: return EncodeInitCommand();
    case TESCPOSCommand::PaperCut: return EncodePaperCutCommand();
    case TESCPOSCommand::PaperFeed: return EncodePaperFeedCommand();
    case TESCPOSCommand::CheckStatus: return EncodeCheckStatusCommand(c.CheckType);
    case TESCPOSCommand::PrintLine:
        return EncodePrintLineCommand(c.LineContent, c.FontStyle, c.FontJustification, c.Reverse);
    }
    if (known)
        *known = false;
    return {};
}

TESCPOSError CheckResponse(const QByteArray& response)
{
    if (response.isEmpty())
        return {eptNoResponse, QStringLiteral("Response empty")};
    const uint8_t b = uint8_t(response.at(0));
    if (b & 0x04)
        return {eptCoverOpen, QStringLiteral("Cover open")};
    if (b & 0x20)
        return {eptPaperError, QStringLiteral("Paper error")};
    if (b & 0x40)
        return {eptUnknown, QStringLiteral("Error")};
    return {eptNoError, QString()};
}

} // namespace variz::TESCPOSProtocol
