include(GoogleTest)
find_package(GTest REQUIRED)

# Window tests run each on an X display of its own (scripts/own-display.sh): side by side on one
# display they take the keyboard focus from each other.
function(yarvo_use_own_display target)
  set_target_properties(${target} PROPERTIES CROSSCOMPILING_EMULATOR "${PROJECT_SOURCE_DIR}/scripts/own-display.sh")
endfunction()

# yarvo_discover_gtests(<target> LABELS ... [SUFFIX <suffix>] [EXTRA_ARGS <argument> ...])
# Registers the target's test cases with CTest, their names followed by the suffix, run with the
# arguments given.
function(yarvo_discover_gtests target)
  cmake_parse_arguments(D "" "SUFFIX" "LABELS;EXTRA_ARGS" ${ARGN})
  # Listing a window test starts its display first; on a loaded machine, and more so in the
  # sanitizer builds, that takes longer than the default 5 s.
  gtest_discover_tests(${target}
    DISCOVERY_MODE PRE_TEST
    DISCOVERY_TIMEOUT 60
    TEST_SUFFIX "${D_SUFFIX}"
    EXTRA_ARGS ${D_EXTRA_ARGS}
    PROPERTIES LABELS "${D_LABELS}" TIMEOUT 300 ENVIRONMENT "YARVO_SIM_WORLD=empty")
endfunction()

# yarvo_add_gtest(NAME <name> SOURCES ... LIBS ... [LABELS unit|gui|slow ...] [OWN_MAIN] [OWN_DISPLAY]
#                 [NO_DISCOVERY])
# One executable per test folder; gui tests (and those with OWN_DISPLAY) run on a display of their own.
# OWN_MAIN: the sources bring their own main (to build a Qt application object first).
# NO_DISCOVERY: the caller registers the test cases itself (yarvo_discover_gtests).
function(yarvo_add_gtest)
  cmake_parse_arguments(T "OWN_MAIN;OWN_DISPLAY;NO_DISCOVERY" "NAME" "SOURCES;LIBS;LABELS" ${ARGN})
  if(NOT T_LABELS)
    set(T_LABELS unit)
  endif()
  add_executable(${T_NAME} ${T_SOURCES})
  target_link_libraries(${T_NAME} PRIVATE ${T_LIBS} GTest::gtest GTest::gmock Qt5::Test)
  if(NOT T_OWN_MAIN)
    target_link_libraries(${T_NAME} PRIVATE GTest::gtest_main)
  endif()
  yarvo_set_warnings(${T_NAME})
  if("gui" IN_LIST T_LABELS OR T_OWN_DISPLAY)
    yarvo_use_own_display(${T_NAME})
  endif()
  if(NOT T_NO_DISCOVERY)
    yarvo_discover_gtests(${T_NAME} LABELS ${T_LABELS})
  endif()
endfunction()

# yarvo_add_studio_test(NAME <name> SOURCES ... [WORLD <file>] [FILE_CAMERA <file.yfc>] [LABEL <label>]
#                       [UI_SCALES <scale> ...])
# Window tests that drive the started program in-process (tests/support/StudioTestMain.cpp), with
# the default simulated world or the world file given, and the file camera given as if by
# --file-camera; their screenshots go to the test's build folder. Labelled gui unless another
# label is given (discovered tests take a single label). The program runs at UI scale 1, or, with
# UI_SCALES, every case runs once at each scale given, named with the suffix "@<scale>".
function(yarvo_add_studio_test)
  cmake_parse_arguments(T "" "NAME;WORLD;FILE_CAMERA;LABEL" "SOURCES;UI_SCALES" ${ARGN})
  if(NOT T_LABEL)
    set(T_LABEL gui)
  endif()
  if(T_UI_SCALES)
    set(discovery NO_DISCOVERY)
  endif()
  yarvo_add_gtest(NAME ${T_NAME}
    SOURCES ${T_SOURCES} ${PROJECT_SOURCE_DIR}/tests/support/StudioTestMain.cpp
    LIBS yarvo_app yarvo_license_resources yarvo_ui_resources
    LABELS ${T_LABEL}
    OWN_MAIN
    OWN_DISPLAY
    ${discovery})
  foreach(scale IN LISTS T_UI_SCALES)
    yarvo_discover_gtests(${T_NAME} LABELS ${T_LABEL} SUFFIX "@${scale}" EXTRA_ARGS "--ui-scale=${scale}")
  endforeach()
  target_compile_definitions(${T_NAME} PRIVATE YARVO_TEST_OUTPUT_DIR="${CMAKE_CURRENT_BINARY_DIR}")
  if(T_WORLD)
    target_compile_definitions(${T_NAME} PRIVATE YARVO_TEST_WORLD="${T_WORLD}")
  endif()
  if(T_FILE_CAMERA)
    target_compile_definitions(${T_NAME} PRIVATE YARVO_TEST_FILE_CAMERA="${T_FILE_CAMERA}")
  endif()
endfunction()
