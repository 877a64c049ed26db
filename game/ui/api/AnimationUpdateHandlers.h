#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <vector>

#include "game/ui/api/IAnimatableUIElement.h"

namespace Game::UI {

// The handlers of an element's animation updates. Adding and removing replace the whole
// list with a compare-and-swap loop, so they are safe from any thread while the main
// thread raises; a raise walks the list as it was when it began.
class AnimationUpdateHandlers {
public:
    using Handler = IAnimatableUIElement::AnimationUpdateHandler;

    AnimationUpdateHandlerId Add(Handler handler);
    void Remove(AnimationUpdateHandlerId id);
    // A handler that throws is logged and the others still run.
    void Raise(IAnimatableUIElement& element) const;
    std::size_t Count() const { return _list.load()->size(); }

private:
    struct Entry {
        std::uint64_t Id;
        std::shared_ptr<const Handler> Call;
    };
    using List = std::vector<Entry>;

    std::atomic<std::shared_ptr<const List>> _list{std::make_shared<const List>()};
    std::atomic<std::uint64_t> _nextId{1};
};

}  // namespace Game::UI
