/*
 * Gives a local character the components its input needs when the game load asks for it. The
 * constructor registers the object with the shared request handlers and the destructor takes it
 * off again; in between, each request goes through InvokeAsync to Prepare, which does its work
 * without waiting.
 */
#include "game/input/Character/LocalCharacterInputPreparer.h"

#include "Platform/Character/PlayerInput.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Log/Debug.h"
#include "game/input/api/Character/CustomPlayerInputProxy.h"

namespace Game::Input {

using Game::Startup::PrepareLocalPlayerRequestInput;
using Game::Startup::PrepareLocalPlayerRequestOutput;

LocalCharacterInputPreparer::LocalCharacterInputPreparer(Platform::Di::IObjectResolver& resolver)
    : _resolver(resolver), _prepareHandlers(resolver.Resolve<PrepareHandlers>()) {
    // Not owned by the fan-out: it only points back at this service while it lives.
    _prepareHandlers->RegisterHandler(std::shared_ptr<PrepareHandlers::Handler>(std::shared_ptr<void>(), this));
}

LocalCharacterInputPreparer::~LocalCharacterInputPreparer() {
    // A newly made pointer can stand for the registered one because shared pointers compare by
    // address, not by owner.
    _prepareHandlers->UnregisterHandler(std::shared_ptr<PrepareHandlers::Handler>(std::shared_ptr<void>(), this));
}

Platform::Async::Task<PrepareLocalPlayerRequestOutput> LocalCharacterInputPreparer::InvokeAsync(
    PrepareLocalPlayerRequestInput request, Platform::Async::CancellationToken) {
    Prepare(request.Character());
    co_return PrepareLocalPlayerRequestOutput();
}

void LocalCharacterInputPreparer::Prepare(Platform::Engine::GameObject* character) {
    if (!character) {
        Platform::Log::Debug::LogError("The local character's input was asked for without a character");
        return;
    }
    // Components are added only when absent, so preparing the same character twice does not double
    // them.
    if (!character->GetComponent<Platform::Character::PlayerInput>())
        character->AddComponent<Platform::Character::PlayerInput>();
    auto* proxy = character->GetComponent<CustomPlayerInputProxy>();
    if (!proxy) proxy = character->AddComponent<CustomPlayerInputProxy>();
    // Runs for a proxy that was already there too, so a repeated request injects it again.
    proxy->Construct(_resolver);
}

}  // namespace Game::Input
