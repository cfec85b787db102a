include(GoogleTest)
find_package(GTest REQUIRED)

# yarvo_add_gtest(NAME <name> SOURCES ... LIBS ... [LABELS unit|gui|slow ...] [OWN_MAIN])
# One executable per test folder; gui tests run under the Xvfb display that scripts/test.sh starts.
# OWN_MAIN: the sources bring their own main (to build a Qt application object first).
function(yarvo_add_gtest)
  cmake_parse_arguments(T "OWN_MAIN" "NAME" "SOURCES;LIBS;LABELS" ${ARGN})
  if(NOT T_LABELS)
    set(T_LABELS unit)
  endif()
  add_executable(${T_NAME} ${T_SOURCES})
  target_link_libraries(${T_NAME} PRIVATE ${T_LIBS} GTest::gtest GTest::gmock Qt5::Test)
  if(NOT T_OWN_MAIN)
    target_link_libraries(${T_NAME} PRIVATE GTest::gtest_main)
  endif()
  yarvo_set_warnings(${T_NAME})
  gtest_discover_tests(${T_NAME}
    DISCOVERY_MODE PRE_TEST
    PROPERTIES LABELS "${T_LABELS}" TIMEOUT 300
    ENVIRONMENT "YARVO_SIM_WORLD=empty;YARVO_TEST_DATA=${PROJECT_SOURCE_DIR}/tests/data")
endfunction()
