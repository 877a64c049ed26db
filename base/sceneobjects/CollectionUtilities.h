#pragma once

#include <algorithm>
#include <functional>
#include <ranges>
#include <span>
#include <type_traits>
#include <vector>

namespace Base::SceneObjects {

class CollectionUtilities {
public:
    // The same elements regardless of order: both sequences are sorted with `comparer` (a
    // strict ordering) and then compared position by position with the elements' own ==.
    // A mutable contiguous sequence (a vector or array passed as a non-const lvalue) is
    // sorted in place, and the caller sees it sorted; any other sequence is copied first.
    // Two empty sequences are equal.
    template <std::ranges::forward_range First, std::ranges::forward_range Second, class Comparer = std::ranges::less>
    static bool CollectionsEqual(First&& first, Second&& second, Comparer comparer = {}) {
        auto firstArray = AsArray(std::forward<First>(first));
        auto secondArray = AsArray(std::forward<Second>(second));
        if (std::ranges::size(firstArray) != std::ranges::size(secondArray)) return false;
        std::ranges::sort(firstArray, comparer);
        std::ranges::sort(secondArray, comparer);
        return std::ranges::equal(firstArray, secondArray);
    }

private:
    template <class R>
    static constexpr bool SortableInPlace =
        std::is_lvalue_reference_v<R>&& std::ranges::contiguous_range<R> &&
        !std::is_const_v<std::remove_reference_t<std::ranges::range_reference_t<R>>>;

    template <class R>
    static auto AsArray(R&& range) {
        if constexpr (SortableInPlace<R>) {
            return std::span(std::ranges::data(range), std::ranges::size(range));
        } else {
            return std::vector<std::ranges::range_value_t<R>>(std::ranges::begin(range), std::ranges::end(range));
        }
    }
};

}  // namespace Base::SceneObjects
