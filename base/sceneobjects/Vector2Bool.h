#pragma once

namespace Base::SceneObjects {

// A flag per axis (the tower input keeps per-axis states in it).
class Vector2Bool {
public:
    Vector2Bool() = default;
    Vector2Bool(bool xValue, bool yValue) : x(xValue), y(yValue) {}

    bool x = false;
    bool y = false;

    // 0 is x, 1 is y; any other index throws std::out_of_range "Invalid Vector2Bool index!".
    bool& operator[](int index);
    bool operator[](int index) const;
};

}  // namespace Base::SceneObjects
