enable_testing()
find_package(GTest REQUIRED)
include(GoogleTest)
pkg_check_modules(HTTPLIB REQUIRED IMPORTED_TARGET cpp-httplib)

glob_sources(test_sources tests)
add_executable(pimbolo_tests tests/support/main.cpp ${test_sources})
target_include_directories(pimbolo_tests PRIVATE tests)
# The time of a test is spent in the game; optimising the assertions would only slow the build.
target_compile_options(pimbolo_tests PRIVATE -O0)
target_link_libraries(pimbolo_tests PRIVATE driver GTest::gmock GTest::gtest PkgConfig::HTTPLIB)
precompile(pimbolo_tests <gmock/gmock.h>)

# Suites whose name ends in "Sweep" play many levels or seeds; the sanitizer run leaves them out.
gtest_discover_tests(pimbolo_tests DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES PROPERTIES TIMEOUT 600)
