#pragma once

#include <filesystem>
#include <fstream>
#include <string>

#include "tools/standin/testing/ScratchDirectory.h"

namespace Platform::Services::Testing {

// A fresh folder under the system's temporary directory, removed with its content: each
// test's data lives in its own, so test binaries running at once never share a file.
using TempFolder = Tools::Standin::Testing::ScratchDirectory;

// Writes the whole file, making the folders it needs.
inline void WriteFile(const std::filesystem::path& path, const std::string& text) {
    std::filesystem::create_directories(path.parent_path());
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file << text;
}

}  // namespace Platform::Services::Testing
