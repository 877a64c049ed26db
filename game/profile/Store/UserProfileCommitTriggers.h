#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "Platform/Async/CancellationToken.h"
#include "Platform/Async/Task.h"
#include "Platform/Di/EntryPoints.h"
#include "Platform/Di/IObjectResolver.h"
#include "Platform/Engine/EventConnection.h"
#include "game/profile/api/IUserProfileManager.h"

namespace Game::Profile {

// Writes every record of the signed-in student when the program may stop without
// another autosave: when it is paused, when it loses focus (a phone's home button) and
// when it is asked to quit. A quit is held until that write has ended (each storage call
// has a time limit, so the hold is bounded) and then asked for again.
//
// However the program ends (the quit's write done or failed, or a stop from outside that
// would not wait for it), records whose content is not known to be stored then are lost
// with it: the quit logs the error "The program ends without saving " and their keys, and
// ends with UnsavedRecordsExitCode unless another failure set its code already.
class UserProfileCommitTriggers final : public Platform::Di::IInitializable, public Platform::Di::IDisposable {
public:
    // The program failed to keep its data: a service manager sees a failure, not a clean stop.
    static constexpr int UnsavedRecordsExitCode = 1;

    explicit UserProfileCommitTriggers(Platform::Di::IObjectResolver& resolver);
    ~UserProfileCommitTriggers() override;

    void Initialize() override;
    void Dispose() override;

    // Whether a write started by one of the triggers is still running.
    bool IsCommitting() const { return _committing; }

private:
    void Commit();
    bool OnWantsToQuit();
    void OnQuitting();
    Platform::Async::Task<void> QuitAfterCommitAsync(Platform::Async::Task<void> commit, int exitCode);
    Platform::Async::Task<void> CommitAsync();

    std::shared_ptr<IUserProfileManager> _store;
    std::vector<Platform::Engine::EventConnection> _connections;
    bool _committing = false;
    // Set once the records were written for the quit: the next ask goes through.
    bool _quitCommitted = false;
    bool _quitHeld = false;
    // The quit's writes so far: the first, and one more for what changed while another
    // holder kept the quit waiting.
    static constexpr int MaxQuitWrites = 2;
    int _quitWrites = 0;
    // Cancelled when the triggers are destroyed: a write still out then ends without them.
    Platform::Async::CancellationTokenSource _lifetime;
};

}  // namespace Game::Profile
