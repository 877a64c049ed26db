#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "Platform/Async/CancellableWait.h"
#include "Platform/Async/TaskCompletionSource.h"
#include "game/account/api/IImagePicker.h"

namespace Game::Account::Testing {

// A picker that answers what the test scripted (nothing at all by default), at once or,
// with Hold, when the test calls Answer (or the token ends the wait). Every call is kept.
class FakeImagePicker final : public IImagePicker {
public:
    struct Call {
        std::string Title;
        std::string Directory;
        std::vector<ExtensionFilter> Extensions;
        bool MultiSelect = false;
    };

    std::optional<ImagePickResponse> Response;
    bool Hold = false;
    std::vector<Call> Calls;

    Platform::Async::Task<std::optional<ImagePickResponse>> PickImageAsync(
        std::string title, std::string directory, std::vector<ExtensionFilter> extensions, bool multiSelect,
        Platform::Async::CancellationToken token) override {
        Calls.push_back({std::move(title), std::move(directory), std::move(extensions), multiSelect});
        if (!Hold) return Platform::Async::FromResult(Response);
        _held.emplace();
        return Platform::Async::WaitWithCancellation(_held->GetTask(), std::move(token));
    }

    // Ends the held pick with the scripted response.
    void Answer() {
        if (_held) _held->TrySetResult(Response);
    }

private:
    std::optional<Platform::Async::TaskCompletionSource<std::optional<ImagePickResponse>>> _held;
};

}  // namespace Game::Account::Testing
