#pragma once

#include <cstdint>
#include <memory>

#include "Platform/Character/Fwd.h"
#include "Platform/Character/ItemObjectPool.h"
#include "Platform/Engine/Fwd.h"
#include "Platform/Engine/Vector3.h"

namespace Platform::Character {

// The phase of a spell's cast that its cast effects run for.
enum class CastEffectState : std::int16_t { Start = 0, Update = 1, End = 2 };

// Where a shot leaves the weapon and where it goes.
struct ShootableFireData {
    Engine::Vector3 FirePoint;
    Engine::Vector3 FireDirection;
};

// One spell's cast: its number, when it began, where it lands and where it aims.
struct MagicCastData {
    std::uint32_t CastID = 0;
    float StartCastTime = 0.0f;
    Engine::Vector3 CastPosition;
    Engine::Vector3 CastNormal;
    Engine::Vector3 Direction;
    Engine::Vector3 CastTargetPosition;
    // Where the spell comes from; null: the character.
    Engine::Transform* CastOrigin = nullptr;
};

// What one use of an item action hands to the modules it runs, borrowed from the
// controller's pool for the use.
class UseDataStream : public IPoolable {
public:
    CharacterItemAction* ItemAction = nullptr;
    void OnBorrowed() override { ItemAction = nullptr; }
};

class ShootableUseDataStream final : public UseDataStream {
public:
    ShootableAction* Action = nullptr;
    // Made on the first borrow and kept with the stream.
    std::unique_ptr<ShootableFireData> FireData;
    void OnBorrowed() override;
};

class MeleeUseDataStream final : public UseDataStream {
public:
    MeleeAction* Action = nullptr;
    void OnBorrowed() override;
};

class ThrowableUseDataStream final : public UseDataStream {
public:
    ThrowableAction* Action = nullptr;
    void OnBorrowed() override;
};

class MagicUseDataStream final : public UseDataStream {
public:
    MagicAction* Action = nullptr;
    // Made on the first borrow and kept with the stream.
    std::unique_ptr<MagicCastData> CastData;
    void OnBorrowed() override;
};

}  // namespace Platform::Character
