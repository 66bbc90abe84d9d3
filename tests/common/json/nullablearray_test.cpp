#include "common/json/nullablearray.h"

#include "support/printers.h"
#include "testhelpers.h"

#include <gtest/gtest.h>

using namespace variz;

TEST(NullableArray, EmptyArrayIsNullOrEmptyByItsChoice)
{
    EXPECT_EQ(TNullableIntegersArray(true).ToJSON(), QStringLiteral("null"));
    EXPECT_EQ(TNullableIntegersArray(false).ToJSON(), QStringLiteral("[]"));
    EXPECT_EQ(TNullableStringsArray(true).ToJSON(), QStringLiteral("null"));
    EXPECT_EQ(TNullableArrayOfIntegersArrays(false).ToJSON(), QStringLiteral("[]"));
}

TEST(NullableArray, AddAndWrite)
{
    TNullableIntegersArray ints(true);
    ints.AddItems({3, -1});
    EXPECT_EQ(ints.Add(7), 2);
    EXPECT_EQ(ints.ToJSON(), QStringLiteral("[3,-1,7]"));

    TNullableStringsArray texts;
    texts.Add(QString());
    texts.AddItems({QStringLiteral("a/b"), QString::fromUtf16(u"\u00E8")});
    EXPECT_EQ(texts.ToJSON(), QStringLiteral(R"(["","a\/b","\u00E8"])"));

    TNullableArrayOfIntegersArrays nestedNull(true);
    nestedNull.AddItems({{1, 2}, {}});
    EXPECT_EQ(nestedNull.ToJSON(), QStringLiteral("[[1,2],null]"));
    TNullableArrayOfIntegersArrays nestedEmpty(false);
    nestedEmpty.Add(std::vector<int64_t>{});
    EXPECT_EQ(nestedEmpty.ToJSON(), QStringLiteral("[[]]"));
}

TEST(NullableArray, ReadKeepsNullElements)
{
    TNullableIntegersArray ints(true);
    ints.SetAsJSONValue(Json("[1, null, 3]"));
    ASSERT_EQ(ints.Count(), 3);
    EXPECT_TRUE(ints.Item(1).IsNull());
    EXPECT_EQ(ints.Item(2).Value(), 3);
    EXPECT_EQ(ints.ToJSON(), QStringLiteral("[1,null,3]"));
}

TEST(NullableArray, InnerArraysReadFromJsonNeverWriteNull)
{
    TNullableArrayOfIntegersArrays nested(true);
    nested.SetAsJSONValue(Json("[[1,2],[],null]"));
    ASSERT_EQ(nested.Count(), 3);
    EXPECT_EQ(nested.Item(0).Count(), 2);
    EXPECT_EQ(nested.ToJSON(), QStringLiteral("[[1,2],[],[]]"));
}

TEST(NullableArray, NullEmptiesAndOtherKindsAreRefused)
{
    TNullableIntegersArray ints;
    ints.AddItems({1, 2, 3});
    ints.SetAsJSONValue(Json("null"));
    EXPECT_EQ(ints.Count(), 0);

    ints.AddItems({1, 2, 3});
    EXPECT_EQ(MessageOf([&] { ints.SetAsJSONValue(Json(R"({"a":1})")); }),
              QStringLiteral(R"(Valore array non valido ({"a":1})!)"));
    EXPECT_EQ(ints.Count(), 0);
    EXPECT_EQ(MessageOf([&] { ints.SetAsJSONValue(nullptr); }), QStringLiteral("TNullableIntegersArray.SetAsJSONValue(nil)"));
}

TEST(NullableArray, FailingElementStopsTheReadAndStaysNull)
{
    TNullableStringsArray texts;
    EXPECT_EQ(MessageOf([&] { texts.SetAsJSONValue(Json(R"(["a", {"b":1}, "c"])")); }),
              QStringLiteral("Conversion from TJSONObject to string is not supported"));
    ASSERT_EQ(texts.Count(), 2);
    EXPECT_EQ(texts.Item(0).Value(), QStringLiteral("a"));
    EXPECT_TRUE(texts.Item(1).IsNull());
}

TEST(NullableArray, PositionsOutsideTheArrayRaise)
{
    TNullableIntegersArray ints;
    ints.AddItems({1, 2});
    EXPECT_EQ(MessageOf([&] { ints.Item(2); }), QStringLiteral("Argument out of range"));
    EXPECT_THROW(ints.Delete(-1), Exception);
    ints.Delete(0);
    EXPECT_EQ(ints.ToJSON(), QStringLiteral("[2]"));
    ints.Clear();
    EXPECT_EQ(ints.Count(), 0);
}
