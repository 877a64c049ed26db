# korvo_game_library(<target> DIR <folder> [EXCLUDE <subfolder>...] LIBS ...)
# A game library: every .cpp under DIR except its tests/ folders (and the excluded
# subfolders, which are libraries of their own), included from the repository root
# ("core/Logging/X.h"). Its tests are every .cpp under DIR/tests, one binary.
function(korvo_game_library target)
  cmake_parse_arguments(ARG "" "DIR" "EXCLUDE;LIBS;TEST_LIBS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${ARG_DIR}/*.cpp)
  list(FILTER sources EXCLUDE REGEX "/tests/")
  foreach(excluded ${ARG_EXCLUDE})
    list(FILTER sources EXCLUDE REGEX "^${ARG_DIR}/${excluded}/")
  endforeach()
  if(sources)
    add_library(${target} ${sources})
    target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR})
    target_link_libraries(${target} PUBLIC ${ARG_LIBS})
  else()
    add_library(${target} INTERFACE)  # headers only, so far
    target_include_directories(${target} INTERFACE ${PROJECT_SOURCE_DIR})
    target_link_libraries(${target} INTERFACE ${ARG_LIBS})
  endif()
  file(GLOB_RECURSE tests CONFIGURE_DEPENDS ${ARG_DIR}/tests/*.cpp)
  if(tests)
    korvo_add_tests(${target}_tests SOURCES ${tests} LIBS ${target} ${ARG_TEST_LIBS})
  endif()
endfunction()

# korvo_add_benchmark(<name> SOURCES ... LIBS ...): a Google Benchmark binary, built only
# with KORVO_BENCHMARKS (the top level finds the package then). Benchmarks are never run
# by ctest's quick suite: each one is a ctest entry labelled "benchmark" so
# `ctest -L benchmark` runs them on purpose.
function(korvo_add_benchmark name)
  if(NOT KORVO_BENCHMARKS)
    return()
  endif()
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} benchmark::benchmark benchmark::benchmark_main)
  if(KORVO_TESTS)
    add_test(NAME ${name} COMMAND ${name} --benchmark_min_time=0.05)
    set_tests_properties(${name} PROPERTIES LABELS "benchmark;long"
      WORKING_DIRECTORY ${CMAKE_BINARY_DIR}
      TIMEOUT ${KORVO_BENCHMARK_TIMEOUT}
      ENVIRONMENT "KORVO_SOURCE_DIR=${CMAKE_SOURCE_DIR}")
  endif()
endfunction()
