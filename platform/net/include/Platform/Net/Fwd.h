/*
 * Declares networking types so headers can name them by pointer or reference without full
 * definitions.
 */
#pragma once

namespace Platform::Net {

struct NetworkSettings;
struct TransportEvent;
class ITransport;
class LoopbackNetwork;
class LoopbackTransport;
class EnetTransport;
class NetworkRunner;
class NetworkObject;
class INetworkRunnerCallbacks;
struct PlayerRef;

}  // namespace Platform::Net
