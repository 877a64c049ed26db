#pragma once

#include <memory>

#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/ObjectHandle.h"
#include "Platform/Ui/Fwd.h"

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

// What a virtualised list asks of the code that knows its items.
class IVirtualizedListAdapter {
public:
    virtual ~IVirtualizedListAdapter() = default;

    // A new row holder whose row object lives under `content`; the list fills it next.
    virtual std::unique_ptr<VirtualizedListRow> CreateRow(int itemIndex, RectTransform& content) = 0;
    // Paints the row with the item at its ItemIndex: a new row, a recycled one, or one
    // whose item moved after the items changed.
    virtual void FillRow(VirtualizedListRow& row) = 0;
    // The row object is about to be destroyed.
    virtual void OnBeforeRowDestroyed(VirtualizedListRow& row) = 0;
};

}  // namespace Platform::Ui
