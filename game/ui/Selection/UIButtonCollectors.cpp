/*
 * Fills a column of button rows from a list of texts and sizes the column to match. Refresh first
 * brings the number of rows in line with the entries, then rebinds each row in use, and last calls
 * SetContentHeight. A click on a row is passed on through OnItemClickEvent with the row's index
 * and text.
 */
#include "game/ui/Selection/UIButtonCollectors.h"

#include <algorithm>

#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Transform.h"
#include "Platform/Ui/Button.h"
#include "Platform/Ui/HorizontalOrVerticalLayoutGroup.h"
#include "Platform/Ui/Label.h"

namespace Game::UI {

void UIButtonCollectors::Refresh(std::optional<std::span<const std::string>> items) {
    Platform::Ui::RectTransform* rows = content.Get();
    if (rows == nullptr) return;
    const int count = items ? static_cast<int>(items->size()) : 0;
    Platform::Engine::Transform& parent = rows->GetGameObject().GetTransform();
    const int children = parent.ChildCount();
    if (count < children) {
        for (int index = children - 1; index >= count; --index)
            parent.GetChild(index)->GetGameObject().SetActive(false);
    } else if (item) {
        for (int index = children; index < count; ++index) item(parent);
    }
    // Without a template there may be fewer rows than entries, and the surplus entries are not
    // shown. With no list given the count is 0, so the loop never dereferences the empty optional.
    const int usable = std::min(count, parent.ChildCount());
    for (int index = 0; index < usable; ++index) {
        Platform::Engine::GameObject& row = parent.GetChild(index)->GetGameObject();
        // A copy, because the click listener outlives the caller's span.
        const std::string text = (*items)[static_cast<std::size_t>(index)];
        if (auto* button = row.GetComponent<Platform::Ui::Button>()) {
            // A reused row still carries the listener of its previous entry, which would report
            // the old index and text as well.
            button->GetOnClick().RemoveAllListeners();
            (void)button->GetOnClick().AddListener([this, index, text] { OnItemClickEvent.Invoke(index, text); });
        }
        if (auto* label = row.GetComponentInChildren<Platform::Ui::Label>(true)) label->SetText(text);
        row.SetActive(true);
    }
    SetContentHeight(count);
}

void UIButtonCollectors::SetContentHeight(int itemCount) {
    Platform::Ui::RectTransform* rows = content.Get();
    Platform::Ui::RectTransform* own = RectTransform();
    using Axis = Platform::Ui::RectTransform::Axis;
    // Handled apart, since the gap count below would be -1 for an empty list.
    if (itemCount <= 0) {
        if (rows) rows->SetSizeWithCurrentAnchors(Axis::Vertical, 0.0f);
        if (own) own->SetSizeWithCurrentAnchors(Axis::Vertical, 0.0f);
        return;
    }
    float base = 0.0f;
    if (rows) {
        if (auto* layout = rows->GetGameObject().GetComponent<Platform::Ui::VerticalLayoutGroup>()) {
            const auto padding = layout->GetPadding();
            // Spacing lies between rows, so there is one gap fewer than rows. Three rows of 30
            // with spacing 2 and vertical padding 10 give a base of 10 + 4 = 14 and a content
            // height of 14 + 90 = 104.
            base = static_cast<float>(padding.Vertical()) + layout->GetSpacing() * static_cast<float>(itemCount - 1);
        }
        rows->SetSizeWithCurrentAnchors(Axis::Vertical, base + itemHeight * static_cast<float>(itemCount));
    }
    if (own) {
        own->SetSizeWithCurrentAnchors(Axis::Vertical,
                                       base + itemHeight * static_cast<float>(std::min(itemCount, maxCount)));
    }
}

}  // namespace Game::UI
