/*
 * Keeps owned game objects in order in one vector, whose leading slots below _first may stand
 * empty after removals. An object stores its own slot number, so finding its index is a read and a
 * subtraction instead of a search. Code that shifts objects must therefore renumber the shifted
 * range before anyone asks for an index again.
 */
#include "Platform/Engine/SiblingList.h"

#include <algorithm>
#include <cassert>

#include "Platform/Engine/GameObject.h"

namespace Platform::Engine {

SiblingList::SiblingList() = default;
SiblingList::~SiblingList() = default;

void SiblingList::Add(std::unique_ptr<GameObject> gameObject) {
    gameObject->_siblingSlot = _slots.size();
    _slots.push_back(std::move(gameObject));
}

std::size_t SiblingList::IndexOf(const GameObject& gameObject) const {
    const std::size_t slot = gameObject._siblingSlot;
    assert(slot >= _first && slot < _slots.size() && _slots[slot].get() == &gameObject &&
           "a game object is owned by its parent or its scene");
    return slot - _first;
}

// Closes the gap from whichever side has fewer objects. With _first at 0 and five objects,
// removing index 1 gives before 1 and after 3, so slot 0 moves to slot 1 and _first becomes 1. The
// caller receives ownership, and the removed object's stored slot is left stale.
std::unique_ptr<GameObject> SiblingList::Remove(GameObject& gameObject) {
    const std::size_t slot = _first + IndexOf(gameObject);
    std::unique_ptr<GameObject> owned = std::move(_slots[slot]);
    const std::size_t before = slot - _first;
    const std::size_t after = _slots.size() - 1 - slot;
    if (before < after) {
        // The front side is shorter: it moves back one and the list starts a slot later.
        std::move_backward(_slots.begin() + static_cast<std::ptrdiff_t>(_first),
                           _slots.begin() + static_cast<std::ptrdiff_t>(slot),
                           _slots.begin() + static_cast<std::ptrdiff_t>(slot) + 1);
        ++_first;
        Renumber(_first, slot + 1);
    } else {
        std::move(_slots.begin() + static_cast<std::ptrdiff_t>(slot) + 1, _slots.end(),
                  _slots.begin() + static_cast<std::ptrdiff_t>(slot));
        _slots.pop_back();
        Renumber(slot, _slots.size());
    }
    // Drops the empty front once it is at least as long as what remains, so the cost of shifting
    // everything is spread over many removals.
    if (_first >= Count()) Compact();
    return owned;
}

void SiblingList::Move(std::size_t from, std::size_t to) {
    if (from == to) return;
    const auto start = _slots.begin() + static_cast<std::ptrdiff_t>(_first);
    const auto source = start + static_cast<std::ptrdiff_t>(from);
    const auto target = start + static_cast<std::ptrdiff_t>(to);
    if (from < to) {
        // Moving index 1 to 3 turns A B C D into A C D B; slots outside that span keep their
        // numbers.
        std::rotate(source, source + 1, target + 1);
        Renumber(_first + from, _first + to + 1);
    } else {
        std::rotate(target, source, source + 1);
        Renumber(_first + to, _first + from + 1);
    }
}

void SiblingList::Clear() {
    // Moved out first: a destructor's clean-up may add objects to this list.
    std::vector<std::unique_ptr<GameObject>> dropped = std::move(_slots);
    _slots.clear();
    _first = 0;
    for (auto& slot : dropped) slot.reset();
}

void SiblingList::Renumber(std::size_t from, std::size_t to) {
    for (std::size_t slot = from; slot < to; ++slot) _slots[slot]->_siblingSlot = slot;
}

void SiblingList::Compact() {
    _slots.erase(_slots.begin(), _slots.begin() + static_cast<std::ptrdiff_t>(_first));
    _first = 0;
    Renumber(0, _slots.size());
}

}  // namespace Platform::Engine
