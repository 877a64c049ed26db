# The project's warnings, for every target of the tree. Code from outside (the Debian
# packages' headers) comes in as system headers, so it is not held to these.
add_compile_options(-Wall -Wextra -Wshadow -Wconversion -Wpedantic)

if(KORVO_WERROR)
  add_compile_options(-Werror)
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_GREATER_EQUAL 12
     AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
    # g++ 12 reports overlapping copies inside libstdc++'s own std::string concatenation
    # ("text" + std::move(s)) once it inlines it at -O2 and above: a known false positive
    # of that compiler. It stays a visible warning; it only may not stop the build.
    add_compile_options(-Wno-error=restrict)
  endif()
endif()
