#pragma once

#include <stdexcept>

namespace Game::Tower {

// What last drove a velocity axis of the tower input.
enum class AccelerationSource { None = 0, Mouse = 1, NonMouse = 2 };

// The tower input's velocity on its two drag axes (x: turn, y: height) with the source of
// each; index 0 is x, 1 is y.
struct InputVelocity {
    float X = 0.0f;
    float Y = 0.0f;
    AccelerationSource VelocityXSource = AccelerationSource::None;
    AccelerationSource VelocityYSource = AccelerationSource::None;

    void Reset() { *this = InputVelocity{}; }

    float& operator[](int index) {
        if (index == 0) return X;
        if (index == 1) return Y;
        throw std::out_of_range("Invalid InputVelocity index!");
    }
    AccelerationSource& Source(int index) {
        if (index == 0) return VelocityXSource;
        if (index == 1) return VelocityYSource;
        throw std::out_of_range("Invalid InputVelocity index!");
    }
};

}  // namespace Game::Tower
