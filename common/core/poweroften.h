#pragma once
// 10^n as an exact integer of type T (int64_t, __int128), for the fixed-point arithmetic of
// amounts and of the database's scaled numbers. The caller keeps n within what T holds
// (18 for int64_t, 38 for __int128); n of 0 or less gives 1.
namespace variz {

template <typename T>
constexpr T PowerOfTen(int n)
{
    T p = 1;
    while (n-- > 0)
        p *= 10;
    return p;
}

} // namespace variz
