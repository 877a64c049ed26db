/*
 * Shows items several to a row by running a virtualized list of rows and converting between item
 * and row indices. With 10 items and 4 cells a row, the count rounds up to 3 rows, and scrolling
 * to item 9 scrolls to row 2.
 */
#include "Platform/Ui/VirtualizedGrid.h"

#include <algorithm>

namespace Platform::Ui {

VirtualizedGrid::VirtualizedGrid(IVirtualizedListAdapter& rowAdapter, RectTransform& content, int cellsPerRow,
                                 float rowHeight, float viewportHeight)
    : _cellsPerRow(std::max(cellsPerRow, 1)), _rows(rowAdapter, content, rowHeight, viewportHeight) {}

void VirtualizedGrid::SetItemCount(int itemCount) {
    _itemCount = std::max(itemCount, 0);
    // Set before the rows refill, so that the adapter sees the new count.
    _rows.SetItemCount((_itemCount + _cellsPerRow - 1) / _cellsPerRow);
}

void VirtualizedGrid::ScrollTo(int itemIndex) { _rows.ScrollTo(std::max(itemIndex, 0) / _cellsPerRow); }

// Returns -1 for a cell with no item, which happens in a partly filled last row: with 10 items and
// 4 cells, row 2 cell 1 is item 9, but cell 2 is empty.
int VirtualizedGrid::ItemIndexOf(const VirtualizedListRow& row, int cell) const {
    if (row.ItemIndex < 0 || cell < 0 || cell >= _cellsPerRow) return -1;
    const int index = row.ItemIndex * _cellsPerRow + cell;
    return index < _itemCount ? index : -1;
}

}  // namespace Platform::Ui
