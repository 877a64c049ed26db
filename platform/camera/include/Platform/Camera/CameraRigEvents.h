#pragma once

#include <algorithm>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "Platform/Engine/EventConnection.h"
#include "Platform/Engine/Fwd.h"
#include "Platform/Log/Debug.h"

namespace Platform::Camera {

// The live virtual camera changed. The outgoing camera is missing for the first camera
// of the run and for one that was destroyed; the incoming one when no camera is left.
// Both are borrowed for the call.
struct CameraActivation {
    Engine::VirtualCamera* Incoming = nullptr;
    Engine::VirtualCamera* Outgoing = nullptr;
    // The change jumps at once instead of blending.
    bool IsCut = false;
    // The delta of the update that made the change, in seconds.
    float DeltaTime = 0.0f;
};

// The handlers of one notification of the brain, called in subscription order. Each stays
// connected while its connection lives; connections may outlive the brain. A handler
// that throws is logged and the others still run.
template <class Arg>
class CameraRigEvent {
public:
    using Handler = std::function<void(const Arg&)>;

    [[nodiscard]] Engine::EventConnection Subscribe(Handler handler) {
        const std::uint64_t id = _source->nextId++;
        _source->handlers.emplace_back(id, std::make_shared<Handler>(std::move(handler)));
        return Engine::EventConnection(_source, id);
    }

    void Raise(const Arg& arg) const {
        // Handlers may disconnect themselves or others while the event is raised.
        const std::shared_ptr<Source> source = _source;
        const auto snapshot = source->handlers;
        for (const auto& [id, handler] : snapshot) {
            const bool still = std::any_of(source->handlers.begin(), source->handlers.end(),
                                           [id = id](const auto& entry) { return entry.first == id; });
            if (!still) continue;
            try {
                (*handler)(arg);
            } catch (...) {
                Log::Debug::LogException(std::current_exception());
            }
        }
    }

private:
    struct Source final : Engine::Detail::IEventSource {
        std::vector<std::pair<std::uint64_t, std::shared_ptr<Handler>>> handlers;
        std::uint64_t nextId = 1;
        void Disconnect(std::uint64_t id) override {
            std::erase_if(handlers, [id](const auto& entry) { return entry.first == id; });
        }
    };

    std::shared_ptr<Source> _source = std::make_shared<Source>();
};

}  // namespace Platform::Camera
