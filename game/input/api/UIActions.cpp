/*
 * Builds the "UI" view from a table that pairs each action name with the call-back method for it.
 */
#include "game/input/api/UIActions.h"

namespace Game::Input {

namespace {

// Rows are counted from 0 and must stay in step with the accessors in UIActions.h: "Tab" is the
// twelfth row, so Tab() uses 11. Append new rows at the end to leave the existing numbers valid.
constexpr KorvoInputMapView<IUIActions>::ActionEntry Actions[] = {
    {"Navigate", &IUIActions::OnNavigate},
    {"Submit", &IUIActions::OnSubmit},
    {"Cancel", &IUIActions::OnCancel},
    {"Point", &IUIActions::OnPoint},
    {"Click", &IUIActions::OnClick},
    {"ScrollWheel", &IUIActions::OnScrollWheel},
    {"MiddleClick", &IUIActions::OnMiddleClick},
    {"RightClick", &IUIActions::OnRightClick},
    {"TrackedDevicePosition", &IUIActions::OnTrackedDevicePosition},
    {"TrackedDeviceOrientation", &IUIActions::OnTrackedDeviceOrientation},
    {"ToggleAdminPanel", &IUIActions::OnToggleAdminPanel},
    {"Tab", &IUIActions::OnTab},
    {"ToggleTestingTab", &IUIActions::OnToggleTestingTab},
    {"ToggleChatWindow", &IUIActions::OnToggleChatWindow},
};

}  // namespace

UIActions::UIActions(const Platform::Input::InputActionAsset& asset) : KorvoInputMapView(asset, "UI", Actions) {}

}  // namespace Game::Input
