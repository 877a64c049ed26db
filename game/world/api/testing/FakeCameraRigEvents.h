/*
 * Replaces a camera rig in tests with four handler tables, one per notification, kept in one
 * shared block. The On methods go through Connect, which files the handler under a fresh id and
 * returns a subscription that can remove it again. The Raise methods go through RaiseEach, which
 * calls the handlers of one table.
 */
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "game/world/api/Cameras/ICameraRigEvents.h"

namespace Game::World::Testing {

// The camera rig's notifications raised by the test: each Raise call reaches the handlers
// connected at that moment, in connection order.
class FakeCameraRigEvents final : public Game::World::ICameraRigEvents {
public:
    Platform::Bus::Subscription OnCameraActivated(ActivatedHandler handler) override {
        return Connect(_handlers->activated, std::move(handler));
    }
    Platform::Bus::Subscription OnCameraDeactivated(CameraHandler handler) override {
        return Connect(_handlers->deactivated, std::move(handler));
    }
    Platform::Bus::Subscription OnBlendCreated(BlendHandler handler) override {
        return Connect(_handlers->blendCreated, std::move(handler));
    }
    Platform::Bus::Subscription OnBlendFinished(CameraHandler handler) override {
        return Connect(_handlers->blendFinished, std::move(handler));
    }

    void RaiseCameraActivated(const Game::World::CameraActivatedEventArgs& args) {
        RaiseEach(_handlers->activated, args);
    }
    void RaiseCameraDeactivated(const Platform::Engine::VirtualCamera* camera) {
        RaiseEach(_handlers->deactivated, camera);
    }
    void RaiseBlendCreated(const std::optional<std::string>& blendDescription) {
        RaiseEach(_handlers->blendCreated, blendDescription);
    }
    void RaiseBlendFinished(const Platform::Engine::VirtualCamera* camera) {
        RaiseEach(_handlers->blendFinished, camera);
    }

    // Handlers connected now, of every notification.
    std::size_t ConnectedCount() const {
        return _handlers->activated.size() + _handlers->deactivated.size() + _handlers->blendCreated.size() +
               _handlers->blendFinished.size();
    }

private:
    // Shared with the subscriptions, which may outlive the fake.
    struct Handlers {
        std::map<std::uint64_t, ActivatedHandler> activated;
        std::map<std::uint64_t, CameraHandler> deactivated;
        std::map<std::uint64_t, BlendHandler> blendCreated;
        std::map<std::uint64_t, CameraHandler> blendFinished;
        // One counter serves all four tables and only grows, so the key order of each map is its
        // connection order.
        std::uint64_t nextId = 1;
    };

    template <class Handler>
    Platform::Bus::Subscription Connect(std::map<std::uint64_t, Handler>& handlers, Handler handler) {
        const std::uint64_t id = _handlers->nextId++;
        handlers.emplace(id, std::move(handler));
        // Weak, so that a subscription does not keep the tables alive. The raw list pointer leads
        // into the same block and may be used only if the lock succeeds.
        std::weak_ptr<Handlers> owner = _handlers;
        return Platform::Bus::Subscription([owner, list = &handlers, id] {
            if (owner.lock()) list->erase(id);
        });
    }
    template <class Handler, class Arg>
    static void RaiseEach(const std::map<std::uint64_t, Handler>& handlers, const Arg& arg) {
        // The copy lets a handler connect or disconnect during the call without upsetting the
        // loop. One connected meanwhile waits for the next raise; one removed meanwhile is still
        // called this time.
        const auto snapshot = handlers;
        for (const auto& entry : snapshot) entry.second(arg);
    }

    std::shared_ptr<Handlers> _handlers = std::make_shared<Handlers>();
};

}  // namespace Game::World::Testing
