# Every project file is included from the repository root ("game/ui/api/UIPopup.h").

# korvo_folder_library(<target> DIR <folder> [GLOB_EXCLUDE <regex>...] LIBS ...): a library of
# every .cpp under DIR but the excluded ones, or an interface target while it has headers alone.
function(korvo_folder_library target)
  cmake_parse_arguments(ARG "" "DIR" "GLOB_EXCLUDE;LIBS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${ARG_DIR}/*.cpp)
  foreach(excluded ${ARG_GLOB_EXCLUDE})
    list(FILTER sources EXCLUDE REGEX "${excluded}")
  endforeach()
  if(sources)
    add_library(${target} ${sources})
    target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR})
    target_link_libraries(${target} PUBLIC ${ARG_LIBS})
  else()
    add_library(${target} INTERFACE)
    target_include_directories(${target} INTERFACE ${PROJECT_SOURCE_DIR})
    target_link_libraries(${target} INTERFACE ${ARG_LIBS})
  endif()
endfunction()

# korvo_area(<area> [API_LIBS ...] [LIBS ...] [TESTING_LIBS ...] [TEST_LIBS ...]): one feature
# area under game/<area>, as four targets:
#   <area>_api      game/<area>/api/ but its testing/: what the area offers the others;
#   <area>          the rest of game/<area>/ but tests/ and benchmarks/: the implementation;
#   <area>_testing  game/<area>/api/testing/: the one fake of each of its interfaces;
#   <area>_tests    game/<area>/tests/, one test binary.
# The include scan (tools/layoutcheck) keeps the arrows between them as the layout allows.
function(korvo_area area)
  cmake_parse_arguments(ARG "" "" "API_LIBS;LIBS;TESTING_LIBS;TEST_LIBS" ${ARGN})
  set(dir ${CMAKE_CURRENT_SOURCE_DIR})
  korvo_folder_library(${area}_api DIR ${dir}/api GLOB_EXCLUDE "^${dir}/api/testing/"
    LIBS ${ARG_API_LIBS})
  korvo_folder_library(${area} DIR ${dir}
    GLOB_EXCLUDE "^${dir}/api/" "^${dir}/tests/" "^${dir}/benchmarks/"
    LIBS ${area}_api ${ARG_LIBS})
  korvo_folder_library(${area}_testing DIR ${dir}/api/testing LIBS ${area}_api ${ARG_TESTING_LIBS})
  file(GLOB_RECURSE tests CONFIGURE_DEPENDS ${dir}/tests/*.cpp)
  if(tests)
    # A test that builds a player opens the audio device: OpenAL's null driver keeps it from
    # probing the machine's sound servers (whose libraries leak at exit).
    korvo_add_tests(${area}_tests SOURCES ${tests} LIBS ${area} ${area}_testing ${ARG_TEST_LIBS}
      ENVIRONMENT "ALSOFT_DRIVERS=null")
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
