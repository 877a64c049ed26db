# Writes the input-action asset as a C++ source holding its text, so the program carries
# the action maps it was built with and never depends on finding the file at run time.
# cmake -DINPUT=<asset> -DOUTPUT=<source.cpp> -P EmbedInputAsset.cmake
#
# The text is cut into raw string literals of at most 16 KiB each and joined at run time:
# a compiler needs to accept only 65,536 characters in one literal.
file(READ "${INPUT}" text)
set(delimiter "korvo_asset")
string(FIND "${text}" ")${delimiter}\"" clash)
if(NOT clash EQUAL -1)
  message(FATAL_ERROR "${INPUT} contains the literal's closing delimiter")
endif()
string(LENGTH "${text}" length)
set(chunk 16384)
set(parts "")
set(offset 0)
while(offset LESS length)
  string(SUBSTRING "${text}" ${offset} ${chunk} part)
  string(APPEND parts "    R\"${delimiter}(${part})${delimiter}\",\n")
  math(EXPR offset "${offset} + ${chunk}")
endwhile()
file(WRITE "${OUTPUT}.tmp"
"// Generated from ${INPUT} at build time; do not edit.
#include \"game/input/api/KorvoInput.h\"

#include <string>

namespace Game::Input {

std::string_view KorvoInputAsset::Json() {
    static const char* const parts[] = {
${parts}    };
    static const std::string text = [] {
        std::string joined;
        for (const char* part : parts) joined += part;
        return joined;
    }();
    return text;
}

}  // namespace Game::Input
")
# Only a changed text touches the source, so an unchanged asset rebuilds nothing.
file(COPY_FILE "${OUTPUT}.tmp" "${OUTPUT}" ONLY_IF_DIFFERENT)
file(REMOVE "${OUTPUT}.tmp")
