#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "game/input/api/IInputAction.h"
#include "game/input/api/IInputManager.h"

namespace Game::Input::Testing {

// One action whose "performed" a test triggers by hand.
class FakeInputAction final : public Game::Input::IInputAction {
public:
    Game::Input::PerformedHandlerId AddPerformedHandler(std::function<void()> handler) override {
        const auto id = Game::Input::PerformedHandlerId{_nextId++};
        _handlers.emplace(id, std::move(handler));
        return id;
    }
    void RemovePerformedHandler(Game::Input::PerformedHandlerId id) override { _handlers.erase(id); }

    void Perform() {
        auto handlers = _handlers;
        for (auto& [id, handler] : handlers) handler();
    }
    std::size_t HandlerCount() const { return _handlers.size(); }

private:
    std::map<Game::Input::PerformedHandlerId, std::function<void()>> _handlers;
    std::uint64_t _nextId = 1;
};

// An input manager with the actions a test gives it, found by "map/action", and the
// pause, mobile, focus and UI answers the test sets: `uiAt` decides HasUIElementAt (none:
// no element anywhere), `pointer` is the pointer position (none: no pointer device).
class FakeInputManager final : public Game::Input::IInputManager {
public:
    bool paused = false;
    Game::Input::MobileInputState mobileState = Game::Input::MobileInputState::None;
    bool focused = false;
    bool hovered = false;
    std::optional<Platform::Engine::Vector2> pointer;
    std::function<bool(Platform::Engine::Vector2)> uiAt;
    // The pointer ids IsUIElementHovered was asked about, in order.
    std::vector<int> hoverQueries;

    bool IsInputPaused() const override { return paused; }
    Game::Input::MobileInputState MobileInputState() const override { return mobileState; }
    bool IsUIElementFocused() const override { return focused; }
    bool IsUIElementHovered(int pointerOrTouchId) override {
        hoverQueries.push_back(pointerOrTouchId);
        return hovered;
    }
    bool TryGetPointerPosition(Platform::Engine::Vector2& position) override {
        position = pointer.value_or(Platform::Engine::Vector2{});
        return pointer.has_value();
    }
    bool HasUIElementAt(Platform::Engine::Vector2 position) override { return uiAt && uiAt(position); }

    FakeInputAction& Add(const std::string& map, const std::string& action) { return _actions[map + "/" + action]; }

    Game::Input::IInputAction* FindAction(std::string_view mapName, std::string_view actionName) override {
        const auto found = _actions.find(std::string(mapName) + "/" + std::string(actionName));
        return found == _actions.end() ? nullptr : &found->second;
    }

private:
    std::map<std::string, FakeInputAction> _actions;
};

}  // namespace Game::Input::Testing
