#include "game/multiplayer/SinglePlayer/SinglePlayerSpawnerService.h"

#include <exception>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "Platform/Character/CharacterFigure.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Scene.h"
#include "Platform/Log/Debug.h"

namespace Game::Multiplayer {

using Game::Startup::JoinGameWorldRequestOutput;
using Platform::Async::CancellationToken;
using Platform::Async::Task;

void SinglePlayerSpawnerService::Construct(Platform::Di::IObjectResolver& resolver) {
    _authServices = resolver.Resolve<Game::Auth::IAuthenticationServiceCollection>();
    _prepareLocalPlayer = resolver.Resolve<PrepareHandler>();
}

Platform::Engine::GameObject& SinglePlayerSpawnerService::SpawnLocalCharacter(
    const Game::Startup::GameLoadingContext& context) {
    if (_character) Platform::Engine::GameObject::Destroy(*_character);
    _character = nullptr;
    Platform::Engine::Scene* scene = GetGameObject().GetScene();
    if (!scene) throw std::logic_error("The single-player spawner is not in a scene");
    Platform::Engine::GameObject& character = scene->CreateGameObject(LocalPlayerObjectName);
    auto* info = character.AddComponent<SinglePlayerInfo>();
    // Seen in the world as a figure of capsules, walking as its locomotion says.
    Platform::Character::CharacterFigure::Build(character);
    info->SetStudentId(context.StudentId());
    std::optional<std::string> playerId;
    if (_authServices->TryGetPlayerId(playerId) && playerId) info->SetPlayerId(*playerId);
    if (const auto main = _authServices->GetMainAuthService()) {
        if (const auto user = main->CurrentUser()) {
            std::optional<std::string> userId;
            std::optional<std::string> name;
            if (user->TryGetUserId(userId) && userId) info->SetUserId(*userId);
            if (user->TryGetUserPreferredName(name) && name) info->SetUsername(*name);
        }
    }
    _character = &character;
    return character;
}

// Inputs: the load's context. State: the character of the previous join, replaced.
// Output: success once the character is placed and prepared; the first aborting
// preparation failure (or the spawn's own) otherwise.
Task<JoinGameWorldRequestOutput> SinglePlayerSpawnerService::InvokeAsync(
    Game::Startup::JoinGameWorldRequestInput request, CancellationToken cancellation) {
    std::exception_ptr failure;
    try {
        cancellation.ThrowIfCancellationRequested();
        Platform::Engine::GameObject& character = SpawnLocalCharacter(request.GameLoadingContext());
        Platform::Log::Debug::Log(
            fmt::format("Spawned the local player for student {}", request.GameLoadingContext().StudentId()));
        Task<std::vector<Game::Startup::PrepareLocalPlayerRequestOutput>> preparing =
            _prepareLocalPlayer->InvokeAllAsync(Game::Startup::PrepareLocalPlayerRequestInput(&character),
                                                cancellation);
        const std::vector<Game::Startup::PrepareLocalPlayerRequestOutput> answers = co_await preparing;
        for (const auto& answer : answers) {
            if (answer.Success() || !answer.AbortLoadIfFailed()) continue;
            failure = answer.Exception();
            if (!failure) failure = std::make_exception_ptr(std::runtime_error("Preparing the local player failed"));
            break;
        }
    } catch (...) {
        failure = std::current_exception();
    }
    if (failure) co_return JoinGameWorldRequestOutput(true, failure);
    co_return JoinGameWorldRequestOutput();
}

}  // namespace Game::Multiplayer
