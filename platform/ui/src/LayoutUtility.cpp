#include "Platform/Ui/LayoutUtility.h"

#include "Platform/Engine/GameObject.h"
#include "Platform/Ui/LayoutInterfaces.h"
#include "Platform/Ui/RectTransform.h"

namespace Platform::Ui {

float LayoutUtility::GetLayoutProperty(const RectTransform& rect,
                                       const std::function<float(const ILayoutElement&)>& property,
                                       float defaultValue) {
    float value = defaultValue;
    int bestPriority = -2147483647;
    for (const auto& component : rect.GetGameObject().Components()) {
        const auto* element = dynamic_cast<const ILayoutElement*>(component.get());
        if (!element || !component->IsActiveAndEnabled()) continue;
        const int priority = element->GetLayoutPriority();
        if (priority < bestPriority) continue;
        const float candidate = property(*element);
        if (candidate < 0.0f) continue;
        if (priority > bestPriority) {
            value = candidate;
            bestPriority = priority;
        } else if (candidate > value) {
            value = candidate;
        }
    }
    return value;
}

float LayoutUtility::GetMinSize(const RectTransform& rect, int axis) {
    return axis == 0 ? GetLayoutProperty(
                           rect, [](const ILayoutElement& e) { return e.GetMinWidth(); }, 0.0f)
                     : GetLayoutProperty(
                           rect, [](const ILayoutElement& e) { return e.GetMinHeight(); }, 0.0f);
}

float LayoutUtility::GetPreferredSize(const RectTransform& rect, int axis) {
    const float min = GetMinSize(rect, axis);
    const float preferred = axis == 0 ? GetLayoutProperty(
                                            rect, [](const ILayoutElement& e) { return e.GetPreferredWidth(); }, 0.0f)
                                      : GetLayoutProperty(
                                            rect, [](const ILayoutElement& e) { return e.GetPreferredHeight(); }, 0.0f);
    return preferred > min ? preferred : min;
}

float LayoutUtility::GetFlexibleSize(const RectTransform& rect, int axis) {
    return axis == 0 ? GetLayoutProperty(
                           rect, [](const ILayoutElement& e) { return e.GetFlexibleWidth(); }, 0.0f)
                     : GetLayoutProperty(
                           rect, [](const ILayoutElement& e) { return e.GetFlexibleHeight(); }, 0.0f);
}

}  // namespace Platform::Ui
