/*
 * Shuffles the indices 0 to count - 1 once into a queue, then hands them out in a circle by moving
 * the front index to the back.
 */
#include "base/collections/CircularRandomList.h"

#include <numeric>
#include <span>
#include <vector>

#include "base/collections/ArgumentException.h"
#include "base/sceneobjects/ArrayShuffler.h"

namespace Base::Collections {

CircularRandomList::CircularRandomList(int count, Base::Math::Random& random) {
    // Comes before the cast to size_t, which would make a negative count huge, and keeps the queue
    // from being empty when GetNext reads its front.
    if (count < 1) throw ArgumentException("Count must be greater than zero.", "count");
    std::vector<std::int32_t> indices(static_cast<std::size_t>(count));
    std::iota(indices.begin(), indices.end(), 0);
    // Unbiased: from the end, each place takes one of the places not yet fixed.
    Base::SceneObjects::ArrayShuffler::Shuffle(std::span<std::int32_t>(indices), random);
    _queue.assign(indices.begin(), indices.end());
}

int CircularRandomList::GetNext() {
    const std::int32_t next = _queue.front();
    _queue.pop_front();
    _queue.push_back(next);
    return next;
}

}  // namespace Base::Collections
