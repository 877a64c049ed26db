#pragma once

#include <span>
#include <utility>

#include "base/math/Random.h"

namespace Base::SceneObjects {

class ArrayShuffler {
public:
    // Fisher-Yates in place: for i from the last index down to 1, swap element i with a
    // uniformly chosen j in 0..i.
    template <class T>
    static void Shuffle(std::span<T> array, Base::Math::Random& random) {
        for (std::size_t i = array.size(); i-- > 1;) {
            const auto j = static_cast<std::size_t>(random.Range(0, static_cast<int>(i) + 1));
            using std::swap;
            swap(array[i], array[j]);
        }
    }
};

}  // namespace Base::SceneObjects
