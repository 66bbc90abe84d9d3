#include "host/protocol/methodtable.h"
#include "host/protocol/znhjson.h"

#include <QFile>
#include <QSet>
#include <gtest/gtest.h>

using namespace znh;

namespace {

const JsonValue& Samples()
{
    static const JsonValue samples = [] {
        QFile file(QStringLiteral(VARIZ_TEST_DATA_DIR "/host/methods.json"));
        if (!file.open(QIODevice::ReadOnly))
            throw std::runtime_error("methods.json missing");
        return JsonValue::parse(QString::fromUtf8(file.readAll()));
    }();
    return samples;
}

// Every member of `part` is in `whole` with the same value (objects compared by name, in any
// order; arrays element by element).
bool Contains(const JsonValue& whole, const JsonValue& part, QString& where)
{
    if (part.isObject()) {
        if (!whole.isObject())
            return false;
        for (int i = 0; i < part.count(); ++i) {
            const JsonValue* w = whole.find(part.keyAt(i));
            where = part.keyAt(i);
            if (!w || !Contains(*w, part.at(i), where))
                return false;
        }
        return true;
    }
    if (part.isArray()) {
        if (!whole.isArray() || whole.count() != part.count())
            return false;
        for (int i = 0; i < part.count(); ++i)
            if (!Contains(whole.at(i), part.at(i), where))
                return false;
        return true;
    }
    return whole.kind() == part.kind() && whole.valueText() == part.valueText();
}

JsonValue Envelope(const QString& method, const JsonValue& body)
{
    JsonValue j = JsonValue::object();
    j.add(QStringLiteral("jsonrpc"), JsonValue::string(QStringLiteral("2.0")));
    j.add(QStringLiteral("id"), JsonValue::number(int64_t(9)));
    if (!method.isEmpty())
        j.add(QStringLiteral("method"), JsonValue::string(method));
    for (int i = 0; i < body.count(); ++i)
        j.add(body.keyAt(i), body.at(i));
    return j;
}

} // namespace

class HostMethodRoundTrip : public testing::TestWithParam<TMethodInfo>
{
};

TEST_P(HostMethodRoundTrip, RequestAndAnswerReadBackAsWritten)
{
    const TMethodInfo& info = GetParam();
    const JsonValue* sample = Samples().find(info.method);
    if (!sample)
        sample = Samples().find(u"ztpc_getoperators"); // the single-list methods share one form
    ASSERT_TRUE(sample);
    const JsonValue request = Envelope(info.method, *sample->find(u"request"));
    const JsonValue answer = Envelope(QString(), *sample->find(u"answer"));
    for (const auto& [original, roundTrip] :
         {std::pair{request, info.requestRoundTrip}, std::pair{answer, info.answerRoundTrip}}) {
        const QString once = roundTrip(WriteJsonText(original));
        const JsonValue first = JsonValue::parse(once);
        QString where;
        EXPECT_TRUE(Contains(first, original, where))
            << info.method.toStdString() << " loses " << where.toStdString() << ": " << once.toStdString();
        EXPECT_EQ(JsonValue::parse(roundTrip(once)), first) << info.method.toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(EveryMethod, HostMethodRoundTrip, testing::ValuesIn(MethodTable()),
                         [](const testing::TestParamInfo<TMethodInfo>& p) { return p.param.method.toStdString(); });

TEST(HostMethodTable, NamesEveryMethodOnce)
{
    QStringList names;
    for (const TMethodInfo& info : MethodTable())
        names << info.method;
    EXPECT_EQ(names.size(), QSet<QString>(names.begin(), names.end()).size());
    EXPECT_TRUE(names.contains(QStringLiteral("ztpc_getallyoucaneatcategories")));
    EXPECT_FALSE(names.contains(QStringLiteral("ztpc_getitemcorevariations")));
    EXPECT_EQ(FindMethod(QStringLiteral("ztpc_printbill"))->requestClass, std::string("TPrintBillRequest"));
}
