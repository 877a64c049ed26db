/*
 * Keeps a character's interest radius in a networked property that the state authority writes. A
 * request goes from SetAoiRadius as a single float through the remote call to OnRpc, which bounds
 * it with Sanitize and stores it. Spawned puts the template's value through the same bounds, and
 * FixedUpdateNetwork reads the property back each tick to place the sphere.
 */
#include "game/multiplayer/Gameplay/AoIPlayer.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Transform.h"
#include "Platform/Log/Debug.h"
#include "Platform/Net/ByteCodec.h"
#include "Platform/Net/NetworkProperty.h"
#include "Platform/Net/NetworkRunner.h"

namespace Game::Multiplayer {

using Platform::Net::NetworkProperty;

std::vector<Platform::Net::NetworkPropertyInfo> AoIPlayer::NetworkProperties() {
    return {{SyncedObjectCountProperty}, {AoiRadiusProperty}};
}

std::vector<Platform::Net::NetworkRpcInfo> AoIPlayer::NetworkCalls() {
    // The single Float has to match what SetAoiRadius writes and OnRpc reads.
    return {{UpdateAoiRadiusCall, Platform::Net::RpcSources::InputAuthority, Platform::Net::RpcTargets::StateAuthority,
             true, std::vector<Platform::Net::RpcArgument>{Platform::Net::RpcArgument::Float}}};
}

std::optional<float> AoIPlayer::Sanitize(float requested, float maxRadius) {
    // With a maximum of 100, a request of 250 gives 100 and 30 stays 30, while -1, NaN and
    // infinity give none.
    if (!std::isfinite(requested) || requested < 0.0f) return std::nullopt;
    // A maximum that is negative or not finite becomes 0, not unlimited, so every accepted request
    // is then cut to 0.
    const float ceiling = std::isfinite(maxRadius) ? std::max(maxRadius, 0.0f) : 0.0f;
    return std::min(requested, ceiling);
}

void AoIPlayer::SetAoiRadius(float newRadius) {
    Platform::Net::NetworkObject* object = Object();
    if (object == nullptr || !object->IsSpawned() || !object->HasInputAuthority()) return;
    Platform::Net::ByteWriter writer;
    // Sent as asked, without bounds; the state authority applies them, so GetAoiRadius here does
    // not change by this call alone.
    writer.F32(newRadius);
    object->Runner().Rpc(*object, UpdateAoiRadiusCall, writer.Data());
}

float AoIPlayer::GetAoiRadius() const {
    Platform::Net::NetworkObject* object = Object();
    if (object == nullptr || !object->IsSpawned()) return 0.0f;
    return NetworkProperty<float>(*object, AoiRadiusProperty).Get();
}

int AoIPlayer::SyncedObjectCount() const {
    Platform::Net::NetworkObject* object = Object();
    if (object == nullptr || !object->IsSpawned()) return 0;
    return NetworkProperty<std::int32_t>(*object, SyncedObjectCountProperty).Get();
}

void AoIPlayer::Spawned() {
    Platform::Net::NetworkObject* object = Object();
    if (object == nullptr || !object->HasStateAuthority()) return;
    // The template's value is content, held to the same bounds as a requested one.
    const float radius = Sanitize(Extents, MaxAoiRadius).value_or(0.0f);
    Extents = radius;
    NetworkProperty<float>(*object, AoiRadiusProperty).Set(radius);
}

// Inputs: the character's position and aoiRadius at each server tick; output: its input
// authority's one sphere of interest, and the count of objects that sphere now holds.
void AoIPlayer::FixedUpdateNetwork() {
    Platform::Net::NetworkObject* object = Object();
    if (object == nullptr || !object->HasStateAuthority()) return;
    const Platform::Net::PlayerRef player = object->InputAuthority();
    // A character without a real player as input authority gets no sphere, and its count is left
    // as it was.
    if (!player.IsRealPlayer()) return;
    Platform::Net::NetworkRunner& runner = object->Runner();
    // Cleared first so that the last tick's sphere does not remain beside the new one; the count
    // is taken after both steps.
    runner.ClearPlayerAreaOfInterest(player);
    runner.AddPlayerAreaOfInterest(player, GetTransform().GetPosition(), GetAoiRadius());
    NetworkProperty<std::int32_t>(*object, SyncedObjectCountProperty).Set(runner.AreaOfInterestObjectCount(player));
}

void AoIPlayer::OnRpc(const Platform::Net::NetworkRpcInfo& call, const Platform::Net::RpcInfo&,
                      std::span<const std::uint8_t> args) {
    if (call.Name != UpdateAoiRadiusCall) return;
    Platform::Net::NetworkObject* object = Object();
    if (object == nullptr || !object->HasStateAuthority()) return;
    Platform::Net::ByteReader reader(args);
    const float requested = reader.F32();
    // A payload too short for a float is dropped without a log entry.
    if (!reader.Ok()) return;
    const std::optional<float> radius = Sanitize(requested, MaxAoiRadius);
    if (!radius) {
        Platform::Log::Debug::LogWarning("AoIPlayer: the radius " + std::to_string(requested) +
                                         " asked for the character of player " +
                                         std::to_string(object->InputAuthority().RawEncoded) +
                                         " is not a finite, non-negative number; the radius stays.");
        return;
    }
    // Extents and the property are written together, as in Spawned, so they agree on the state
    // authority.
    Extents = *radius;
    NetworkProperty<float>(*object, AoiRadiusProperty).Set(*radius);
}

}  // namespace Game::Multiplayer
