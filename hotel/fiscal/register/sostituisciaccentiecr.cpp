#include "hotel/fiscal/register/sostituisciaccentiecr.h"

namespace variz {

QString SostituisciAccentiECR(const QString& text)
{
    QString out;
    out.reserve(text.size() + text.size() / 4);
    for (const QChar ch : text) {
        switch (ch.unicode()) {
        case u'&': case 200: case 201: case 232: case 233: case 234: case 235:
            out += QStringLiteral("e'"); break;
        case 192: case 196: case 197: case 224: case 226: case 228: case 229:
            out += QStringLiteral("a'"); break;
        case 199: case 231:
            out += u'c'; break;
        case 204: case 205: case 236: case 238: case 239:
            out += QStringLiteral("i'"); break;
        case 210: case 212: case 213: case 214: case 216: case 242: case 244: case 245: case 246: case 248:
            out += QStringLiteral("o'"); break;
        case 217: case 218: case 219: case 249: case 251: case 252:
            out += QStringLiteral("u'"); break;
        case 0x20AC:
            out += QStringLiteral("E."); break;
        default:
            out += ch;
        }
    }
    return out;
}

} // namespace variz
