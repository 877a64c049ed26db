/*
 * Keeps row objects just for the items inside the viewport and reuses them as the list scrolls.
 * Changes to the count, offset or viewport clamp the scroll offset and then run Layout, which
 * sorts rows into visible and recycled ones and asks the adapter to create or fill what is needed.
 * Row objects and the content can vanish with the scene, so they are looked up again at each use.
 */
#include "Platform/Ui/VirtualizedList.h"

#include <algorithm>
#include <cmath>

#include "Platform/Engine/GameObject.h"

namespace Platform::Ui {

// The row height is at least 1 because Layout divides by it.
VirtualizedList::VirtualizedList(IVirtualizedListAdapter& adapter, RectTransform& content, float rowHeight,
                                 float viewportHeight)
    : _adapter(adapter),
      _content(&content),
      _rowHeight(std::max(rowHeight, 1.0f)),
      _viewportHeight(std::max(viewportHeight, 0.0f)) {}

// Clear calls the adapter for the rows still held, so the adapter has to outlive the list.
VirtualizedList::~VirtualizedList() { Clear(); }

void VirtualizedList::SetItemCount(int itemCount) {
    _itemCount = std::max(itemCount, 0);
    if (RectTransform* content = _content.Get()) {
        const Engine::Vector2 size = content->GetSizeDelta();
        content->SetSizeDelta({size.x, _rowHeight * static_cast<float>(_itemCount)});
    }
    // A shorter list can leave the old offset beyond its new end, so it is clamped before the
    // layout reads it.
    _scrollOffset = std::clamp(_scrollOffset, 0.0f, MaxScrollOffset());
    // Refills the rows that stay in view too, since the same index may now stand for other data.
    Layout(true);
}

void VirtualizedList::ScrollTo(int itemIndex) {
    SetScrollOffset(_rowHeight * static_cast<float>(std::max(itemIndex, 0)));
}

void VirtualizedList::SetScrollOffset(float offset) {
    _scrollOffset = std::clamp(offset, 0.0f, MaxScrollOffset());
    Layout(false);
}

void VirtualizedList::SetViewportHeight(float viewportHeight) {
    _viewportHeight = std::max(viewportHeight, 0.0f);
    _scrollOffset = std::clamp(_scrollOffset, 0.0f, MaxScrollOffset());
    Layout(false);
}

float VirtualizedList::MaxScrollOffset() const {
    return std::max(0.0f, _rowHeight * static_cast<float>(_itemCount) - _viewportHeight);
}

// Inputs: the item count, the scroll offset and the viewport. State: rows in view and
// rows kept. Output: exactly one row per item in view, each filled with its item; rows
// whose item left the view are deactivated and kept for the next item that comes in.
void VirtualizedList::Layout(bool refill) {
    if (RectTransform* content = _content.Get()) {
        const Engine::Vector2 position = content->GetAnchoredPosition();
        content->SetAnchoredPosition({position.x, _scrollOffset});
    }
    // The range is half open and includes partly visible rows: with height 20, offset 50 and
    // viewport 100, first is 2 and last is ceil(7.5) = 8, so rows 2 to 7 are shown.
    const int first = std::min(static_cast<int>(std::floor(_scrollOffset / _rowHeight)), _itemCount);
    const int last = std::min(_itemCount, static_cast<int>(std::ceil((_scrollOffset + _viewportHeight) / _rowHeight)));

    std::vector<std::unique_ptr<VirtualizedListRow>> kept;
    for (auto& row : _visible) {
        if (!row->Root.Get()) continue;  // its object went with the scene
        if (row->ItemIndex >= first && row->ItemIndex < last) kept.push_back(std::move(row));
        else {
            row->Root.Get()->SetActive(false);
            _recycled.push_back(std::move(row));
        }
    }
    // What is left here are moved-from pointers and rows whose object is gone; the latter are
    // freed now.
    _visible.clear();
    for (int index = first; index < last; ++index) {
        auto existing =
            std::find_if(kept.begin(), kept.end(), [index](const auto& row) { return row->ItemIndex == index; });
        if (existing != kept.end()) {
            // Takes ownership before the erase, which would otherwise destroy the row.
            std::unique_ptr<VirtualizedListRow> row = std::move(*existing);
            kept.erase(existing);
            if (refill) _adapter.FillRow(*row);
            Place(*row);
            _visible.push_back(std::move(row));
            continue;
        }
        std::unique_ptr<VirtualizedListRow> row = TakeRow(index);
        // No row could be made, so this index stays empty until a later layout tries again.
        if (!row) continue;
        _adapter.FillRow(*row);
        Place(*row);
        _visible.push_back(std::move(row));
    }
}

// Prefers the row recycled last and drops those whose object has been destroyed. The index is set
// here because FillRow and Place both rely on it.
std::unique_ptr<VirtualizedListRow> VirtualizedList::TakeRow(int itemIndex) {
    while (!_recycled.empty()) {
        std::unique_ptr<VirtualizedListRow> row = std::move(_recycled.back());
        _recycled.pop_back();
        if (!row->Root.Get()) continue;
        row->ItemIndex = itemIndex;
        row->Root.Get()->SetActive(true);
        return row;
    }
    RectTransform* content = _content.Get();
    if (!content) return nullptr;
    std::unique_ptr<VirtualizedListRow> row = _adapter.CreateRow(itemIndex, *content);
    if (row) row->ItemIndex = itemIndex;
    return row;
}

void VirtualizedList::Place(VirtualizedListRow& row) const {
    Engine::GameObject* root = row.Root.Get();
    if (!root) return;
    auto* rect = root->GetComponent<RectTransform>();
    if (!rect) return;
    // Rows hang down from the content's origin: at height 20, row 3 sits at y = -60. The x
    // position is left as it was.
    rect->SetAnchoredPosition({rect->GetAnchoredPosition().x, -_rowHeight * static_cast<float>(row.ItemIndex)});
}

void VirtualizedList::DestroyRow(VirtualizedListRow& row) {
    _adapter.OnBeforeRowDestroyed(row);
    if (Engine::GameObject* root = row.Root.Get()) Engine::GameObject::Destroy(*root);
}

void VirtualizedList::Clear() {
    // The vectors are emptied before the adapter is called, so a callback that reaches this list
    // finds no row that is about to be destroyed.
    auto visible = std::move(_visible);
    auto recycled = std::move(_recycled);
    _visible.clear();
    _recycled.clear();
    for (auto& row : visible) DestroyRow(*row);
    for (auto& row : recycled) DestroyRow(*row);
}

}  // namespace Platform::Ui
