/*
 * Maps an index to one of two flags and rejects any other index with an exception.
 */
#include "base/sceneobjects/Vector2Bool.h"

#include <stdexcept>

namespace Base::SceneObjects {

bool& Vector2Bool::operator[](int index) {
    if (index == 0) return x;
    if (index == 1) return y;
    throw std::out_of_range("Invalid Vector2Bool index!");
}

// Without the cast the index would pick this const overload again and recurse forever.
bool Vector2Bool::operator[](int index) const { return const_cast<Vector2Bool&>(*this)[index]; }

}  // namespace Base::SceneObjects
