#pragma once

#include <memory>
#include <vector>

#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/ObjectHandle.h"
#include "Platform/Ui/Label.h"
#include "Platform/Ui/RectTransform.h"
#include "Platform/Ui/UiEnums.h"
#include "game/startup/api/GameLoad/IStateContainer.h"
#include "game/startup/api/Settings/IGameSettings.h"
#include "game/ui/api/Models/RectTransformState.h"
#include "game/world/api/Components/CompositeSubscriberComponent.h"

namespace Game::Hud {

// The frame-rate counter, shown always, in testing mode or when forced by the setting;
// it sits in one place before the game and another in it.
//   inputs: every frame's unscaled time; game-state, sign-in and ForceShowFPS changes;
//   state:  frames counted and seconds summed since the last reading;
//   output: "{0:0} FPS" once per sample, the view's visibility and place.
class FPSCounter : public Game::World::CompositeSubscriberComponent {
public:
    bool isAlwaysActive = false;
    Platform::Engine::ObjectHandle<Platform::Engine::GameObject> view;
    Platform::Engine::ObjectHandle<Platform::Ui::Label> fpsLabel;
    float sampleDuration = 1.0f;
    Platform::Engine::ObjectHandle<Platform::Ui::RectTransform> positionable;
    Game::UI::RectTransformState preGamePosition;
    Game::UI::RectTransformState inGamePosition;
    Platform::Ui::TextAnchor preGameTextAlignment = Platform::Ui::TextAnchor::UpperLeft;
    Platform::Ui::TextAnchor inGameTextAlignment = Platform::Ui::TextAnchor::UpperRight;

protected:
    void OnConstruct() override;
    std::vector<Platform::Bus::Subscription> SubscribeToEvents() override;
    void Start() override;
    void Update() override;

private:
    void RefreshVisibility();
    void Place(bool inGame);

    std::shared_ptr<Game::Startup::IGameSettings> _settings;
    int _frames = 0;
    float _duration = 0.0f;
};

}  // namespace Game::Hud
