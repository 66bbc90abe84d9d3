// The rights file as the configuration tool writes it: a component stream built here byte by
// byte, independently of the reader, and read into a user object.
#include "hotel/settings/company/rightsstreamreader.h"
#include "hotel/settings/company/utente.h"
#include "hotel/settings/company/rightsstreamtestwriter.h"
#include <QByteArray>
#include <QString>
#include <cstring>
#include <gtest/gtest.h>
#include <functional>
#include <vector>

using namespace variz;
using variz::test::StreamWriter;

namespace {

struct StreamCase
{
    const char* name;
    std::function<void(StreamWriter&)> build;       // after the signature
    std::function<void(const TUtente&)> check;
};

class RightsStreamCases : public ::testing::TestWithParam<StreamCase> {};

TEST_P(RightsStreamCases, ReadsIntoTheUser)
{
    StreamWriter w;
    w.sig();
    GetParam().build(w);
    TUtente u;
    u.ResetRights();
    ASSERT_NO_THROW(u.ReadRightsStream(w.bytes()));
    GetParam().check(u);
}

INSTANTIATE_TEST_SUITE_P(
    Streams, RightsStreamCases,
    ::testing::Values(
        StreamCase{"FlagsWithChildPosition",
                   [](StreamWriter& w) {
                       w.byte(0xF2).vInt16(300).header();
                       w.prop("disabilita_fatture").vTrue().end().end();
                   },
                   [](const TUtente& u) {
                       EXPECT_TRUE(u.disabilita_fatture);
                       EXPECT_EQ(u.Name, "Utente1");
                   }},
        StreamCase{"FlagsWithoutChildPosition",
                   [](StreamWriter& w) {
                       w.byte(0xF1).header("TUtente", "");
                       w.prop("consenti_Omaggi").vTrue().end().end();
                   },
                   [](const TUtente& u) { EXPECT_TRUE(u.consenti_Omaggi); }},
        StreamCase{"ChildPositionAsByteAndLong",
                   [](StreamWriter& w) {
                       w.byte(0xF3).vInt32(70000).header();
                       w.prop("Tag").vInt8(-5).end().end();
                   },
                   [](const TUtente& u) { EXPECT_EQ(u.Tag, -5); }},
        StreamCase{"StringTypes",
                   [](StreamWriter& w) {
                       w.header();
                       w.prop("nome").vString("Citt\xE0");              // Windows-1252 à
                       w.prop("profilo").vLString("Cassa \x80");         // euro sign
                       w.prop("encryptedpw").vWString(QStringLiteral("caf\u00E9"));
                       w.end().end();
                   },
                   [](const TUtente& u) {
                       EXPECT_EQ(u.nome, QStringLiteral("Citt\u00E0"));
                       EXPECT_EQ(u.profilo, QStringLiteral("Cassa \u20AC"));
                       EXPECT_EQ(u.encryptedpw, QStringLiteral("caf\u00E9"));
                   }},
        StreamCase{"Utf8String",
                   [](StreamWriter& w) {
                       w.header().prop("profilo").vUtf8(QStringLiteral("Sala \u20AC \u00E8")).end().end();
                   },
                   [](const TUtente& u) { EXPECT_EQ(u.profilo, QStringLiteral("Sala \u20AC \u00E8")); }},
        StreamCase{"MenuListAndTag",
                   [](StreamWriter& w) {
                       w.header();
                       w.prop("menulist.Strings").listBegin()
                           .vString("actFatture").vUtf8(QStringLiteral("--NoConfig"))
                           .vWString(QStringLiteral("Stampa \u00E8")).vLString("btnChiusura").end();
                       w.prop("Tag").vInt32(123456);
                       w.end().end();
                   },
                   [](const TUtente& u) {
                       EXPECT_EQ(u.menulist, (QStringList{"actFatture", "--NoConfig",
                                                          QStringLiteral("Stampa \u00E8"), "btnChiusura"}));
                       EXPECT_EQ(u.Tag, 123456);
                       EXPECT_FALSE(u.ControllaDirittiMenu("ACTFATTURE"));
                       EXPECT_TRUE(u.ControllaDirittiMenu("actRicevute"));
                   }},
        StreamCase{"IntegersOfEverySize",
                   [](StreamWriter& w) {
                       w.header().prop("autoselect").vInt8(4).prop("tipocam").vInt16(-2).end().end();
                   },
                   [](const TUtente& u) {
                       EXPECT_EQ(u.autoselect, 4);
                       EXPECT_EQ(u.tipocam, -2);
                   }},
        StreamCase{"NamesInAnyCaseAndBooleanIdents",
                   [](StreamWriter& w) {
                       w.header().prop("DISABILITA_STORNI").vFalse()
                           .prop("disabilita_progr").vIdent("True").end().end();
                   },
                   [](const TUtente& u) {
                       EXPECT_FALSE(u.disabilita_storni);
                       EXPECT_TRUE(u.disabilita_progr);
                   }},
        StreamCase{"OmittedRestrictionsKeepTheirDeclaredDefault",
                   [](StreamWriter& w) {
                       w.header().prop("disabilita_storni").vFalse().end().end();
                   },
                   [](const TUtente& u) {
                       EXPECT_FALSE(u.disabilita_storni);
                       EXPECT_TRUE(u.disabilita_sconto);
                       EXPECT_TRUE(u.disabilita_liberatavolo);
                       EXPECT_TRUE(u.disabilita_accorpatavolooccupato);
                       EXPECT_TRUE(u.disabilita_cambioprezzo);
                       EXPECT_TRUE(u.disabilita_recuperadocumento);
                       EXPECT_TRUE(u.limita_vis_doc_emessi);
                       EXPECT_FALSE(u.consenti_AttDisCasseAuto);
                       EXPECT_TRUE(u.menulist.isEmpty());
                   }}),
    [](const ::testing::TestParamInfo<StreamCase>& info) { return std::string(info.param.name); });

struct BadCase
{
    const char* name;
    QByteArray data;
};

class RightsStreamRefused : public ::testing::TestWithParam<BadCase> {};

TEST_P(RightsStreamRefused, Raises)
{
    TUtente u;
    EXPECT_THROW(u.ReadRightsStream(GetParam().data), Exception);
}

QByteArray build(const std::function<void(StreamWriter&)>& f)
{
    StreamWriter w;
    f(w);
    return w.bytes();
}

INSTANTIATE_TEST_SUITE_P(
    Streams, RightsStreamRefused,
    ::testing::Values(
        BadCase{"UnknownProperty",
                build([](StreamWriter& w) { w.sig().header().prop("disabilita_tutto").vTrue().end().end(); })},
        BadCase{"UnknownListProperty",
                build([](StreamWriter& w) { w.sig().header().prop("menulist.Text").vString("x").end().end(); })},
        BadCase{"BooleanGivenAnInteger",
                build([](StreamWriter& w) { w.sig().header().prop("logging").vInt8(1).end().end(); })},
        BadCase{"IntegerGiven64Bits",
                build([](StreamWriter& w) { w.sig().header().prop("tipocam").vInt64(1).end().end(); })},
        BadCase{"StringGivenADouble",
                build([](StreamWriter& w) { w.sig().header().prop("profilo").vDouble(1).end().end(); })},
        BadCase{"MenuListNotAList",
                build([](StreamWriter& w) { w.sig().header().prop("menulist.Strings").vString("a").end().end(); })},
        BadCase{"WrongSignature", build([](StreamWriter& w) { w.byte('T').byte('P').byte('F').byte('1').header().end().end(); })},
        BadCase{"WrongClass",
                build([](StreamWriter& w) { w.sig().header("TForm", "x").end().end(); })},
        BadCase{"UnknownValueType",
                build([](StreamWriter& w) { w.sig().header().prop("logging").byte(22).end().end(); })},
        BadCase{"TruncatedString",
                build([](StreamWriter& w) { w.sig().header().prop("profilo").byte(12).le(1000, 4).byte('a'); })},
        BadCase{"MissingPropertyEnd", build([](StreamWriter& w) { w.sig().header().prop("logging").vTrue(); })},
        BadCase{"ChildObjects",
                build([](StreamWriter& w) { w.sig().header().end().header("TTimer", "t").end().end().end(); })},
        BadCase{"Empty", QByteArray()}),
    [](const ::testing::TestParamInfo<BadCase>& info) { return std::string(info.param.name); });

TEST(RightsStream, PropertiesBeforeAFailureKeepWhatWasRead)
{
    TUtente u;
    u.ResetRights();
    const QByteArray data = build([](StreamWriter& w) {
        w.sig().header().prop("disabilita_sconto").vFalse().prop("nonesiste").vTrue().end().end();
    });
    EXPECT_THROW(u.ReadRightsStream(data), Exception);
    EXPECT_FALSE(u.disabilita_sconto);
}

// The reader decodes every value type, also those the user class has no property for.
TEST(RightsStreamReader, DecodesEveryValueType)
{
    StreamWriter w;
    w.byte(5);                                     // extended 1.5: mantissa C000.. exp 3FFF
    w.le(0xC000000000000000ull, 8).le(0x3FFF, 2);
    w.byte(5).le(0xA000000000000000ull, 8).le(0xC002, 2);   // -10.0
    w.byte(15).le(0x40490FDB, 4);                  // single 3.1415927
    w.byte(16).le(uint64_t(int64_t(-12345)), 8);   // currency -1.2345
    w.byte(17);                                    // date 2.5
    { double d = 2.5; uint64_t r; std::memcpy(&r, &d, 8); w.le(r, 8); }
    w.vInt64(-5000000000LL);
    w.byte(10).le(3, 4).byte(1).byte(2).byte(3);   // binary
    w.byte(11).shortStr("fsBold").shortStr("fsItalic").shortStr("");   // set
    w.byte(14).vInt8(0).listBegin().prop("Width").vInt16(80).end()
        .listBegin().prop("Caption").vString("B").end().end();           // collection
    w.byte(13).byte(0).vIdent("clRed");

    TRightsStreamReader r(w.bytes());
    auto v = r.ReadValue();
    EXPECT_EQ(v.type, TStreamValueType::vaExtended);
    EXPECT_DOUBLE_EQ(v.real, 1.5);
    EXPECT_DOUBLE_EQ(r.ReadValue().real, -10.0);
    EXPECT_NEAR(r.ReadValue().real, 3.1415927, 1e-6);
    v = r.ReadValue();
    EXPECT_EQ(v.type, TStreamValueType::vaCurrency);
    EXPECT_EQ(v.integer, -12345);
    EXPECT_DOUBLE_EQ(r.ReadValue().real, 2.5);
    EXPECT_EQ(r.ReadValue().integer, -5000000000LL);
    EXPECT_EQ(r.ReadValue().bytes, QByteArray("\x01\x02\x03", 3));
    EXPECT_EQ(r.ReadValue().setItems, (QStringList{"fsBold", "fsItalic"}));
    v = r.ReadValue();
    ASSERT_EQ(v.collection.size(), 2u);
    EXPECT_TRUE(v.collection[0].hasIndex);
    EXPECT_EQ(v.collection[0].properties[0].first, "Width");
    EXPECT_EQ(v.collection[0].properties[0].second.integer, 80);
    EXPECT_FALSE(v.collection[1].hasIndex);
    EXPECT_EQ(v.collection[1].properties[0].second.text, "B");
    EXPECT_EQ(r.ReadValue().type, TStreamValueType::vaNil);
    EXPECT_EQ(r.ReadValue().type, TStreamValueType::vaNull);
    EXPECT_EQ(r.ReadValue().text, "clRed");
    EXPECT_TRUE(r.atEnd());
    EXPECT_THROW(r.ReadValue(), ERightsStreamError);
}

// Lists inside lists, or collections whose items hold collections, each level one call deeper.
QByteArray nested(int levels, bool collections)
{
    StreamWriter w;
    for (int i = 1; i < levels; ++i) {
        if (collections)
            w.byte(14).listBegin().prop("Items");
        else
            w.listBegin();
    }
    w.vTrue();
    for (int i = 1; i < levels; ++i) {
        if (collections)
            w.end().end(); // the item's properties, the collection
        else
            w.end();
    }
    return w.bytes();
}

TEST(RightsStreamReader, NestingIsLimited)
{
    for (bool collections : {false, true}) {
        SCOPED_TRACE(collections ? "collections" : "lists");
        TRightsStreamReader fits(nested(TRightsStreamReader::MaxNesting, collections));
        fits.ReadValue();
        EXPECT_TRUE(fits.atEnd());

        TRightsStreamReader deeper(nested(TRightsStreamReader::MaxNesting + 1, collections));
        try {
            deeper.ReadValue();
            ADD_FAILURE() << "one level too deep was read";
        } catch (const ERightsStreamError& e) {
            EXPECT_TRUE(e.message().endsWith(QStringLiteral("valori annidati oltre 64 livelli"))) << e.what();
        }
        // Far deeper than any stack could follow.
        TRightsStreamReader hostile(nested(200000, collections));
        EXPECT_THROW(hostile.ReadValue(), ERightsStreamError);
    }
}

} // namespace
