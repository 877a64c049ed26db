#pragma once

#include <memory>

#include "Platform/Bus/Interfaces.h"
#include "Platform/Di/EntryPoints.h"
#include "Platform/Di/IObjectResolver.h"
#include "Platform/Engine/Fwd.h"
#include "base/requests/IRegisterableAsyncAllRequestsHandler.h"
#include "game/startup/api/GameLoad/GameLoadRequests.h"

namespace Game::Character {

// Completes the local character when the game load prepares it: the character's status
// counts and its stun, with the proxy that tells the player why it froze, and its question
// pose with the book it holds, each injected here (the spawner places the character
// without the container).
class PlayerCharacterPreparer final
    : public Platform::Bus::IAsyncRequestHandler<Game::Startup::PrepareLocalPlayerRequestInput,
                                                 Game::Startup::PrepareLocalPlayerRequestOutput>,
      public Platform::Di::IDisposable {
public:
    explicit PlayerCharacterPreparer(Platform::Di::IObjectResolver& resolver);
    ~PlayerCharacterPreparer() override;

    Platform::Async::Task<Game::Startup::PrepareLocalPlayerRequestOutput> InvokeAsync(
        Game::Startup::PrepareLocalPlayerRequestInput request,
        Platform::Async::CancellationToken cancellation) override;
    void Dispose() override;

private:
    using Handlers =
        Base::Requests::IRegisterableAsyncAllRequestsHandler<Game::Startup::PrepareLocalPlayerRequestInput,
                                                             Game::Startup::PrepareLocalPlayerRequestOutput>;

    void AddQuestionPose(Platform::Engine::GameObject& character);

    Platform::Di::IObjectResolver& _resolver;
    std::shared_ptr<Handlers> _handlers;
};

}  // namespace Game::Character
