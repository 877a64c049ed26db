#pragma once

#include <memory>
#include <utility>
#include <vector>

namespace Base::Collections {

// What a collection-changed notification reports, with the common model's values.
enum class NotifyCollectionChangedAction { Add = 0, Remove = 1, Replace = 2, Move = 3, Reset = 4 };

// One change of a collection: the action and the items it added (new) and removed (old).
// A list the action does not carry is null: Add has no old items, Remove no new ones,
// Replace both. The lists are owned by the notification (shared, never changed), so a
// listener may keep them or change the collection while it reads them. Positions are
// not reported (-1).
template <typename T>
class NotifyCollectionChangedEventArgs {
public:
    using ItemList = std::shared_ptr<const std::vector<T>>;

    static NotifyCollectionChangedEventArgs Added(T item) {
        return NotifyCollectionChangedEventArgs(NotifyCollectionChangedAction::Add,
                                                std::make_shared<const std::vector<T>>(1, std::move(item)), nullptr);
    }
    static NotifyCollectionChangedEventArgs Removed(T item) {
        return NotifyCollectionChangedEventArgs(NotifyCollectionChangedAction::Remove, nullptr,
                                                std::make_shared<const std::vector<T>>(1, std::move(item)));
    }
    static NotifyCollectionChangedEventArgs Replaced(ItemList newItems, ItemList oldItems) {
        return NotifyCollectionChangedEventArgs(NotifyCollectionChangedAction::Replace, std::move(newItems),
                                                std::move(oldItems));
    }

    NotifyCollectionChangedAction Action() const { return _action; }
    // Null when the action carries no new items.
    const std::vector<T>* NewItems() const { return _newItems.get(); }
    // Null when the action carries no old items.
    const std::vector<T>* OldItems() const { return _oldItems.get(); }
    int NewStartingIndex() const { return -1; }
    int OldStartingIndex() const { return -1; }

private:
    NotifyCollectionChangedEventArgs(NotifyCollectionChangedAction action, ItemList newItems, ItemList oldItems)
        : _action(action), _newItems(std::move(newItems)), _oldItems(std::move(oldItems)) {}

    NotifyCollectionChangedAction _action;
    ItemList _newItems;
    ItemList _oldItems;
};

}  // namespace Base::Collections
