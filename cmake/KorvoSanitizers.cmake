# The sanitizer builds. AddressSanitizer with UndefinedBehaviorSanitizer is the test build;
# ThreadSanitizer is a build of its own (the runtimes cannot share one process).
if(KORVO_SANITIZE AND KORVO_TSAN)
  message(FATAL_ERROR "KORVO_SANITIZE and KORVO_TSAN exclude each other: configure a separate build folder for each")
endif()

if(KORVO_SANITIZE)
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
