#pragma once
// Every host method with its request and answer classes: one table, so that the dispatcher,
// the tests and the point of sale's client agree on what each method carries.
#include <QString>
#include <vector>

namespace znh {

struct TMethodInfo
{
    QString method;
    const char* requestClass;
    const char* answerClass;
    // Reads a text with the method's reader and writes the object back (the round trip of both
    // directions of each message).
    QString (*requestRoundTrip)(const QString& text);
    QString (*answerRoundTrip)(const QString& text);
};

const std::vector<TMethodInfo>& MethodTable();
const TMethodInfo* FindMethod(const QString& method);

} // namespace znh
