#include "Platform/Ipc/DesktopUrlOpener.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <utility>

extern char** environ;

namespace Platform::Ipc {

namespace {

// posix_spawn's argv is an array of mutable C strings; these own them.
std::vector<char> Writable(const std::string& text) {
    std::vector<char> chars(text.begin(), text.end());
    chars.push_back('\0');
    return chars;
}

class SpawnActions {
public:
    SpawnActions() { _ready = posix_spawn_file_actions_init(&_actions) == 0; }
    ~SpawnActions() {
        if (_ready) posix_spawn_file_actions_destroy(&_actions);
    }
    SpawnActions(const SpawnActions&) = delete;
    SpawnActions& operator=(const SpawnActions&) = delete;

    // The opener never reads the game's input.
    bool StdinFromNull() {
        return _ready && posix_spawn_file_actions_addopen(&_actions, 0, "/dev/null", O_RDONLY, 0) == 0;
    }
    const posix_spawn_file_actions_t* Get() const { return &_actions; }

private:
    posix_spawn_file_actions_t _actions{};
    bool _ready = false;
};

}  // namespace

DesktopUrlOpener::DesktopUrlOpener(DesktopUrlOpenerOptions options) : _options(std::move(options)) {}

DesktopUrlOpener::~DesktopUrlOpener() { ReapFinished(); }

UrlOpenResult DesktopUrlOpener::Open(const std::string& url) {
    ReapFinished();
    if (url.empty()) return UrlOpenResult::Failed("an empty link");
    if (url.front() == '-') return UrlOpenResult::Failed("a link that would read as an option of the opener");
    if (_options.Program.empty()) return UrlOpenResult::Failed("no opener program is set");

    SpawnActions actions;
    if (!actions.StdinFromNull()) return UrlOpenResult::Failed("could not prepare the opener's start");
    std::vector<char> program = Writable(_options.Program);
    std::vector<char> link = Writable(url);
    char* argv[] = {program.data(), link.data(), nullptr};
    pid_t pid = 0;
    const int error = posix_spawnp(&pid, program.data(), actions.Get(), nullptr, argv, environ);
    if (error != 0) {
        return UrlOpenResult::Failed("could not start " + _options.Program + ": " + std::strerror(error));
    }
    _running.push_back(pid);
    return UrlOpenResult::Opened(pid);
}

void DesktopUrlOpener::ReapFinished() {
    // Only our own children, each by its id: a wait for any child would steal the exit
    // status of processes that other parts of the program started.
    std::erase_if(_running, [](int pid) {
        int status = 0;
        const pid_t done = waitpid(pid, &status, WNOHANG);
        return done == pid || done < 0;  // finished, or no longer ours to wait for
    });
}

}  // namespace Platform::Ipc
