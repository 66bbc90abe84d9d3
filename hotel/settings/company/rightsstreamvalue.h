#pragma once
// TRightsStreamValue: one typed value of a component object stream (the binary form in which
// a profile's rights file is kept), as TRightsStreamReader decodes it.
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <utility>
#include <vector>

namespace variz {

// The type byte that precedes every value of the stream.
enum class TStreamValueType : uint8_t {
    vaNull = 0, vaList = 1, vaInt8 = 2, vaInt16 = 3, vaInt32 = 4, vaExtended = 5, vaString = 6,
    vaIdent = 7, vaFalse = 8, vaTrue = 9, vaBinary = 10, vaSet = 11, vaLString = 12, vaNil = 13,
    vaCollection = 14, vaSingle = 15, vaCurrency = 16, vaDate = 17, vaWString = 18,
    vaInt64 = 19, vaUTF8String = 20, vaDouble = 21
};

struct TRightsStreamValue
{
    // One item of a collection: its optional index and its properties.
    struct CollectionItem
    {
        bool hasIndex = false;
        int64_t index = 0;
        std::vector<std::pair<QString, TRightsStreamValue>> properties;
    };

    TStreamValueType type = TStreamValueType::vaNull;
    int64_t integer = 0;         // vaInt8..vaInt32, vaInt64; vaCurrency in ten-thousandths
    double real = 0;             // vaExtended, vaSingle, vaDouble, vaDate
    QString text;                // the string types and vaIdent
    QByteArray bytes;            // vaBinary
    QStringList setItems;        // vaSet
    std::vector<TRightsStreamValue> items;   // vaList
    std::vector<CollectionItem> collection;  // vaCollection

    bool isInteger() const
    {
        return type == TStreamValueType::vaInt8 || type == TStreamValueType::vaInt16
            || type == TStreamValueType::vaInt32;
    }
    bool isString() const
    {
        return type == TStreamValueType::vaString || type == TStreamValueType::vaLString
            || type == TStreamValueType::vaWString || type == TStreamValueType::vaUTF8String;
    }
    bool isBoolean() const
    {
        return type == TStreamValueType::vaFalse || type == TStreamValueType::vaTrue;
    }
};

} // namespace variz
