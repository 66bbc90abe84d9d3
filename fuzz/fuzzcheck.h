#pragma once
// The checks a fuzz target makes on what a reader gave back. In the fuzzing build a failed
// check aborts, so that libFuzzer keeps the input as a crash; the corpus replay of the tests
// turns it into a test failure that names the input.
#include <cstddef>
#include <cstdint>

namespace variz::fuzz {

[[noreturn]] void CheckFailed(const char* condition, const char* file, int line);

} // namespace variz::fuzz

#define FUZZ_CHECK(condition)                                                  \
    do {                                                                       \
        if (!(condition))                                                      \
            ::variz::fuzz::CheckFailed(#condition, __FILE__, __LINE__);        \
    } while (false)

// Every target defines it; libFuzzer calls it once per input, the replay once per file.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);
