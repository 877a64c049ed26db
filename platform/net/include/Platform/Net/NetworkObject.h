#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "Platform/Engine/Vector3.h"
#include "Platform/Net/PlayerRef.h"

namespace Platform::Net {

class NetworkRunner;
class NetworkObject;
class NetworkCatchUp;

// A networked property of an object type. Capacity: code points of a string, items of
// an array, a byte array or a dictionary (0: a plain value).
struct NetworkPropertyInfo {
    std::string Name;
    int Capacity = 0;
};

// Who may send a remote call, as flags: the peer holding the object's state authority
// (the server), the one holding its input authority, the others (proxies), or anyone.
enum class RpcSources : std::uint8_t {
    StateAuthority = 1,
    InputAuthority = 2,
    Proxies = 4,
    All = 7,
};
// Who runs it: the server, every peer, or one player named when it is sent.
enum class RpcTargets : std::uint8_t { StateAuthority, All, Player };

// How one argument of a remote call is encoded: booleans as 32-bit integers, vectors as
// three floats, rotations as four, text as a u32 length and UTF-8, player references as
// u32, lists of them and byte arrays as a u32 count and their items.
enum class RpcArgument : std::uint8_t { Int32, UInt32, Float, Bool, Vector3, Quaternion, Text, Player, Players, Bytes };

// A remote call of an object type; its number on the wire is its place in the list, from 1.
struct NetworkRpcInfo {
    std::string Name;
    RpcSources Sources = RpcSources::All;
    RpcTargets Targets = RpcTargets::All;
    // Also run at once on the sender when the sender is among its targets.
    bool InvokeLocal = true;
    // When declared, the server refuses a call whose arguments do not decode as these,
    // exactly (a length past the end, invalid UTF-8, bytes left over).
    std::optional<std::vector<RpcArgument>> Arguments;
    // Of an interest-managed object: delivered to every peer's copy, frozen ones too, so
    // that what a call changes (a character's items, its being shown) is never missed
    // while the object is out of a player's interest.
    bool ReachesEveryCopy = false;
};

// What every object of one type holds, registered with the runner before any spawn.
struct NetworkObjectTypeInfo {
    std::string Name;
    std::vector<NetworkPropertyInfo> Properties;
    std::vector<NetworkRpcInfo> Calls;
    // Interest-managed (characters, enemies, pets): a player's peer gets the object's
    // changes, calls and data only while the object is in that player's interest. Global
    // (tower bases, scene objects): every peer gets them.
    bool InterestManaged = false;
};

// Who sent a remote call, as the server saw it.
struct RpcInfo {
    PlayerRef Source;
    bool IsInvokedLocally = false;
};

// Code bound to an object by its provider: hears its life and its changes.
class INetworkBehaviour {
public:
    virtual ~INetworkBehaviour() = default;
    virtual void Spawned(NetworkObject&) {}
    virtual void Despawned(NetworkObject&) {}
    // Every tick, on every peer.
    virtual void FixedUpdateNetwork(NetworkObject&) {}
    // Once a frame, after that frame's ticks.
    virtual void Render(NetworkObject&) {}
    // At the render after a property's value changed (not for the values it spawned with).
    virtual void OnChanged(NetworkObject&, std::string_view /*property*/) {}
    // A remote call of the object reached this peer; the arguments are the sender's bytes.
    virtual void OnRpc(NetworkObject&, const NetworkRpcInfo&, const RpcInfo&, std::span<const std::uint8_t> /*args*/) {}
    // Server: a client's call that passed the layer's checks, asked before it is relayed
    // or run anywhere; false refuses it (the behaviour logs why), so it reaches no peer.
    virtual bool AcceptRpc(NetworkObject&, const NetworkRpcInfo&, const RpcInfo&,
                           std::span<const std::uint8_t> /*args*/) {
        return true;
    }
    // The object entered or left a player's interest: on the server for every player, on
    // a client for its own. Outside it, the client's copy stays as it was, frozen.
    virtual void InterestEnter(NetworkObject&, PlayerRef /*player*/) {}
    virtual void InterestExit(NetworkObject&, PlayerRef /*player*/) {}
    // Server: a peer gains the object (NetworkCatchUp.h); send it what this behaviour
    // sent when the object spawned.
    virtual void CatchUp(NetworkObject&, NetworkCatchUp&) {}
};

// One networked object of a session. Its state lives here as encoded values; the
// typed handles of NetworkProperty.h read and write them.
class NetworkObject {
public:
    NetworkObject(NetworkRunner& runner, std::uint32_t id, const NetworkObjectTypeInfo& type, PlayerRef inputAuthority);
    NetworkObject(const NetworkObject&) = delete;
    NetworkObject& operator=(const NetworkObject&) = delete;

    std::uint32_t Id() const { return _id; }
    const std::string& TypeName() const { return _type.Name; }
    NetworkRunner& Runner() const { return _runner; }
    bool IsSpawned() const { return _spawned; }
    // The server holds every object's state.
    PlayerRef StateAuthority() const;
    PlayerRef InputAuthority() const { return _inputAuthority; }
    bool HasStateAuthority() const;
    bool HasInputAuthority() const;

    // Where the object is, for areas of interest: set by its state authority (its
    // networked transform), read by the server each tick.
    Engine::Vector3 Position() const { return _position; }
    void SetPosition(Engine::Vector3 position) { _position = position; }
    // Whether this peer's own player holds the object in its interest: always for a
    // global object and on a dedicated server; false while a client's copy is frozen.
    bool IsInInterest() const;
    // An object registered under a scene path rather than spawned.
    bool IsSceneObject() const { return !_scenePath.empty(); }
    const std::string& ScenePath() const { return _scenePath; }

    void AddBehaviour(std::shared_ptr<INetworkBehaviour> behaviour) { _behaviours.push_back(std::move(behaviour)); }
    const std::vector<std::shared_ptr<INetworkBehaviour>>& Behaviours() const { return _behaviours; }

    // The input authority's input of this tick, read on the server; none when that
    // player's input did not arrive for it.
    std::optional<std::vector<std::uint8_t>> GetInput() const;

    // Encoded access for the typed handles. Index of a declared property, or -1.
    int PropertyIndex(std::string_view name) const;
    // Number of a declared remote call (from 1), or 0.
    int CallNumber(std::string_view name) const;
    const NetworkObjectTypeInfo& Type() const { return _type; }
    const NetworkPropertyInfo& PropertyInfo(int index) const {
        return _type.Properties[static_cast<std::size_t>(index)];
    }
    // Throws InvalidOperationException before the object spawned.
    const std::vector<std::uint8_t>& ReadEncoded(int index) const;
    // False (and logged once per object) without state authority; the value is unchanged.
    bool WriteEncoded(int index, std::vector<std::uint8_t> encoded);
    // Logged refusal of a value past its property's capacity.
    void RefuseOverCapacity(int index) const;

private:
    friend class NetworkRunner;

    NetworkRunner& _runner;
    std::uint32_t _id;
    const NetworkObjectTypeInfo& _type;
    PlayerRef _inputAuthority;
    bool _spawned = false;
    bool _spawning = false;  // inside the before-spawn hook
    bool _loggedNoAuthority = false;
    std::vector<std::vector<std::uint8_t>> _values;
    std::vector<std::vector<std::uint8_t>> _sentValues;      // what peers hold (server)
    std::vector<std::vector<std::uint8_t>> _renderedValues;  // what the last render saw
    std::vector<std::shared_ptr<INetworkBehaviour>> _behaviours;
    Engine::Vector3 _position;
    bool _inInterest = true;  // a client's view; the server asks its interest book
    std::string _scenePath;
};

}  // namespace Platform::Net
