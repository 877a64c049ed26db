#pragma once

#include <stdlib.h>

#include <filesystem>
#include <stdexcept>
#include <string>
#include <system_error>

namespace Platform::Ipc::Testing {

// A fresh folder under /tmp (short, so that socket paths in it fit an address), removed
// with its contents when this goes.
class IpcTestDirectory {
public:
    IpcTestDirectory() {
        std::string pattern = "/tmp/korvo-ipc-XXXXXX";
        if (!::mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
        _path = pattern;
    }
    ~IpcTestDirectory() {
        std::error_code ignored;
        std::filesystem::remove_all(_path, ignored);
    }
    IpcTestDirectory(const IpcTestDirectory&) = delete;
    IpcTestDirectory& operator=(const IpcTestDirectory&) = delete;

    const std::filesystem::path& Path() const { return _path; }

private:
    std::filesystem::path _path;
};

}  // namespace Platform::Ipc::Testing
