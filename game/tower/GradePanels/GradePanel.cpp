/*
 * Fills a screen panel from one grade of the player's tower and keeps it beside that grade as the
 * camera moves. Repaint writes the texts, restores the remembered open or closed state and arms
 * the panel; until then, and again after OnReleased, camera updates do nothing. Each update of an
 * armed panel first tests the grade's vertical line against the view, and only a visible panel is
 * then placed and sized. Visibility in the view and the toggle are separate states: the first
 * works through the canvas group, the second by switching objects on and off.
 */
#include "game/tower/GradePanels/GradePanel.h"

#include <algorithm>
#include <cmath>

#include "Platform/Bus/Interfaces.h"
#include "Platform/Engine/Camera.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Mathf.h"
#include "Platform/Engine/Screen.h"
#include "Platform/Engine/Transform.h"
#include "Platform/Log/Debug.h"
#include "Platform/Ui/Button.h"
#include "Platform/Ui/Canvas.h"
#include "Platform/Ui/CanvasGroup.h"
#include "Platform/Ui/CanvasScaler.h"
#include "Platform/Ui/EventTrigger.h"
#include "Platform/Ui/Graphic.h"
#include "Platform/Ui/Label.h"
#include "Platform/Ui/LayoutRebuilder.h"
#include "Platform/Ui/RectTransform.h"
#include "Platform/Ui/Slider.h"
#include "Platform/Ui/UIPolyline.h"
#include "base/math/VectorExtensions.h"
#include "base/utils/CompositeFormat.h"
#include "base/utils/StringUtils.h"
#include "game/platformdata/api/LumenspireStudent.h"
#include "game/tower/Entities/TowerBlockGroup.h"
#include "game/tower/GradePanels/GradePanelSATTab.h"
#include "game/tower/GradePanels/GradePanelToggleStates.h"
#include "game/tower/api/IPlayerTower.h"
#include "game/tower/api/IWorldCamera.h"
#include "game/tower/api/TowerBlockGeometry.h"
#include "game/tower/api/TowerEventArgs.h"
#include "game/ui/api/RichTextEscaping.h"
#include "game/world/api/Cameras/CameraUpdateEvents.h"

namespace Game::Tower {

namespace {

using Platform::Engine::Vector2;
using Platform::Engine::Vector3;

// Approximately equal as the tower's rules define it: within a millionth of the larger
// magnitude, or within eight times the smallest positive float.
bool Approximately(float a, float b) { return Platform::Engine::Mathf::Approximately(a, b); }

// The segments a→b and c→d cross: parameters of both in [0, 1], the denominator not zero.
bool SegmentsCross(Vector2 a, Vector2 b, Vector2 c, Vector2 d) {
    // Cross product of the two directions. For (0,0)→(2,2) and (0,2)→(2,0) it is -8, and t and u
    // both come to -4 / -8 = 0.5, the middle of each segment.
    const float denominator = (b.x - a.x) * (d.y - c.y) - (b.y - a.y) * (d.x - c.x);
    // Zero means parallel or without length. Such pairs count as not crossing, even when they
    // overlap, and the divisions below are avoided.
    if (denominator == 0.0f) return false;
    const float t = ((c.x - a.x) * (d.y - c.y) - (c.y - a.y) * (d.x - c.x)) / denominator;
    const float u = ((c.x - a.x) * (b.y - a.y) - (c.y - a.y) * (b.x - a.x)) / denominator;
    return t >= 0.0f && t <= 1.0f && u >= 0.0f && u <= 1.0f;
}

}  // namespace

bool GradePanel::SegmentMeetsRect(Vector2 a, Vector2 b, Platform::Engine::Rect rect) {
    // The edge tests below are for a segment with both ends outside that still passes through.
    // From (0.5,-0.5) to (0.5,1.5) in a unit rectangle no end is inside, yet the bottom edge is
    // crossed at t = 0.25.
    if (rect.Contains(a) || rect.Contains(b)) return true;
    const Vector2 bottomLeft{rect.xMin(), rect.yMin()};
    const Vector2 bottomRight{rect.xMax(), rect.yMin()};
    const Vector2 topRight{rect.xMax(), rect.yMax()};
    const Vector2 topLeft{rect.xMin(), rect.yMax()};
    return SegmentsCross(a, b, bottomLeft, bottomRight) || SegmentsCross(a, b, bottomRight, topRight) ||
           SegmentsCross(a, b, topRight, topLeft) || SegmentsCross(a, b, topLeft, bottomLeft);
}

void GradePanel::OnConstruct() {
    _playerTower = Resolver().Resolve<IPlayerTower>();
    _gameConfig = Resolver().Resolve<Game::Startup::GameConfig>();
    _uiConfig = Resolver().Resolve<Game::UI::UIConfig>();
    _worldCamera = Resolver().Resolve<IWorldCamera>();
    // This and the UI referencer are optional: without them placement falls back to a zoom ratio
    // of 0 and to plain pixel coordinates.
    _towerController = Resolver().TryResolve<ITowerController>();
    _uiReferencer = Resolver().TryResolve<Game::UI::IUIReferencer>();
    _stateContainer = Resolver().Resolve<Game::Startup::IStateContainer>();
    _toggleStates = Resolver().Resolve<GradePanelToggleStates>();
    if (toggleOnButton) toggleOnButton->GetOnClick().AddListener([this] { TogglePanel(true); });
    if (zoomInButton) zoomInButton->GetOnClick().AddListener([this] { OnPanelClick(); });
    if (panelContentEventTrigger) {
        panelContentEventTrigger->PointerUp().AddListener(
            [this](Platform::Ui::PointerEventData&) { TogglePanel(false); });
    }
}

std::vector<Platform::Bus::Subscription> GradePanel::SubscribeToEvents() {
    std::vector<Platform::Bus::Subscription> subscriptions;
    subscriptions.push_back(Resolver().Resolve<Platform::Bus::ISubscriber<BlockGroupSelectionEventArgs>>()->Subscribe(
        [this](const BlockGroupSelectionEventArgs& args) { OnGradeSelected(args); }));
    if (auto cameraEvents = Resolver().TryResolve<Game::World::CameraUpdateEvents>()) {
        // Placement runs after the camera has moved, so it projects with the camera's current
        // pose. The closure below keeps the event source alive until the handler, which captures
        // this panel, has been removed.
        const auto id = cameraEvents->OnPostUpdate.Add([this] { UpdatePlacement(); });
        subscriptions.emplace_back([cameraEvents, id] { cameraEvents->OnPostUpdate.Remove(id); });
    } else {
        Platform::Log::Debug::LogWarning("GradePanel: no camera update events; nothing is placed");
    }
    return subscriptions;
}

void GradePanel::Repaint(TowerBlockGroup* group) {
    // Stored before anything else because TogglePanel below finds the grade through it. Without a
    // grade the method stops here and leaves the texts and flags as they were.
    _dataContext = group;
    const Game::PlatformData::LumenspireStackGrade* grade = group ? group->DataContext() : nullptr;
    if (!grade) return;
    GetGameObject().SetName(grade->DisplayName);

    // A score of 0 doubles as "no score": the tag is then switched off, and UpdatePlacement skips
    // placing it.
    const std::uint32_t score = _gameConfig ? _gameConfig->GetSATScoreFromGrade(grade->Order) : 0;
    _isSatIndicatorActive = score != 0;
    if (satIndicator) {
        satIndicator->GetGameObject().SetActive(_isSatIndicatorActive);
        satIndicator->SetLabel(Base::Utils::CompositeFormat::Format("~{0} Math SAT", score));
    }

    if (gradeTitleLabel) gradeTitleLabel->SetText(grade->DisplayName);
    const Game::PlatformData::LumenspireStackXpDetails xp = grade->GetXpDetails();
    if (gradePercentText)
        gradePercentText->SetText(Base::Utils::CompositeFormat::Format("{0} / {1} XP", xp.Earned, xp.Max));
    // A grade with nothing to earn shows an empty bar rather than a division by zero.
    if (gradePercentSlider) {
        gradePercentSlider->SetValue(xp.Max == 0 ? 0.0f : static_cast<float>(xp.Earned) / static_cast<float>(xp.Max));
    }
    const std::string remaining = grade->GetRemainingTime();
    if (gradeSubTitleLabel) {
        gradeSubTitleLabel->GetGameObject().SetActive(!remaining.empty());
        if (!remaining.empty()) gradeSubTitleLabel->SetText(remaining + " to Level Up!");
    }

    // Reads the state under the same student and display name that TogglePanel writes, so the call
    // stores back the value just read. Without a state store the panel starts closed.
    TogglePanel(_toggleStates && _toggleStates->IsToggledOn(CurrentStudentId(), grade->DisplayName));

    if (contentLabel) {
        // The number counts the grade's standards, while the lines below list its clusters, so the
        // two need not agree. One gives "1 Block"; zero gives "0 Blocks".
        const std::size_t count = grade->Standards.size();
        std::string content =
            Base::Utils::CompositeFormat::Format("<style={0}>{1}</style><style={2}>{3} {4}</style>\n", titleStyleName,
                                                 Game::UI::RichTextEscaping::Escape(grade->DisplayName),
                                                 titleBlockCountStyleName, count, count == 1 ? "Block" : "Blocks");
        for (const Game::PlatformData::LumenspireStackCluster* cluster : grade->Clusters) {
            // Missing clusters and those with no name or a blank one get no bullet. Names that
            // remain are escaped, so markup characters in them are not read as style tags.
            if (!cluster || !cluster->Name || Base::Utils::StringUtils::IsNullOrWhiteSpace(*cluster->Name)) continue;
            content += "<style=" + bulletPointStyleName + ">" + Game::UI::RichTextEscaping::Escape(*cluster->Name) +
                       "</style>\n";
        }
        contentLabel->SetText(std::move(content));
    }

    // Must follow all the text changes above, as the rebuild measures the content present at that
    // moment.
    for (Platform::Ui::RectTransform* layout : layoutsToRebuild) {
        if (layout) Platform::Ui::LayoutRebuilder::ForceRebuildLayoutImmediate(*layout);
    }
    _hasGrade = true;
    _activated = true;
    // Cleared first so that SetShownInView sees a change and really writes the canvas group, even
    // if the panel was visible in its previous use. The next camera update hides it again if the
    // grade is out of view.
    _visible = false;
    SetShownInView(true);
}

void GradePanel::OnReleased() {
    // Either flag stops UpdatePlacement, and dropping the group keeps the panel from reading one
    // that may since serve another grade. The remembered toggle state is left alone, so a later
    // Repaint for the same student and grade finds it.
    _hasGrade = false;
    _activated = false;
    _dataContext = nullptr;
    GetGameObject().SetActive(false);
}

void GradePanel::OnPanelClick() {
    if (_playerTower && _dataContext) _playerTower->SelectGrade(_dataContext, true);
}

void GradePanel::TogglePanel(bool isOn) {
    _isToggledOn = isOn;
    const Game::PlatformData::LumenspireStackGrade* grade = _dataContext ? _dataContext->DataContext() : nullptr;
    // Without a grade there is no key to store under, but the objects below still switch. Grades
    // sharing a display name share one remembered state per student.
    if (_toggleStates && grade) _toggleStates->Set(CurrentStudentId(), grade->DisplayName, isOn);
    for (Platform::Engine::GameObject* object : onObjects) {
        if (object) object->SetActive(isOn);
    }
    for (Platform::Engine::GameObject* object : offObjects) {
        if (object) object->SetActive(!isOn);
    }
}

void GradePanel::OnGradeSelected(const BlockGroupSelectionEventArgs& args) {
    // Selections on other towers are ignored, since a grade there may carry the same name as this
    // one.
    if (!_playerTower || args.Tower() != static_cast<IKorvoTower*>(_playerTower.get())) return;
    if (!_activated || !highlightOnSelection) return;
    const Game::PlatformData::LumenspireStackGrade* grade = _dataContext ? _dataContext->DataContext() : nullptr;
    // An empty selection matches no grade, so deselecting brings the default colours back.
    const bool selected = grade && args.NewSelection().has_value() && args.NewSelection() == grade->Name;
    for (const GradePanelTargetGraphicDescriptor& descriptor : targetGraphics) {
        if (descriptor.TargetGraphic) {
            descriptor.TargetGraphic->SetColor(selected ? descriptor.SelectedColor : descriptor.DefaultColor);
        }
    }
}

void GradePanel::SetShownInView(bool visible) {
    // UpdatePlacement calls this on every camera update, so an unchanged state returns without
    // touching the canvas group.
    if (visible == _visible) return;
    // Recorded even without a canvas group, because UpdatePlacement decides by it whether to go
    // on.
    _visible = visible;
    if (!canvasGroup) return;
    canvasGroup->SetAlpha(visible ? 1.0f : 0.0f);
    // Alpha only makes the panel invisible; these two also stop it from taking input or blocking
    // what lies behind it.
    canvasGroup->SetInteractable(visible);
    canvasGroup->SetBlocksRaycasts(visible);
}

std::string GradePanel::CurrentStudentId() const {
    const auto student = _stateContainer ? _stateContainer->CurrentStudent() : nullptr;
    // Without a student or an id the result is an empty key, the same for reading and writing
    // toggle states.
    return student && student->StudentId ? *student->StudentId : std::string();
}

Platform::Engine::Camera* GradePanel::CanvasCamera() const {
    Platform::Ui::Canvas* canvas = _uiReferencer ? _uiReferencer->GradePanelsCanvas() : nullptr;
    // Null tells ToCanvasPoint and ScreenY to use the world camera's pixels directly. Both ask
    // here, so they choose the same way for a given canvas.
    if (!canvas || canvas->GetRenderMode() != Platform::Ui::RenderMode::ScreenSpaceCamera) return nullptr;
    return _uiReferencer->UICamera();
}

Vector3 GradePanel::ToCanvasPoint(Platform::Engine::Camera& worldCamera, Vector3 world) const {
    if (Platform::Engine::Camera* canvasCamera = CanvasCamera()) {
        return Base::Math::VectorExtensions::WorldToScreenSpaceCameraPoint(world, worldCamera, *canvasCamera);
    }
    // An overlay canvas lies on the screen itself: its points are pixels.
    const Vector3 screen = worldCamera.WorldToScreenPoint(world);
    return {screen.x, screen.y, 0.0f};
}

float GradePanel::ScreenY(Platform::Engine::Camera& worldCamera, Vector3 world) const {
    if (Platform::Engine::Camera* canvasCamera = CanvasCamera()) {
        return Base::Math::VectorExtensions::WorldToScreenPoint(world, worldCamera, *canvasCamera).y;
    }
    return worldCamera.WorldToScreenPoint(world).y;
}

// Inputs: the grade's height on its tower, the world camera, the rig's zoom and the grades
// canvas. Output: the panel's place, its shown state, the SAT tag's place, the bracket's
// height and the content's width. Nothing is kept between frames but the shown state.
void GradePanel::UpdatePlacement() {
    // Repaint sets both flags and OnReleased clears them; the group is checked too, as Repaint
    // accepts a null one.
    if (!_activated || !_hasGrade || !_dataContext) return;
    Platform::Engine::Camera* camera = _worldCamera ? _worldCamera->Camera() : nullptr;
    if (!camera) return;
    // Read afresh on each update, so the panel follows blocks being added and a tower that moves.
    const TowerGradeHeightInformation h = _dataContext->GetHeightInformation();
    const Vector3 bottom = camera->WorldToViewportPoint({h.Center.x, h.LowestRow.Min, h.Center.z});
    const Vector3 top = camera->WorldToViewportPoint({h.Center.x, h.HighestRow.Max, h.Center.z});
    // Tests the whole line from the grade's lowest to its highest edge, so a grade taller than the
    // view, with both ends off screen, still counts as visible.
    SetShownInView(SegmentMeetsRect({bottom.x, bottom.y}, {top.x, top.y}, camera->GetRect()));
    // A hidden panel keeps its last place and sizes; they are brought up to date in the same
    // update that shows it again.
    if (!_visible) return;

    const float ratio = _towerController ? _towerController->GetZoomRatio(true) : 0.0f;
    const float towerScale = _playerTower ? _playerTower->TowerScale().x : 1.0f;
    // Turning the offset by the camera's rotation keeps the panel on the same side of the tower on
    // screen as the camera orbits. An offset of 2 to the right at tower scale 0.5 becomes 1 unit
    // along the camera's own right.
    const Vector3 panelOffset = camera->GetTransform().GetRotation() * (panelConfig.GetOffset(ratio) * towerScale);
    GetTransform().SetPosition(ToCanvasPoint(*camera, h.Center + panelOffset));

    if (_isSatIndicatorActive && satIndicator) {
        // Unlike the panel's, this offset stays in world axes, and it starts from the grade's top
        // edge instead of its middle.
        const Vector3 offset = satIndicatorConfig.GetOffset(ratio) * towerScale;
        satIndicator->GetTransform().SetPosition(
            ToCanvasPoint(*camera, {h.Center.x + offset.x, h.HighestRow.Max + offset.y, h.Center.z + offset.z}));
    }

    if (stackBracket && stackBracket->GetPoints().size() == 4) {
        // The bracket spans the centres of the lowest and highest rows, not their outer edges.
        // When both are the same row the distance is 0 and only the padding gives it height.
        const float y1 = ScreenY(*camera, {h.Center.x, h.LowestRow.Center, h.Center.z});
        const float y2 = ScreenY(*camera, {h.Center.x, h.HighestRow.Center, h.Center.z});
        Platform::Ui::Canvas* canvas = _uiReferencer ? _uiReferencer->GradePanelsCanvas() : nullptr;
        auto* scaler = canvas ? canvas->GetComponent<Platform::Ui::CanvasScaler>() : nullptr;
        const float screenHeight = static_cast<float>(Platform::Engine::Screen::Height());
        // Without a scaler the ratio below is 1 and the distance stays in pixels.
        const float referenceHeight = scaler ? scaler->GetReferenceResolution().y : screenHeight;
        const float padding = _uiConfig ? _uiConfig->GradeMarkersPadding : 0.0f;
        // Converts pixels to the canvas's reference units, then halves because the points lie
        // around zero. With y at 300 and 700, a screen height of 1600, a reference of 800 and
        // padding 20, it is (400 * 800 / 1600 + 20) * 0.5 = 110.
        const float half = (std::fabs(y1 - y2) * referenceHeight / screenHeight + padding) * 0.5f;
        std::vector<Vector2> points = stackBracket->GetPoints();
        const float heights[4] = {-half, -half, half, half};
        bool same = true;
        // The points are handed back and the mesh marked for rebuilding only when a height really
        // changed, not on every camera update. Just y is replaced; the x values keep the bracket's
        // shape.
        for (std::size_t i = 0; i < 4; ++i) same = same && Approximately(points[i].y, heights[i]);
        if (!same) {
            for (std::size_t i = 0; i < 4; ++i) points[i].y = heights[i];
            stackBracket->SetPoints(std::move(points));
            stackBracket->SetVerticesDirty();
        }
    }

    if (_isToggledOn) UpdateContentWidth();
}

void GradePanel::UpdateContentWidth() {
    Platform::Ui::Canvas* canvas = _uiReferencer ? _uiReferencer->GradePanelsCanvas() : nullptr;
    if (!canvas || !contentStart || !contentLabel) return;
    Platform::Ui::RectTransform& canvasRect = canvas->GetCanvasRect();
    // Brought into the canvas's local space, where the rectangle below is measured too, so their
    // difference is the room left up to the right edge.
    const Vector3 a = canvasRect.GetTransform().InverseTransformPoint(contentStart->GetTransform().GetPosition());
    const Platform::Engine::Rect area = canvasRect.GetRect();
    const float width = area.xMax() - a.x - contentPadding;
    // With no room left the label keeps its last width; the minimum is not applied here.
    if (width < 0.0f || Approximately(width, 0.0f)) return;
    // The inner max keeps the upper bound from falling below the lower, which std::clamp does not
    // allow. Room of 520 with limits 200 and 480 gives 480; with a minimum of 200 and a maximum of
    // 0 the width is always 200.
    const float clamped = std::clamp(width, minWidth, std::max(minWidth, maxWidth));
    Platform::Ui::RectTransform* labelRect = contentLabel->GetRectTransform();
    if (!labelRect) return;
    const Vector2 size = labelRect->GetSizeDelta();
    // Written only on a real difference, so a still camera does not resize the label again and
    // again. The height is kept.
    if (std::fabs(size.x - clamped) > Platform::Engine::Mathf::Epsilon) labelRect->SetSizeDelta({clamped, size.y});
}

}  // namespace Game::Tower
