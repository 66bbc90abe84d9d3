#include "hotel/settings/company/rightsstreamreader.h"
#include "common/core/codepage.h"
#include <cmath>
#include <cstring>
#include <limits>

namespace variz {

namespace {

constexpr uint8_t ffChildPos = 0x02;

QString posText(int pos)
{
    return QString::number(pos);
}

} // namespace

void TRightsStreamReader::fail(const QString& what) const
{
    throw ERightsStreamError(QStringLiteral("Formato del flusso non valido (posizione %1): %2")
                                 .arg(posText(m_pos), what));
}

uint8_t TRightsStreamReader::peekByte() const
{
    if (m_pos >= m_data.size())
        fail(QStringLiteral("fine dei dati inattesa"));
    return uint8_t(m_data[m_pos]);
}

uint8_t TRightsStreamReader::readByte()
{
    const uint8_t b = peekByte();
    ++m_pos;
    return b;
}

QByteArray TRightsStreamReader::readBytes(int64_t count)
{
    if (count < 0 || count > int64_t(m_data.size()) - m_pos)
        fail(QStringLiteral("fine dei dati inattesa"));
    QByteArray result = m_data.mid(m_pos, int(count));
    m_pos += int(count);
    return result;
}

int64_t TRightsStreamReader::readIntLE(int size)
{
    const QByteArray b = readBytes(size);
    uint64_t v = 0;
    for (int i = size - 1; i >= 0; --i)
        v = (v << 8) | uint8_t(b[i]);
    // Sign-extend from the value's own width.
    if (size < 8 && (v & (uint64_t(1) << (size * 8 - 1))))
        v |= ~uint64_t(0) << (size * 8);
    return int64_t(v);
}

uint32_t TRightsStreamReader::readLength32()
{
    return uint32_t(readIntLE(4));
}

QString TRightsStreamReader::readShortString()
{
    const uint8_t len = readByte();
    return DecodeCodePage(readBytes(len), CodePage::Windows1252);
}

int64_t TRightsStreamReader::readInteger()
{
    switch (TStreamValueType(readByte())) {
    case TStreamValueType::vaInt8: return readIntLE(1);
    case TStreamValueType::vaInt16: return readIntLE(2);
    case TStreamValueType::vaInt32: return readIntLE(4);
    default: fail(QStringLiteral("valore intero atteso"));
    }
}

double TRightsStreamReader::readExtended()
{
    const QByteArray b = readBytes(10);
    uint64_t mantissa = 0;
    for (int i = 7; i >= 0; --i)
        mantissa = (mantissa << 8) | uint8_t(b[i]);
    const unsigned se = unsigned(uint8_t(b[8])) | (unsigned(uint8_t(b[9])) << 8);
    const bool negative = se & 0x8000;
    const int exponent = int(se & 0x7FFF);
    double value;
    if (exponent == 0x7FFF)
        value = (mantissa << 1) ? std::numeric_limits<double>::quiet_NaN()
                                : std::numeric_limits<double>::infinity();
    else if (exponent == 0)
        value = std::ldexp(double(mantissa), 1 - 16383 - 63);
    else
        value = std::ldexp(double(mantissa), exponent - 16383 - 63);
    return negative ? -value : value;
}

void TRightsStreamReader::ReadSignature()
{
    if (m_data.size() < 4 || std::memcmp(m_data.constData(), "TPF0", 4) != 0)
        fail(QStringLiteral("firma \"TPF0\" mancante"));
    m_pos = 4;
}

TRightsStreamReader::Header TRightsStreamReader::ReadHeader()
{
    Header h;
    if ((peekByte() & 0xF0) == 0xF0) {
        const uint8_t prefix = readByte();
        h.hasFlags = true;
        h.flags = prefix & 0x0F;
        if (h.flags & ffChildPos) {
            h.hasChildPos = true;
            h.childPos = readInteger();
        }
    }
    h.className = readShortString();
    h.objectName = readShortString();
    return h;
}

QString TRightsStreamReader::ReadPropName()
{
    return readShortString();
}

void TRightsStreamReader::readProperties(std::vector<std::pair<QString, TRightsStreamValue>>& into)
{
    for (;;) {
        const QString name = readShortString();
        if (name.isEmpty())
            return;
        TRightsStreamValue value = ReadValue();
        into.emplace_back(name, std::move(value));
    }
}

TRightsStreamValue TRightsStreamReader::ReadValue()
{
    struct Level
    {
        int& depth;
        explicit Level(int& d) : depth(++d) {}
        ~Level() { --depth; }
    } level(m_depth);
    if (m_depth > MaxNesting)
        fail(QStringLiteral("valori annidati oltre %1 livelli").arg(MaxNesting));

    TRightsStreamValue v;
    const uint8_t typeByte = readByte();
    if (typeByte > uint8_t(TStreamValueType::vaDouble)) {
        --m_pos;
        fail(QStringLiteral("tipo di valore %1 sconosciuto").arg(typeByte));
    }
    v.type = TStreamValueType(typeByte);
    switch (v.type) {
    case TStreamValueType::vaNull:
    case TStreamValueType::vaNil:
    case TStreamValueType::vaFalse:
    case TStreamValueType::vaTrue:
        break;
    case TStreamValueType::vaList:
        while (peekByte() != 0)
            v.items.push_back(ReadValue());
        ++m_pos;
        break;
    case TStreamValueType::vaInt8: v.integer = readIntLE(1); break;
    case TStreamValueType::vaInt16: v.integer = readIntLE(2); break;
    case TStreamValueType::vaInt32: v.integer = readIntLE(4); break;
    case TStreamValueType::vaInt64: v.integer = readIntLE(8); break;
    case TStreamValueType::vaCurrency: v.integer = readIntLE(8); break;
    case TStreamValueType::vaExtended: v.real = readExtended(); break;
    case TStreamValueType::vaSingle: {
        const uint32_t raw = uint32_t(readIntLE(4));
        float f;
        std::memcpy(&f, &raw, sizeof f);
        v.real = f;
        break;
    }
    case TStreamValueType::vaDate:
    case TStreamValueType::vaDouble: {
        const uint64_t raw = uint64_t(readIntLE(8));
        std::memcpy(&v.real, &raw, sizeof v.real);
        break;
    }
    case TStreamValueType::vaString:
    case TStreamValueType::vaIdent:
        v.text = readShortString();
        break;
    case TStreamValueType::vaLString:
        v.text = DecodeCodePage(readBytes(readLength32()), CodePage::Windows1252);
        break;
    case TStreamValueType::vaWString: {
        const int64_t chars = readLength32();
        const QByteArray raw = readBytes(chars * 2);
        QString s(int(chars), Qt::Uninitialized);
        for (int64_t i = 0; i < chars; ++i)
            s[int(i)] = QChar(char16_t(uint8_t(raw[int(2 * i)]) | (uint8_t(raw[int(2 * i + 1)]) << 8)));
        v.text = s;
        break;
    }
    case TStreamValueType::vaUTF8String:
        v.text = QString::fromUtf8(readBytes(readLength32()));
        break;
    case TStreamValueType::vaBinary:
        v.bytes = readBytes(readLength32());
        break;
    case TStreamValueType::vaSet:
        for (;;) {
            const QString item = readShortString();
            if (item.isEmpty())
                break;
            v.setItems << item;
        }
        break;
    case TStreamValueType::vaCollection:
        while (peekByte() != 0) {
            TRightsStreamValue::CollectionItem item;
            const auto next = TStreamValueType(peekByte());
            if (next == TStreamValueType::vaInt8 || next == TStreamValueType::vaInt16
                || next == TStreamValueType::vaInt32) {
                item.hasIndex = true;
                item.index = readInteger();
            }
            if (TStreamValueType(readByte()) != TStreamValueType::vaList) {
                --m_pos;
                fail(QStringLiteral("elemento di collezione atteso"));
            }
            readProperties(item.properties);
            v.collection.push_back(std::move(item));
        }
        ++m_pos;
        break;
    }
    return v;
}

void TRightsStreamReader::ReadEmptyChildList()
{
    if (readByte() != 0) {
        --m_pos;
        fail(QStringLiteral("oggetti figli non previsti"));
    }
}

} // namespace variz
