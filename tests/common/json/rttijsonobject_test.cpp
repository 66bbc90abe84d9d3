#include "common/json/rttijsonobject.h"

#include "support/printers.h"
#include "testhelpers.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace variz;

namespace {

class TSaleEntry : public TRttiJSONObject
{
public:
    TNullableString Fcode;
    TNullableDecimal2 Famount;
    VARIZ_JSON_FIELDS(TSaleEntry, TRttiJSONObject, Fcode, Famount)
};

class TCustomer : public TNullableRttiJSONObject
{
public:
    TNullableString Fname;
    TNullableISODate FbirthDate;
    VARIZ_JSON_FIELDS(TCustomer, TNullableRttiJSONObject, Fname, FbirthDate)
};

class TSale : public TRttiJSONObject
{
public:
    TNullableString Fid;
    TNullableInteger FtotalAmount;
    TObjectList<TSaleEntry> FsalesEntries;
    VARIZ_JSON_FIELDS(TSale, TRttiJSONObject, Fid, FtotalAmount, FsalesEntries)
};

// A model class that fills its object list, as the web-service clients do.
class TFullSale : public TSale
{
public:
    TNullableDateTime FStringDateTime_LastUpdate;
    TNullableIntBoolean Fpaid;
    TNullableIntegersArray Ftables{true};
    TNullableStringsArray Fnotes{false};
    TCustomer Fcustomer;
    TNullableFloatDecimal2 Fdiscount;
    TNullableBoolean Fvoided;
    VARIZ_JSON_FIELDS(TFullSale, TSale, FStringDateTime_LastUpdate, Fpaid, Ftables, Fnotes, Fcustomer, Fdiscount,
                      Fvoided)

    void SetAsJSONObject(const JsonValue& object) override
    {
        TSale::SetAsJSONObject(object);
        ReadObjectList(object, u"salesEntries", FsalesEntries);
    }
};

class TNoFields : public TRttiJSONObject
{
    VARIZ_JSON_FIELDS(TNoFields, TRttiJSONObject)
};

class TOneLetter : public TRttiJSONObject
{
public:
    TNullableInteger X;
    TNullableInteger Fy;
    VARIZ_JSON_FIELDS(TOneLetter, TRttiJSONObject, X, Fy)
};

const char* fullSaleJson =
    R"({"StringDateTime_LastUpdate":"20240131143005","paid":1,"tables":[4,12],"notes":["senza glutine","\u00E8 \"ok\""],)"
    R"("customer":{"name":"Rossi","birthDate":"1980-05-02"},"discount":1.5,"voided":false,)"
    R"("id":"S\/1","totalAmount":2500,"salesEntries":[{"code":"A1","amount":1250},{"code":null,"amount":1250}]})";

} // namespace

TEST(RttiJSONObject, EmptyObjectWritesEveryKeyInFieldOrder)
{
    TSale sale;
    EXPECT_TRUE(sale.IsEmpty());
    EXPECT_EQ(sale.ToJSON(), QStringLiteral(R"({"id":null,"totalAmount":null,"salesEntries":[]})"));
    EXPECT_EQ(TNoFields().ToJSON(), QStringLiteral("{}"));
    EXPECT_TRUE(TNoFields().IsEmpty());
}

TEST(RttiJSONObject, GoldenTextOfADerivedModel)
{
    TFullSale sale;
    sale.FStringDateTime_LastUpdate.SetValue(EncodeDate(2024, 1, 31) + EncodeTime(14, 30, 5));
    sale.Fpaid.SetValue(true);
    sale.Ftables.AddItems({4, 12});
    sale.Fnotes.AddItems({QStringLiteral("senza glutine"), QString::fromUtf16(u"\u00E8 \"ok\"")});
    sale.Fcustomer.Fname.SetValue(QStringLiteral("Rossi"));
    sale.Fcustomer.FbirthDate.SetValue(EncodeDate(1980, 5, 2));
    sale.Fdiscount.SetValue(Currency::fromRaw(15000));
    sale.Fvoided.SetValue(false);
    sale.Fid.SetValue(QStringLiteral("S/1"));
    sale.FtotalAmount.SetValue(2500);
    auto& first = sale.FsalesEntries.Add();
    first.Fcode.SetValue(QStringLiteral("A1"));
    first.Famount.SetValue(Currency::fromRaw(125000));
    sale.FsalesEntries.Add().Famount.SetValue(Currency::fromRaw(125000));

    EXPECT_EQ(sale.ToJSON(), QString::fromLatin1(fullSaleJson));
}

TEST(RttiJSONObject, ReadBackGivesTheSameText)
{
    auto sale = TRttiJSONObject::CreateFromJSON<TFullSale>(QString::fromLatin1(fullSaleJson));
    EXPECT_EQ(sale->ToJSON(), QString::fromLatin1(fullSaleJson));
    EXPECT_EQ(sale->Fnotes.Item(1).Value(), QString::fromUtf16(u"\u00E8 \"ok\""));
    EXPECT_EQ(sale->FsalesEntries.Count(), 2);
    EXPECT_EQ(sale->FsalesEntries.Item(0).Famount.Value(), Currency::fromRaw(125000));
    EXPECT_TRUE(sale->FsalesEntries.Item(1).Fcode.IsNull());
}

TEST(RttiJSONObject, KeysAreMatchedExactlyAndMissingKeysReadAsNull)
{
    TSale sale;
    sale.Fid.SetValue(QStringLiteral("old"));
    sale.FtotalAmount.SetValue(5);
    sale.SetAsJSONValue(Json(R"({"Id":"x","totalAmount":7,"totalAmount":8,"other":1})"));
    EXPECT_TRUE(sale.Fid.IsNull());
    EXPECT_EQ(sale.FtotalAmount.Value(), 7);
}

TEST(RttiJSONObject, EmptyJsonObjectOrNullEmptiesEverything)
{
    for (const char* json : {"{}", "null"}) {
        SCOPED_TRACE(json);
        auto sale = TRttiJSONObject::CreateFromJSON<TFullSale>(QString::fromLatin1(fullSaleJson));
        ASSERT_FALSE(sale->IsEmpty());
        sale->SetAsJSONValue(Json(json));
        EXPECT_TRUE(sale->IsEmpty());
        EXPECT_EQ(sale->Ftables.Count(), 0);
        EXPECT_EQ(sale->FsalesEntries.Count(), 0);
        EXPECT_TRUE(sale->Fcustomer.Fname.IsNull());
    }
}

TEST(RttiJSONObject, ObjectListIsFilledOnlyByAClassThatReadsIt)
{
    TSale sale;
    sale.SetAsJSONValue(Json(R"({"salesEntries":[{"code":"A"}]})"));
    EXPECT_EQ(sale.FsalesEntries.Count(), 0);
    EXPECT_EQ(sale.ToJSON(), QStringLiteral(R"({"id":null,"totalAmount":null,"salesEntries":[]})"));

    TFullSale full;
    full.SetAsJSONValue(Json(R"({"salesEntries":"none"})"));
    EXPECT_EQ(full.FsalesEntries.Count(), 0);
}

TEST(RttiJSONObject, NullableNestedObjectWritesNullUntilItHoldsSomething)
{
    TFullSale sale;
    EXPECT_TRUE(sale.ToJSON().contains(QStringLiteral(R"("customer":null)")));
    sale.Fcustomer.Fname.SetValue(QStringLiteral("Bianchi"));
    EXPECT_TRUE(sale.ToJSON().contains(QStringLiteral(R"("customer":{"name":"Bianchi","birthDate":null})")));
    // the nested object stays the same instance across reads
    const TCustomer* before = &sale.Fcustomer;
    sale.SetAsJSONValue(Json(R"({"customer":{"name":"Verdi"}})"));
    EXPECT_EQ(&sale.Fcustomer, before);
    EXPECT_EQ(sale.Fcustomer.Fname.Value(), QStringLiteral("Verdi"));
}

TEST(RttiJSONObject, WrongSourcesAreRefusedNamingTheClass)
{
    TSale sale;
    EXPECT_EQ(MessageOf([&] { sale.SetAsJSONValue(Json("[1]")); }),
              QStringLiteral("Sorgente JSON non valida per TSale:\r\n\r\n[1]"));
    EXPECT_EQ(MessageOf([&] { sale.SetAsJSONValue(Json("\"x\"")); }),
              QStringLiteral("Sorgente JSON non valida per TSale:\r\n\r\n\"x\""));
    EXPECT_THROW(TRttiJSONObject::CreateFromJSON<TSale>(QStringLiteral("{\"id\":")), EJSONParseError);
}

TEST(RttiJSONObject, FieldErrorsArePrefixedOncePerLevel)
{
    TFullSale sale;
    EXPECT_EQ(MessageOf([&] { sale.SetAsJSONValue(Json(R"({"customer":"x"})")); }),
              QStringLiteral("Impossibile estrapolare il valore TFullSale.customer:\r\n\r\n"
                             "Sorgente JSON non valida per TCustomer:\r\n\r\n\"x\""));
    EXPECT_EQ(MessageOf([&] { sale.SetAsJSONValue(Json(R"({"customer":{"birthDate":"31%"}})")); }),
              QStringLiteral("Impossibile estrapolare il valore TFullSale.customer:\r\n\r\n"
                             "Impossibile estrapolare il valore TCustomer.birthDate:\r\n\r\n"
                             "Valore data non valido (31%)!"));
}

TEST(RttiJSONObject, FieldsReadBeforeAFailureKeepTheirNewValues)
{
    TFullSale sale;
    sale.Fid.SetValue(QStringLiteral("old"));
    sale.Fpaid.SetValue(false);
    EXPECT_THROW(sale.SetAsJSONValue(Json(R"({"paid":1,"tables":"x","id":"new"})")), Exception);
    EXPECT_TRUE(sale.Fpaid.Value());
    EXPECT_TRUE(sale.FStringDateTime_LastUpdate.IsNull());
    EXPECT_EQ(sale.Fid.Value(), QStringLiteral("old"));
}

TEST(RttiJSONObject, OneLetterFieldIsNotWritten)
{
    TOneLetter o;
    o.X.SetValue(1);
    o.Fy.SetValue(2);
    EXPECT_EQ(o.ToJSON(), QStringLiteral(R"({"y":2})"));
}

TEST(RttiJSONObject, SaveToFileWritesAsciiWithoutLineBreak)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("sale.json");
    TSale sale;
    sale.Fid.SetValue(QString::fromUtf16(u"Caff\u00E8"));
    sale.SaveToFile(path);
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray(R"({"id":"Caff\u00E8","totalAmount":null,"salesEntries":[]})"));
}
