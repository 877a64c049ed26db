#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Platform/Character/ActionModule.h"
#include "Platform/Character/Fwd.h"
#include "Platform/Character/UseDataStreams.h"
#include "Platform/Engine/Fwd.h"
#include "Platform/Engine/ObjectHandle.h"

namespace Platform::Character {

// The module kinds of the item actions. Each operation here is what a peer repeats on its
// copy of a character; the actions run them for a use of their own (CharacterItemAction).
// An effect shows its object (a flash, a trail), when it has one; the game's effects
// derive and do more.

// Shows an object for an effect.
struct EffectObject {
    Engine::ObjectHandle<Engine::GameObject> Object;
    void Show() const;
};

// ---- Shootable ----

// Shows the shot (or the click of an empty weapon, in the dry-fire group).
class ShootableFireEffectModule : public ActionModule {
public:
    EffectObject Effect;
    virtual void InvokeEffects(bool dryFire, ShootableUseDataStream& data);
};

// The rounds the weapon takes from the character's items of a definition, and how many it
// still holds.
class ShootableAmmoModule : public ActionModule, public IModuleItemDefinitionConsumer {
public:
    std::shared_ptr<const ItemDefinition> AmmoDefinition;
    int RemainingCount = 0;

    std::shared_ptr<const ItemDefinition> GetItemDefinition() const override { return AmmoDefinition; }
    int GetItemDefinitionRemainingCount() const override { return RemainingCount; }
    void SetItemDefinitionRemainingCount(int count) override { RemainingCount = count < 0 ? 0 : count; }
};

class ShootableClipModule : public ActionModule, public IModuleClip {
public:
    int ClipSize = 10;
    int ClipRemaining = 0;

    int GetClipSize() const override { return ClipSize; }
    int GetClipRemaining() const override { return ClipRemaining; }
    // Kept within 0 and the clip's size.
    void SetClipRemaining(int remaining) override;
};

// Refills the action's clip from its ammunition: a full clip or one round a reload.
class ShootableReloaderModule : public ActionModule {
public:
    bool IsReloading() const { return _reloading; }
    virtual void StartItemReload();
    virtual void ReloadItem(bool fullClip);
    virtual void ItemReloadComplete(bool success, bool immediateReload);

private:
    bool _reloading = false;
};

class ImpactModule : public ActionModule {
public:
    EffectObject Effect;
    // Shows what the hit does (a spark, a sound); the damage is the action's, not the
    // module's.
    virtual void OnImpact(ImpactCallbackContext& context);
};

class ShootableImpactModule : public ImpactModule {};

// ---- Melee ----

// A swing: the colliders within Reach in front of the character (a sphere of Radius at the
// end of the reach), its own left out, are hit, nearest first. The swing is what a peer
// repeats, so the copy that decides damage finds its own hits.
class MeleeAttackModule : public ActionModule {
public:
    float Reach = 1.5f;
    float Radius = 0.6f;
    // Height of the swing above the character's feet.
    float Height = 1.0f;

    virtual void AttackStart(MeleeUseDataStream& data);
};

class MeleeAttackEffectModule : public ActionModule {
public:
    EffectObject Effect;
    virtual void StartEffects();
};

class MeleeImpactModule : public ImpactModule {};

// ---- Throwable ----

class ThrowableThrowEffectModule : public ActionModule {
public:
    EffectObject Effect;
    virtual void InvokeEffect(ThrowableUseDataStream& data);
};

// The object in the character's hand until it is thrown: its mesh renderers are hidden
// when it leaves and shown again for the next throw.
class ThrowableObjectSpawnModule : public ActionModule {
public:
    Engine::ObjectHandle<Engine::GameObject> HeldObject;
    virtual void EnableObjectMeshRenderers(bool enable);
    bool AreMeshRenderersEnabled() const { return _enabled; }

private:
    bool _enabled = true;
};

// ---- Magic ----

class MagicStartStopModule : public ActionModule {
public:
    bool IsStarted() const { return _started; }
    virtual void Start(MagicUseDataStream& data);
    virtual void Stop(MagicUseDataStream& data);

private:
    bool _started = false;
};

class MagicCastEffectModule : public ActionModule {
public:
    EffectObject Effect;
    bool IsCasting() const { return _casting; }
    virtual void StartCast(MagicUseDataStream& data);
    virtual void OnCastUpdate(MagicUseDataStream& data);
    virtual void StopCast();

private:
    bool _casting = false;
};

class MagicImpactModule : public ImpactModule {};

// ---- Any usable action ----

// Effects of the item itself (a glow, a sound), in its own group of effects.
class GenericItemEffectModule : public ActionModule {
public:
    std::vector<EffectObject> Effects;
    virtual void InvokeEffects();
};

// Objects that are on while the toggle is (a lit lantern), and a change of one of the
// character's attributes when the action switches it on (the action's, so a peer repeating
// the toggle shows the objects and leaves the attribute to its own replication).
class AttributeModifierToggleModule : public ActionModule {
public:
    std::vector<Engine::ObjectHandle<Engine::GameObject>> Objects;
    std::string AttributeName;
    float AttributeChange = 0.0f;

    bool IsOn() const { return _on; }
    virtual void ToggleGameObjects(bool on);

private:
    bool _on = false;
};

}  // namespace Platform::Character
