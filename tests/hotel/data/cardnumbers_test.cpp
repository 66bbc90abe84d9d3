// Card numbers in the client table: sealed and bound to the client, the old enciphered form
// read and rewritten sealed, and only the last four digits shown outside the card field.
#include "common/core/errors.h"
#include "common/db/dbhelpers.h"
#include "hotel/data/cardcipher.h"
#include "hotel/data/cardnumbers.h"
#include "hotel/data/dmhotel.h"
#include "common/db/programcontext.h"
#include "hotel/settings/params/secretcodecaesgcm.h"
#include "hotel/settings/schema/schemafixture.h"
#include <gtest/gtest.h>

using namespace variz;

namespace {

const QString Visa = QStringLiteral("4111111111111111");

class CardNumbersTest : public test::CompanyDbFixture
{
protected:
    AesGcmSecretCodec codec{QByteArray(32, '\x11')};

    void client(int codice, const QString& numccr)
    {
        ExecSQLConn(conn(), QStringLiteral("INSERT INTO CLIENTI (CODICE, COGNOME, NUMCCR) VALUES (:C, 'Rossi', :N)"),
                    {{QStringLiteral("C"), codice}, {QStringLiteral("N"), numccr.isNull() ? Variant::null() : Variant(numccr)}},
                    -1);
    }
    QString stored(int codice)
    {
        return SQLValueConn(conn(), QStringLiteral("SELECT NUMCCR FROM CLIENTI WHERE CODICE = :C"),
                            SqlParamMap{{QStringLiteral("C"), codice}})
            .toString();
    }
};

TEST_F(CardNumbersTest, ASealedNumberOpensOnlyForItsClient)
{
    const QString sealed = SealCardNumber(&codec, 7, QStringLiteral("4111 1111-1111 1111"));
    EXPECT_TRUE(sealed.startsWith(QStringLiteral("enc1:")));
    EXPECT_FALSE(sealed.contains(QStringLiteral("1111")));
    EXPECT_EQ(OpenCardNumber(&codec, 7, sealed), Visa);
    EXPECT_EQ(OpenCardNumber(&codec, 8, sealed), QString()) << "copied onto another client it does not open";
    EXPECT_EQ(OpenCardNumber(nullptr, 7, sealed), QString()) << "without the installation key nothing opens";
    EXPECT_EQ(SealCardNumber(&codec, 7, QStringLiteral(" - ")), QString());
    EXPECT_THROW(SealCardNumber(nullptr, 7, Visa), Exception);
    // The widened column holds the sealed form of a long number.
    client(7, SealCardNumber(&codec, 7, QString(32, u'9')));
    EXPECT_EQ(OpenCardNumber(&codec, 7, stored(7)), QString(32, u'9'));
}

TEST_F(CardNumbersTest, TheOldFormIsReadWithTheClientCode)
{
    EXPECT_EQ(OpenCardNumber(&codec, 42, TCardCipher::crypt(QStringLiteral("42"), Visa)), Visa);
    EXPECT_EQ(OpenCardNumber(&codec, 42, QString()), QString());
    EXPECT_THROW(OpenCardNumber(&codec, 42, QStringLiteral("AB+C")), Exception);
}

TEST(CardNumbers, OnlyTheLastFourDigitsShow)
{
    EXPECT_EQ(MaskCardNumber(Visa), QStringLiteral("************1111"));
    EXPECT_EQ(MaskCardNumber(QStringLiteral("123")), QStringLiteral("123"));
    EXPECT_EQ(MaskCardNumber(QString()), QString());
}

TEST_F(CardNumbersTest, ResealRewritesTheOldFormAndLeavesTheRest)
{
    const QString alreadySealed = SealCardNumber(&codec, 2, QStringLiteral("5500000000000004"));
    client(1, TCardCipher::crypt(QStringLiteral("1"), Visa));
    client(2, alreadySealed);
    client(3, QString());
    client(4, QStringLiteral("non valido!"));
    client(5, TCardCipher::crypt(QStringLiteral("5"), QStringLiteral("378282246310005")));

    const TCardResealResult r = ResealCardNumbers(conn(), codec);
    EXPECT_EQ(r.sealed, 2);
    EXPECT_EQ(r.undecodable, QList<int>{4});
    EXPECT_EQ(OpenCardNumber(&codec, 1, stored(1)), Visa);
    EXPECT_TRUE(stored(1).startsWith(QStringLiteral("enc1:")));
    EXPECT_EQ(stored(2), alreadySealed);
    EXPECT_TRUE(SQLValueConn(conn(), QStringLiteral("SELECT NUMCCR FROM CLIENTI WHERE CODICE = 3")).isNull());
    EXPECT_EQ(stored(4), QStringLiteral("non valido!"));
    EXPECT_EQ(OpenCardNumber(&codec, 5, stored(5)), QStringLiteral("378282246310005"));

    EXPECT_EQ(ResealCardNumbers(conn(), codec).sealed, 0) << "a second run finds nothing left";
}

// The client dataset stores a typed number sealed under the new client's code and shows the
// last four digits everywhere but through the card field's own accessor.
TEST_F(CardNumbersTest, TheClientDataSetSealsWhatIsTypedAndShowsTheLastFourDigits)
{
    auto shared = std::make_shared<AesGcmSecretCodec>(QByteArray(32, '\x22'));
    SetProgramSecretCodec(shared);
    SetDbAzienda(&conn());
    struct Restore
    {
        ~Restore()
        {
            SetDbAzienda(nullptr);
            SetProgramSecretCodec(nullptr);
        }
    } restore;
    client(5, TCardCipher::crypt(QStringLiteral("5"), QStringLiteral("378282246310005")));
    client(6, QStringLiteral("non valido!"));
    TdmHotel dm;
    dm.tbClienti.open();
    dm.tbClienti.append();
    dm.tbClienti[QStringLiteral("COGNOME")].setValue(Variant(QStringLiteral("Bianchi")));
    dm.tbClienti[QStringLiteral("NUMCCR")].setText(QStringLiteral("4111-1111-1111-1111"));
    dm.tbClienti.post();
    const int codice = dm.tbClienti[QStringLiteral("CODICE")].value().toInt();
    EXPECT_GT(codice, 0);
    EXPECT_EQ(OpenCardNumber(shared.get(), codice, stored(codice)), Visa);
    EXPECT_EQ(dm.tbClienti[QStringLiteral("NUMCCR")].displayText(), QStringLiteral("************1111"));
    EXPECT_EQ(dm.tbClienti[QStringLiteral("NUMCCR")].editText(), QStringLiteral("************1111"));
    EXPECT_EQ(dm.NumeroCartaCliente(), Visa);

    ASSERT_TRUE(dm.tbClienti.locate(QStringLiteral("CODICE"), {Variant(5)}));
    EXPECT_EQ(dm.tbClienti[QStringLiteral("NUMCCR")].displayText(), QStringLiteral("***********0005"));
    ASSERT_TRUE(dm.tbClienti.locate(QStringLiteral("CODICE"), {Variant(6)}));
    EXPECT_EQ(dm.tbClienti[QStringLiteral("NUMCCR")].displayText(), QString());

    ASSERT_TRUE(dm.tbClienti.locate(QStringLiteral("CODICE"), {Variant(codice)}));
    dm.tbClienti.edit();
    dm.SetNumeroCartaCliente(QString());
    dm.tbClienti.post();
    EXPECT_TRUE(SQLValueConn(conn(), QStringLiteral("SELECT NUMCCR FROM CLIENTI WHERE CODICE = :C"),
                             SqlParamMap{{QStringLiteral("C"), codice}})
                    .isNull());
}

} // namespace
