#pragma once
// TImportiIva: one amount per VAT slot of a document, addressed 1 to 4 as the system does;
// any other slot number raises instead of touching a neighbouring value.
#include "common/core/currency.h"
#include "common/core/errors.h"
#include <array>

namespace variz {

class TImportiIva
{
public:
    static constexpr int Slots = 4;

    Currency& operator[](int slot) { return m_v[index(slot)]; }
    Currency operator[](int slot) const { return m_v[index(slot)]; }
    Currency Somma() const
    {
        Currency s;
        for (const Currency& c : m_v)
            s += c;
        return s;
    }
    void Azzera() { m_v.fill(Currency()); }
    bool operator==(const TImportiIva&) const = default;

private:
    static size_t index(int slot)
    {
        if (slot < 1 || slot > Slots)
            throw Exception(QStringLiteral("Aliquota IVA %1 fuori dall'intervallo 1..4").arg(slot));
        return size_t(slot - 1);
    }
    std::array<Currency, Slots> m_v{};
};

} // namespace variz
