#pragma once
// An integer carried where a list holds objects; the list that stores it owns it.
#include <cstdint>

namespace variz {

class TObjInteger
{
public:
    explicit TObjInteger(int32_t value = 0) : m_value(value) {}
    virtual ~TObjInteger() = default;
    int32_t Value() const { return m_value; }
    void SetValue(int32_t value) { m_value = value; }

private:
    int32_t m_value;
};

} // namespace variz
