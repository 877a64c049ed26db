#pragma once

#include <cstdint>

#include "Platform/Net/NetworkEnums.h"

namespace Platform::Net {

class NetworkRunner;
class NetworkObject;

// Makes and unmakes what stands behind a networked object on one peer (its game object
// and behaviours). Asked before the object spawns: its state cannot be read yet.
class INetworkObjectProvider {
public:
    virtual ~INetworkObjectProvider() = default;
    virtual NetworkObjectAcquireResult AcquireInstance(NetworkRunner& runner, NetworkObject& object) = 0;
    virtual void ReleaseInstance(NetworkRunner& runner, NetworkObject& object) = 0;
    // A scene object at the end of its session. False keeps it: its scene registers it
    // again with the next session's runner. Nothing stands behind it here, so the
    // default only answers that it is gone.
    virtual bool DestroySceneObject(NetworkRunner& /*runner*/, std::uint32_t /*sceneObjectId*/,
                                    NetworkObject& /*object*/) {
        return true;
    }
};

}  // namespace Platform::Net
