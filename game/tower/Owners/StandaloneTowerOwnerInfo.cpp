/*
 * Shows the figures of a standalone tower's owner on a panel that stands beside the tower and is
 * turned with the camera. Repaint fills the labels from the player's tower, then passes the centre
 * of mass and the student to the base component; UpdatePositionInternal places the panel from
 * Target and CameraTransform. Whether the canvas is drawn is decided apart from this, by the user
 * interface flags.
 */
#include "game/tower/Owners/StandaloneTowerOwnerInfo.h"

#include <cmath>
#include <string>

#include "Platform/Engine/Camera.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Transform.h"
#include "Platform/Ui/Canvas.h"
#include "Platform/Ui/Label.h"
#include "Platform/Ui/LayoutRebuilder.h"
#include "Platform/Ui/RectTransform.h"
#include "base/utils/CompositeFormat.h"
#include "game/platformdata/api/LumenspireStack.h"
#include "game/platformdata/api/LumenspireStudent.h"
#include "game/startup/api/Settings/GameSettingChangedEventArgs.h"
#include "game/startup/api/Settings/IGameSettings.h"
#include "game/tower/api/IKorvoTower.h"
#include "game/ui/api/Config/UIConfig.h"
#include "game/ui/api/Localization/LocalizationDatabase.h"

namespace Game::Tower {

namespace {

// Shorter than this the sideways direction is taken as none: the camera is on the
// tower's centre line.
constexpr float SidewaysEpsilon = 0.00001f;

}  // namespace

void StandaloneTowerOwnerInfo::OnConstruct() {
    TowerOwnerInfoComponent::OnConstruct();
    _uiConfig = Resolver().TryResolve<Game::UI::UIConfig>();
    // Default objects take the place of a missing configuration or database, so the code below can
    // dereference both unchecked.
    if (!_uiConfig) _uiConfig = std::make_shared<const Game::UI::UIConfig>();
    _localizationDatabase = Resolver().TryResolve<Game::UI::LocalizationDatabase>();
    if (!_localizationDatabase) _localizationDatabase = std::make_shared<const Game::UI::LocalizationDatabase>();
    _canvas = GetComponent<Platform::Ui::Canvas>();
    ApplyWorldUIVisibility();
}

void StandaloneTowerOwnerInfo::Repaint(std::shared_ptr<StandaloneTowerPlayer> player) {
    _dataContext = std::move(player);
    IKorvoTower* tower = _dataContext ? _dataContext->Tower() : nullptr;
    // A null player, a missing tower and a tower without an active stack all end in a null stack:
    // the labels then get an empty grade and zeros, so figures of an earlier player do not stay.
    const IKorvoTower::Stack stack = tower ? tower->ActiveStack() : nullptr;
    using Base::Utils::CompositeFormat;
    std::string grade;
    if (stack) {
        const auto current = stack->GetCurrentGrade();
        if (current.Grade) grade = current.Grade->DisplayName;
    }
    if (currentGradeLabel)
        currentGradeLabel->SetText(CompositeFormat::Format(_localizationDatabase->CurrentGradeLabel.GetValue(), grade));
    if (totalXpEarnedLabel)
        totalXpEarnedLabel->SetText(CompositeFormat::Format(_localizationDatabase->TotalXpEarnedLabel.GetValue(),
                                                            stack ? stack->GetXpDetails().Earned : 0));
    if (currentStreakLabel)
        currentStreakLabel->SetText(CompositeFormat::Format(_localizationDatabase->CurrentStreakLabel.GetValue(),
                                                            stack ? stack->CalculateStreakCount(0) : 0));
    TowerOwnerInfoComponent::Repaint(tower ? tower->CenterOfMass() : nullptr,
                                     _dataContext ? _dataContext->LumenspireStudent() : nullptr);
    ApplyWorldUIVisibility();
}

void StandaloneTowerOwnerInfo::OnPostRepaint() {
    // New texts can change the size of the labels, so the layout is rebuilt at once and not left
    // to a later layout pass.
    if (layoutRoot) Platform::Ui::LayoutRebuilder::ForceRebuildLayoutImmediateRecursive(*layoutRoot);
}

void StandaloneTowerOwnerInfo::UpdatePositionInternal() {
    Platform::Engine::Transform* target = Target();
    Platform::Engine::Transform* camera = CameraTransform();
    if (!target || !camera || !positionable) return;
    using Platform::Engine::Vector3;
    const Vector3 towerCentre = target->GetPosition();
    const Vector3 eye = camera->GetPosition();
    // The cross product with up is level and at right angles to the line of sight. With the eye at
    // (0, 0, -10) and the tower at the origin it is (-10, 0, 0), cut to (-1, 0, 0) below; an
    // offset of 3 then puts the panel at (-3, 0, 0).
    Vector3 sideways = Vector3::Cross(towerCentre - eye, Vector3::Up());
    const float length = sideways.Magnitude();
    // With the camera straight above or below the tower the length is near 0; the zero vector
    // avoids the division and leaves the panel on the tower's centre.
    sideways = length > SidewaysEpsilon ? sideways / length : Vector3::Zero();
    Platform::Engine::Transform& placed = positionable->GetTransform();
    placed.SetPosition(towerCentre + sideways * _uiConfig->StandaloneTowersUIOverlayOffset);
    // Looking along the camera's forward, and not at the camera, keeps the panel parallel to the
    // screen wherever it stands. The position must be set first, as the look-at point is built
    // from it.
    placed.LookAt(placed.GetPosition() + camera->GetForward(), camera->GetUp());
}

Platform::Async::Task<void> StandaloneTowerOwnerInfo::OnGameSettingChanged(
    std::shared_ptr<const Game::Startup::GameSettingChangedEventArgs> args, Platform::Async::CancellationToken) {
    if (args && args->ChangedSetting() == Game::Startup::GameSetting::UserInterfaceVisibilityFlags)
        ApplyWorldUIVisibility();
    return Platform::Async::CompletedTask();
}

void StandaloneTowerOwnerInfo::ApplyWorldUIVisibility() {
    if (!_canvas || !GameSettings()) return;
    // The flag switches the world UI off, hence the negation. Just the canvas is disabled, so
    // labels and position can still be updated while it is hidden.
    _canvas->SetEnabled(!Base::Utils::HasAnyFlag(GameSettings()->UserInterfaceFlags(),
                                                 Game::Startup::UserInterfaceFlags::DisableWorldUI));
}

}  // namespace Game::Tower
