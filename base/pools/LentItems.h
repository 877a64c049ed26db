#pragma once

#include <concepts>
#include <cstddef>
#include <functional>
#include <optional>
#include <type_traits>
#include <unordered_map>
#include <variant>
#include <vector>

namespace Base::Pools {

// Items the standard hash knows (pointers, shared pointers, numbers) are found through an
// index; others are compared one by one.
template <typename T>
concept HashableItem = requires(const T& item) {
    { std::hash<T>{}(item) } -> std::convertible_to<std::size_t>;
};

// The items a pool has lent, in lending order, each at most once.
//   inputs: Add and Remove from the pool, Contains and Items from anyone (main thread);
//   state:  a list of slots in lending order, a slot emptied when its item leaves; for a
//           hashable item an index from item to slot; the ordered copy Items hands out;
//   output: Add, Remove and Contains take constant time (amortised) for a hashable item,
//           so a pool that lends tens of thousands of blocks takes each back at once.
// Emptied slots are squeezed out once they outnumber the items left, which keeps the
// list within twice the items and each squeeze paid for by the removals before it.
template <typename T>
class LentItems {
public:
    // The item must not be in the list.
    void Add(const T& item) {
        if constexpr (HashableItem<T>) _index.emplace(item, _slots.size());
        _slots.emplace_back(item);
        ++_count;
        _orderedStale = true;
    }

    // False when the item is not in the list.
    bool Remove(const T& item) {
        const std::optional<std::size_t> slot = Find(item);
        if (!slot) return false;
        if constexpr (HashableItem<T>) _index.erase(item);
        _slots[*slot].reset();
        --_count;
        _orderedStale = true;
        // Below this many slots a squeeze is not worth its work.
        constexpr std::size_t SmallestSqueeze = 32;
        if (_slots.size() >= SmallestSqueeze && _slots.size() - _count > _count) Squeeze();
        return true;
    }

    bool Contains(const T& item) const { return Find(item).has_value(); }
    std::size_t Count() const { return _count; }

    // The items in lending order. The reference stays the same; its contents are those
    // of the last call, brought up to date by the next one after a change.
    const std::vector<T>& Items() const {
        if (_orderedStale) {
            _ordered.clear();
            _ordered.reserve(_count);
            for (const std::optional<T>& slot : _slots) {
                if (slot) _ordered.push_back(*slot);
            }
            _orderedStale = false;
        }
        return _ordered;
    }

private:
    std::optional<std::size_t> Find(const T& item) const {
        if constexpr (HashableItem<T>) {
            const auto found = _index.find(item);
            if (found == _index.end()) return std::nullopt;
            return found->second;
        } else {
            for (std::size_t i = 0; i < _slots.size(); ++i) {
                if (_slots[i] && *_slots[i] == item) return i;
            }
            return std::nullopt;
        }
    }

    void Squeeze() {
        std::size_t kept = 0;
        for (std::size_t i = 0; i < _slots.size(); ++i) {
            if (!_slots[i]) continue;
            if (kept != i) _slots[kept] = std::move(_slots[i]);
            if constexpr (HashableItem<T>) _index[*_slots[kept]] = kept;
            ++kept;
        }
        _slots.resize(kept);
    }

    using Index = std::conditional_t<HashableItem<T>, std::unordered_map<T, std::size_t>, std::monostate>;

    std::vector<std::optional<T>> _slots;
    [[no_unique_address]] Index _index;
    std::size_t _count = 0;
    mutable std::vector<T> _ordered;
    mutable bool _orderedStale = false;
};

}  // namespace Base::Pools
