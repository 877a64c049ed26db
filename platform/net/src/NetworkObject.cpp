/*
 * Holds the encoded property values of one networked object and decides who may read or write
 * them. Three arrays share one index per property: the current value, the value peers were last
 * sent and the value last rendered, and the runner finds changes by comparing them. Access is open
 * from the moment spawning begins, and writing needs state authority as well.
 */
#include "Platform/Net/NetworkObject.h"

#include "Platform/Log/Debug.h"
#include "Platform/Net/NetworkRunner.h"

namespace Platform::Net {

NetworkObject::NetworkObject(NetworkRunner& runner, std::uint32_t id, const NetworkObjectTypeInfo& type,
                             PlayerRef inputAuthority)
    : _runner(runner),
      _id(id),
      _type(type),
      _inputAuthority(inputAuthority),
      _values(type.Properties.size()),
      _sentValues(type.Properties.size()),
      _renderedValues(type.Properties.size()) {}

PlayerRef NetworkObject::StateAuthority() const {
    // A server without a player of its own gives None here although HasStateAuthority is true
    // there, and a client gives None too. To ask whether this peer may write, use
    // HasStateAuthority.
    return _runner.IsServer() && _runner.Mode() != GameMode::Server ? _runner.LocalPlayer() : PlayerRef::None();
}

bool NetworkObject::HasStateAuthority() const { return _runner.IsServer(); }

bool NetworkObject::HasInputAuthority() const {
    return _inputAuthority.IsRealPlayer() && _inputAuthority == _runner.LocalPlayer();
}

std::optional<std::vector<std::uint8_t>> NetworkObject::GetInput() const { return _runner.InputOf(_inputAuthority); }

int NetworkObject::PropertyIndex(std::string_view name) const {
    for (std::size_t i = 0; i < _type.Properties.size(); ++i) {
        if (_type.Properties[i].Name == name) return static_cast<int>(i);
    }
    return -1;
}

int NetworkObject::CallNumber(std::string_view name) const {
    for (std::size_t i = 0; i < _type.Calls.size(); ++i) {
        // Numbers are one higher than positions, so the third declared call is number 3 and sits
        // at Calls[2]; 0 means not found.
        if (_type.Calls[i].Name == name) return static_cast<int>(i) + 1;
    }
    return 0;
}

const std::vector<std::uint8_t>& NetworkObject::ReadEncoded(int index) const {
    // The spawning flag opens access for the call-back that fills in initial values before the
    // object counts as spawned.
    if (!_spawned && !_spawning) {
        throw InvalidOperationException("The networked property " + PropertyInfo(index).Name + " of object " +
                                        std::to_string(_id) + " is read before the object spawned");
    }
    return _values[static_cast<std::size_t>(index)];
}

bool NetworkObject::WriteEncoded(int index, std::vector<std::uint8_t> encoded) {
    if (!_spawned && !_spawning) {
        throw InvalidOperationException("The networked property " + PropertyInfo(index).Name + " of object " +
                                        std::to_string(_id) + " is written before the object spawned");
    }
    if (!HasStateAuthority()) {
        // Warned once per object, as such a write tends to repeat each tick.
        if (!_loggedNoAuthority) {
            _loggedNoAuthority = true;
            Log::Debug::LogWarning("A networked property of object " + std::to_string(_id) + " (" + _type.Name +
                                   ") is written without state authority; the write does nothing");
        }
        return false;
    }
    // Storing is all that happens here: the tick's end sends the change and Render reports it.
    _values[static_cast<std::size_t>(index)] = std::move(encoded);
    return true;
}

void NetworkObject::RefuseOverCapacity(int index) const {
    Log::Debug::LogWarning("The networked property " + PropertyInfo(index).Name + " of object " + std::to_string(_id) +
                           " holds at most " + std::to_string(PropertyInfo(index).Capacity) +
                           " items; the write is refused");
}

}  // namespace Platform::Net
