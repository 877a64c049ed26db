#pragma once

#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/ObjectHandle.h"

namespace Platform::Ui {

// One row object of a virtualised list and the item it shows now. Adapters derive their
// row holders from it to keep the row's views.
class VirtualizedListRow {
public:
    virtual ~VirtualizedListRow() = default;

    // The item shown; it changes when the row is recycled or the items shift.
    int ItemIndex = -1;
    // Null once the row object is gone (a scene torn down before the list).
    Engine::ObjectHandle<Engine::GameObject> Root;
};

}  // namespace Platform::Ui
