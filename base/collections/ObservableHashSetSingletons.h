#pragma once

#include <memory>
#include <vector>

#include "base/collections/PropertyChangedEventArgs.h"

namespace Base::Collections {

// The immutable notification arguments every observable set shares.
class ObservableHashSetSingletons {
public:
    static const PropertyChangedEventArgs& CountPropertyChanged() {
        static const PropertyChangedEventArgs args("Count");
        return args;
    }
    static const PropertyChangingEventArgs& CountPropertyChanging() {
        static const PropertyChangingEventArgs args("Count");
        return args;
    }
    // The empty item list of a bulk change that added or removed nothing.
    template <typename T>
    static const std::shared_ptr<const std::vector<T>>& NoItems() {
        static const std::shared_ptr<const std::vector<T>> items = std::make_shared<const std::vector<T>>();
        return items;
    }
};

}  // namespace Base::Collections
