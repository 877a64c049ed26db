/*
 * Holds the call-backs in an immutable vector behind an atomic shared pointer. Add and Remove edit
 * a copy and swap it in; Raise keeps the vector it loaded alive until its walk ends.
 */
#include "game/world/api/Cameras/CameraUpdateEvents.h"

#include <algorithm>
#include <exception>
#include <utility>

#include "Platform/Log/Debug.h"

namespace Game::World {

CameraUpdateEvent::CameraUpdateEvent() : _list(std::make_shared<const List>()) {}

CameraUpdateEvent::HandlerId CameraUpdateEvent::Add(Handler handler) {
    const HandlerId id = _nextId.fetch_add(1);
    auto call = std::make_shared<const Handler>(std::move(handler));
    std::shared_ptr<const List> current = _list.load();
    for (;;) {
        auto next = std::make_shared<List>(*current);
        next->push_back({id, call});
        // A failed exchange loads the newest list into current, so the next turn copies that one
        // and no other thread's change is lost.
        if (_list.compare_exchange_weak(current, std::shared_ptr<const List>(std::move(next)))) return id;
    }
}

void CameraUpdateEvent::Remove(HandlerId id) {
    std::shared_ptr<const List> current = _list.load();
    for (;;) {
        auto next = std::make_shared<List>(*current);
        std::erase_if(*next, [id](const Entry& entry) { return entry.Id == id; });
        if (next->size() == current->size()) return;
        if (_list.compare_exchange_weak(current, std::shared_ptr<const List>(std::move(next)))) return;
    }
}

void CameraUpdateEvent::Raise() const {
    // Handlers added or removed during this walk don't alter it, so one just removed may still run
    // once more.
    const std::shared_ptr<const List> snapshot = _list.load();
    for (const Entry& entry : *snapshot) {
        try {
            (*entry.Call)();
        } catch (...) {
            Platform::Log::Debug::LogException(std::current_exception());
        }
    }
}

}  // namespace Game::World
