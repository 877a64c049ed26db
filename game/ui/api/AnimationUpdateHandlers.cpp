/*
 * Keeps the handlers in a list that is not changed once published, behind an atomic shared
 * pointer. Add and Remove edit a copy and swap it in, while Raise walks the list it loaded.
 */
#include "game/ui/api/AnimationUpdateHandlers.h"

#include <algorithm>
#include <exception>
#include <utility>

#include "Platform/Log/Debug.h"

namespace Game::UI {

AnimationUpdateHandlerId AnimationUpdateHandlers::Add(Handler handler) {
    const std::uint64_t id = _nextId.fetch_add(1);
    // Copies of the list share this one callable instead of copying the handler itself.
    auto call = std::make_shared<const Handler>(std::move(handler));
    std::shared_ptr<const List> current = _list.load();
    for (;;) {
        auto next = std::make_shared<List>(*current);
        next->push_back({id, call});
        // A failed exchange puts the latest list into current, so the next round copies that one
        // and no other thread's change is lost.
        if (_list.compare_exchange_weak(current, std::shared_ptr<const List>(std::move(next)))) break;
    }
    return static_cast<AnimationUpdateHandlerId>(id);
}

void AnimationUpdateHandlers::Remove(AnimationUpdateHandlerId id) {
    const auto raw = static_cast<std::uint64_t>(id);
    std::shared_ptr<const List> current = _list.load();
    for (;;) {
        const auto found =
            std::find_if(current->begin(), current->end(), [raw](const Entry& entry) { return entry.Id == raw; });
        // An unknown or already removed id is ignored.
        if (found == current->end()) return;
        auto next = std::make_shared<List>(*current);
        next->erase(next->begin() + (found - current->begin()));
        if (_list.compare_exchange_weak(current, std::shared_ptr<const List>(std::move(next)))) return;
    }
}

void AnimationUpdateHandlers::Raise(IAnimatableUIElement& element) const {
    // The snapshot keeps its handlers alive, so one may remove itself while running; a handler
    // removed meanwhile can still be called in this raise.
    const std::shared_ptr<const List> snapshot = _list.load();
    for (const Entry& entry : *snapshot) {
        if (!*entry.Call) continue;
        try {
            (*entry.Call)(element);
        } catch (...) {
            Platform::Log::Debug::LogException(std::current_exception());
        }
    }
}

}  // namespace Game::UI
