#pragma once
// TDBFileTypes: a set of file kinds (0..44) of the database file store; empty means any kind.
#include <QList>
#include <cstdint>
#include <initializer_list>

namespace variz {

class TDBFileTypes
{
public:
    static constexpr int MaxKind = 44;

    TDBFileTypes() = default;
    // Raises Exception for a kind outside 0..44.
    TDBFileTypes(std::initializer_list<int> kinds);

    void include(int kind);
    bool contains(int kind) const;
    bool isEmpty() const { return m_bits == 0; }
    QList<int> members() const; // ascending

    bool operator==(const TDBFileTypes&) const = default;

private:
    uint64_t m_bits = 0;
};

} // namespace variz
