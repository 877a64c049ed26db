/*
 * Carries out the use of melee, shootable, throwable and magic items by running the enabled
 * modules of each action's groups and repeating those steps to the session through
 * INetworkCharacter, where there is one. Each use fills a pooled data stream that its modules and
 * the messages share. Hits take one path for melee, shots and spells: FillCollision describes the
 * hit, RunImpact runs the impact modules on the peer that acts for the character, and DealDamage
 * applies damage on the peer that decides it. Those two peers may differ, so each step makes its
 * own check.
 */
#include "Platform/Character/ItemActions.h"

#include "Platform/Character/CharacterItem.h"
#include "Platform/Character/CharacterLocomotion.h"
#include "Platform/Character/INetworkCharacter.h"
#include "Platform/Character/ImpactCallbackContext.h"
#include "Platform/Character/Inventory.h"
#include "Platform/Character/ObjectIdentifier.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Time.h"
#include "Platform/Engine/Transform.h"
#include "Platform/Physics/Collider.h"
#include "Platform/Physics/PhysicsWorld.h"

namespace Platform::Character {

namespace {

// Height above a character's feet that its shots and spells leave from.
constexpr float ChestHeight = 1.2f;

// Takes in the character's own object and what is parented under it, such as a held item, so a ray
// that starts at the chest does not end on the character.
bool IsPartOf(const Engine::GameObject& object, const Engine::GameObject& character) {
    return &object == &character || object.GetTransform().IsChildOf(character.GetTransform());
}

// The nearest hit of the ray that is not the character itself.
std::optional<Physics::RaycastHit> CastFrom(const Engine::GameObject& character, Engine::Vector3 origin,
                                            Engine::Vector3 direction, float range) {
    Physics::PhysicsWorld* world = Physics::PhysicsWorld::TryCurrent();
    // With no physics world there is nothing to hit. Shots and spells then go on as a miss.
    if (!world) return std::nullopt;
    // Returns the first hit that qualifies, so it relies on RaycastAll listing the hits nearest
    // first.
    for (const Physics::RaycastHit& hit : world->RaycastAll(origin, direction, range)) {
        if (hit.collider && !IsPartOf(hit.collider->GetGameObject(), character)) return hit;
    }
    return std::nullopt;
}

// The hit must have a collider, since it is dereferenced here. CastFrom returns no hit without
// one, and OnSwingHit checks for it before calling.
void FillCollision(ImpactCallbackContext& context, CharacterItemAction& action, const Physics::RaycastHit& hit,
                   Engine::Vector3 direction, float strength, float damage) {
    context.ItemAction = &action;
    ImpactCollisionData& collision = *context.Collision;
    Engine::GameObject& character = action.GetCharacter();
    Engine::GameObject* source = action.GetSourceGameObject();
    collision.Hit = hit;
    const auto* identifier = source ? source->GetComponent<ObjectIdentifier>() : nullptr;
    // An ID of 0 stands for a source with no ObjectIdentifier, or for no source object at all.
    collision.SourceID = identifier ? identifier->ID : 0;
    collision.SourceCharacterLocomotion = character.GetComponent<CharacterLocomotion>();
    collision.SourceGameObject = source;
    collision.SourceItemAction = &action;
    collision.ImpactGameObject = &hit.collider->GetGameObject();
    collision.ImpactCollider = hit.collider;
    collision.ImpactPosition = hit.point;
    // Normalized, so the direction carries no magnitude; the strength travels in its own field.
    collision.ImpactDirection = direction.Normalized();
    collision.ImpactStrength = strength;
    // DealDamage later reads the damage and force from the context, not from the action, so what
    // the impact modules leave here is what the target takes.
    context.ImpactDamage->DamageAmount = damage;
    context.ImpactDamage->ImpactForce = strength;
}

// On the peer that decides damage, the target met takes the hit's damage through the
// attacker's processor; a character never hurts itself.
void DealDamage(CharacterItemAction& action, ImpactCallbackContext& context) {
    if (!action.DecidesDamage()) return;
    const ImpactCollisionData& collision = *context.Collision;
    if (!collision.ImpactCollider) return;
    // The collider may sit on a limb or other child, so the damage target is looked for up through
    // its parents.
    auto* target = collision.ImpactCollider->GetComponentInParent<IDamageTarget>();
    // The comparison is by owner, so a target component on some other object still counts as the
    // character itself if the character owns it.
    if (!target || &target->GetOwner() == &action.GetCharacter()) return;
    DamageData data;
    data.Amount = context.ImpactDamage->DamageAmount;
    data.Position = collision.ImpactPosition;
    data.Direction = collision.ImpactDirection;
    data.ForceMagnitude = context.ImpactDamage->ImpactForce;
    data.Source = &action;
    data.HitCollider = collision.ImpactCollider;
    data.ImpactContext = &context;
    // Stands in when the attacker has no DamageProcessorModule. It and the data are locals, so
    // they last just for the call to Deal.
    DamageProcessor plain;
    const auto* processors = action.GetCharacter().GetComponent<DamageProcessorModule>();
    DamageProcessor& processor = processors ? processors->GetProcessor(context.ImpactDamage->Processor) : plain;
    DamageProcessorModule::Deal(data, *target, processor);
}

// Where this peer acts for the character, the group's enabled impact modules run and the
// session hears of them (through `tell`); a group with none enabled has nothing to repeat.
template <class M, class Tell>
void RunImpact(CharacterItemAction& action, const ActionModuleGroup<M>& group, ImpactCallbackContext& context,
               Tell&& tell) {
    if (!action.IsOwnedHere()) return;
    // The mask is read once, before the modules run. The session is told of the same set that ran
    // here, even if a module enables or disables another during its impact.
    const std::int32_t mask = group.EnabledMask();
    group.ForEachInvoked(mask, [&context](M& module) { module.OnImpact(context); });
    INetworkCharacter* network = mask != 0 ? action.GetNetworkCharacter() : nullptr;
    if (network) tell(*network, mask);
}

// The offset is along the world's up, not the character's own, so a tilted character still casts
// from straight above its position. Feet at height 2 give 3.2.
Engine::Vector3 ChestOf(const Engine::GameObject& character) {
    return character.GetTransform().GetPosition() + Engine::Vector3::Up() * ChestHeight;
}

}  // namespace

MeleeAction::MeleeAction() {
    RegisterModuleGroup(AttackModuleGroup, "Attack");
    RegisterModuleGroup(AttackEffectModuleGroup, "AttackEffects");
    RegisterModuleGroup(ImpactModuleGroup, "Impact");
}

// Starts the swing and its effects but looks for no hits; those arrive separately through
// OnSwingHit. Attack modules go first, and every enabled module gets a message of its own right
// after it has run, rather than one message with a mask.
void MeleeAction::DoUseItem() {
    Pooled<MeleeUseDataStream> data = ItemObjectPool::Current().Get<MeleeUseDataStream>();
    data->ItemAction = this;
    data->Action = this;
    for (int i = 0; i < AttackModuleGroup.ModuleCount(); ++i) {
        MeleeAttackModule& module = *AttackModuleGroup.GetModule(i);
        // Checked as the loop reaches each module, so one that an earlier module has just disabled
        // is skipped.
        if (!module.IsEnabled()) continue;
        module.AttackStart(*data);
        if (INetworkCharacter* network = GetNetworkCharacter()) network->InvokeMeleeAttackModule(module, *data);
    }
    for (int i = 0; i < AttackEffectModuleGroup.ModuleCount(); ++i) {
        MeleeAttackEffectModule& module = *AttackEffectModuleGroup.GetModule(i);
        if (!module.IsEnabled()) continue;
        module.StartEffects();
        if (INetworkCharacter* network = GetNetworkCharacter()) network->InvokeMeleeAttackEffectModule(module, *data);
    }
}

// Handles one hit of a swing. It keeps no record of earlier hits, so two calls for the same target
// deal damage twice.
void MeleeAction::OnSwingHit(MeleeAttackModule& /*module*/, const Physics::RaycastHit& hit) {
    // A peer that neither acts for the character nor decides damage would do nothing below, so it
    // stops before taking a context from the pool.
    if (!hit.collider || (!IsOwnedHere() && !DecidesDamage())) return;
    Pooled<MeleeImpactCallbackContext> context = ItemObjectPool::Current().Get<MeleeImpactCallbackContext>();
    context->Action = this;
    // The impact direction is the way the character faces, not the line from the character to the
    // point that was hit.
    FillCollision(*context, *this, hit, GetCharacter().GetTransform().GetForward(), ImpactForce, DamageAmount);
    RunImpact(*this, ImpactModuleGroup, *context, [&](INetworkCharacter& network, std::int32_t mask) {
        network.InvokeMeleeImpactModules(*this, ImpactModuleGroup, mask, *context);
    });
    // Comes after the impact modules, which may have changed the damage in the context.
    DealDamage(*this, *context);
}

ShootableAction::ShootableAction() {
    RegisterModuleGroup(AmmoModuleGroup, "Ammo");
    RegisterModuleGroup(ClipModuleGroup, "Clip");
    RegisterModuleGroup(ReloaderModuleGroup, "Reloader");
    RegisterModuleGroup(FireEffectsModuleGroup, "FireEffects");
    RegisterModuleGroup(DryFireEffectsModuleGroup, "DryFireEffects");
    RegisterModuleGroup(ImpactModuleGroup, "Impact");
}

// The first enabled clip in group order is the one in use. Null means there is none, which
// DoUseItem treats like an empty clip.
ShootableClipModule* ShootableAction::GetClip() const {
    for (int i = 0; i < ClipModuleGroup.ModuleCount(); ++i) {
        if (ClipModuleGroup.GetModule(i)->IsEnabled()) return ClipModuleGroup.GetModule(i);
    }
    return nullptr;
}

// Draws from the ammo modules in order until the request is met. Wanting 10 from modules with 4
// and 9 takes 4 and then 6, leaving 0 and 3. With 2 and 3 it returns 5, so callers must use the
// result and not the amount they asked for.
int ShootableAction::TakeAmmunition(int wanted) {
    int got = 0;
    for (int i = 0; i < AmmoModuleGroup.ModuleCount() && got < wanted; ++i) {
        ShootableAmmoModule& ammo = *AmmoModuleGroup.GetModule(i);
        const int taken = std::min(wanted - got, ammo.RemainingCount);
        ammo.SetItemDefinitionRemainingCount(ammo.RemainingCount - taken);
        got += taken;
    }
    return got;
}

// Runs start, refill and completion straight after one another for each enabled reloader, with no
// wait between them. Each message follows its local step, so the session hears the three phases in
// the order they happened here.
void ShootableAction::Reload(bool fullClip) {
    for (int i = 0; i < ReloaderModuleGroup.ModuleCount(); ++i) {
        ShootableReloaderModule& module = *ReloaderModuleGroup.GetModule(i);
        if (!module.IsEnabled()) continue;
        module.StartItemReload();
        if (INetworkCharacter* network = GetNetworkCharacter()) network->StartItemReload(module);
        module.ReloadItem(fullClip);
        if (INetworkCharacter* network = GetNetworkCharacter()) network->ReloadItem(module, fullClip);
        module.ItemReloadComplete(true, false);
        if (INetworkCharacter* network = GetNetworkCharacter()) network->ItemReloadComplete(module, true, false);
    }
}

void ShootableAction::DoUseItem() {
    Pooled<ShootableUseDataStream> data = ItemObjectPool::Current().Get<ShootableUseDataStream>();
    data->ItemAction = this;
    data->Action = this;
    Engine::GameObject& character = GetCharacter();
    data->FireData->FirePoint = ChestOf(character);
    data->FireData->FireDirection = character.GetTransform().GetForward();
    ShootableClipModule* clip = GetClip();
    // Decided before the effects run and kept for the whole use. A clip with 1 left fires and ends
    // at 0, and the next use is a dry fire.
    const bool empty = !clip || clip->ClipRemaining <= 0;
    auto& effects = empty ? DryFireEffectsModuleGroup : FireEffectsModuleGroup;
    const std::int32_t mask = effects.EnabledMask();
    // The modules are told whether the shot was dry as well as being picked from the matching
    // group.
    effects.ForEachInvoked(mask,
                           [&data, empty](ShootableFireEffectModule& module) { module.InvokeEffects(empty, *data); });
    if (INetworkCharacter* network = mask != 0 ? GetNetworkCharacter() : nullptr) {
        if (empty) {
            network->InvokeShootableDryFireEffectModules(*this, effects, mask, *data);
        } else {
            network->InvokeShootableFireEffectModules(*this, effects, mask, *data);
        }
    }
    // A dry fire ends with its effects. This return also guards the lines below, where the clip
    // may otherwise be null.
    if (empty) return;
    // The round is spent before the ray is cast, so a miss costs as much as a hit.
    clip->SetClipRemaining(clip->ClipRemaining - 1);
    const auto hit = CastFrom(character, data->FireData->FirePoint, data->FireData->FireDirection, Range);
    if (!hit || (!IsOwnedHere() && !DecidesDamage())) return;
    Pooled<ShootableImpactCallbackContext> context = ItemObjectPool::Current().Get<ShootableImpactCallbackContext>();
    context->Action = this;
    // Shots have a fixed impact strength of 1, unlike melee, which passes its own ImpactForce.
    FillCollision(*context, *this, *hit, data->FireData->FireDirection, 1.0f, DamageAmount);
    RunImpact(*this, ImpactModuleGroup, *context, [&](INetworkCharacter& network, std::int32_t impactMask) {
        network.InvokeShootableImpactModules(*this, ImpactModuleGroup, impactMask, *context);
    });
    DealDamage(*this, *context);
}

ThrowableAction::ThrowableAction() {
    RegisterModuleGroup(ThrowEffectModuleGroup, "ThrowEffects");
    RegisterModuleGroup(ObjectSpawnModuleGroup, "ObjectSpawn");
}

// Plays the throw, hides the object in the hand, takes one from the inventory and shows the object
// again if more are left. With 3 held, the use ends at 2 with the object visible; with 1 held, it
// ends at 0 and the object stays hidden.
void ThrowableAction::DoUseItem() {
    Pooled<ThrowableUseDataStream> data = ItemObjectPool::Current().Get<ThrowableUseDataStream>();
    data->ItemAction = this;
    data->Action = this;
    const std::int32_t mask = ThrowEffectModuleGroup.EnabledMask();
    ThrowEffectModuleGroup.ForEachInvoked(mask,
                                          [&data](ThrowableThrowEffectModule& module) { module.InvokeEffect(*data); });
    if (INetworkCharacter* network = mask != 0 ? GetNetworkCharacter() : nullptr)
        network->InvokeThrowableEffectModules(*this, ThrowEffectModuleGroup, mask, *data);
    for (int i = 0; i < ObjectSpawnModuleGroup.ModuleCount(); ++i) {
        ThrowableObjectSpawnModule& module = *ObjectSpawnModuleGroup.GetModule(i);
        if (!module.IsEnabled()) continue;
        module.EnableObjectMeshRenderers(false);
        if (INetworkCharacter* network = GetNetworkCharacter())
            network->EnableThrowableObjectMeshRenderers(module, false);
    }
    CharacterItem& item = GetCharacterItem();
    // The last argument but one keeps the character item even at an amount of 0, because the item
    // is read again on the next line. The inventory sends its own message for the removal.
    item.GetInventory().RemoveItemIdentifierAmount(item.GetItemIdentifier(), item.GetSlotID(), 1, false, false, false);
    if (item.GetAmount() > 0) Reequip();
}

// Undoes the hiding done by DoUseItem for every enabled spawn module and tells the session of
// each. It does not check the amount; DoUseItem does so before calling.
void ThrowableAction::Reequip() {
    for (int i = 0; i < ObjectSpawnModuleGroup.ModuleCount(); ++i) {
        ThrowableObjectSpawnModule& module = *ObjectSpawnModuleGroup.GetModule(i);
        if (!module.IsEnabled()) continue;
        module.EnableObjectMeshRenderers(true);
        if (INetworkCharacter* network = GetNetworkCharacter())
            network->EnableThrowableObjectMeshRenderers(module, true);
    }
}

MagicAction::MagicAction() {
    RegisterModuleGroup(BeginEndModuleGroup, "BeginEnd");
    RegisterModuleGroup(CastEffectModuleGroup, "CastEffects");
    RegisterModuleGroup(ImpactModuleGroup, "Impact");
}

// Runs a whole cast within one call: begin, effect start, ray, effect update, impact, effect stop,
// end. Nothing is left running when it returns. The data stream is shared by all the steps, so a
// change to the cast data is seen by the steps after it.
void MagicAction::DoUseItem() {
    Pooled<MagicUseDataStream> data = ItemObjectPool::Current().Get<MagicUseDataStream>();
    data->ItemAction = this;
    data->Action = this;
    Engine::GameObject& character = GetCharacter();
    MagicCastData& cast = *data->CastData;
    // Raised before use, so successive casts of this action carry different ids.
    cast.CastID = ++_castId;
    cast.StartCastTime = Engine::Time::GameTime();
    cast.Direction = character.GetTransform().GetForward();
    const Engine::Vector3 origin = ChestOf(character);
    // The far end of the range stands in until the ray is cast. With a Range of 10, the begin and
    // start steps see a point 10 units ahead of the chest, and a miss leaves it there.
    cast.CastPosition = origin + cast.Direction * Range;
    cast.CastTargetPosition = cast.CastPosition;

    const std::int32_t beginMask = BeginEndModuleGroup.EnabledMask();
    BeginEndModuleGroup.ForEachInvoked(beginMask, [&data](MagicStartStopModule& module) { module.Start(*data); });
    // Fetched once and used for every message of the cast, apart from the impact, where RunImpact
    // fetches its own.
    INetworkCharacter* network = GetNetworkCharacter();
    if (network && beginMask != 0)
        network->InvokeMagicBeginEndModules(*this, BeginEndModuleGroup, beginMask, true, *data);

    // The start, update and stop steps share this one mask, so a module that started is also
    // stopped, even if it is disabled during the cast.
    const std::int32_t castMask = CastEffectModuleGroup.EnabledMask();
    CastEffectModuleGroup.ForEachInvoked(castMask, [&data](MagicCastEffectModule& module) { module.StartCast(*data); });
    if (network && castMask != 0)
        network->InvokeMagicCastEffectsModules(*this, CastEffectModuleGroup, castMask, CastEffectState::Start, *data);

    const auto hit = CastFrom(character, origin, cast.Direction, Range);
    if (hit) {
        // Set between start and update, so the update step and its message carry the point that
        // was really struck.
        cast.CastPosition = hit->point;
        cast.CastNormal = hit->normal;
        cast.CastTargetPosition = hit->point;
    }
    CastEffectModuleGroup.ForEachInvoked(castMask,
                                         [&data](MagicCastEffectModule& module) { module.OnCastUpdate(*data); });
    if (network && castMask != 0)
        network->InvokeMagicCastEffectsModules(*this, CastEffectModuleGroup, castMask, CastEffectState::Update, *data);

    // A miss skips the impact and damage but still goes on to the stop steps below.
    if (hit && (IsOwnedHere() || DecidesDamage())) {
        Pooled<ImpactCallbackContext> context = ItemObjectPool::Current().Get<ImpactCallbackContext>();
        FillCollision(*context, *this, *hit, cast.Direction, 1.0f, DamageAmount);
        RunImpact(*this, ImpactModuleGroup, *context, [&](INetworkCharacter& to, std::int32_t impactMask) {
            to.InvokeMagicImpactModules(*this, ImpactModuleGroup, impactMask, *context);
        });
        DealDamage(*this, *context);
    }

    // Stops in the reverse order of starting: cast effects first, then the begin and end modules
    // that enclose them.
    CastEffectModuleGroup.ForEachInvoked(castMask, [](MagicCastEffectModule& module) { module.StopCast(); });
    if (network && castMask != 0)
        network->InvokeMagicCastEffectsModules(*this, CastEffectModuleGroup, castMask, CastEffectState::End, *data);
    BeginEndModuleGroup.ForEachInvoked(beginMask, [&data](MagicStartStopModule& module) { module.Stop(*data); });
    if (network && beginMask != 0)
        network->InvokeMagicBeginEndModules(*this, BeginEndModuleGroup, beginMask, false, *data);
}

}  // namespace Platform::Character
