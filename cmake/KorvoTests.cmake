# Every test binary gets a timeout so that a hung test fails CI instead of hanging it.
# A guard only: the quick suites take seconds.
set(KORVO_TEST_TIMEOUT 300 CACHE STRING "Seconds a test binary may run before ctest stops it")
# Benchmarks measure on purpose for longer; the same guard, wider.
set(KORVO_BENCHMARK_TIMEOUT 1200 CACHE STRING "Seconds a benchmark binary may run before ctest stops it")

# korvo_add_tests(<name> SOURCES ... LIBS ... [LABELS ...] [TIMEOUT <seconds>] [SHARDS <n>]
# [ENVIRONMENT <VAR=value>...]): one test binary per folder. A binary of many slow tests
# (whole programs as child processes) is cut into <n> ctest tests, <name>_0 to <name>_<n-1>,
# each running its share of the tests (gtest's own sharding), so that ctest runs the
# shares side by side and a guard's timeout bounds a share, not the whole binary. Its tests run in a new order each time, so that a test that leans on
# what an earlier one left behind fails here rather than on someone's machine; the seed is
# printed at the top of the output, and `--gtest_shuffle --gtest_random_seed=<seed>`
# repeats that order. The platform layers' binaries (platform_*) are labelled "platform"
# and gathered under the target platform_tests, so the ThreadSanitizer build can build
# and run those alone.
function(korvo_add_tests name)
  if(NOT KORVO_TESTS)
    return()
  endif()
  cmake_parse_arguments(ARG "" "TIMEOUT;SHARDS" "SOURCES;LIBS;LABELS;ENVIRONMENT" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} GTest::gmock GTest::gtest_main)
  if(NOT ARG_TIMEOUT)
    set(ARG_TIMEOUT ${KORVO_TEST_TIMEOUT})
  endif()
  set(labels ${ARG_LABELS})
  if(name MATCHES "^platform_")
    list(APPEND labels platform)
    set_property(GLOBAL APPEND PROPERTY KORVO_PLATFORM_TESTS ${name})
  endif()
  set(environment "KORVO_SOURCE_DIR=${CMAKE_SOURCE_DIR}" ${ARG_ENVIRONMENT})
  set(tests "")
  if(ARG_SHARDS)
    math(EXPR last "${ARG_SHARDS} - 1")
    foreach(index RANGE ${last})
      add_test(NAME ${name}_${index} COMMAND ${name} --gtest_shuffle)
      set_tests_properties(${name}_${index} PROPERTIES
        ENVIRONMENT "${environment};GTEST_TOTAL_SHARDS=${ARG_SHARDS};GTEST_SHARD_INDEX=${index}")
      list(APPEND tests ${name}_${index})
    endforeach()
  else()
    add_test(NAME ${name} COMMAND ${name} --gtest_shuffle)
    set_tests_properties(${name} PROPERTIES ENVIRONMENT "${environment}")
    list(APPEND tests ${name})
  endif()
  set_tests_properties(${tests} PROPERTIES WORKING_DIRECTORY ${CMAKE_BINARY_DIR} TIMEOUT ${ARG_TIMEOUT})
  if(labels)
    set_tests_properties(${tests} PROPERTIES LABELS "${labels}")
  endif()
endfunction()

# The target platform_tests builds every platform layer's test binary; called once, after
# every folder has added its tests.
function(korvo_add_platform_tests_target)
  get_property(tests GLOBAL PROPERTY KORVO_PLATFORM_TESTS)
  if(tests)
    add_custom_target(platform_tests DEPENDS ${tests})
  endif()
endfunction()
