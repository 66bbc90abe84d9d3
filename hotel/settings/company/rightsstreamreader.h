#pragma once
// TRightsStreamReader: reads a component object stream in the binary form the UI framework
// saves components in ("TPF0", the object header, the properties as name and typed value, an
// empty child list). The rights file of a profile is one such object of class "TUtente".
// Bytes of the one-byte string types are Windows-1252; integers are little-endian.
//
// Every malformed input (a short read, an unknown type byte, a missing terminator, values
// nested deeper than MaxNesting) raises ERightsStreamError; the reader never reads outside
// the data it was given.
#include "common/core/errors.h"
#include "hotel/settings/company/rightsstreamvalue.h"
#include <QByteArray>
#include <QString>

namespace variz {

class ERightsStreamError : public Exception
{
public:
    using Exception::Exception;
};

class TRightsStreamReader
{
public:
    struct Header
    {
        bool hasFlags = false;
        uint8_t flags = 0;        // the low four bits of the flags byte
        bool hasChildPos = false;
        int64_t childPos = 0;
        QString className;
        QString objectName;
    };

    // Lists and collections inside one value: each level is read by a recursive call, and a
    // stream from outside must not be able to exhaust the stack.
    static constexpr int MaxNesting = 64;

    explicit TRightsStreamReader(const QByteArray& data) : m_data(data) {}

    // "TPF0"; anything else raises "Formato del flusso non valido".
    void ReadSignature();
    Header ReadHeader();
    // The next property name; empty at the end of the property list (the zero byte is
    // consumed).
    QString ReadPropName();
    TRightsStreamValue ReadValue();
    // The child list, which must be empty.
    void ReadEmptyChildList();

    int position() const { return m_pos; }
    bool atEnd() const { return m_pos >= m_data.size(); }

private:
    uint8_t readByte();
    uint8_t peekByte() const;
    QByteArray readBytes(int64_t count);
    int64_t readIntLE(int size);
    uint32_t readLength32();
    QString readShortString();
    int64_t readInteger();   // a type byte vaInt8..vaInt32, then the value
    double readExtended();
    void readProperties(std::vector<std::pair<QString, TRightsStreamValue>>& into);
    [[noreturn]] void fail(const QString& what) const;

    QByteArray m_data;
    int m_pos = 0;
    int m_depth = 0; // values being read, one inside the other
};

} // namespace variz
