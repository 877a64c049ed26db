#pragma once

#include <functional>
#include <optional>
#include <span>
#include <string>

#include "Platform/Engine/Fwd.h"
#include "Platform/Engine/ObjectHandle.h"
#include "Platform/Ui/RectTransform.h"
#include "Platform/Ui/UIEvent.h"
#include "game/ui/api/UIComponent.h"

namespace Game::UI {

// A vertical list of text buttons, one per entry, that scrolls past `MaxCount` rows. Rows
// are reused: a shorter list deactivates the rows it does not need, a longer one adds copies
// of the template.
class UIButtonCollectors : public UIComponent {
public:
    // Makes one row (a button with a text label) under the given parent.
    using ItemTemplate = std::function<Platform::Engine::GameObject&(Platform::Engine::Transform& parent)>;

    // Holds a vertical layout group whose insets and spacing the heights count.
    Platform::Engine::ObjectHandle<Platform::Ui::RectTransform> content;
    ItemTemplate item;
    // The height of one row, the template's own.
    float itemHeight = 30.0f;
    Platform::Ui::UIEvent<int, const std::string&> OnItemClickEvent;

    int MaxCount() const { return maxCount; }
    void MaxCount(int value) { maxCount = value; }

    // No entries (none given) empties the list.
    void Refresh(std::optional<std::span<const std::string>> items);
    void SetContentHeight(int itemCount);

private:
    int maxCount = 5;
};

}  // namespace Game::UI
