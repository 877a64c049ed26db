/*
 * Lends each registered provider an arrow from a pool and has it follow the local player.
 * Registering finds or takes the provider's arrow and repaints it, and unregistering gives it
 * back. The map of arrows in use and the pool have to agree, so an entry leaves the map whenever
 * its arrow is released. An arrow can vanish with its scene at any moment between calls, which is
 * why guides are reached through Alive().
 */
#include "game/character/Guide/CharacterGuideSpawnService.h"

#include <stdexcept>

#include "Platform/Async/Task.h"
#include "Platform/Bus/Interfaces.h"
#include "Platform/Engine/Animator.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Transform.h"
#include "game/startup/api/GameLoad/GameLoadStateChangeEventArgs.h"
#include "game/world/api/LocalPlayer/AbsentLocalPlayer.h"

namespace Game::Character {

namespace {

// Accepts null so that the pool's callbacks can pass on Alive() of an arrow whose object is gone.
void SetActive(ICharacterGuide* guide, bool active) {
    if (!guide) return;
    if (Platform::Engine::GameObject* object = guide->SceneObject()) object->SetActive(active);
}

// The head bone of the first humanoid animator under the player, inactive children
// included; the player's root when there is none.
Platform::Engine::Transform& FollowTargetOf(Platform::Engine::GameObject& player) {
    for (auto* animator : player.GetComponentsInChildren<Platform::Engine::Animator>(true)) {
        if (!animator->IsHuman()) continue;
        // A humanoid without a head bone does not end the search; the next animator is tried.
        if (auto* head = animator->GetBoneTransform(Platform::Engine::HumanBodyBones::Head)) return *head;
    }
    return player.GetTransform();
}

}  // namespace

CharacterGuideSpawnService::CharacterGuideSpawnService(Platform::Di::IObjectResolver& resolver)
    : _resolver(resolver),
      _pool([this] { return CreateGuide(); }, [](const PooledGuide& item) { SetActive(item.Alive(), true); },
            [](const PooledGuide& item) { SetActive(item.Alive(), false); },
            [](const PooledGuide& item) {
                if (ICharacterGuide* guide = item.Alive()) {
                    if (auto* object = guide->SceneObject()) Platform::Engine::GameObject::Destroy(*object);
                }
            }) {
    _subscriptions.Add(
        resolver.Resolve<Platform::Bus::IAsyncSubscriber<Game::Startup::GameLoadStateChangeEventArgs>>()->Subscribe(
            [this](std::shared_ptr<const Game::Startup::GameLoadStateChangeEventArgs> args,
                   Platform::Async::CancellationToken) {
                // Providers are not remembered across this: after the arrows are taken back, each
                // has to register again to get one.
                if (args && args->GameState() != Game::Startup::GameState::GameReady) ReleaseAll();
                return Platform::Async::CompletedTask();
            }));
}

CharacterGuideSpawnService::~CharacterGuideSpawnService() { Dispose(); }

// The handler captures this, so the subscription must end before the service does.
void CharacterGuideSpawnService::Dispose() { _subscriptions.Dispose(); }

CharacterGuideSpawnService::PooledGuide CharacterGuideSpawnService::CreateGuide() {
    PooledGuide item;
    item.guide = _resolver.Resolve<ICharacterGuide>();
    if (!item.guide) throw std::logic_error("CharacterGuideSpawnService: the container made no guide arrow");
    // The guide must also be an engine component. For one that is not, the cast gives null and
    // Alive() treats the arrow as gone.
    item.handle = dynamic_cast<Platform::Engine::Component*>(item.guide.get());
    return item;
}

CharacterGuideSpawnService::PooledGuide CharacterGuideSpawnService::TakeGuide() {
    PooledGuide item = _pool.Get();
    if (item.Alive()) return item;
    // A free arrow went with its scene, and so may the others: they are dropped and a
    // new one is made.
    _pool.Release(item);
    _pool.DestroyAll();
    return _pool.Get();
}

void CharacterGuideSpawnService::RegisterGuideProvider(ICharacterGuideTargetProvider* provider) {
    Platform::Engine::GameObject* player = Game::World::AbsentRoamingPlayer::ResolveFrom(_resolver)->PlayerObject();
    if (!player) {
        throw std::logic_error("Trying to register character guide provider while local player object is null.");
    }
    // The follow target is chosen once, at registration. If the player object is replaced later,
    // the arrow follows the new one only after the provider registers again.
    RegisterGuideProvider(&FollowTargetOf(*player), provider);
}

void CharacterGuideSpawnService::RegisterGuideProvider(Platform::Engine::Transform* followTarget,
                                                       ICharacterGuideTargetProvider* provider) {
    if (!provider) return;
    auto found = _guidesInUse.find(provider);
    // An arrow whose object went with its scene is given back and replaced.
    if (found != _guidesInUse.end() && !found->second.Alive()) {
        _pool.Release(found->second);
        _guidesInUse.erase(found);
        // The erased iterator can't be used again; setting it to end() leads into the next step,
        // which takes a new arrow.
        found = _guidesInUse.end();
    }
    // A provider that registers twice keeps its arrow and only has it repainted with the new
    // follow target.
    if (found == _guidesInUse.end()) found = _guidesInUse.emplace(provider, TakeGuide()).first;
    if (ICharacterGuide* guide = found->second.Alive()) guide->Repaint(followTarget, provider);
}

void CharacterGuideSpawnService::UnregisterGuideProvider(ICharacterGuideTargetProvider* provider) {
    const auto found = _guidesInUse.find(provider);
    if (found == _guidesInUse.end()) return;
    // A copy, because erase destroys the element that found points to and Release still needs the
    // item.
    const PooledGuide item = found->second;
    _guidesInUse.erase(found);
    _pool.Release(item);
}

bool CharacterGuideSpawnService::AnyVisibleGuide() const {
    for (const auto& [provider, item] : _guidesInUse) {
        if (const ICharacterGuide* guide = item.Alive(); guide && guide->IsVisible()) return true;
    }
    return false;
}

ICharacterGuide* CharacterGuideSpawnService::GuideOf(ICharacterGuideTargetProvider* provider) const {
    const auto found = _guidesInUse.find(provider);
    return found == _guidesInUse.end() ? nullptr : found->second.Alive();
}

void CharacterGuideSpawnService::ReleaseAll() {
    // Cleared together with the pool, so a provider that unregisters afterwards finds no entry and
    // its arrow is not released a second time.
    _guidesInUse.clear();
    _pool.ReleaseAll();
}

}  // namespace Game::Character
