#pragma once

#include "Platform/Engine/Vector2.h"
#include "Platform/Ui/BaseEventData.h"
#include "Platform/Ui/MoveDirection.h"

namespace Platform::Ui {

// A navigation step (arrow keys, a stick).
class AxisEventData : public BaseEventData {
public:
    using BaseEventData::BaseEventData;
    MoveDirection moveDir = MoveDirection::None;
    Engine::Vector2 moveVector;
};

}  // namespace Platform::Ui
