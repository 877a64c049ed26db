#pragma once

#include <memory>

#include "Platform/Bus/Interfaces.h"
#include "Platform/Di/EntryPoints.h"
#include "Platform/Di/IObjectResolver.h"
#include "base/requests/IRegisterableAsyncAllRequestsHandler.h"
#include "game/startup/api/GameLoad/GameLoadRequests.h"

namespace Game::Input {

// Joins the preparation of each spawned local character: the character gets its player
// input (when it has none) and the input proxy that forwards it to the roaming input
// source, injected at once. A request without a character is logged and does not stop
// the load: a character nobody steers only stands still.
class LocalCharacterInputPreparer final
    : public Platform::Bus::IAsyncRequestHandler<Game::Startup::PrepareLocalPlayerRequestInput,
                                                 Game::Startup::PrepareLocalPlayerRequestOutput> {
public:
    using PrepareHandlers =
        Base::Requests::IRegisterableAsyncAllRequestsHandler<Game::Startup::PrepareLocalPlayerRequestInput,
                                                             Game::Startup::PrepareLocalPlayerRequestOutput>;

    explicit LocalCharacterInputPreparer(Platform::Di::IObjectResolver& resolver);
    ~LocalCharacterInputPreparer() override;
    LocalCharacterInputPreparer(const LocalCharacterInputPreparer&) = delete;
    LocalCharacterInputPreparer& operator=(const LocalCharacterInputPreparer&) = delete;

    Platform::Async::Task<Game::Startup::PrepareLocalPlayerRequestOutput> InvokeAsync(
        Game::Startup::PrepareLocalPlayerRequestInput request,
        Platform::Async::CancellationToken cancellation) override;

    // The same, at once.
    void Prepare(Platform::Engine::GameObject* character);

private:
    Platform::Di::IObjectResolver& _resolver;
    std::shared_ptr<PrepareHandlers> _prepareHandlers;
};

}  // namespace Game::Input
