#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Platform/Engine/Color.h"
#include "Platform/Engine/Fwd.h"
#include "Platform/Engine/Rect.h"
#include "Platform/Engine/Vector2.h"
#include "Platform/Engine/Vector3.h"
#include "Platform/Ui/Fwd.h"
#include "game/startup/api/Config/GameConfig.h"
#include "game/startup/api/GameLoad/IStateContainer.h"
#include "game/tower/api/Fwd.h"
#include "game/tower/api/ITowerController.h"
#include "game/ui/api/Config/UIConfig.h"
#include "game/ui/api/Models/OrthographicUIElementConfig.h"
#include "game/ui/api/Services/IUIReferencer.h"
#include "game/world/api/Components/CompositeSubscriberComponent.h"

namespace Game::Tower {

class GradePanelSATTab;
class GradePanelToggleStates;

// A graphic of a grade panel recoloured when its grade is selected.
struct GradePanelTargetGraphicDescriptor {
    Platform::Ui::Graphic* TargetGraphic = nullptr;
    Platform::Engine::Color DefaultColor = Platform::Engine::Color::White();
    Platform::Engine::Color SelectedColor = Platform::Engine::Color::White();
};

// One grade's screen panel beside the own tower: the grade's name, its XP, the time still
// needed, an SAT score tag, a bracket over the grade's height on screen and the list of
// its clusters that the student can open. After every camera update it follows its grade
// and hides while the grade is out of the world camera's view.
class GradePanel : public Game::World::CompositeSubscriberComponent {
public:
    // Content.
    std::vector<Platform::Engine::GameObject*> onObjects;
    std::vector<Platform::Engine::GameObject*> offObjects;
    Platform::Ui::Button* toggleOnButton = nullptr;
    Platform::Ui::Button* zoomInButton = nullptr;
    Platform::Ui::CanvasGroup* canvasGroup = nullptr;
    Game::UI::OrthographicUIElementConfig panelConfig;
    Game::UI::OrthographicUIElementConfig satIndicatorConfig;
    bool highlightOnSelection = false;
    std::vector<GradePanelTargetGraphicDescriptor> targetGraphics;
    GradePanelSATTab* satIndicator = nullptr;
    Platform::Ui::UIPolyline* stackBracket = nullptr;
    Platform::Ui::Label* contentLabel = nullptr;
    Platform::Ui::Label* gradeTitleLabel = nullptr;
    Platform::Ui::Label* gradeSubTitleLabel = nullptr;
    std::string titleStyleName = "Title";
    std::string titleBlockCountStyleName = "GradePanelTitleBlockCount";
    std::string bulletPointStyleName = "GradeBulletPoint";
    Platform::Ui::RectTransform* contentStart = nullptr;
    float contentPadding = 0.0f;
    float minWidth = 0.0f;
    float maxWidth = 0.0f;
    Platform::Ui::EventTrigger* panelContentEventTrigger = nullptr;
    Platform::Ui::Label* gradePercentText = nullptr;
    Platform::Ui::Slider* gradePercentSlider = nullptr;
    std::vector<Platform::Ui::RectTransform*> layoutsToRebuild;

    // The segment from a to b meets the rectangle: an end inside it (minimum edges
    // included, maximum edges excluded) or a crossing of one of its four edges.
    static bool SegmentMeetsRect(Platform::Engine::Vector2 a, Platform::Engine::Vector2 b, Platform::Engine::Rect rect);

    void Repaint(TowerBlockGroup* group);
    void OnReleased();
    void OnPanelClick();
    void TogglePanel(bool isOn);
    // The placement after a camera update; the panel runs it itself while enabled.
    void UpdatePlacement();

    TowerBlockGroup* DataContext() const { return _dataContext; }
    bool IsToggledOn() const { return _isToggledOn; }
    bool IsActivated() const { return _activated; }
    bool IsShownInView() const { return _visible; }
    bool IsSatIndicatorActive() const { return _isSatIndicatorActive; }

protected:
    void OnConstruct() override;
    std::vector<Platform::Bus::Subscription> SubscribeToEvents() override;

private:
    void OnGradeSelected(const BlockGroupSelectionEventArgs& args);
    void SetShownInView(bool visible);
    std::string CurrentStudentId() const;
    // Where a world point lies on the grades canvas, and its screen height there.
    Platform::Engine::Vector3 ToCanvasPoint(Platform::Engine::Camera& worldCamera,
                                            Platform::Engine::Vector3 world) const;
    float ScreenY(Platform::Engine::Camera& worldCamera, Platform::Engine::Vector3 world) const;
    Platform::Engine::Camera* CanvasCamera() const;
    void UpdateContentWidth();

    TowerBlockGroup* _dataContext = nullptr;
    std::shared_ptr<IPlayerTower> _playerTower;
    std::shared_ptr<const Game::Startup::GameConfig> _gameConfig;
    std::shared_ptr<const Game::UI::UIConfig> _uiConfig;
    std::shared_ptr<IWorldCamera> _worldCamera;
    std::shared_ptr<ITowerController> _towerController;
    std::shared_ptr<Game::UI::IUIReferencer> _uiReferencer;
    std::shared_ptr<Game::Startup::IStateContainer> _stateContainer;
    std::shared_ptr<GradePanelToggleStates> _toggleStates;
    bool _isSatIndicatorActive = false;
    bool _hasGrade = false;
    bool _activated = false;
    bool _visible = false;
    bool _isToggledOn = false;
};

}  // namespace Game::Tower
