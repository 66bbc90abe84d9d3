# varizLibrary(<name> DEPS <targets...>)
# A static library made of every .cpp/.h of the calling folder (not recursive), so that
# adding a unit never means editing a shared list.
function(varizLibrary name)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB srcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  add_library(${name} STATIC ${srcs})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
  target_link_libraries(${name} PUBLIC ${ARG_DEPS})
endfunction()

# varizTests(<name> DEPS <targets...>)
# One GoogleTest executable from every .cpp of the calling folder, discovered by CTest; its
# tests require the fixture that starts each run with no template databases (tests/CMakeLists.txt).
#
# RESOURCE_LOCK <name>: the tests take a fixed outside resource (a well-known port) and run
# one at a time against every other test naming the same lock.
function(varizTests name)
  cmake_parse_arguments(ARG "" "RESOURCE_LOCK" "DEPS" ${ARGN})
  file(GLOB srcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  if(NOT srcs)
    return()
  endif()
  add_executable(${name} ${srcs})
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR} ${PROJECT_SOURCE_DIR}/tests)
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} GTest::gtest GTest::gtest_main GTest::gmock)
  target_compile_definitions(${name} PRIVATE
    VARIZ_TEST_DATA_DIR="${PROJECT_SOURCE_DIR}/tests/data"
    VARIZ_BIN_DIR="${CMAKE_RUNTIME_OUTPUT_DIRECTORY}")
  set(lock)
  if(ARG_RESOURCE_LOCK)
    set(lock RESOURCE_LOCK ${ARG_RESOURCE_LOCK})
  endif()
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 PROPERTIES TIMEOUT 300 FIXTURES_REQUIRED templates ${lock})
endfunction()
