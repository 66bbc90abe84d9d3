#include "common/text/fiscalcodes.h"
#include "support/printers.h"
#include <QRandomGenerator>
#include <gtest/gtest.h>

using namespace variz;

namespace {

// Independent check-character generators, written from the published rules.
QChar partitaIvaCheckDigit(const QString& first10)
{
    static const int doubled[10] = {0, 2, 4, 6, 8, 1, 3, 5, 7, 9}; // 2d, less 9 above 9
    int sum = 0;
    for (int pos = 1; pos <= 10; ++pos) {
        const int d = first10[pos - 1].digitValue();
        sum += pos % 2 == 1 ? d : doubled[d];
    }
    return QChar(u'0' + (10 - sum % 10) % 10);
}

QChar codiceFiscaleCheckLetter(const QString& first15)
{
    static const QString chars = u"0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ"_s;
    static const int odd[36] = {1, 0, 5, 7, 9, 13, 15, 17, 19, 21,
                                1, 0, 5, 7, 9, 13, 15, 17, 19, 21, 2, 4, 18, 20, 11, 3, 6, 8, 12, 14, 16,
                                10, 22, 25, 24, 23};
    static const int even[36] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9,
                                 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19,
                                 20, 21, 22, 23, 24, 25};
    int sum = 0;
    for (int pos = 1; pos <= 15; ++pos) {
        const int k = int(chars.indexOf(first15[pos - 1]));
        sum += pos % 2 == 1 ? odd[k] : even[k];
    }
    return QChar(u'A' + sum % 26);
}

const QString letters = u"ABCDEFGHIJKLMNOPQRSTUVWXYZ"_s;
const QString digits = u"0123456789"_s;
const QString months = u"ABCDEHLMPRST"_s;
const QString shape = u"LLLLLLDDMDDLDDDL"_s; // letter, digit or month letter per position

QChar pick(const QString& from, QRandomGenerator& rng)
{
    return from[rng.bounded(int(from.size()))];
}

QString randomCodiceFiscale(QRandomGenerator& rng)
{
    QString code;
    for (int i = 0; i < 15; ++i)
        code += pick(shape[i] == u'L' ? letters : shape[i] == u'D' ? digits : months, rng);
    return code + codiceFiscaleCheckLetter(code);
}

QString randomPartitaIva(QRandomGenerator& rng)
{
    QString number;
    for (int i = 0; i < 10; ++i)
        number += pick(digits, rng);
    return number + partitaIvaCheckDigit(number);
}

} // namespace

TEST(ValidPartitaIva, GeneratedNumbersAndEverySingleDigitChange)
{
    QRandomGenerator rng(11);
    for (int n = 0; n < 200; ++n) {
        const QString piva = randomPartitaIva(rng);
        ASSERT_TRUE(ValidPartitaIva(piva)) << piva.toStdString();
        EXPECT_TRUE(ValidCodiceFiscale(piva)) << piva.toStdString();
        for (int pos = 0; pos < 11; ++pos) {
            for (QChar d : digits) {
                if (d == piva[pos])
                    continue;
                QString wrong = piva;
                wrong[pos] = d;
                EXPECT_FALSE(ValidPartitaIva(wrong)) << wrong.toStdString();
            }
        }
    }
}

TEST(ValidPartitaIva, ShapeAndSumEndingInZero)
{
    // 1+0+... : weighted sum 10 ends in 0, so the check digit must be 0.
    EXPECT_TRUE(ValidPartitaIva(u"10000000090"_s)); // 1 + (9*2-9)=9 -> 10
    EXPECT_FALSE(ValidPartitaIva(u"10000000091"_s));
    EXPECT_TRUE(ValidPartitaIva(u"00000000000"_s));
    const QString bad[] = {u"1234567890"_s, u"123456789012"_s, QString(), u"1000000009A"_s,
                           u"A0000000090"_s, u" 0000000000"_s, u"0000000000 "_s, u"１0000000090"_s};
    for (const auto& text : bad)
        EXPECT_FALSE(ValidPartitaIva(text)) << text.toStdString();
}

TEST(ValidCodiceFiscale, KnownCodesPlainAndOmocodic)
{
    const struct { QString code; bool valid; } cases[] = {
        {u"RSSMRA85T10A562S"_s, true},
        {u"RSSMRA85T10A56NH"_s, true},   // namesake: the last digit 2 written N
        {u"RSSMRA85T10ARSNO"_s, true},   // the three last digits replaced
        {u"RSSMRAURTMLARSNL"_s, true},   // every digit replaced
        {u"RSSMRAU5T10A562P"_s, true},   // a letter in position 7 only
        {u"RSSMRA85T10A56NS"_s, false},  // the plain code's check letter
        {u"RSSMRA85T10A56NI"_s, false},  // wrong check letter
        {u"RSSMRA85T10A56nH"_s, false},  // lower-case substitute
        {u"rssmra85t10a56nh"_s, false},
        {u"rssmra85t10a562s"_s, false},
        {u"RSSMRA85T10A562s"_s, false},
        {u"RSSMRA85T10A56OH"_s, false},  // O stands for no digit
        {u"RSSMRA85T10A562"_s, false},   // 15 characters
        {u"RSSMRA85T10A562SX"_s, false}, // 17 characters
        {QString(), false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ValidCodiceFiscale(c.code), c.valid) << c.code.toStdString();
}

TEST(ValidCodiceFiscale, GeneratedCodesAndTheirMutations)
{
    QRandomGenerator rng(16);
    for (int n = 0; n < 300; ++n) {
        const QString cf = randomCodiceFiscale(rng);
        ASSERT_TRUE(ValidCodiceFiscale(cf)) << cf.toStdString();
        // Any other character of the same kind in any position breaks the check.
        for (int pos = 0; pos < 16; ++pos) {
            const QString& sameKind = shape[pos] == u'D' ? digits : shape[pos] == u'M' ? months : letters;
            for (QChar c : sameKind) {
                if (c == cf[pos])
                    continue;
                QString wrong = cf;
                wrong[pos] = c;
                EXPECT_FALSE(ValidCodiceFiscale(wrong)) << wrong.toStdString();
            }
        }
        EXPECT_FALSE(ValidCodiceFiscale(cf.toLower()));
    }
}

TEST(ValidCodiceFiscale, RefusesCharactersOfTheWrongKind)
{
    QRandomGenerator rng(17);
    for (int n = 0; n < 50; ++n) {
        const QString cf = randomCodiceFiscale(rng);
        for (int pos = 0; pos < 16; ++pos) {
            QString wrong = cf;
            if (shape[pos] == u'D') {
                // Only the ten letters that stand for digits in the codes of namesakes.
                for (QChar c : letters) {
                    wrong[pos] = c;
                    wrong[15] = codiceFiscaleCheckLetter(wrong.left(15));
                    EXPECT_EQ(ValidCodiceFiscale(wrong), u"LMNPQRSTUV"_s.contains(c)) << wrong.toStdString();
                    wrong[pos] = c.toLower();
                    EXPECT_FALSE(ValidCodiceFiscale(wrong)) << wrong.toStdString();
                }
            } else {
                wrong[pos] = u'7';
                if (pos < 15)
                    wrong[15] = codiceFiscaleCheckLetter(wrong.left(15));
                EXPECT_FALSE(ValidCodiceFiscale(wrong)) << wrong.toStdString();
                if (shape[pos] == u'L') {
                    wrong = cf;
                    wrong[pos] = cf[pos].toLower();
                    EXPECT_FALSE(ValidCodiceFiscale(wrong)) << wrong.toStdString();
                }
            }
        }
        // Month letters other than the twelve are refused even with a matching check letter.
        for (QChar c : u"FGIJKNOQUVWXYZ"_s) {
            QString wrong = cf;
            wrong[8] = c;
            wrong[15] = codiceFiscaleCheckLetter(wrong.left(15));
            EXPECT_FALSE(ValidCodiceFiscale(wrong)) << wrong.toStdString();
        }
    }
}
