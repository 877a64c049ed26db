#pragma once

#include <memory>
#include <vector>

#include "Platform/Di/IObjectResolver.h"
#include "Platform/Engine/Component.h"
#include "Platform/Engine/ObjectHandle.h"
#include "Platform/Ui/RectTransform.h"
#include "game/hud/Framework/HudSectionElement.h"
#include "game/hud/Framework/IHudElementFactory.h"

namespace Game::Hud {

// One screen region of the HUD: it takes the elements of its type, makes them children
// of sectionTransform and orders them by OrderInSection (ties in the order taken).
//   inputs: TryAddElement from the factory, Forget when an element is destroyed;
//   state:  the elements taken, in the order taken, and a dirty flag;
//   output: the elements' parent and sibling indexes, set on the frame after a change.
class HudSection : public Platform::Engine::Component, public Platform::Di::IInjectable {
public:
    // Content.
    HudSectionType sectionType = HudSectionType::TopRightActionButtons;
    Platform::Engine::ObjectHandle<Platform::Ui::RectTransform> sectionTransform;

    void Construct(Platform::Di::IObjectResolver& resolver) override;
    void TryAddElement(HudSectionElement& element);
    void Forget(const HudSectionElement& element);
    void RefreshElements(bool forceRefresh);
    void SortElements();

    // The living elements taken, in the order taken.
    std::vector<HudSectionElement*> Elements() const;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Update() override { RefreshElements(false); }

private:
    std::shared_ptr<IHudElementFactory> _hudElementFactory;
    std::vector<Platform::Engine::ObjectHandle<HudSectionElement>> _elements;
    bool _dirty = false;
};

}  // namespace Game::Hud
