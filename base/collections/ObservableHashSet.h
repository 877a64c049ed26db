#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <iterator>
#include <memory>
#include <optional>
#include <ranges>
#include <span>
#include <unordered_set>
#include <utility>
#include <vector>

#include "Platform/Bus/Subscription.h"
#include "base/collections/ArgumentException.h"
#include "base/collections/ListenerList.h"
#include "base/collections/NotifyCollectionChangedEventArgs.h"
#include "base/collections/ObservableHashSetSingletons.h"
#include "base/collections/PropertyChangedEventArgs.h"

namespace Base::Collections {

// A hash set that tells its listeners about every change of its contents: "Count"
// changing before, one collection-changed notification, "Count" changed after. A change
// that changes nothing raises nothing; a bulk change (union, intersection, differences,
// RemoveWhere, Clear) raises one Replace however many elements it touched.
//
// Membership uses the hash and equality given at construction, bulk copies included.
//
// Listeners may change the set from inside a notification, and an enumeration may be
// under way while the set changes:
//   - the inner set is shared with every enumeration that started on it; a change while
//     it is shared works on a copy, so an enumeration goes on over the contents it
//     started with and is never invalidated;
//   - a notification's item lists are its own;
//   - when a "Count" changing listener changes the set itself, the change that was about
//     to happen is worked out again on the contents the listener left, so neither
//     change is lost and the notification describes what really happened (possibly
//     nothing, and then only "Count" changed follows).
// Listener registration is safe from any thread; everything else belongs to one thread.
template <typename T, typename Hash = std::hash<T>, typename KeyEqual = std::equal_to<T>>
class ObservableHashSet {
public:
    using Set = std::unordered_set<T, Hash, KeyEqual>;
    using CollectionChangedArgs = NotifyCollectionChangedEventArgs<T>;
    using value_type = T;

    // Walks the contents the set had when the enumeration began (it keeps them alive).
    class Iterator {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = T;
        using difference_type = std::ptrdiff_t;
        using pointer = const T*;
        using reference = const T&;

        Iterator() = default;
        reference operator*() const { return *_position; }
        pointer operator->() const { return &*_position; }
        Iterator& operator++() {
            ++_position;
            return *this;
        }
        Iterator operator++(int) {
            Iterator before = *this;
            ++_position;
            return before;
        }
        friend bool operator==(const Iterator& a, const Iterator& b) { return a._position == b._position; }

    private:
        friend class ObservableHashSet;
        Iterator(std::shared_ptr<const Set> set, typename Set::const_iterator position)
            : _set(std::move(set)), _position(position) {}

        std::shared_ptr<const Set> _set;
        typename Set::const_iterator _position;
    };
    using iterator = Iterator;
    using const_iterator = Iterator;

    ObservableHashSet() : ObservableHashSet(Hash(), KeyEqual()) {}
    ObservableHashSet(Hash hash, KeyEqual equal) : _set(std::make_shared<Set>(0, std::move(hash), std::move(equal))) {}
    // Starts with the distinct elements of the collection; nothing is raised.
    template <std::ranges::input_range Range>
    explicit ObservableHashSet(const Range& collection, Hash hash = Hash(), KeyEqual equal = KeyEqual())
        : ObservableHashSet(std::move(hash), std::move(equal)) {
        for (const auto& item : collection) _set->insert(item);
    }
    ObservableHashSet(std::initializer_list<T> collection, Hash hash = Hash(), KeyEqual equal = KeyEqual())
        : ObservableHashSet(std::move(hash), std::move(equal)) {
        for (const auto& item : collection) _set->insert(item);
    }
    virtual ~ObservableHashSet() = default;
    ObservableHashSet(const ObservableHashSet&) = delete;
    ObservableHashSet& operator=(const ObservableHashSet&) = delete;

    [[nodiscard]] Platform::Bus::Subscription SubscribeCollectionChanged(
        std::function<void(const CollectionChangedArgs&)> listener) {
        return _collectionChanged.Add(std::move(listener));
    }
    [[nodiscard]] Platform::Bus::Subscription SubscribePropertyChanged(
        std::function<void(const PropertyChangedEventArgs&)> listener) {
        return _propertyChanged.Add(std::move(listener));
    }
    [[nodiscard]] Platform::Bus::Subscription SubscribePropertyChanging(
        std::function<void(const PropertyChangingEventArgs&)> listener) {
        return _propertyChanging.Add(std::move(listener));
    }

    // True when the item was absent and is now in the set.
    bool Add(const T& item) {
        if (_set->contains(item)) return false;
        const std::uint64_t version = _version;
        OnPropertyChanging(ObservableHashSetSingletons::CountPropertyChanging());
        if (_version != version && _set->contains(item)) {
            // A listener added it meanwhile and has told everybody.
            OnPropertyChanged(ObservableHashSetSingletons::CountPropertyChanged());
            return false;
        }
        Writable().insert(item);
        ++_version;
        OnCollectionChanged(CollectionChangedArgs::Added(item));
        OnPropertyChanged(ObservableHashSetSingletons::CountPropertyChanged());
        return true;
    }

    // True when the item was in the set and is now gone.
    bool Remove(const T& item) {
        if (!_set->contains(item)) return false;
        const std::uint64_t version = _version;
        OnPropertyChanging(ObservableHashSetSingletons::CountPropertyChanging());
        if (_version != version && !_set->contains(item)) {
            OnPropertyChanged(ObservableHashSetSingletons::CountPropertyChanged());
            return false;
        }
        // Tell the element that is in the set, which may differ from `item` by the comparer.
        T removed = *_set->find(item);
        Writable().erase(item);
        ++_version;
        OnCollectionChanged(CollectionChangedArgs::Removed(std::move(removed)));
        OnPropertyChanged(ObservableHashSetSingletons::CountPropertyChanged());
        return true;
    }

    void Clear() {
        if (_set->empty()) return;
        const std::uint64_t version = _version;
        OnPropertyChanging(ObservableHashSetSingletons::CountPropertyChanging());
        if (_version != version && _set->empty()) {
            OnPropertyChanged(ObservableHashSetSingletons::CountPropertyChanged());
            return;
        }
        auto oldItems = std::make_shared<const std::vector<T>>(_set->begin(), _set->end());
        if (_set.use_count() > 1) {
            _set = std::make_shared<Set>(0, _set->hash_function(), _set->key_eq());
        } else {
            _set->clear();
        }
        ++_version;
        OnCollectionChanged(CollectionChangedArgs::Replaced(ObservableHashSetSingletons::NoItems<T>(), oldItems));
        OnPropertyChanged(ObservableHashSetSingletons::CountPropertyChanged());
    }

    template <std::ranges::forward_range Range>
    void UnionWith(const Range& other) {
        ApplyBulk([&other](Set& set) {
            for (const auto& item : other) set.insert(item);
        });
    }

    template <std::ranges::forward_range Range>
    void IntersectWith(const Range& other) {
        ApplyBulk([this, &other](Set& set) {
            const Set keep = MakeSet(other);
            std::erase_if(set, [&keep](const T& item) { return !keep.contains(item); });
        });
    }

    template <std::ranges::forward_range Range>
    void ExceptWith(const Range& other) {
        ApplyBulk([&other](Set& set) {
            for (const auto& item : other) set.erase(item);
        });
    }

    template <std::ranges::forward_range Range>
    void SymmetricExceptWith(const Range& other) {
        ApplyBulk([this, &other](Set& set) {
            // Each distinct element of `other` toggles once, however often it occurs.
            for (const auto& item : MakeSet(other)) {
                if (!set.erase(item)) set.insert(item);
            }
        });
    }

    // Removes every element that matches; returns how many it removed.
    template <typename Predicate>
    int RemoveWhere(Predicate match) {
        const std::optional<Change> change = ApplyBulk([&match](Set& set) { std::erase_if(set, match); });
        return change ? static_cast<int>(change->removed->size()) : 0;
    }

    bool Contains(const T& item) const { return _set->contains(item); }
    int Count() const { return static_cast<int>(_set->size()); }
    bool IsReadOnly() const { return false; }
    KeyEqual Comparer() const { return _set->key_eq(); }
    Hash HashFunction() const { return _set->hash_function(); }

    Iterator begin() const { return Iterator(_set, _set->cbegin()); }
    Iterator end() const { return Iterator(_set, _set->cend()); }

    void CopyTo(std::span<T> array) const { CopyTo(array, 0, Count()); }
    void CopyTo(std::span<T> array, int arrayIndex) const { CopyTo(array, arrayIndex, Count()); }
    // Copies up to `count` elements into `array` from `arrayIndex` on.
    void CopyTo(std::span<T> array, int arrayIndex, int count) const {
        if (arrayIndex < 0) throw ArgumentOutOfRangeException("arrayIndex", "Non-negative number required.");
        if (count < 0) throw ArgumentOutOfRangeException("count", "Non-negative number required.");
        const auto length = static_cast<long long>(array.size());
        if (arrayIndex > length || count > length - arrayIndex) {
            throw ArgumentException(
                "Destination array is not long enough to copy all the items in the collection. Check array index "
                "and length.",
                "");
        }
        auto target = array.begin() + arrayIndex;
        int copied = 0;
        for (auto it = _set->begin(); it != _set->end() && copied < count; ++it, ++copied) *target++ = *it;
    }

    template <std::ranges::input_range Range>
    bool IsSubsetOf(const Range& other) const {
        const Set others = MakeSet(other);
        return std::all_of(_set->begin(), _set->end(), [&others](const T& item) { return others.contains(item); });
    }
    template <std::ranges::input_range Range>
    bool IsProperSubsetOf(const Range& other) const {
        const Set others = MakeSet(other);
        return others.size() > _set->size() &&
               std::all_of(_set->begin(), _set->end(), [&others](const T& item) { return others.contains(item); });
    }
    template <std::ranges::input_range Range>
    bool IsSupersetOf(const Range& other) const {
        const Set others = MakeSet(other);
        return std::all_of(others.begin(), others.end(), [this](const T& item) { return _set->contains(item); });
    }
    template <std::ranges::input_range Range>
    bool IsProperSupersetOf(const Range& other) const {
        const Set others = MakeSet(other);
        return _set->size() > others.size() &&
               std::all_of(others.begin(), others.end(), [this](const T& item) { return _set->contains(item); });
    }
    template <std::ranges::input_range Range>
    bool Overlaps(const Range& other) const {
        for (const auto& item : other) {
            if (_set->contains(item)) return true;
        }
        return false;
    }
    template <std::ranges::input_range Range>
    bool SetEquals(const Range& other) const {
        const Set others = MakeSet(other);
        return others.size() == _set->size() &&
               std::all_of(others.begin(), others.end(), [this](const T& item) { return _set->contains(item); });
    }

    // Gives back spare capacity.
    void TrimExcess() { Writable().rehash(0); }

protected:
    virtual void OnPropertyChanged(const PropertyChangedEventArgs& args) { _propertyChanged.Raise(args); }
    virtual void OnPropertyChanging(const PropertyChangingEventArgs& args) { _propertyChanging.Raise(args); }
    virtual void OnCollectionChanged(const CollectionChangedArgs& args) { _collectionChanged.Raise(args); }

private:
    using ItemList = typename CollectionChangedArgs::ItemList;

    struct Change {
        std::shared_ptr<Set> next;
        ItemList added;
        ItemList removed;
    };

    template <typename Range>
    Set MakeSet(const Range& items) const {
        Set set(0, _set->hash_function(), _set->key_eq());
        for (const auto& item : items) set.insert(item);
        return set;
    }

    // The inner set, copied first when an enumeration shares it.
    Set& Writable() {
        if (_set.use_count() > 1) _set = std::make_shared<Set>(*_set);
        return *_set;
    }

    // The operation applied to a copy of the current contents; none when it changes
    // nothing. Each list is in the enumeration order of the set it comes from.
    template <typename Operation>
    std::optional<Change> Plan(Operation& operation) const {
        auto next = std::make_shared<Set>(*_set);
        operation(*next);
        std::vector<T> added;
        for (const T& item : *next) {
            if (!_set->contains(item)) added.push_back(item);
        }
        std::vector<T> removed;
        for (const T& item : *_set) {
            if (!next->contains(item)) removed.push_back(item);
        }
        if (added.empty() && removed.empty()) return std::nullopt;
        const auto listOf = [](std::vector<T>& items) -> ItemList {
            if (items.empty()) return ObservableHashSetSingletons::NoItems<T>();
            return std::make_shared<const std::vector<T>>(std::move(items));
        };
        return Change{std::move(next), listOf(added), listOf(removed)};
    }

    template <typename Operation>
    std::optional<Change> ApplyBulk(Operation operation) {
        std::optional<Change> change = Plan(operation);
        if (!change) return std::nullopt;
        const std::uint64_t version = _version;
        OnPropertyChanging(ObservableHashSetSingletons::CountPropertyChanging());
        if (_version != version) {
            change = Plan(operation);
            if (!change) {
                OnPropertyChanged(ObservableHashSetSingletons::CountPropertyChanged());
                return std::nullopt;
            }
        }
        _set = std::move(change->next);
        ++_version;
        OnCollectionChanged(CollectionChangedArgs::Replaced(change->added, change->removed));
        OnPropertyChanged(ObservableHashSetSingletons::CountPropertyChanged());
        return change;
    }

    std::shared_ptr<Set> _set;
    // Counts the changes of the contents, to notice one made by a listener.
    std::uint64_t _version = 0;
    ListenerList<const PropertyChangedEventArgs&> _propertyChanged;
    ListenerList<const PropertyChangingEventArgs&> _propertyChanging;
    ListenerList<const CollectionChangedArgs&> _collectionChanged;
};

}  // namespace Base::Collections
