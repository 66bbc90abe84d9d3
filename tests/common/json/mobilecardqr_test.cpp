#include "common/json/mobilecardqr.h"

#include "common/json/jsonserializer.h"

#include "common/text/encodings.h"
#include "support/printers.h"
#include "testhelpers.h"

#include <gtest/gtest.h>
#include <zlib.h>

using namespace variz;

namespace {

QByteArray gzip(const QByteArray& data)
{
    z_stream zs{};
    EXPECT_EQ(deflateInit2(&zs, 9, Z_DEFLATED, 31, 8, Z_DEFAULT_STRATEGY), Z_OK);
    QByteArray out(int(deflateBound(&zs, uLong(data.size()))) + 32, '\0');
    zs.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data.constData()));
    zs.avail_in = uInt(data.size());
    zs.next_out = reinterpret_cast<Bytef*>(out.data());
    zs.avail_out = uInt(out.size());
    EXPECT_EQ(deflate(&zs, Z_FINISH), Z_STREAM_END);
    out.resize(qsizetype(zs.total_out));
    deflateEnd(&zs);
    return out;
}

QString qrOf(const QByteArray& payloadBytes)
{
    return QString::fromLatin1(Base64EncodeBytes(gzip(payloadBytes)));
}

const char* payload = R"({"Address":"Via Roma 1","City":"Rimini","CityOfBirth":"Forl\u00EC",)"
                      R"("Components":[{"Firstname":"Anna","Lastname":"Rossi","DateOfBirth":"20100304"},)"
                      R"({"Firstname":"Luca","Gender":"M","Nation":"IT"}],)"
                      R"("DateOfBirth":"19800502","DocumentType":"1","Firstname":"Mario","Lastname":"Rossi",)"
                      R"("MobileNumber":"3331234567","IdPartecipante":"77"})";

void expectPayloadModel(const TMainComponentMobileCardModel& m)
{
    EXPECT_EQ(m.Address, QStringLiteral("Via Roma 1"));
    EXPECT_EQ(m.CityOfBirth, QString::fromUtf16(u"Forl\u00EC"));
    EXPECT_EQ(m.MobileNumber, QStringLiteral("3331234567"));
    EXPECT_EQ(m.IdPartecipante, QStringLiteral("77"));
    EXPECT_EQ(m.Email, QString());
    ASSERT_EQ(m.Components.size(), 2u);
    EXPECT_EQ(m.Components[0]->Firstname, QStringLiteral("Anna"));
    EXPECT_EQ(m.Components[0]->DateOfBirth, QStringLiteral("20100304"));
    EXPECT_EQ(m.Components[1]->Firstname, QStringLiteral("Luca"));
    EXPECT_EQ(m.Components[1]->Nation, QStringLiteral("IT"));
}

} // namespace

TEST(MobileCardQR, PlainJson)
{
    expectPayloadModel(*MobileCardFromQRCode(QString::fromLatin1(payload)));
}

TEST(MobileCardQR, GzipBase64InOneLine)
{
    const QString qr = qrOf(QByteArray(payload));
    ASSERT_GT(qr.size(), 76); // crosses the 76-character cut
    expectPayloadModel(*MobileCardFromQRCode(qr));
}

TEST(MobileCardQR, CompressedTextEncodings)
{
    const QString text = QString::fromUtf16(u"{\"Firstname\":\"Nicol\u00F2\",\r\n\"City\":\"Cant\u00F9\"}");
    // with and without a byte-order mark
    for (const QByteArray& bytes : {QByteArray("\xEF\xBB\xBF") + text.toUtf8(), text.toUtf8()}) {
        auto m = MobileCardFromQRCode(qrOf(bytes));
        EXPECT_EQ(m->Firstname, QString::fromUtf16(u"Nicol\u00F2"));
        EXPECT_EQ(m->City, QString::fromUtf16(u"Cant\u00F9"));
    }
    // bytes that are not UTF-8 are read as Windows-1252
    auto ansi = MobileCardFromQRCode(qrOf(QByteArray("{\"Firstname\":\"Nicol\xF2 \x80\"}")));
    EXPECT_EQ(ansi->Firstname, QString::fromUtf16(u"Nicol\u00F2 \u20AC"));
}

TEST(MobileCardQR, NumbersFillTextsAndComponentsMayBeMissing)
{
    auto m = MobileCardFromJson(QStringLiteral(R"({"MobileNumber":3331234567,"DocumentType":2,"ZipCode":"47921"})"));
    EXPECT_EQ(m->MobileNumber, QStringLiteral("3331234567"));
    EXPECT_EQ(m->DocumentType, QStringLiteral("2"));
    EXPECT_TRUE(m->Components.empty());
}

TEST(MobileCardQR, Failures)
{
    EXPECT_EQ(MessageOf([] { MobileCardFromQRCode(QStringLiteral(" \r\n ")); }), QStringLiteral("The string is empty!"));
    EXPECT_EQ(MessageOf([] { MobileCardFromQRCode(QStringLiteral("not a card")); }),
              QStringLiteral("Formato JSON non corretto o non riconosciuto dal parser interno."));
    EXPECT_EQ(MessageOf([] { MobileCardFromJson(QStringLiteral(R"({"Components":{"Firstname":"A"}})")); }),
              QStringLiteral("Invalid class typecast"));
    // a damaged compressed payload falls back to JSON, which it is not
    QString broken = qrOf(QByteArray(payload));
    broken.chop(12);
    EXPECT_EQ(MessageOf([&] { MobileCardFromQRCode(broken); }),
              QStringLiteral("Formato JSON non corretto o non riconosciuto dal parser interno."));
}

TEST(MobileCardQR, SerializerWritesTheListAsAnEmptyObject)
{
    auto m = MobileCardFromJson(QString::fromLatin1(payload));
    TJsonSerializer s(MobileCardModelsUnit);
    const QString json = s.Serialize(TMainComponentMobileCardModel::StaticClassInfo(), m.get());
    EXPECT_TRUE(json.startsWith(QString::fromUtf16(
        u"{ \"Address\":\"Via Roma 1\",\"City\":\"Rimini\",\"CityOfBirth\":\"Forl\u00EC\",\"Components\":{},")));
}

TEST(GzipInflate, RoundTripAndDamage)
{
    const QByteArray data = QByteArray(5000, 'x') + "end";
    EXPECT_EQ(GzipInflate(gzip(data)), data);
    EXPECT_THROW(GzipInflate(gzip(data).left(20)), Exception);
    EXPECT_THROW(GzipInflate(QByteArray("plain")), Exception);
}
