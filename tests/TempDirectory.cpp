#include "tests/TempDirectory.h"

#include <cerrno>
#include <cstdlib>
#include <string>
#include <system_error>

namespace App::Testing {

TempDirectory::TempDirectory() {
    std::string pattern = (std::filesystem::temp_directory_path() / "korvo-test-XXXXXX").string();
    if (!::mkdtemp(pattern.data())) throw std::system_error(errno, std::generic_category(), "mkdtemp " + pattern);
    _path = pattern;
}

TempDirectory::~TempDirectory() {
    std::error_code ignored;  // a leftover temporary folder is no reason to fail a test
    std::filesystem::remove_all(_path, ignored);
}

}  // namespace App::Testing
