#pragma once

#include <cstdint>
#include <string>

#include "Platform/Engine/ObjectHandle.h"
#include "Platform/Engine/Quaternion.h"
#include "Platform/Engine/Transform.h"
#include "Platform/Engine/Vector3.h"
#include "Platform/Net/NetworkObject.h"
#include "Platform/Net/NetworkProperty.h"

namespace Platform::Net {

// One networked pose: where the state authority had the object at a server tick.
struct NetworkPose {
    std::uint32_t Tick = 0;
    // Bumped by each teleport, which receivers take without smoothing; 0: never written.
    std::uint32_t Teleports = 0;
    Engine::Vector3 Position;
    Engine::Quaternion Rotation = Engine::Quaternion::Identity();

    bool IsWritten() const { return Teleports != 0; }
};

// A pose travels as tick u32, teleports u32, position 3 x f32, rotation 4 x f32 (36 bytes).
template <>
struct NetworkCodec<NetworkPose> {
    static bool Write(ByteWriter& w, const NetworkPose& v, int) {
        w.U32(v.Tick);
        w.U32(v.Teleports);
        NetworkCodec<Engine::Vector3>::Write(w, v.Position, 0);
        return NetworkCodec<Engine::Quaternion>::Write(w, v.Rotation, 0);
    }
    static NetworkPose Read(ByteReader& r) {
        NetworkPose pose;
        pose.Tick = r.U32();
        pose.Teleports = r.U32();
        pose.Position = NetworkCodec<Engine::Vector3>::Read(r);
        pose.Rotation = NetworkCodec<Engine::Quaternion>::Read(r);
        return pose;
    }
};

// Carries an engine transform's world position and rotation from the state authority
// (the server) to every other peer, as one networked property that changes only when the
// pose does. A receiver shows the pose smoothed: from the one received before to the
// latest, over the ticks between them (at most the settings' MaxSmoothingSeconds), on the
// engine's clock; a teleport is placed at once. On a receiver the transform follows the
// network at each render, so what local code writes there does not count.
//
// The object's type declares the property first (Declare), every peer alike; the
// provider then adds the behaviour to each instance it makes.
class NetworkTransform : public INetworkBehaviour {
public:
    static constexpr const char* DefaultProperty = "Transform";

    static void Declare(NetworkObjectTypeInfo& type, std::string property = DefaultProperty);
    // Writes the pose the object spawns with, from the spawn's before-spawn hook: every
    // peer places it there at once.
    static void SetSpawnPose(NetworkObject& object, Engine::Vector3 position, Engine::Quaternion rotation,
                             std::string_view property = DefaultProperty);

    NetworkTransform(NetworkObject& object, Engine::Transform& target, std::string_view property = DefaultProperty);

    // A disabled component neither sends (authority) nor applies (receiver): the owner of
    // a character moves it itself.
    void SetEnabled(bool enabled) { _enabled = enabled; }
    bool IsEnabled() const { return _enabled; }
    // A peer that does not receive leaves its transform to local code (a client's own
    // character, which it moves itself), while the state authority keeps sending: on a
    // host the owner's character is the server's and still reaches every client.
    void SetReceiving(bool receiving) { _receiving = receiving; }
    bool IsReceiving() const { return _receiving; }

    // State authority only: moves the transform and has every peer place it there without
    // smoothing. False (logged once) elsewhere, and nothing moves.
    bool Teleport(Engine::Vector3 position, Engine::Quaternion rotation);

    // The latest networked pose (written here, or received).
    NetworkPose Pose() const { return _latest; }
    Engine::Transform* Target() const { return _target.Get(); }

    void Spawned(NetworkObject& object) override;
    void FixedUpdateNetwork(NetworkObject& object) override;
    void Render(NetworkObject& object) override;

private:
    void Write(NetworkObject& object, bool teleport);
    void Place(const NetworkPose& pose);

    NetworkObject* _object;
    NetworkProperty<NetworkPose> _property;
    Engine::ObjectHandle<Engine::Transform> _target;
    bool _enabled = true;
    bool _receiving = true;
    bool _loggedNoAuthority = false;
    // Receiver: the pose received before the latest, the latest, and when it arrived.
    NetworkPose _previous, _latest;
    double _arrivedAt = 0;
    double _smoothingSeconds = 0;
};

// A rigid body's networked position: the same pose carried for the body's transform, where
// setting the position (as a spawn placing the body does) is a teleport.
class NetworkRigidbody final : public NetworkTransform {
public:
    static constexpr const char* DefaultProperty = "Rigidbody";

    static void Declare(NetworkObjectTypeInfo& type, std::string property = DefaultProperty) {
        NetworkTransform::Declare(type, std::move(property));
    }

    NetworkRigidbody(NetworkObject& object, Engine::Transform& body, std::string_view property = DefaultProperty)
        : NetworkTransform(object, body, property) {}

    Engine::Vector3 GetPosition() const { return Pose().Position; }
    // State authority only, as Teleport; the rotation stays.
    bool SetPosition(Engine::Vector3 position);
};

}  // namespace Platform::Net
