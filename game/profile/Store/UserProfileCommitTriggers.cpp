#include "game/profile/Store/UserProfileCommitTriggers.h"

#include <string>
#include <utility>
#include <vector>

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "Platform/Engine/Application.h"
#include "Platform/Log/Debug.h"

namespace Game::Profile {

UserProfileCommitTriggers::UserProfileCommitTriggers(Platform::Di::IObjectResolver& resolver)
    : _store(resolver.Resolve<IUserProfileManager>()) {}

UserProfileCommitTriggers::~UserProfileCommitTriggers() {
    // A write of the store still out completes after this; its coroutine here must end there.
    _lifetime.Cancel();
    Dispose();
}

void UserProfileCommitTriggers::Initialize() {
    using Platform::Engine::Application;
    _connections.push_back(Application::OnPauseChanged([this](bool paused) {
        if (paused) Commit();
    }));
    _connections.push_back(Application::OnFocusChanged([this](bool focused) {
        if (!focused) Commit();
    }));
    _connections.push_back(Application::OnWantsToQuit([this] { return OnWantsToQuit(); }));
    _connections.push_back(Application::OnQuitting([this] { OnQuitting(); }));
}

void UserProfileCommitTriggers::Dispose() { _connections.clear(); }

void UserProfileCommitTriggers::Commit() {
    if (_committing) return;  // one pass at a time: the running one writes every record
    CommitAsync().Forget();
}

Platform::Async::Task<void> UserProfileCommitTriggers::CommitAsync() {
    const Platform::Async::CancellationToken lifetime = _lifetime.Token();
    _committing = true;
    auto commit = _store->CommitAllDataAsync({});
    co_await commit;
    if (lifetime.IsCancellationRequested()) co_return;
    _committing = false;
}

bool UserProfileCommitTriggers::OnWantsToQuit() {
    if (_quitCommitted) {
        // Another holder of the quit let it wait, and a record changed or began to be written
        // meanwhile: it is written too before the quit goes, once more at most, so that a
        // record that cannot be written holds no quit for ever.
        if (_quitWrites >= MaxQuitWrites || _store->UnsavedKeys().empty()) return true;
        _quitCommitted = false;
        _quitHeld = false;
    }
    if (!_quitHeld) {
        ++_quitWrites;
        _quitHeld = true;
        auto commit = _store->CommitAllDataAsync({});
        // Nothing to write (no student signed in): the quit goes on now, since a quit asked
        // again from inside this call would not be heard.
        if (commit.IsCompleted()) {
            _quitCommitted = true;
            return true;
        }
        QuitAfterCommitAsync(std::move(commit), Platform::Engine::Application::ExitCode()).Forget();
    }
    return false;
}

Platform::Async::Task<void> UserProfileCommitTriggers::QuitAfterCommitAsync(Platform::Async::Task<void> commit,
                                                                            int exitCode) {
    const Platform::Async::CancellationToken lifetime = _lifetime.Token();
    co_await commit;
    if (lifetime.IsCancellationRequested()) co_return;
    _quitCommitted = true;
    Platform::Engine::Application::Quit(exitCode);
}

void UserProfileCommitTriggers::OnQuitting() {
    using Platform::Engine::Application;
    const std::vector<std::string> unsaved = _store->UnsavedKeys();
    if (unsaved.empty()) return;
    Platform::Log::Debug::LogError(
        fmt::format("The program ends without saving {}", fmt::join(unsaved.begin(), unsaved.end(), ", ")));
    if (Application::ExitCode() == 0) Application::Quit(UnsavedRecordsExitCode);
}

}  // namespace Game::Profile
