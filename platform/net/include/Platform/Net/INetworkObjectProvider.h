#pragma once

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
};

}  // namespace Platform::Net
