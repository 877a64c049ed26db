#include "app/ContentPaths.h"

#include <cstdlib>
#include <stdexcept>
#include <system_error>

namespace Runtime::App {

std::filesystem::path FindContentDirectory(const std::string& argv0) {
    if (const char* configured = std::getenv("KORVO_CONTENT_DIR"); configured && *configured) return configured;
    std::error_code error;
    std::filesystem::path start = std::filesystem::canonical("/proc/self/exe", error);
    if (error) start = std::filesystem::absolute(argv0);
    for (auto dir = start.parent_path(); !dir.empty(); dir = dir.parent_path()) {
        if (std::filesystem::is_directory(dir / "content" / "config")) return dir / "content";
        if (dir == dir.root_path()) break;
    }
    throw std::runtime_error("No content folder found above " + start.string() + " (set KORVO_CONTENT_DIR)");
}

std::filesystem::path FindPersistentDataDirectory(bool batchMode) {
    std::filesystem::path base;
    if (const char* configured = std::getenv("KORVO_DATA_DIR"); configured && *configured) {
        base = configured;
    } else if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) {
        base = std::filesystem::path(xdg) / "korvo";
    } else if (const char* home = std::getenv("HOME"); home && *home) {
        base = std::filesystem::path(home) / ".local" / "share" / "korvo";
    } else {
        base = std::filesystem::temp_directory_path() / "korvo";
    }
    if (batchMode) base /= "server";
    std::filesystem::create_directories(base);
    return base;
}

}  // namespace Runtime::App
