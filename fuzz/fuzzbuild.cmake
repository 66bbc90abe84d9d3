# The fuzzing build (-DVARIZ_FUZZ=ON, clang only): every library is compiled with coverage
# for libFuzzer and with the address and undefined-behaviour sanitizers; only the fuzz
# executables link the fuzzing engine. Included by the top-level CMakeLists.txt before the
# libraries are declared, so that the flags reach all of them. Use a build folder of its own.
if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
  message(FATAL_ERROR "VARIZ_FUZZ needs clang: CC=clang CXX=clang++ cmake -DVARIZ_FUZZ=ON ...")
endif()
add_compile_options(-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=undefined
                    -fno-omit-frame-pointer)
add_link_options(-fsanitize=address,undefined)
add_subdirectory(${CMAKE_CURRENT_LIST_DIR} ${CMAKE_BINARY_DIR}/fuzz)
