#pragma once

#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include "base/collections/ArgumentException.h"

namespace Base::Pools {

// The free store under ExtendedObjectPool: it makes items, keeps the free ones and
// destroys those it cannot keep. An item is a handle (a pointer to an engine object, a
// shared pointer); the store never deletes one itself, `onDestroy` is where its owner
// does.
//   state: one slot and a list of free items (Get takes the slot, then the end of the
//          list, so an item released and got again at once is the same one); CountAll
//          counts the items it made and has not destroyed.
//   Release runs `onRelease`, then keeps the item (the slot when empty, else the list
//   while fewer than maxSize items are free) or destroys it.
// Main thread only.
template <typename T>
class ObjectPool {
public:
    using Create = std::function<T()>;
    using Hook = std::function<void(const T&)>;

    // Throws ArgumentException for "maxSize" when maxSize is not positive.
    ObjectPool(Create createFunc, Hook onGet, Hook onRelease, Hook onDestroy, bool collectionCheck, int defaultCapacity,
               int maxSize)
        : _create(std::move(createFunc)),
          _onGet(std::move(onGet)),
          _onRelease(std::move(onRelease)),
          _onDestroy(std::move(onDestroy)),
          _collectionCheck(collectionCheck),
          _maxSize(maxSize) {
        if (maxSize <= 0) throw Base::Collections::ArgumentException("Max Size must be greater than 0", "maxSize");
        if (defaultCapacity > 0) _list.reserve(static_cast<std::size_t>(defaultCapacity));
    }
    ObjectPool(const ObjectPool&) = delete;
    ObjectPool& operator=(const ObjectPool&) = delete;

    int CountAll() const { return _countAll; }
    int CountInactive() const { return static_cast<int>(_list.size()) + (_slot ? 1 : 0); }
    int CountActive() const { return CountAll() - CountInactive(); }
    bool CollectionCheck() const { return _collectionCheck; }

    // An exception of createFunc or onGet reaches the caller.
    T Get() {
        T item = Take();
        if (_onGet) _onGet(item);
        return item;
    }

    void Release(const T& item) {
        if (_onRelease) _onRelease(item);
        if (!_slot) {
            _slot.emplace(item);
        } else if (CountInactive() < _maxSize) {
            _list.push_back(item);
        } else {
            Destroy(item);
        }
    }

    // Takes an item back without keeping it: `onRelease`, then destroyed.
    void Discard(const T& item) {
        if (_onRelease) _onRelease(item);
        Destroy(item);
    }

    // Destroys every free item (the list, then the slot). Items lent out are still made
    // and not destroyed, so they stay counted.
    void Clear() {
        std::vector<T> list = std::move(_list);
        _list.clear();
        std::optional<T> slot = std::move(_slot);
        _slot.reset();
        for (const T& item : list) Destroy(item);
        if (slot) Destroy(*slot);
    }

private:
    T Take() {
        if (_slot) {
            T item = std::move(*_slot);
            _slot.reset();
            return item;
        }
        if (!_list.empty()) {
            T item = std::move(_list.back());
            _list.pop_back();
            return item;
        }
        T item = _create();
        ++_countAll;
        return item;
    }

    void Destroy(const T& item) {
        --_countAll;
        if (_onDestroy) _onDestroy(item);
    }

    Create _create;
    Hook _onGet;
    Hook _onRelease;
    Hook _onDestroy;
    bool _collectionCheck;
    int _maxSize;
    std::optional<T> _slot;
    std::vector<T> _list;
    int _countAll = 0;
};

}  // namespace Base::Pools
