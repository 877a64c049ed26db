#pragma once

#include <exception>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "Platform/Log/Debug.h"
#include "base/pools/ExtendedPooledObject.h"
#include "base/pools/LentItems.h"
#include "base/pools/ObjectPool.h"
#include "base/pools/ObjectPoolSettings.h"

namespace Base::Pools {

// The game's object pool: a free store (ObjectPool) plus the list of the items lent
// out, so that all of them can be taken back at once and none is taken back twice.
//   inputs: Get, Release, ReleaseAll and DestroyAll from the owner (main thread); the
//           caller's hooks onGet, onRelease and onItemDestroyed, each optional, may lend
//           and release other items;
//   state:  the free store, the lent items in lending order, and the items that were
//           lent when DestroyAll last ran; both lists find an item in constant time when
//           it can be hashed (see LentItems), so a release costs the same in a pool of
//           ten or of ten thousand lent items;
//   output: an item is free, lent or destroyed, and the counts say how many of each.
//
// DestroyAll is the owner's teardown: it destroys the free items, and an item still lent
// at that moment is destroyed when it comes back instead of being kept for the next Get,
// so nothing made before the teardown is lent again. The counts stay true throughout:
// CountAll is every item made and not destroyed, lent ones included.
//
// Handles from GetPooled hold the pool weakly (see ExtendedPooledObject), so a handle
// may outlive its pool. The pool can be neither copied nor moved: its hooks and handles
// refer to it.
template <typename T>
class ExtendedObjectPool {
public:
    using Create = std::function<T()>;
    using Hook = std::function<void(const T&)>;

    ExtendedObjectPool(Create createFunc, Hook onGet, Hook onRelease, Hook onItemDestroyed,
                       ObjectPoolSettings settings = {})
        : _pool(
              std::move(createFunc), [this](const T& item) { HandleGet(item); },
              [this](const T& item) { HandleRelease(item); }, [this](const T& item) { HandleDestroy(item); },
              settings.CollectionCheck, settings.DefaultCapacity, settings.MaxSize),
          _onGet(std::move(onGet)),
          _onRelease(std::move(onRelease)),
          _onItemDestroyed(std::move(onItemDestroyed)) {
        if (settings.FillToCapacity && settings.DefaultCapacity > 0) {
            for (int i = 0; i < settings.DefaultCapacity; ++i) (void)Get();
            ReleaseAll();
        }
    }
    ~ExtendedObjectPool() { _lifetime.reset(); }
    ExtendedObjectPool(const ExtendedObjectPool&) = delete;
    ExtendedObjectPool& operator=(const ExtendedObjectPool&) = delete;

    // A free item (the slot's, else the newest of the list) or a new one. An exception
    // of createFunc or onGet reaches the caller.
    T Get() { return _pool.Get(); }

    // Get, wrapped in a handle that gives the item back.
    ExtendedPooledObject<T> GetPooled() {
        T item = Get();
        return ExtendedPooledObject<T>(std::shared_ptr<ExtendedObjectPool>(_lifetime, this), std::move(item));
    }

    // Gives the item back when it is lent out; anything else is ignored. An exception of
    // a hook is logged and does not reach the caller.
    void Release(const T& item) {
        // A copy: the caller's reference may point into GetActiveItems, which a hook may
        // bring up to date.
        const T lent = item;
        if (!Contains(lent)) return;
        try {
            if (_lentBeforeDestroyAll.Remove(lent)) {
                _pool.Discard(lent);
            } else {
                _pool.Release(lent);
            }
        } catch (...) {
            Platform::Log::Debug::LogException(std::current_exception());
        }
    }

    // Gives back every lent item, the oldest first; hooks may lend or release others
    // meanwhile.
    void ReleaseAll() {
        const std::vector<T> lent = _activeItems.Items();
        for (const T& item : lent) Release(item);
    }

    // Destroys the free items; lent items stay lent and are destroyed when they come back.
    void DestroyAll() {
        for (const T& item : _activeItems.Items()) {
            if (!_lentBeforeDestroyAll.Contains(item)) _lentBeforeDestroyAll.Add(item);
        }
        _pool.Clear();
    }

    // The lent items, in lending order, as they are at this call (see LentItems::Items).
    const std::vector<T>& GetActiveItems() const { return _activeItems.Items(); }
    bool Contains(const T& item) const { return _activeItems.Contains(item); }

    int CountAll() const { return _pool.CountAll(); }
    int CountActive() const { return _pool.CountActive(); }
    int CountInactive() const { return _pool.CountInactive(); }

private:
    void HandleGet(const T& item) {
        _activeItems.Add(item);
        if (_onGet) _onGet(item);
    }
    void HandleRelease(const T& item) {
        _activeItems.Remove(item);
        if (_onRelease) _onRelease(item);
    }
    void HandleDestroy(const T& item) {
        _activeItems.Remove(item);
        _lentBeforeDestroyAll.Remove(item);
        if (_onItemDestroyed) _onItemDestroyed(item);
    }

    ObjectPool<T> _pool;
    Hook _onGet;
    Hook _onRelease;
    Hook _onItemDestroyed;
    LentItems<T> _activeItems;
    LentItems<T> _lentBeforeDestroyAll;
    // Handles hold the pool through this; it ends before anything else of the pool does.
    std::shared_ptr<void> _lifetime = std::make_shared<char>('\0');
};

}  // namespace Base::Pools
