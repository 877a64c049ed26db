#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "Platform/Character/Fwd.h"
#include "Platform/Engine/Mathf.h"
#include "Platform/Engine/Quaternion.h"
#include "Platform/Engine/Vector3.h"

namespace Platform::Character {

// How a player's input starts an ability and stops it again; Manual: only code does;
// Custom: the ability's starter decides.
enum class AbilityStartType { Manual, Automatic, ButtonDown, DoublePress, Custom };
enum class AbilityStopType { Manual, ButtonUp, ButtonToggle };

// Decides when the player's input starts one ability (a click on the world, say), for an
// ability whose start type is Custom. The ability owns it from SetStarter on.
class AbilityStarter {
public:
    virtual ~AbilityStarter() = default;

    // Called by the ability when the starter is attached; a subclass calls the base.
    virtual void Initialize(Ability& ability) { _ability = &ability; }
    virtual bool CanInputStartAbility(const PlayerInput& input) = 0;
    Ability* GetAbility() const { return _ability; }

private:
    Ability* _ability = nullptr;
};

// What one frame of locomotion is about to do, open to the active abilities: a direction
// across the ground (length 0..1 of full speed), the speed at length 1, and whether the
// character may turn towards its movement; at most MaxDistance is covered (an ability that
// walks to a point sets it, so that no speed change carries the character past it).
struct LocomotionFrame {
    Engine::Vector3 Direction;
    float Speed = 0.0f;
    float MaxDistance = Engine::Mathf::Infinity;
    bool Rotate = true;
    float DeltaTime = 0.0f;
};

// What an ability hands out so that another copy of its character starts it the same way
// (where it aims, where it goes), and takes back before such a start: points, directions
// and rotations, in the ability's own order.
using AbilityStartDatum = std::variant<Engine::Vector3, Engine::Quaternion>;
using AbilityStartData = std::vector<AbilityStartDatum>;

// Something a character does for a while (walking a path, sprinting, being stunned): it is
// started and stopped through its character's locomotion, which tells the listeners. An
// ability belongs to one locomotion from AddAbility on; its index is its place in the
// locomotion's list (abilities and item abilities are numbered apart), and that place is
// also its priority: an ability earlier in its list comes first.
class Ability {
public:
    virtual ~Ability() = default;
    Ability(const Ability&) = delete;
    Ability& operator=(const Ability&) = delete;

    // A stable name of the ability's kind, which configuration can hold.
    virtual std::string_view GetTypeName() const = 0;

    bool Enabled = true;
    AbilityStartType StartType = AbilityStartType::Manual;
    AbilityStopType StopType = AbilityStopType::Manual;
    // The button of a start or stop by input.
    std::string InputName;

    // Attaches the starter (null detaches) and makes the start type Custom.
    void SetStarter(std::unique_ptr<AbilityStarter> starter);
    AbilityStarter* GetStarter() const { return _starter.get(); }

    int Index() const { return _index; }
    bool IsItemAbility() const { return _itemAbility; }
    bool IsActive() const { return _active; }
    CharacterLocomotion& GetLocomotion() const { return *_locomotion; }
    // False until a locomotion took the ability (GetLocomotion must not be called then).
    bool HasLocomotion() const { return _locomotion != nullptr; }

    // Called once, when the locomotion takes the ability; a subclass finds its partners
    // (other abilities, components) here and calls the base.
    virtual void Initialize(CharacterLocomotion& locomotion);
    // Whether the ability may start now; asked on each start unless the starter skips it.
    virtual bool CanStartAbility() const { return Enabled; }
    // Whether the player's input starts it this frame (asked only while it is not active).
    virtual bool CanInputStartAbility(const PlayerInput& input) const;
    // Whether the player's input stops it this frame (asked only while it is active).
    virtual bool CanInputStopAbility(const PlayerInput& input) const;
    // Whether an unforced stop may end it now; a forced stop always does.
    virtual bool CanStopAbility() const { return true; }
    // Asked of this active ability when one of lower priority (later in the same list)
    // starts: true keeps that one from starting, unless the start ignores priority.
    virtual bool ShouldBlockAbilityStart(const Ability& /*starting*/) const { return false; }

    // The data another copy of the character needs to start this ability as it runs here
    // (empty: none), and where that copy takes it, before its start.
    virtual AbilityStartData GetNetworkStartData() const { return {}; }
    virtual void SetNetworkStartData(const AbilityStartData& /*data*/) {}

    // Each frame while active, after the frame's updates: the locomotion runs it while it
    // is enabled, and whoever moves a copy whose locomotion is disabled runs it there.
    virtual void LateUpdate() {}

protected:
    Ability() = default;

    virtual void AbilityStarted() {}
    virtual void AbilityStopped(bool /*force*/) {}
    // Each frame while active, before the movement is computed.
    virtual void Update() {}
    // Each frame while active, in the order the abilities were added.
    virtual void UpdateMovement(LocomotionFrame& /*frame*/) {}
    // The character was put somewhere without walking (a teleport); the ability stays
    // active.
    virtual void OnTeleported() {}

    // Stops this ability through its locomotion.
    bool StopAbility(bool force = false);

private:
    friend class CharacterLocomotion;

    CharacterLocomotion* _locomotion = nullptr;
    std::unique_ptr<AbilityStarter> _starter;
    int _index = -1;
    bool _itemAbility = false;
    bool _active = false;
};

}  // namespace Platform::Character
