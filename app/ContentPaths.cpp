/*
 * Finds the folders the program reads from and writes to. The content search has two steps:
 * DefaultContentSearch gathers the candidates from the environment, the running executable and the
 * build, and FindContentDirectory tests them in order, so the order can be exercised with a
 * hand-made ContentSearch. The data folder functions also create what they return, and throw when
 * that fails.
 */
#include "app/ContentPaths.h"

#include <cstdlib>
#include <stdexcept>
#include <system_error>

// The build names both; a file compiled without them (by hand) only walks upwards.
#ifndef KORVO_INSTALLED_CONTENT_DIR
#define KORVO_INSTALLED_CONTENT_DIR ""
#endif
#ifndef KORVO_BUILD_CONTENT_DIR
#define KORVO_BUILD_CONTENT_DIR ""
#endif

namespace App {

namespace {

// The empty test matters: an empty path joined with "config" would be looked up in the current
// folder. Errors such as a denied access count as no.
bool IsContentDirectory(const std::filesystem::path& directory) {
    std::error_code error;
    return !directory.empty() && std::filesystem::is_directory(directory / "config", error);
}

}  // namespace

ContentSearch DefaultContentSearch(const std::string& argv0) {
    ContentSearch search;
    // A variable that is set but empty counts as not set; the other variables in these functions
    // are read the same way.
    if (const char* configured = std::getenv("KORVO_CONTENT_DIR"); configured && *configured) {
        search.Override = configured;
    }
    std::error_code error;
    // The canonical path has its symbolic links resolved, so a link to the program elsewhere does
    // not move the search. The fallback resolves argv0 against the current folder.
    search.Executable = std::filesystem::canonical("/proc/self/exe", error);
    if (error) search.Executable = std::filesystem::absolute(argv0);
    search.InstalledRelativeToExecutable = KORVO_INSTALLED_CONTENT_DIR;
    search.BuildSourceContent = KORVO_BUILD_CONTENT_DIR;
    return search;
}

std::filesystem::path FindContentDirectory(const ContentSearch& search) {
    if (search.Override) return *search.Override;
    const auto executableDirectory = search.Executable.parent_path();
    if (!search.InstalledRelativeToExecutable.empty()) {
        // Folds ".." in the text alone: /opt/k/bin with ../share/x becomes /opt/k/share/x.
        const auto installed = (executableDirectory / search.InstalledRelativeToExecutable).lexically_normal();
        if (IsContentDirectory(installed)) return installed;
    }
    if (IsContentDirectory(search.BuildSourceContent)) return search.BuildSourceContent;
    for (auto dir = executableDirectory; !dir.empty(); dir = dir.parent_path()) {
        if (IsContentDirectory(dir / "content")) return dir / "content";
        // The parent of the root is the root itself, so without this break the walk would never
        // end. From /a/bin it tries /a/bin/content, /a/content and /content.
        if (dir == dir.root_path()) break;
    }
    throw std::runtime_error("No content folder found above " + search.Executable.string() +
                             " (set KORVO_CONTENT_DIR)");
}

std::filesystem::path FindContentDirectory(const std::string& argv0) {
    return FindContentDirectory(DefaultContentSearch(argv0));
}

std::filesystem::path FindSharedDataDirectory() {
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
    std::filesystem::create_directories(base);
    return base;
}

std::filesystem::path FindPersistentDataDirectory(bool batchMode) {
    std::filesystem::path base = FindSharedDataDirectory();
    // The shared folder has already been created at this point; only the level for the server is
    // new.
    if (batchMode) base /= "server";
    std::filesystem::create_directories(base);
    return base;
}

std::filesystem::path FindGameServicesFixture() {
    if (const char* configured = std::getenv("KORVO_GAME_SERVICES_FIXTURE"); configured && *configured) {
        return configured;
    }
    const std::filesystem::path built = KORVO_BUILD_STANDIN_FIXTURES;
    std::error_code error;
    // A recorded folder whose file has gone is passed over, and the caller gets an empty path.
    if (!built.empty() && std::filesystem::is_regular_file(built / "gameservices.json", error)) {
        return built / "gameservices.json";
    }
    return {};
}

}  // namespace App
