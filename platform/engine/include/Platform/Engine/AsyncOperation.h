#pragma once

#include <exception>
#include <memory>

#include "Platform/Async/Task.h"
#include "Platform/Engine/Fwd.h"

namespace Platform::Engine {

// Progress of a scene load or unload that runs over several frames at the Update
// point. IsDone turns true only once the work is finished: the scene is loaded (its
// objects awake) or unloaded, or the work failed, in which case GetError holds why.
class AsyncOperation : public std::enable_shared_from_this<AsyncOperation> {
public:
    AsyncOperation() = default;
    AsyncOperation(const AsyncOperation&) = delete;
    AsyncOperation& operator=(const AsyncOperation&) = delete;

    float GetProgress() const { return _progress; }
    bool IsDone() const { return _done; }
    std::exception_ptr GetError() const { return _error; }

    // Completes at once when done, else at the Update point of the frame it is done;
    // rethrows the failure. Cancelled when the engine shuts down first.
    Async::Task<void> WaitAsync();

private:
    friend class SceneManager;

    static Async::Task<void> Wait(std::shared_ptr<AsyncOperation> self);
    void SetProgress(float progress) { _progress = progress; }
    void Complete(std::exception_ptr error);

    float _progress = 0.0f;
    bool _done = false;
    std::exception_ptr _error;
};

}  // namespace Platform::Engine
