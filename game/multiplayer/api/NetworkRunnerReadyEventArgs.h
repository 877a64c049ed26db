#pragma once

#include "Platform/Net/NetworkRunner.h"
#include "Platform/Net/NetworkRunnerHandle.h"

namespace Game::Multiplayer {

// A session is running and the local entities exist: published synchronously once per
// successful session start. The runner is reachable while its subscribers run; whoever
// keeps it keeps its Handle, which answers as no runner once that session ended.
class NetworkRunnerReadyEventArgs {
public:
    explicit NetworkRunnerReadyEventArgs(Platform::Net::NetworkRunner& runner) : _runner(&runner) {}

    Platform::Net::NetworkRunner& Runner() const { return *_runner; }
    Platform::Net::NetworkRunnerHandle Handle() const { return _runner->Handle(); }

private:
    Platform::Net::NetworkRunner* _runner;
};

}  // namespace Game::Multiplayer
