#pragma once

#include <memory>
#include <utility>

#include "base/Fwd.h"

namespace Base::Pools {

// A lent item that goes back to its pool when the handle is disposed or destroyed.
// Move-only, so one handle gives its item back once: after Dispose the handle is
// empty, and disposing it again does nothing, even when the pool has lent the same
// item to somebody else meanwhile.
//
// The handle holds its pool weakly. When the pool is gone first, Dispose does not touch
// it: the item is left to whoever owns it (an engine object stays in its scene until the
// scene goes, a shared pointer lets go of it with the handle).
template <typename T>
class ExtendedPooledObject {
public:
    ExtendedPooledObject() = default;
    ExtendedPooledObject(std::weak_ptr<ExtendedObjectPool<T>> pool, T item)
        : _pool(std::move(pool)), _item(std::move(item)), _lent(true) {}
    ExtendedPooledObject(ExtendedPooledObject&& other) noexcept
        : _pool(std::move(other._pool)), _item(std::move(other._item)), _lent(std::exchange(other._lent, false)) {}
    ExtendedPooledObject& operator=(ExtendedPooledObject&& other) noexcept {
        if (this != &other) {
            Dispose();
            _pool = std::move(other._pool);
            _item = std::move(other._item);
            _lent = std::exchange(other._lent, false);
        }
        return *this;
    }
    ExtendedPooledObject(const ExtendedPooledObject&) = delete;
    ExtendedPooledObject& operator=(const ExtendedPooledObject&) = delete;
    ~ExtendedPooledObject() { Dispose(); }

    // The lent item (still readable after Dispose).
    const T& Item() const { return _item; }
    // The handle still holds its item for a pool that is alive.
    bool IsLent() const { return _lent && !_pool.expired(); }

    void Dispose() {
        if (!std::exchange(_lent, false)) return;
        if (const auto pool = _pool.lock()) pool->Release(_item);
        _pool.reset();
    }

private:
    std::weak_ptr<ExtendedObjectPool<T>> _pool;
    T _item{};
    bool _lent = false;
};

}  // namespace Base::Pools
