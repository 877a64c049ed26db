# The sanitizer builds. AddressSanitizer with UndefinedBehaviorSanitizer is the test build;
# ThreadSanitizer is a build of its own (the runtimes cannot share one process).
if(KORVO_SANITIZE AND KORVO_TSAN)
  message(FATAL_ERROR "KORVO_SANITIZE and KORVO_TSAN exclude each other: configure a separate build folder for each")
endif()

# A sanitizer build links every game library into each of some sixty test binaries, and the
# sanitizers' own data make each copy large, so these trees are kept within a build machine's
# disk: the sanitizers' reports need only the line tables of the debug information, kept
# compressed; archives are thin (their objects stay in place); and the AddressSanitizer
# build's executables are not position independent, which leaves out the dynamic relocations
# of those data (ThreadSanitizer's runtime wants position-independent executables).
if(KORVO_SANITIZE OR KORVO_TSAN)
  add_compile_options(-g1 -gz)
  add_link_options(-gz)
  foreach(lang C CXX)
    set(CMAKE_${lang}_ARCHIVE_CREATE "<CMAKE_AR> qcT <TARGET> <LINK_FLAGS> <OBJECTS>")
    set(CMAKE_${lang}_ARCHIVE_APPEND "<CMAKE_AR> qT <TARGET> <LINK_FLAGS> <OBJECTS>")
  endforeach()
endif()

if(KORVO_SANITIZE)
  add_compile_options(-fno-pie)
  add_link_options(-no-pie)
  add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  add_link_options(-fsanitize=address,undefined)
endif()

if(KORVO_TSAN)
  add_compile_options(-fsanitize=thread -fno-omit-frame-pointer)
  add_link_options(-fsanitize=thread)
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    # Asio's strands use std::atomic_thread_fence, which ThreadSanitizer does not model;
    # g++ says so with -Wtsan. The warning stays visible but may not stop the build.
    add_compile_options(-Wno-error=tsan)
  endif()
endif()
