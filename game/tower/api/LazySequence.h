#pragma once

#include <cstddef>
#include <functional>
#include <iterator>
#include <utility>

namespace Game::Tower {

// A sequence of pointers produced one at a time while it is walked, never copied into a
// list: each walk asks the factory for a fresh cursor, which answers the next element or
// null at the end. Walking it again starts over and sees the source as it is then.
template <typename T>
class LazySequence {
public:
    using Cursor = std::function<T*()>;
    using CursorFactory = std::function<Cursor()>;

    class Iterator {
    public:
        using iterator_category = std::input_iterator_tag;
        using value_type = T*;
        using difference_type = std::ptrdiff_t;
        using pointer = T**;
        using reference = T*;

        Iterator() = default;
        explicit Iterator(Cursor cursor) : _cursor(std::move(cursor)) { Advance(); }

        T* operator*() const { return _current; }
        Iterator& operator++() {
            Advance();
            return *this;
        }
        void operator++(int) { Advance(); }
        bool operator==(const Iterator& other) const { return _current == other._current; }

    private:
        void Advance() { _current = _cursor ? _cursor() : nullptr; }

        Cursor _cursor;
        T* _current = nullptr;
    };

    LazySequence() = default;
    explicit LazySequence(CursorFactory factory) : _factory(std::move(factory)) {}

    Iterator begin() const { return _factory ? Iterator(_factory()) : Iterator(); }
    Iterator end() const { return Iterator(); }
    bool empty() const { return begin() == end(); }

private:
    CursorFactory _factory;
};

}  // namespace Game::Tower
