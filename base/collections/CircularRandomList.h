#pragma once

#include <cstdint>
#include <deque>

#include "base/math/Random.h"

namespace Base::Collections {

// An endless sequence of the indices 0 to count - 1 in one random order fixed at
// creation: every index once, then the same order again, for ever. Tower spawn points
// are handed out with it, so towers fill them in a random order without repeats until
// all are used.
class CircularRandomList {
public:
    // Shuffles with `random` (the game's shared generator). Throws ArgumentException for
    // "count" when count is less than 1.
    CircularRandomList(int count, Base::Math::Random& random);

    // The next index; the order never changes.
    int GetNext();

private:
    std::deque<std::int32_t> _queue;
};

}  // namespace Base::Collections
