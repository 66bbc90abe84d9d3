#include "common/text/fiscalcodes.h"

namespace variz {

namespace {

bool isDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

bool isCapital(QChar c)
{
    return c >= u'A' && c <= u'Z';
}

// A digit, or the letter that stands for it in the codes issued to namesakes (omocodia):
// 0-9 become L M N P Q R S T U V.
bool isDigitOrSubstitute(QChar c)
{
    return isDigit(c) || QStringView(u"LMNPQRSTUV").contains(c);
}

// Values of the characters in the odd positions (1st, 3rd, ...), for 0-9 and for A-Z.
constexpr int oddValue[26] = {1, 0, 5, 7, 9, 13, 15, 17, 19, 21, 2, 4, 18,
                              20, 11, 3, 6, 8, 12, 14, 16, 10, 22, 25, 24, 23};

int placeOf(QChar c)
{
    return isDigit(c) ? c.unicode() - u'0' : c.unicode() - u'A';
}

} // namespace

bool ValidPartitaIva(const QString& text)
{
    if (text.size() != 11)
        return false;
    for (QChar c : text)
        if (!isDigit(c))
            return false;
    int sum = 0;
    for (int i = 0; i < 10; ++i) {
        const int digit = text[i].unicode() - u'0';
        if (i % 2 == 0) {
            sum += digit;
        } else {
            const int twice = digit * 2;
            sum += twice > 9 ? twice - 9 : twice;
        }
    }
    return (10 - sum % 10) % 10 == text[10].unicode() - u'0';
}

bool ValidCodiceFiscale(const QString& text)
{
    if (text.size() == 11)
        return ValidPartitaIva(text);
    if (text.size() != 16)
        return false;
    static const QString letterPositions = QStringLiteral("LLLLLLDDMDDLDDDL");
    static const QString monthLetters = QStringLiteral("ABCDEHLMPRST");
    for (int i = 0; i < 16; ++i) {
        const QChar c = text[i];
        switch (letterPositions[i].unicode()) {
        case u'L':
            if (!isCapital(c))
                return false;
            break;
        case u'D':
            if (!isDigitOrSubstitute(c))
                return false;
            break;
        default:
            if (!monthLetters.contains(c))
                return false;
        }
    }
    int sum = 0;
    for (int i = 0; i < 15; ++i) {
        const int place = placeOf(text[i]);
        sum += i % 2 == 0 ? oddValue[place] : place; // i even = odd position, counted from 1
    }
    return text[15].unicode() - u'A' == sum % 26;
}

} // namespace variz
