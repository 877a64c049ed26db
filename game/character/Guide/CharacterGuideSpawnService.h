#pragma once

#include <map>
#include <memory>

#include "Platform/Bus/Subscription.h"
#include "Platform/Di/EntryPoints.h"
#include "Platform/Di/IObjectResolver.h"
#include "Platform/Engine/Component.h"
#include "Platform/Engine/ObjectHandle.h"
#include "base/pools/ExtendedObjectPool.h"
#include "game/character/api/Guide/ICharacterGuide.h"
#include "game/character/api/Guide/ICharacterGuideService.h"

namespace Game::Character {

// Gives every registered provider its own pooled guide arrow over the local player, made
// by resolving a new ICharacterGuide (a fresh copy of the arrow template).
//
//   inputs: registrations and unregistrations of providers; the game states;
//   state:  the pool of arrows (taken ones active, free ones inactive) and the arrow in
//           use for each provider;
//   output: arrows that follow the player for their providers, all given back to the
//           pool when the game leaves GameReady.
class CharacterGuideSpawnService final : public ICharacterGuideService, public Platform::Di::IDisposable {
public:
    explicit CharacterGuideSpawnService(Platform::Di::IObjectResolver& resolver);
    ~CharacterGuideSpawnService() override;
    CharacterGuideSpawnService(const CharacterGuideSpawnService&) = delete;
    CharacterGuideSpawnService& operator=(const CharacterGuideSpawnService&) = delete;

    void RegisterGuideProvider(ICharacterGuideTargetProvider* provider) override;
    void UnregisterGuideProvider(ICharacterGuideTargetProvider* provider) override;
    void RegisterGuideProvider(Platform::Engine::Transform* followTarget,
                               ICharacterGuideTargetProvider* provider) override;
    bool AnyVisibleGuide() const override;

    // The arrow in use for the provider, or null.
    ICharacterGuide* GuideOf(ICharacterGuideTargetProvider* provider) const;
    int GuidesInUse() const { return _pool.CountActive(); }
    int FreeGuides() const { return _pool.CountInactive(); }

    void Dispose() override;

private:
    // An arrow of the pool: the address is its identity, the handle tells whether its
    // object still exists (a scene that unloads takes its arrows with it).
    struct PooledGuide {
        std::shared_ptr<ICharacterGuide> guide;
        Platform::Engine::ObjectHandle<Platform::Engine::Component> handle;
        ICharacterGuide* Alive() const { return handle.Get() ? guide.get() : nullptr; }
        bool operator==(const PooledGuide& other) const { return guide == other.guide; }
    };

    PooledGuide CreateGuide();
    // A free arrow whose object still exists, else a new one.
    PooledGuide TakeGuide();
    void ReleaseAll();

    Platform::Di::IObjectResolver& _resolver;
    Base::Pools::ExtendedObjectPool<PooledGuide> _pool;
    std::map<ICharacterGuideTargetProvider*, PooledGuide> _guidesInUse;
    Platform::Bus::SubscriptionBag _subscriptions;
};

}  // namespace Game::Character
