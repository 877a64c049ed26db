#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "Platform/Engine/Fwd.h"

namespace Platform::Engine {

// The ordered, owned children of a transform, or the roots of a scene. Reading by
// index, finding an object's index and removing the first or the last object take
// constant time, so unloading a scene root by root and clearing a parent child by child
// are linear in the objects; removing one in the middle moves the shorter side.
class SiblingList {
public:
    using const_iterator = std::vector<std::unique_ptr<GameObject>>::const_iterator;

    SiblingList();
    ~SiblingList();
    SiblingList(const SiblingList&) = delete;
    SiblingList& operator=(const SiblingList&) = delete;

    const_iterator begin() const { return _slots.begin() + static_cast<std::ptrdiff_t>(_first); }
    const_iterator end() const { return _slots.end(); }
    std::size_t Count() const { return _slots.size() - _first; }
    bool Empty() const { return Count() == 0; }
    GameObject& At(std::size_t index) const { return *_slots[_first + index]; }

    // A new last one.
    void Add(std::unique_ptr<GameObject> gameObject);
    // The object's place in the list; it must be in it.
    std::size_t IndexOf(const GameObject& gameObject) const;
    // Hands the object (which must be in the list) over; those after it move up one.
    std::unique_ptr<GameObject> Remove(GameObject& gameObject);
    // Takes the object at `from` out and puts it back at `to`; both in range.
    void Move(std::size_t from, std::size_t to);
    // Deletes every object, first to last; one that their clean-up adds meanwhile stays.
    void Clear();

private:
    // Keeps every object's slot number in step with where it stands.
    void Renumber(std::size_t from, std::size_t to);
    void Compact();

    std::vector<std::unique_ptr<GameObject>> _slots;
    // The slots before it are empty: the front's removals leave them, and they are given
    // back once they outnumber the objects, so the list never holds more than twice them.
    std::size_t _first = 0;
};

}  // namespace Platform::Engine
