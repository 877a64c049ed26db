#pragma once

#include <cassert>
#include <cstddef>
#include <map>
#include <memory>
#include <typeindex>
#include <typeinfo>
#include <vector>

namespace Platform::Character {

// What the item pool lends: borrowed, it fills in what it lacks (a part it never had is
// made once and kept) and forgets its last use.
class IPoolable {
public:
    virtual ~IPoolable() = default;
    virtual void OnBorrowed() {}
};

class ItemObjectPool;

// Gives a borrowed object back to its pool when the handle goes, on every path out.
struct PoolReturn {
    ItemObjectPool* Pool = nullptr;
    void operator()(IPoolable* object) const;
};
template <class T>
using Pooled = std::unique_ptr<T, PoolReturn>;

// The controller's pool of use data streams and impact callback contexts: a borrow takes
// a returned object of the kind when there is one, so once every kind has been borrowed
// as often at a time as it is needed nothing more is allocated. The running engine owns
// the one pool; no handle may outlive it.
class ItemObjectPool {
public:
    // Throws std::logic_error when no engine runs.
    static ItemObjectPool& Current();

    // T is the object's own (most derived) kind.
    template <class T>
    Pooled<T> Get() {
        std::vector<std::unique_ptr<IPoolable>>& free = _free[std::type_index(typeid(T))];
        T* object = nullptr;
        if (free.empty()) {
            object = new T();
            ++_created;
        } else {
            object = static_cast<T*>(free.back().release());
            free.pop_back();
        }
        assert(typeid(*object) == typeid(T));
        ++_outstanding;
        object->OnBorrowed();
        return Pooled<T>(object, PoolReturn{this});
    }

    // Objects ever made, and those lent out now.
    std::size_t Created() const { return _created; }
    std::size_t Outstanding() const { return _outstanding; }

private:
    friend struct PoolReturn;
    void Return(IPoolable* object);

    std::map<std::type_index, std::vector<std::unique_ptr<IPoolable>>> _free;
    std::size_t _created = 0;
    std::size_t _outstanding = 0;
};

}  // namespace Platform::Character
