#include "host/protocol/commonobjectsparser.h"
#include "host/protocol/commonobjectsutils.h"

#include <gtest/gtest.h>

using namespace znh;

namespace {

JsonValue J(const QString& text)
{
    return JsonValue::parse(text);
}

} // namespace

TEST(HostEnvelope, TextWithoutJsonIsRefusedWithTheWholeText)
{
    for (const QString& text : {QString(), QStringLiteral("{"), QStringLiteral("abc")}) {
        try {
            TBaseRequestParser parser(text);
            FAIL() << "accepted " << text.toStdString();
        } catch (const EParserException& e) {
            EXPECT_EQ(e.message(), QStringLiteral("Invalid content [") + text + u']');
        }
    }
}

TEST(HostEnvelope, TextAfterTheFirstValueIsIgnored)
{
    TBaseRequestParser parser(QStringLiteral(R"({"id":3,"method":"ztpc_login"} trailing)"));
    EXPECT_EQ(parser.GetId(), 3);
    EXPECT_EQ(parser.GetMethod(), QStringLiteral("ztpc_login"));
}

struct IdCase
{
    const char* id;
    int32_t expected;
};

class HostEnvelopeId : public testing::TestWithParam<IdCase>
{
};

TEST_P(HostEnvelopeId, RequestIdReadsLeniently)
{
    const QString text = QStringLiteral(R"({"id":%1,"params":{"senderid":"4"}})").arg(QLatin1String(GetParam().id));
    const TBaseRequest request = TBaseRequestParser(text).ToObject();
    EXPECT_EQ(request.UID, GetParam().expected);
    EXPECT_EQ(request.SenderID, 4);
}

INSTANTIATE_TEST_SUITE_P(Cases, HostEnvelopeId,
                         testing::Values(IdCase{"\"12\"", 12}, IdCase{"\"abc\"", 0}, IdCase{"null", 0},
                                         IdCase{"2.5", 2}, IdCase{"3.5", 4}, IdCase{"true", 1},
                                         IdCase{"4294967297", 1}));

TEST(HostEnvelope, RequestWithoutParamsReadsSenderZeroAndEmptyChecksum)
{
    const TBaseRequest request = TBaseRequestParser(QStringLiteral(R"({"id":1,"params":[1]})")).ToObject();
    EXPECT_EQ(request.SenderID, 0);
    EXPECT_TRUE(request.DataChecksum.isEmpty());
    const TBaseRequest numeric =
        TBaseRequestParser(QStringLiteral(R"({"id":1,"params":{"datachecksum":17}})")).ToObject();
    EXPECT_EQ(numeric.DataChecksum, QStringLiteral("17"));
}

TEST(HostEnvelope, RequestRoundTripKeepsIdSenderAndChecksum)
{
    const TBaseRequest written(7, 3, QStringLiteral("1704067200"));
    const TBaseRequest read = TBaseRequestParser(TBaseRequestParser(written).ToString()).ToObject();
    EXPECT_EQ(read.UID, 7);
    EXPECT_EQ(read.SenderID, 3);
    EXPECT_EQ(read.DataChecksum, QStringLiteral("1704067200"));
}

TEST(HostEnvelope, AnswersAreWrittenAsTheDevicesExpect)
{
    EXPECT_EQ(J(TBaseResponseParser(TErrorResponse(5, TOutcomeInfo::Error(-32004, "x"))).ToString()),
              J(R"({"jsonrpc":"2.0","id":5,"error":{"code":-32004,"message":"x","data":{}}})"));
    EXPECT_EQ(J(TBaseResponseParser(TBaseResponse(6, TOutcomeInfo::Success())).ToString()),
              J(R"({"jsonrpc":"2.0","id":6,"result":{}})"));
}

TEST(HostEnvelope, WritingEscapesSolidusAndNonAsciiWithLowerCaseDigits)
{
    const QString text =
        TBaseResponseParser(TErrorResponse(1, TOutcomeInfo::Error(-1, QStringLiteral("è/\u20AC\t")))).ToString();
    EXPECT_TRUE(text.contains(QStringLiteral(R"("message":"\u00e8\/\u20ac\t")"))) << text.toStdString();
}

TEST(HostEnvelope, OutcomeIsSuccessOnlyWithResultAndNoError)
{
    const TOutcomeInfo both =
        TBaseResponseParser(QStringLiteral(R"({"id":1,"result":{},"error":{"code":-32001,"message":"m"}})"))
            .GetOutcomeInfo();
    EXPECT_EQ(both, TOutcomeInfo::Error(-32001, QStringLiteral("m")));
    EXPECT_EQ(TBaseResponseParser(QStringLiteral(R"({"id":1})")).GetOutcomeInfo(), TOutcomeInfo::Error(0, QString()));
}

TEST(HostEnvelope, PuttingAResultMemberIntoAnEmptyDocumentIsRefused)
{
    TBaseResponseParser parser(QStringLiteral("{}"));
    EXPECT_THROW(parser.PutResultMember(QStringLiteral("a"), JsonValue::number(int64_t(1))), EParserException);
    TBaseResponseParser error(TErrorResponse(1, TOutcomeInfo::Error(-1, "e")));
    error.PutResultMember(QStringLiteral("a"), JsonValue::number(int64_t(1)));
    EXPECT_EQ(error.GetResult(), nullptr);
}

TEST(HostConversions, PrepareRequestContentRemovesOnlyTheLeadingPrefix)
{
    EXPECT_EQ(PrepareRequestContent(QStringLiteral(R"(json_string={"notes":"json_string="})")),
              QStringLiteral(R"({"notes":"json_string="})"));
    EXPECT_EQ(PrepareRequestContent(QStringLiteral(R"({"notes":"json_string="})")),
              QStringLiteral(R"({"notes":"json_string="})"));
}

TEST(HostConversions, DateTimeTextsAndTheirDefaults)
{
    const TDateTime t = variz::EncodeDate(2026, 12, 16) + variz::EncodeTime(10, 5, 3);
    EXPECT_EQ(DateTimeToJsonStr(t), QStringLiteral("16/12/2026 10:05:03"));
    EXPECT_EQ(DateTimeToJsonStr(variz::EncodeDate(2026, 12, 16)), QStringLiteral("16/12/2026"));
    EXPECT_EQ(DateTimeToJsonStr(0), QStringLiteral("30/12/1899"));
    EXPECT_DOUBLE_EQ(JsonStrToDateTime(QStringLiteral("16/12/2026 10:05:03"), -1), t);
    EXPECT_EQ(JsonStrToDate(QStringLiteral("31/02/2026"), -7), -7);
    EXPECT_EQ(JsonStrToDate(QStringLiteral("30/12/1899"), -7), 0);
}

TEST(HostConversions, Base64IsOneLineAndWeekDaysFollowTheirMask)
{
    EXPECT_EQ(EncodeBase64Binary(QByteArray(100, 'x')).size(), 136);
    EXPECT_TRUE(EncodeBase64Binary(QByteArray()).isEmpty());
    EXPECT_EQ(StringToWeekDays(QStringLiteral("1010101")), TWeekDays((1 << 1) | (1 << 3) | (1 << 5) | (1 << 7)));
    EXPECT_EQ(StringToWeekDays(QStringLiteral("101")), TWeekDays(0));
    EXPECT_EQ(MD5Encrypt("abc"), QStringLiteral("900150983CD24FB0D6963F7D28E17F72"));
}
