/*
 * Makes a ScriptRunner from the given or loaded actions, starts it when the local player spawns
 * and advances it by each frame's time. OnConstruct has to come before SubscribeToEvents: without
 * a runner nothing is subscribed and Update does nothing.
 */
#include "app/Testing/ScriptedPlayer.h"

#include "Platform/Bus/Interfaces.h"
#include "Platform/Engine/Application.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Time.h"
#include "Platform/Log/Debug.h"
#include "game/world/api/EntitySpawnEventArgs.h"

namespace App::Testing {

using Game::World::EntitySpawnEventArgs;

void ScriptedPlayer::OnConstruct() {
    if (!actionsGiven) {
        const auto file = PlayerScript::FileOf(Platform::Engine::Application::CommandLineArgs());
        // Leaving here keeps the runner null, which is what switches the whole component off.
        if (file.empty()) return;
        PlayerScriptResult script = PlayerScript::Load(file);
        if (!script.Succeeded()) {
            Platform::Log::Debug::LogError("ScriptedPlayer: " + script.Error);
            return;
        }
        actions = std::move(script.Actions);
    }
    _runner = std::make_unique<ScriptRunner>(std::move(actions),
                                             Resolver().TryResolve<Game::Avatar::IAvatarCustomizationService>());
}

std::vector<Platform::Bus::Subscription> ScriptedPlayer::SubscribeToEvents() {
    std::vector<Platform::Bus::Subscription> subscriptions;
    if (!_runner) return subscriptions;
    subscriptions.push_back(Resolver().Resolve<Platform::Bus::ISubscriber<EntitySpawnEventArgs>>()->Subscribe(
        [this](const EntitySpawnEventArgs& args) {
            if (!args.IsLocalPlayer() || !Game::World::EntitySpawnEventArgsExtensions::IsPlayer(args)) return;
            // Start takes a reference, so an event without a scene object has to be dropped before
            // it is dereferenced.
            if (args.SpawnEventType() != Game::World::EntitySpawnEventType::Spawned || !args.SceneObject()) return;
            // A later spawn of the local player gets here too; the runner ignores it, so the
            // script is not begun again.
            _runner->Start(*args.SceneObject());
        }));
    return subscriptions;
}

void ScriptedPlayer::Update() {
    if (_runner) _runner->Advance(Platform::Engine::Time::DeltaTime());
}

}  // namespace App::Testing
