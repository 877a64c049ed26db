#pragma once

#include <filesystem>

namespace App::Testing {

// A fresh folder under the system's temporary directory, removed with everything in it
// when this goes.
class TempDirectory {
public:
    TempDirectory();
    ~TempDirectory();
    TempDirectory(const TempDirectory&) = delete;
    TempDirectory& operator=(const TempDirectory&) = delete;

    const std::filesystem::path& Path() const { return _path; }

private:
    std::filesystem::path _path;
};

}  // namespace App::Testing
