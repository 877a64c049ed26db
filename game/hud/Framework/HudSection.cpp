/*
 * Keeps a list of elements and lays them out under one parent. Taking an element just records it
 * and marks the list dirty; the next refresh reparents the living elements and then numbers them
 * as siblings. Registration with the factory follows the enabled state, whichever of injection and
 * enabling comes first.
 */
#include "game/hud/Framework/HudSection.h"

#include <algorithm>

#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Transform.h"

namespace Game::Hud {

void HudSection::Construct(Platform::Di::IObjectResolver& resolver) {
    if (_hudElementFactory) return;
    _hudElementFactory = resolver.Resolve<IHudElementFactory>();
    // Enabling before injection found no factory and registered nothing, so that registration is
    // made up here.
    if (IsActiveAndEnabled()) _hudElementFactory->RegisterSection(*this);
}

void HudSection::OnEnable() {
    if (_hudElementFactory) _hudElementFactory->RegisterSection(*this);
}

void HudSection::OnDisable() {
    if (_hudElementFactory) _hudElementFactory->UnregisterSection(*this);
}

void HudSection::OnDestroy() {
    if (_hudElementFactory) _hudElementFactory->UnregisterSection(*this);
}

void HudSection::TryAddElement(HudSectionElement& element) {
    if (element.HudSection != sectionType) return;
    const bool held = std::any_of(_elements.begin(), _elements.end(),
                                  [&element](const auto& handle) { return handle.Get() == &element; });
    if (held) return;
    _elements.emplace_back(&element);
    _dirty = true;
}

void HudSection::Forget(const HudSectionElement& element) {
    // Entries whose handle no longer yields an element are swept out in the same pass.
    std::erase_if(_elements, [&element](const auto& handle) { return handle.Refers(&element) || !handle.Get(); });
}

std::vector<HudSectionElement*> HudSection::Elements() const {
    std::vector<HudSectionElement*> alive;
    for (const auto& handle : _elements) {
        if (HudSectionElement* element = handle.Get()) alive.push_back(element);
    }
    return alive;
}

void HudSection::RefreshElements(bool forceRefresh) {
    if (!forceRefresh && !_dirty) return;
    _dirty = false;
    Platform::Ui::RectTransform* parent = sectionTransform.Get();
    if (!parent) return;
    for (HudSectionElement* element : Elements()) element->GetTransform().SetParent(&parent->GetTransform(), false);
    SortElements();
}

void HudSection::SortElements() {
    std::vector<HudSectionElement*> ordered = Elements();
    // Stable, so equal orders keep the order taken: A, B, C with orders 2, 1, 2 become B, A, C at
    // sibling indexes 0, 1, 2.
    std::stable_sort(ordered.begin(), ordered.end(), [](const HudSectionElement* a, const HudSectionElement* b) {
        return a->OrderInSection < b->OrderInSection;
    });
    for (std::size_t i = 0; i < ordered.size(); ++i) ordered[i]->GetTransform().SetSiblingIndex(static_cast<int>(i));
}

}  // namespace Game::Hud
