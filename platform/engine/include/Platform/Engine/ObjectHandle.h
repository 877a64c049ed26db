#pragma once

#include "Platform/Engine/Object.h"

namespace Platform::Engine {

// A reference to an engine object that reads null once the object is destroyed, for
// what is kept across frames (the object under a pointer, the selected object). Ids
// are never reused, so a new object at the same address is not taken for the old one.
template <class T>
class ObjectHandle {
public:
    ObjectHandle() = default;
    ObjectHandle(T* object)  // NOLINT: implicit on purpose
        : _object(object), _base(object), _id(object ? object->GetInstanceID() : 0) {}

    // Needs T complete only where a handle is made, not where it is read.
    T* Get() const { return _object && Object::IsAlive(_id, _base) ? _object : nullptr; }
    explicit operator bool() const { return Get() != nullptr; }
    // Identity as it was set, dead or alive: compares what was stored.
    bool Refers(const T* object) const { return _object == object && object != nullptr; }
    void Reset() {
        _object = nullptr;
        _base = nullptr;
        _id = 0;
    }

    friend bool operator==(const ObjectHandle& a, const ObjectHandle& b) { return a.Get() == b.Get(); }

private:
    T* _object = nullptr;
    const Object* _base = nullptr;
    int _id = 0;
};

}  // namespace Platform::Engine
