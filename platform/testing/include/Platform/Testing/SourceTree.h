#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace Platform::Testing {

// The checkout the tests read shipped content from: ctest names it in KORVO_SOURCE_DIR;
// a binary started by hand falls back to the tree it was built from.
inline std::filesystem::path SourceRoot() {
    if (const char* root = std::getenv("KORVO_SOURCE_DIR")) return root;
    return KORVO_TESTING_SOURCE_DIR;
}

// A file of the checkout as text; empty when it cannot be read, which the parse that
// follows reports.
inline std::string ReadSourceFile(const std::filesystem::path& relativePath) {
    std::ifstream file(SourceRoot() / relativePath, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

}  // namespace Platform::Testing
