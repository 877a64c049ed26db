#pragma once

#include <stdlib.h>

#include <filesystem>
#include <stdexcept>
#include <string>
#include <system_error>

namespace Tools::Standin::Testing {

// A new empty folder under the system's temporary folder, removed with everything in it
// when this goes: each test's stand-in keeps its database there.
class ScratchDirectory {
public:
    ScratchDirectory() {
        std::string pattern = (std::filesystem::temp_directory_path() / "korvo-standin-XXXXXX").string();
        if (!mkdtemp(pattern.data())) throw std::runtime_error("Cannot make a temporary folder");
        _path = pattern;
    }
    ~ScratchDirectory() {
        std::error_code ignored;
        std::filesystem::remove_all(_path, ignored);
    }
    ScratchDirectory(const ScratchDirectory&) = delete;
    ScratchDirectory& operator=(const ScratchDirectory&) = delete;

    const std::filesystem::path& Path() const { return _path; }

private:
    std::filesystem::path _path;
};

}  // namespace Tools::Standin::Testing
