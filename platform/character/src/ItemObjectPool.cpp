/*
 * Takes back poolable objects for reuse, filed by type, and clears what their last use left
 * behind. PoolReturn is called with an object that is no longer needed and sends it to its pool.
 * The OnBorrowed methods do the clearing, and each derived one runs its base version first.
 */
#include "Platform/Character/ItemObjectPool.h"

#include "Platform/Character/ImpactCallbackContext.h"
#include "Platform/Character/UseDataStreams.h"
#include "Platform/Engine/Engine.h"

namespace Platform::Character {

namespace {
// The engine's one pool.
struct EngineItemObjectPool {
    ItemObjectPool pool;
};
}  // namespace

ItemObjectPool& ItemObjectPool::Current() { return Engine::Engine::Current().Extension<EngineItemObjectPool>().pool; }

// Takes over ownership of the object: with a pool it goes back there, without one it is deleted,
// and null is ignored.
void PoolReturn::operator()(IPoolable* object) const {
    if (!object) return;
    if (Pool) {
        Pool->Return(object);
    } else {
        delete object;
    }
}

void ItemObjectPool::Return(IPoolable* object) {
    --_outstanding;
    // Dereferencing the pointer yields the object's dynamic type, so a melee stream is filed as
    // such and not as a plain IPoolable. The object must not be null; PoolReturn checks that.
    _free[std::type_index(typeid(*object))].emplace_back(object);
}

void ShootableUseDataStream::OnBorrowed() {
    UseDataStream::OnBorrowed();
    Action = nullptr;
    // Overwrites data that is already there, so only the first use allocates, and FireData is set
    // afterwards either way.
    if (FireData) {
        *FireData = ShootableFireData{};
    } else {
        FireData = std::make_unique<ShootableFireData>();
    }
}

void MeleeUseDataStream::OnBorrowed() {
    UseDataStream::OnBorrowed();
    Action = nullptr;
}

void ThrowableUseDataStream::OnBorrowed() {
    UseDataStream::OnBorrowed();
    Action = nullptr;
}

void MagicUseDataStream::OnBorrowed() {
    UseDataStream::OnBorrowed();
    Action = nullptr;
    if (CastData) {
        *CastData = MagicCastData{};
    } else {
        CastData = std::make_unique<MagicCastData>();
    }
}

void ImpactCallbackContext::OnBorrowed() {
    ItemAction = nullptr;
    if (Collision) {
        Collision->Reset();
    } else {
        Collision = std::make_unique<ImpactCollisionData>();
    }
    if (ImpactDamage) {
        ImpactDamage->Reset();
    } else {
        ImpactDamage = std::make_unique<ImpactDamageData>();
    }
}

void ShootableImpactCallbackContext::OnBorrowed() {
    ImpactCallbackContext::OnBorrowed();
    Action = nullptr;
}

void MeleeImpactCallbackContext::OnBorrowed() {
    ImpactCallbackContext::OnBorrowed();
    Action = nullptr;
}

}  // namespace Platform::Character
