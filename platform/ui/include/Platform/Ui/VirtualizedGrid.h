#pragma once

#include "Platform/Ui/IVirtualizedListAdapter.h"
#include "Platform/Ui/RectTransform.h"
#include "Platform/Ui/VirtualizedList.h"

namespace Platform::Ui {

// A virtualised list whose rows are groups of cells: item i is cell i % CellsPerRow of
// row i / CellsPerRow, so only the rows in view hold cell objects. The adapter makes and
// fills whole rows; a row's cells past the last item show nothing.
class VirtualizedGrid {
public:
    // Fewer than one cell per row counts as one.
    VirtualizedGrid(IVirtualizedListAdapter& rowAdapter, RectTransform& content, int cellsPerRow, float rowHeight,
                    float viewportHeight);

    int CellsPerRow() const { return _cellsPerRow; }
    int ItemCount() const { return _itemCount; }
    // The items changed: the rows are counted again and every row in view is filled again.
    // A negative count is none.
    void SetItemCount(int itemCount);
    // Scrolls so that the item's row is the first in view.
    void ScrollTo(int itemIndex);
    // The item the row's cell shows, or -1 when that cell is past the last item.
    int ItemIndexOf(const VirtualizedListRow& row, int cell) const;

    VirtualizedList& Rows() { return _rows; }
    const VirtualizedList& Rows() const { return _rows; }

private:
    int _cellsPerRow;
    int _itemCount = 0;
    VirtualizedList _rows;
};

}  // namespace Platform::Ui
