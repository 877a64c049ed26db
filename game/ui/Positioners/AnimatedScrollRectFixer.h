#pragma once

#include <vector>

#include "Platform/Engine/ObjectHandle.h"
#include "Platform/Engine/Vector2.h"
#include "Platform/Ui/RectTransform.h"
#include "Platform/Ui/ScrollRect.h"
#include "game/ui/api/IAnimatableUIElement.h"
#include "game/world/api/Components/CompositeSubscriberComponent.h"

namespace Game::UI {

// Holds a scroll view at its default position while any window around it animates
// visibly. It follows every animatable ancestor (inactive ones too) from injection and
// leaves them all when destroyed, so no ancestor calls into a freed fixer.
class AnimatedScrollRectFixer : public Game::World::CompositeSubscriberComponent {
public:
    // Content.
    Platform::Engine::Vector2 defaultPosition{1.0f, 1.0f};

    ~AnimatedScrollRectFixer() override;
    std::size_t FollowedCount() const { return _parentAnimatables.size(); }

protected:
    void OnConstruct() override;
    std::vector<Platform::Bus::Subscription> SubscribeToEvents() override { return {}; }
    void OnDestroy() override;

private:
    struct Followed {
        Platform::Engine::ObjectHandle<Platform::Engine::Component> owner;
        IAnimatableUIElement* element;
        AnimationUpdateHandlerId id;
    };
    void Leave();

    Platform::Engine::ObjectHandle<Platform::Ui::ScrollRect> _scrollRect;
    std::vector<Followed> _parentAnimatables;
};

}  // namespace Game::UI
