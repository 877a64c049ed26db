/*
 * Loads the environment file on a detached thread, so that the caller can stop waiting even when
 * the file system blocks. Both sides share one PendingRead: the reader fills it under the mutex
 * and signals, and the caller waits for it up to the configured time. Parsing and the check for a
 * blank environment then happen on the caller's thread.
 */
#include "backend/GameServices/EnvironmentFileReader.h"

#include <chrono>
#include <condition_variable>
#include <fstream>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>

#include <fmt/format.h>

#include "Platform/Json/ParseResult.h"
#include "Platform/Log/Debug.h"
#include "core/Utils/StringUtils.h"

namespace Runtime::GameServices {

namespace {

// What the reading thread hands back; shared, so a read that outlasts the wait may end
// after the caller has given up on it.
struct PendingRead {
    std::mutex Mutex;
    std::condition_variable Done;
    // The wait tests this flag, so a signal sent before the wait began is not lost and a spurious
    // wake-up is ignored.
    bool Finished = false;
    std::string Text;
    // Empty when the read succeeded; Text is parsed only then.
    std::string Error;
};

[[noreturn]] void Fail(const std::filesystem::path& path, const std::string& cause) {
    throw std::runtime_error("The game-services environment file " + path.string() + " " + cause);
}

// Reports errors as text, because an exception leaving the detached thread would end the process.
void ReadInto(const std::filesystem::path& path, std::size_t maxBytes, PendingRead& pending) {
    std::string text;
    std::string error;
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        error = "cannot be read";
    } else {
        char buffer[4096];
        // The last chunk is usually short: read fails but gcount is above zero, so a 5000-byte
        // file arrives as 4096 and then 904 bytes.
        while (file.read(buffer, sizeof buffer) || file.gcount() > 0) {
            text.append(buffer, static_cast<std::size_t>(file.gcount()));
            // A file of exactly maxBytes passes; a larger one stops the loop at most one buffer
            // past the limit.
            if (text.size() > maxBytes) {
                error = "is larger than " + std::to_string(maxBytes) + " bytes";
                break;
            }
        }
        if (error.empty() && file.bad()) error = "cannot be read";
    }
    // Locked only once the reading is over, so a blocked read never holds the mutex the caller
    // needs to time out.
    std::lock_guard lock(pending.Mutex);
    pending.Text = std::move(text);
    pending.Error = std::move(error);
    pending.Finished = true;
    pending.Done.notify_all();
}

}  // namespace

MultiplayerUntrackedConfiguration EnvironmentFileReader::Read(const std::filesystem::path& path,
                                                              const GameServicesSettings& settings) {
    // With an error code the check does not throw, and a path that cannot be examined counts as
    // missing.
    std::error_code error;
    if (!std::filesystem::exists(path, error)) {
        Platform::Log::Debug::LogError("Configuration asset not found and cannot create in runtime!");
        Fail(path, "does not exist");
    }
    auto pending = std::make_shared<PendingRead>();
    // Path, limit and shared state are captured by value, since the thread may outlive this call
    // and its arguments after a timeout.
    std::thread([path, maxBytes = settings.MaxEnvironmentFileBytes, pending] { ReadInto(path, maxBytes, *pending); })
        .detach();
    std::unique_lock lock(pending->Mutex);
    const auto wait = std::chrono::duration<double>(settings.EnvironmentFileTimeoutSeconds);
    if (!pending->Done.wait_for(lock, wait, [&pending] { return pending->Finished; })) {
        Fail(path, fmt::format("was not read within {:g} s", settings.EnvironmentFileTimeoutSeconds));
    }
    if (!pending->Error.empty()) Fail(path, pending->Error);
    auto parsed = Platform::Json::Parse<MultiplayerUntrackedConfiguration>(pending->Text);
    if (!parsed) Fail(path, "is not valid: " + parsed.Error());
    if (Runtime::Utils::StringUtils::IsNullOrWhiteSpace(parsed.Value().Environment)) {
        Fail(path, "names no environment");
    }
    return std::move(parsed).Value();
}

}  // namespace Runtime::GameServices
