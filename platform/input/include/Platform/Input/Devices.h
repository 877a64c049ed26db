#pragma once

#include "Platform/Input/Pointer.h"

namespace Platform::Input {

// touch0..touch9, each a touch with touchId, position, delta (summed per update), press
// and pressure. primaryTouch follows the first finger down: it becomes primary when it
// touches while no other primary finger is down, and stays so (released, at its last
// position) until another finger comes down after it lifted. position, delta and press
// of the screen itself are those of the primary touch.
class Touchscreen final : public Pointer {
public:
    static constexpr int TouchCount = 10;

    Touchscreen();

    // Throws std::out_of_range outside 0..TouchCount-1.
    InputControl& Touch(int index) const;
    InputControl& PrimaryTouch() const { return (*this)["primaryTouch"]; }
    // The touch slot primaryTouch follows; -1 before the first touch.
    int PrimaryTouchIndex() const { return _primary; }

protected:
    void OnStateWritten(InputControl& control) override;

private:
    InputControl& AddDerivedVector2(InputControl* parent, const char* name, const char* part);
    const InputControl* PrimaryPart(const char* part) const;

    InputControl* _touches[TouchCount] = {};
    int _primary = -1;
};

}  // namespace Platform::Input
