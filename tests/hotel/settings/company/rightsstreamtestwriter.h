#pragma once
// StreamWriter: writes the binary component stream of a rights file byte by byte, as the
// configuration tool does, for the tests of the reader (it shares no code with it).
#include <QByteArray>
#include <QString>
#include <cstdint>
#include <cstring>

namespace variz::test {

class StreamWriter
{
public:
    StreamWriter& sig() { m_b.append("TPF0", 4); return *this; }
    StreamWriter& byte(uint8_t b) { m_b.append(char(b)); return *this; }
    StreamWriter& le(uint64_t v, int n)
    {
        for (int i = 0; i < n; ++i)
            byte(uint8_t(v >> (8 * i)));
        return *this;
    }
    // A short string of Latin-1/Windows-1252 bytes given as they are.
    StreamWriter& shortStr(const QByteArray& s) { byte(uint8_t(s.size())); m_b.append(s); return *this; }
    StreamWriter& header(const QByteArray& cls = "TUtente", const QByteArray& name = "Utente1")
    {
        return shortStr(cls).shortStr(name);
    }
    StreamWriter& prop(const QByteArray& name) { return shortStr(name); }
    StreamWriter& vFalse() { return byte(8); }
    StreamWriter& vTrue() { return byte(9); }
    StreamWriter& vInt8(int8_t v) { return byte(2).le(uint8_t(v), 1); }
    StreamWriter& vInt16(int16_t v) { return byte(3).le(uint16_t(v), 2); }
    StreamWriter& vInt32(int32_t v) { return byte(4).le(uint32_t(v), 4); }
    StreamWriter& vInt64(int64_t v) { return byte(19).le(uint64_t(v), 8); }
    StreamWriter& vString(const QByteArray& cp1252) { return byte(6).shortStr(cp1252); }
    StreamWriter& vIdent(const QByteArray& s) { return byte(7).shortStr(s); }
    StreamWriter& vLString(const QByteArray& cp1252)
    {
        byte(12).le(uint32_t(cp1252.size()), 4);
        m_b.append(cp1252);
        return *this;
    }
    StreamWriter& vWString(const QString& s)
    {
        byte(18).le(uint32_t(s.size()), 4);
        for (QChar c : s)
            le(c.unicode(), 2);
        return *this;
    }
    StreamWriter& vUtf8(const QString& s)
    {
        const QByteArray u = s.toUtf8();
        byte(20).le(uint32_t(u.size()), 4);
        m_b.append(u);
        return *this;
    }
    StreamWriter& vDouble(double d)
    {
        uint64_t raw;
        std::memcpy(&raw, &d, 8);
        return byte(21).le(raw, 8);
    }
    StreamWriter& listBegin() { return byte(1); }
    StreamWriter& end() { return byte(0); }   // end of a list, of properties, of children
    QByteArray bytes() const { return m_b; }

private:
    QByteArray m_b;
};

} // namespace variz::test
