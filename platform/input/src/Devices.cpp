#include "Platform/Input/Devices.h"

#include <stdexcept>
#include <string>

namespace Platform::Input {

Touchscreen::Touchscreen() : Pointer("Touchscreen") {
    InputControl& primary = AddDerived(nullptr, "primaryTouch", "Touch", InputValueType::Vector2, [this] {
        const InputControl* position = PrimaryPart("position");
        return position ? position->ReadValue() : InputValue::Zero(InputValueType::Vector2);
    });
    AddDerived(&primary, "touchId", "Integer", InputValueType::Float, [this] {
        const InputControl* id = PrimaryPart("touchId");
        return id ? id->ReadValue() : InputValue::Of(0.0f);
    });
    AddDerivedVector2(&primary, "position", "position");
    AddDerivedVector2(&primary, "delta", "delta");
    AddDerived(&primary, "press", "Button", InputValueType::Float, [this] {
        const InputControl* press = PrimaryPart("press");
        return press ? press->ReadValue() : InputValue::Of(0.0f);
    });
    AddDerivedVector2(nullptr, "position", "position");
    AddDerivedVector2(nullptr, "delta", "delta");
    AddDerived(nullptr, "press", "Button", InputValueType::Float, [this] {
        const InputControl* press = PrimaryPart("press");
        return press ? press->ReadValue() : InputValue::Of(0.0f);
    });

    for (int index = 0; index < TouchCount; ++index) {
        // A touch reads as its position.
        InputControl& touch = AddDerived(nullptr, "touch" + std::to_string(index), "Touch", InputValueType::Vector2,
                                         [] { return InputValue(); });
        AddControl(&touch, "touchId", "Integer", InputValueType::Float);
        const InputControl* position = &AddVector2("position", &touch);
        SetReader(touch, [position] { return position->ReadValue(); });
        AddVector2("delta", &touch, true);
        AddButton("press", {}, &touch);
        AddAxis("pressure", {}, &touch);
        _touches[index] = &touch;
    }
}

InputControl& Touchscreen::Touch(int index) const {
    if (index < 0 || index >= TouchCount) throw std::out_of_range("Touchscreen has no touch " + std::to_string(index));
    return *_touches[index];
}

const InputControl* Touchscreen::PrimaryPart(const char* part) const {
    return _primary < 0 ? nullptr : _touches[_primary]->TryGetChildControl(part);
}

InputControl& Touchscreen::AddDerivedVector2(InputControl* parent, const char* name, const char* part) {
    const auto read = [this, part] {
        const InputControl* source = PrimaryPart(part);
        return source ? source->ReadValue().AsVector2() : Engine::Vector2();
    };
    InputControl& vector =
        AddDerived(parent, name, "Vector2", InputValueType::Vector2, [read] { return InputValue::Of(read()); });
    AddDerived(&vector, "x", "Axis", InputValueType::Float, [read] { return InputValue::Of(read().x); });
    AddDerived(&vector, "y", "Axis", InputValueType::Float, [read] { return InputValue::Of(read().y); });
    return vector;
}

void Touchscreen::OnStateWritten(InputControl& control) {
    if (control.Name() != "press" || !control.Parent() || control.Parent()->Parent()) return;
    if (!control.IsPressed()) return;
    for (int index = 0; index < TouchCount; ++index) {
        if (_touches[index] != control.Parent()) continue;
        const InputControl* current = PrimaryPart("press");
        if (index != _primary && (!current || !current->IsPressed())) _primary = index;
        return;
    }
}

}  // namespace Platform::Input
