#pragma once

#include <memory>
#include <vector>

#include "Platform/Engine/ObjectHandle.h"
#include "Platform/Ui/IVirtualizedListAdapter.h"
#include "Platform/Ui/RectTransform.h"

namespace Platform::Ui {

// A vertical list that keeps row objects only for the items in view: rows that scroll
// out are deactivated and kept, and the next row that scrolls in reuses one of them.
// Rows are laid out top down, `rowHeight` apart, from the top of `content`, whose height
// covers every item. The adapter creates, fills and is told before it destroys rows.
class VirtualizedList {
public:
    VirtualizedList(IVirtualizedListAdapter& adapter, RectTransform& content, float rowHeight, float viewportHeight);
    // Destroys every row object still alive.
    ~VirtualizedList();
    VirtualizedList(const VirtualizedList&) = delete;
    VirtualizedList& operator=(const VirtualizedList&) = delete;

    int ItemCount() const { return _itemCount; }
    // The items changed: every row in view is filled again. A negative count is none.
    void SetItemCount(int itemCount);
    // Scrolls so that the item is the first row in view (clamped to the items).
    void ScrollTo(int itemIndex);
    float ScrollOffset() const { return _scrollOffset; }
    // Clamped to the range the items fill.
    void SetScrollOffset(float offset);
    void SetViewportHeight(float viewportHeight);

    // The rows in view, top down.
    const std::vector<std::unique_ptr<VirtualizedListRow>>& VisibleRows() const { return _visible; }
    // Rows kept for reuse.
    int RecycledRowCount() const { return static_cast<int>(_recycled.size()); }
    // Destroys every row, in view or kept.
    void Clear();

private:
    void Layout(bool refill);
    float MaxScrollOffset() const;
    std::unique_ptr<VirtualizedListRow> TakeRow(int itemIndex);
    void Place(VirtualizedListRow& row) const;
    void DestroyRow(VirtualizedListRow& row);

    IVirtualizedListAdapter& _adapter;
    Engine::ObjectHandle<RectTransform> _content;
    float _rowHeight;
    float _viewportHeight;
    float _scrollOffset = 0.0f;
    int _itemCount = 0;
    std::vector<std::unique_ptr<VirtualizedListRow>> _visible;
    std::vector<std::unique_ptr<VirtualizedListRow>> _recycled;
};

}  // namespace Platform::Ui
