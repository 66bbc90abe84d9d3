#include "common/net/emailaddress.h"
#include <QElapsedTimer>
#include "support/printers.h"
#include <gtest/gtest.h>

using namespace variz;

TEST(IsValidEmail, Table)
{
    struct Case
    {
        const char* text;
        bool valid;
    };
    const Case cases[] = {
        {"mario.rossi@hotel-sole.it", true},
        {"Mario Rossi <mario.rossi@example.com>", true},
        {"\"Rossi, Mario\" <m@example.com>", true},
        {"user@[192.168.1.20]", true},
        {"user@[IPv6:2001:db8::1]", true},
        {"\"mario rossi\"@example.com", true},
        {"o'neil+tag@sub.example.co.uk", true},
        {"MARIO@EXAMPLE.COM", true},
        {"", false},
        {".mario@example.com", false},
        {"mario..rossi@example.com", false},
        {"mario@localhost", false},
        {"mario@-hotel.it", false},
        {"mario@hotel-.it", false},
        {"mario@hotel.i", false},
        {"mario rossi@example.com", false},
        {"mario@example.com>", false},
        {"<mario@example.com", false},
        {"mario@[256.1.1.1]", false},
        {"mario@exa mple.com", false},
        {"mario@example.com\n", false},
        {"mario", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(IsValidEmail(QString::fromUtf8(c.text)), c.valid) << c.text;
}

TEST(IsValidEmail, LongNearMissesAnswerQuickly)
{
    QElapsedTimer t;
    t.start();
    EXPECT_FALSE(IsValidEmail(QString(5000, u'a') + u'!' + u' '));
    EXPECT_FALSE(IsValidEmail(QString(2000, u'a').replace(u'a', QStringLiteral("a ")) + u'@'));
    EXPECT_LT(t.elapsed(), 1000);
}
