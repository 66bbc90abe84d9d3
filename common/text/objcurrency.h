#pragma once
// An amount carried where a list holds objects; the list that stores it owns it.
#include "common/core/currency.h"

namespace variz {

class TObjCurrency
{
public:
    explicit TObjCurrency(Currency value = Currency()) : m_value(value) {}
    virtual ~TObjCurrency() = default;
    Currency Value() const { return m_value; }
    void SetValue(Currency value) { m_value = value; }

private:
    Currency m_value;
};

} // namespace variz
