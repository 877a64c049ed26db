/*
 * Reads a file whole on a detached thread while the caller waits on a condition variable for a
 * bounded time. ReadAllText first sorts out missing paths and folders, then shares one PendingRead
 * with the thread, which fills it under its mutex and signals. A read error travels back as text
 * and becomes a FileReadException on the caller's side, since an exception leaving the thread
 * would end the process.
 */
#include "base/files/StandardFileReaderService.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <fstream>
#include <memory>
#include <mutex>
#include <system_error>
#include <thread>
#include <utility>

#include <fmt/format.h>

#include "base/files/FileReadException.h"

namespace Base::Files {

namespace {

// What the reading thread hands back. Shared, so a read that outlasts the wait can still
// finish after the caller has given up on it.
struct PendingRead {
    std::mutex Mutex;
    std::condition_variable Done;
    bool Finished = false;
    std::string Text;
    std::string Error;
};

// Leaves error empty on success. An empty result alone is no failure, as an empty file reads as
// empty text.
std::string ReadFile(const std::string& path, std::uint64_t maxBytes, std::string& error) {
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        error = fmt::format("The file '{}' cannot be opened ({})", path,
                            std::error_code(errno, std::generic_category()).message());
        return {};
    }
    std::string text;
    char buffer[16 * 1024];
    // The last short block makes read() fail, so gcount() decides whether bytes are left to keep:
    // 20000 bytes arrive as 16384, then 3616, then 0, which ends the loop.
    while (file.read(buffer, sizeof buffer) || file.gcount() > 0) {
        text.append(buffer, static_cast<std::size_t>(file.gcount()));
        if (text.size() > maxBytes) {
            error = fmt::format("The file '{}' is larger than {} bytes", path, maxBytes);
            return {};
        }
    }
    if (file.bad()) error = fmt::format("The file '{}' cannot be read", path);
    return text;
}

}  // namespace

StandardFileReaderService::StandardFileReaderService(FileReaderConfig config) : _config(config) {}

StandardFileReaderService::StandardFileReaderService(Platform::Di::IObjectResolver& resolver) {
    if (auto config = resolver.TryResolve<FileReaderConfig>()) _config = *config;
}

bool StandardFileReaderService::FileExists(const std::string& path) {
    std::error_code error;
    return std::filesystem::exists(path, error);
}

std::string StandardFileReaderService::ReadAllText(const std::string& path) {
    std::error_code status;
    const auto type = std::filesystem::status(path, status).type();
    if (type == std::filesystem::file_type::not_found) throw FileReadException("Could not find file '" + path + "'.");
    if (type == std::filesystem::file_type::directory) {
        throw FileReadException("The path '" + path + "' is a folder, not a file.");
    }
    // A negative limit counts as 0, which lets only an empty file through; cast unclamped, it
    // would become a huge limit.
    const auto maxBytes = static_cast<std::uint64_t>(std::max<std::int64_t>(_config.MaxFileBytes, 0));
    auto pending = std::make_shared<PendingRead>();
    // The thread holds copies and a share of pending, not this or a reference to the caller's
    // locals, as it can outlive them.
    std::thread([path, maxBytes, pending] {
        std::string error;
        std::string text = ReadFile(path, maxBytes, error);
        std::lock_guard lock(pending->Mutex);
        pending->Text = std::move(text);
        pending->Error = std::move(error);
        pending->Finished = true;
        pending->Done.notify_all();
    }).detach();

    std::unique_lock lock(pending->Mutex);
    const auto limit = std::chrono::duration<double>(std::max(_config.ReadTimeoutSeconds, 0.0));
    // The predicate covers a read that finished before the wait began, whose notification nobody
    // heard.
    if (!pending->Done.wait_for(lock, limit, [&pending] { return pending->Finished; })) {
        throw FileReadException(
            fmt::format("The file '{}' was not read within {:g} s.", path, _config.ReadTimeoutSeconds));
    }
    if (!pending->Error.empty()) throw FileReadException(pending->Error + ".");
    return std::move(pending->Text);
}

}  // namespace Base::Files
