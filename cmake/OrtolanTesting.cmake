# SPDX-FileCopyrightText: 2026 The Ortolan developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The tests of every folder live in its subfolder tests/, which the folder
# adds with add_subdirectory(tests). With BUILD_TESTING off that subfolder is
# left out here, once for every folder, so that a build of the programs
# alone needs neither GoogleTest nor any other tool of the tests.
if(BUILD_TESTING)
  enable_testing()
  find_package(GTest REQUIRED)
  include(GoogleTest)
else()
  function(add_subdirectory source)
    if(NOT source STREQUAL "tests")
      _add_subdirectory(${ARGV})
    endif()
  endfunction()
endif()

# ortolan_add_test(<name> SOURCES <files...> LIBRARIES <targets...> [GUI])
#
# One GoogleTest executable; every test case becomes its own CTest test named
# <name>.<suite>.<case> (so `ctest -R <name>` runs one executable), run
# in the output folder beside the program and its data files. GUI tests get
# the headless Qt platform, a fixed scale and their own HOME and XDG folders,
# so that no test ever touches a real desktop profile.
function(ortolan_add_test name)
  cmake_parse_arguments(T "GUI" "" "SOURCES;LIBRARIES" ${ARGN})
  add_executable(${name} ${T_SOURCES})
  if(T_GUI)
    target_link_libraries(${name} PRIVATE ${T_LIBRARIES} ortolan_testsupport ortolan_qtest_main GTest::gtest Qt6::Test)
  else()
    target_link_libraries(${name} PRIVATE ${T_LIBRARIES} ortolan_testsupport GTest::gtest_main)
  endif()
  ortolan_layer_tests(${name})
  set(home ${CMAKE_BINARY_DIR}/testhome/${name})
  file(MAKE_DIRECTORY ${home}/runtime)
  file(CHMOD ${home}/runtime DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)
  set(env
    "QT_QPA_PLATFORM=offscreen"
    "QT_SCALE_FACTOR=1"
    "QT_ENABLE_HIGHDPI_SCALING=0"
    "HOME=${home}"
    "XDG_RUNTIME_DIR=${home}/runtime"
    "XDG_CONFIG_HOME=${home}/config"
    "XDG_DATA_HOME=${home}/data"
    "XDG_CACHE_HOME=${home}/cache"
    "ORTOLAN_SOURCE_DIR=${CMAKE_SOURCE_DIR}")
  # The sanitizer build checks for leaks when a test ends; only the one-time
  # allocations of scripts/lsan.supp are let through.
  if(ORTOLAN_SANITIZE)
    list(APPEND env "LSAN_OPTIONS=suppressions=${CMAKE_SOURCE_DIR}/scripts/lsan.supp:print_suppressions=0")
  endif()
  # The environment goes in through `cmake -E env` as the test's launcher, so
  # that CTest's listing of the cases and every run see the same variables
  # (a list-valued ENVIRONMENT property does not survive test discovery).
  set_target_properties(${name} PROPERTIES CROSSCOMPILING_EMULATOR "${CMAKE_COMMAND};-E;env;${env}")
  gtest_discover_tests(${name}
    TEST_PREFIX "${name}."
    WORKING_DIRECTORY ${ORTOLAN_OUTPUT_DIR}
    DISCOVERY_MODE PRE_TEST
    DISCOVERY_TIMEOUT 60
    PROPERTIES TIMEOUT 120)
endfunction()
