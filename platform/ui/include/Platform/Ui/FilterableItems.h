#pragma once

#include <cstddef>
#include <functional>
#include <utility>
#include <vector>

#include "Platform/Ui/VirtualizedList.h"

namespace Platform::Ui {

// The items of a virtualised list (or grid) with a filter over them: the list shows the
// items the filter keeps, in their order, and is told whenever that selection changes.
template <class T, class List = VirtualizedList>
class FilterableItems {
public:
    using Filter = std::function<bool(const T&)>;

    explicit FilterableItems(List& list) : _list(list) {}

    // Replaces every item; the current filter applies to the new ones.
    void ResetItems(std::vector<T> items) {
        _items = std::move(items);
        Apply();
    }
    // None keeps every item.
    void SetFilter(Filter filter) {
        _filter = std::move(filter);
        Apply();
    }

    int Count() const { return static_cast<int>(_kept.size()); }
    // The kept item at a row's index.
    const T& operator[](int index) const { return _items[_kept[static_cast<std::size_t>(index)]]; }
    bool Contains(int index) const { return index >= 0 && index < Count(); }
    const std::vector<T>& AllItems() const { return _items; }

private:
    void Apply() {
        _kept.clear();
        for (std::size_t i = 0; i < _items.size(); ++i) {
            if (!_filter || _filter(_items[i])) _kept.push_back(i);
        }
        _list.SetItemCount(Count());
    }

    List& _list;
    std::vector<T> _items;
    std::vector<std::size_t> _kept;
    Filter _filter;
};

}  // namespace Platform::Ui
