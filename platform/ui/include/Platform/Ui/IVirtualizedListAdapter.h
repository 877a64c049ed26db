#pragma once

#include <memory>

#include "Platform/Ui/Fwd.h"
#include "Platform/Ui/VirtualizedListRow.h"

namespace Platform::Ui {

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
