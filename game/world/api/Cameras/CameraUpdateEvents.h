#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace Game::World {

// A parameterless call-back list that any thread may join or leave: adding and removing
// replace the whole list with a compare-and-swap loop, so a raise on the main thread
// walks a list that nobody changes under it. Raising happens on the main thread only.
class CameraUpdateEvent {
public:
    using Handler = std::function<void()>;
    using HandlerId = std::uint64_t;

    CameraUpdateEvent();

    HandlerId Add(Handler handler);
    // An unknown id changes nothing.
    void Remove(HandlerId id);
    // In the order added; a handler that throws is logged and the others still run.
    void Raise() const;

private:
    struct Entry {
        HandlerId Id;
        std::shared_ptr<const Handler> Call;
    };
    using List = std::vector<Entry>;

    std::atomic<std::shared_ptr<const List>> _list;
    std::atomic<HandlerId> _nextId{1};
};

// The bracket around each update of the world camera: OnPreUpdate before it, so that
// input moves the camera's targets first, and OnPostUpdate after it, so that elements
// anchored to the world are placed where the camera now shows them. One instance lives
// in the root scope; the camera updater raises both.
class CameraUpdateEvents {
public:
    CameraUpdateEvent OnPreUpdate;
    CameraUpdateEvent OnPostUpdate;
};

}  // namespace Game::World
