#pragma once

#include "Platform/Json/Members.h"

namespace Game::Multiplayer {

// The limits a replicated character is held to, as content sets them.
struct CharacterReplicationSettings {
    // A character still airborne this long after its first three seconds settles anyway
    // (logged), so that late joiners hear of it.
    float SettleTimeoutSeconds = 10.0f;
    // The largest velocity change (units per second) a peer's push may give a body.
    float MaxPushVelocityChange = 20.0f;
    // How far from the acting character a push's point, an impact or its rebuilt hit may
    // lie (units).
    float MaxImpactRange = 15.0f;
    // How long a snapped animator waits for records of the ability it was snapped to
    // before it takes any record again.
    float SnapHoldSeconds = 1.0f;
};

KORVO_JSON_MEMBERS(CharacterReplicationSettings,
                   Platform::Json::Member("SettleTimeoutSeconds", &CharacterReplicationSettings::SettleTimeoutSeconds),
                   Platform::Json::Member("MaxPushVelocityChange",
                                          &CharacterReplicationSettings::MaxPushVelocityChange),
                   Platform::Json::Member("MaxImpactRange", &CharacterReplicationSettings::MaxImpactRange),
                   Platform::Json::Member("SnapHoldSeconds", &CharacterReplicationSettings::SnapHoldSeconds))

}  // namespace Game::Multiplayer
