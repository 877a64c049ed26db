/*
 * Implements the modules that item actions work through: clip and reload, melee hit detection, and
 * effects shown by activating game objects. A reload asks the action for ammunition and writes the
 * result into the clip. A melee swing queries the physics world and reports each hit back to the
 * action. Several of the other modules just record a flag or show their effect.
 */
#include "Platform/Character/ItemModules.h"

#include <algorithm>

#include "Platform/Character/CharacterItem.h"
#include "Platform/Character/ItemActions.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/MeshRenderer.h"
#include "Platform/Engine/Transform.h"
#include "Platform/Physics/Collider.h"
#include "Platform/Physics/PhysicsWorld.h"

namespace Platform::Character {

void EffectObject::Show() const {
    // The handle may hold no object, in which case showing does nothing.
    if (Engine::GameObject* shown = Object.Get()) shown->SetActive(true);
}

void ShootableFireEffectModule::InvokeEffects(bool /*dryFire*/, ShootableUseDataStream& /*data*/) { Effect.Show(); }

// With a ClipSize of 30, a request for 35 stores 30 and one for -2 stores 0. ClipSize must not be
// negative, because std::clamp needs its lower bound to be no greater than its upper one.
void ShootableClipModule::SetClipRemaining(int remaining) { ClipRemaining = std::clamp(remaining, 0, ClipSize); }

void ShootableReloaderModule::StartItemReload() { _reloading = true; }

void ShootableReloaderModule::ReloadItem(bool fullClip) {
    // The clip belongs to a ShootableAction, so under another kind of action, or without a clip,
    // the reload changes nothing.
    auto* action = dynamic_cast<ShootableAction*>(&GetCharacterItemAction());
    ShootableClipModule* clip = action ? action->GetClip() : nullptr;
    if (!clip) return;
    const int room = clip->ClipSize - clip->ClipRemaining;
    // With a ClipSize of 30 and 12 remaining, room is 18: a full reload asks for 18 and a single
    // one for 1. A full clip gives 0 and returns before any ammunition is taken.
    const int wanted = fullClip ? room : std::min(1, room);
    if (wanted <= 0) return;
    // Adds what TakeAmmunition returns, not what was wanted, so a short supply fills the clip only
    // in part.
    clip->SetClipRemaining(clip->ClipRemaining + action->TakeAmmunition(wanted));
}

void ShootableReloaderModule::ItemReloadComplete(bool /*success*/, bool /*immediateReload*/) { _reloading = false; }

void ImpactModule::OnImpact(ImpactCallbackContext& /*context*/) { Effect.Show(); }

namespace {
bool IsPartOf(const Engine::GameObject& object, const Engine::GameObject& character) {
    return &object == &character || object.GetTransform().IsChildOf(character.GetTransform());
}
}  // namespace

void MeleeAttackModule::AttackStart(MeleeUseDataStream& data) {
    // The action carried by the stream wins; the module's own action is the fallback.
    auto* action = data.Action ? data.Action : dynamic_cast<MeleeAction*>(&GetCharacterItemAction());
    Physics::PhysicsWorld* world = Physics::PhysicsWorld::TryCurrent();
    if (!action || !world) return;
    const Engine::GameObject& character = GetCharacterItem().GetCharacter();
    const Engine::Transform& body = character.GetTransform();
    const Engine::Vector3 origin = body.GetPosition() + Engine::Vector3::Up() * Height;
    const Engine::Vector3 forward = body.GetForward();
    // The sphere sits Reach ahead of the body at Height above its position. With a Reach of 1.5
    // and a Radius of 0.5 it covers 1.0 to 2.0 ahead along its centre line.
    const Engine::Vector3 center = origin + forward * Reach;
    std::vector<Physics::RaycastHit> hits;
    for (Physics::Collider* collider : world->OverlapSphere(center, Radius)) {
        if (!collider || IsPartOf(collider->GetGameObject(), character)) continue;
        const Engine::Vector3 at = collider->GetTransform().GetPosition();
        // The overlap query yields colliders without contact data, so the hit is put together
        // here: the collider's position as the point, the reverse of the swing as the normal, and
        // a distance measured from the body rather than from the sphere's centre.
        hits.push_back(Physics::RaycastHit{collider, at, forward * -1.0f, (at - origin).Magnitude()});
    }
    // Sorted so that the action hears of nearer colliders first.
    std::sort(hits.begin(), hits.end(), [](const auto& a, const auto& b) { return a.distance < b.distance; });
    for (const Physics::RaycastHit& hit : hits) action->OnSwingHit(*this, hit);
}

void MeleeAttackEffectModule::StartEffects() { Effect.Show(); }

void ThrowableThrowEffectModule::InvokeEffect(ThrowableUseDataStream& /*data*/) { Effect.Show(); }

void ThrowableObjectSpawnModule::EnableObjectMeshRenderers(bool enable) {
    // Stored before the handle is checked, so the requested state is kept even when no object is
    // held.
    _enabled = enable;
    Engine::GameObject* held = HeldObject.Get();
    if (!held) return;
    for (Engine::MeshRenderer* renderer : held->GetComponentsInChildren<Engine::MeshRenderer>(true))
        renderer->SetEnabled(enable);
}

void MagicStartStopModule::Start(MagicUseDataStream& /*data*/) { _started = true; }

void MagicStartStopModule::Stop(MagicUseDataStream& /*data*/) { _started = false; }

void MagicCastEffectModule::StartCast(MagicUseDataStream& /*data*/) {
    _casting = true;
    Effect.Show();
}

void MagicCastEffectModule::OnCastUpdate(MagicUseDataStream& /*data*/) {}

void MagicCastEffectModule::StopCast() { _casting = false; }

void GenericItemEffectModule::InvokeEffects() {
    for (const EffectObject& effect : Effects) effect.Show();
}

void AttributeModifierToggleModule::ToggleGameObjects(bool on) {
    _on = on;
    for (const auto& handle : Objects) {
        if (Engine::GameObject* object = handle.Get()) object->SetActive(on);
    }
}

}  // namespace Platform::Character
