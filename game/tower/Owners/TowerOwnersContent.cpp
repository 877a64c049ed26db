/*
 * Builds the object trees for arrows and owner plates in code and wires their components' public
 * fields, which take the place of references set in an editor. The two Build functions create a
 * drawer each and hand it the matching Create function as its item template. The owner plate
 * drawer calls that function whenever its pool needs a new plate, and injects the result itself.
 */
#include "game/tower/Owners/TowerOwnersContent.h"

#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Scene.h"
#include "Platform/Ui/Button.h"
#include "Platform/Ui/Canvas.h"
#include "Platform/Ui/HorizontalOrVerticalLayoutGroup.h"
#include "Platform/Ui/Image.h"
#include "Platform/Ui/Label.h"
#include "Platform/Ui/Masks.h"
#include "Platform/Ui/RawImage.h"
#include "Platform/Ui/RectTransform.h"
#include "Platform/Ui/UIObjects.h"
#include "game/tower/Owners/RecommendedBlockArrow.h"
#include "game/tower/Owners/RecommendedBlockView.h"
#include "game/tower/Owners/RecommendedBlocksDrawer.h"
#include "game/tower/Owners/StandaloneTowerOwnerInfo.h"
#include "game/tower/Owners/StandaloneTowersOwnersInfoDrawer.h"
#include "game/ui/api/Images/UserProfileImage.h"

namespace Game::Tower {

namespace {

Platform::Ui::Label* AddLabel(Platform::Ui::RectTransform& parent, const char* name) {
    Platform::Ui::RectTransform& rect = Platform::Ui::UIObjects::Create(name, parent);
    return rect.GetGameObject().AddComponent<Platform::Ui::Label>();
}

}  // namespace

RecommendedBlockView* TowerOwnersContent::CreateArrowView(Platform::Engine::Transform& parent) {
    // The new root goes into the parent's own scene, so the parent must already belong to one.
    Platform::Ui::RectTransform& root =
        Platform::Ui::UIObjects::Create(*parent.GetGameObject().GetScene(), "RecommendedBlockView", &parent);
    auto* view = root.GetGameObject().AddComponent<RecommendedBlockView>();
    Platform::Ui::RectTransform& shown = Platform::Ui::UIObjects::Create("View", root);
    Platform::Ui::RectTransform& arrow = Platform::Ui::UIObjects::Create("Arrow", shown);
    arrow.SetSizeDelta({ArrowSize, ArrowSize});
    arrow.GetGameObject().AddComponent<Platform::Ui::Image>();
    // This component sits on the root, while the rectangle and button it is given belong to the
    // inner Arrow object.
    auto* arrowComponent = root.GetGameObject().AddComponent<RecommendedBlockArrow>();
    arrowComponent->uiArrow = &arrow;
    arrowComponent->selectBlockButton = arrow.GetGameObject().AddComponent<Platform::Ui::Button>();
    view->view = &shown.GetGameObject();
    view->recommendedBlockArrow = arrowComponent;
    return view;
}

StandaloneTowerOwnerInfo* TowerOwnersContent::CreateOwnerPlate(Platform::Engine::Transform& parent) {
    Platform::Ui::RectTransform& root =
        Platform::Ui::UIObjects::Create(*parent.GetGameObject().GetScene(), "StandaloneTowerOwnerInfo", &parent);
    // Each plate carries its own world-space canvas, so it can be placed and turned in the world
    // independently of the others.
    root.GetGameObject().AddComponent<Platform::Ui::Canvas>()->SetRenderMode(Platform::Ui::RenderMode::WorldSpace);
    root.SetSizeDelta({PlateWidth, PlateHeight});
    auto* plate = root.GetGameObject().AddComponent<StandaloneTowerOwnerInfo>();
    Platform::Ui::RectTransform& shown = Platform::Ui::UIObjects::Create("View", root);
    Platform::Ui::UIObjects::Stretch(shown);
    // The layout group stacks the view's children in sibling order: picture, name, grade, XP,
    // streak. Moving one of the creation calls below changes the order on the plate.
    shown.GetGameObject().AddComponent<Platform::Ui::VerticalLayoutGroup>();
    // The root is what gets moved, while the child is what gets switched on and off. Hiding the
    // view therefore leaves the root and its plate component active, so a later Repaint can show
    // it again.
    plate->positionable = &root;
    plate->view = &shown.GetGameObject();
    plate->layoutRoot = &shown;
    // The owner's picture over the name, clipped to its square; the default picture shows
    // while it downloads and when the student has none.
    Platform::Ui::RectTransform& avatar = Platform::Ui::UIObjects::Create("Avatar", shown);
    // The square takes 0.5 of the plate's height of 1.5, which leaves 1.0 for the four labels
    // before any spacing.
    avatar.SetSizeDelta({AvatarSize, AvatarSize});
    avatar.GetGameObject().AddComponent<Platform::Ui::RectMask2D>();
    Platform::Ui::RectTransform& picture = Platform::Ui::UIObjects::Create("Picture", avatar);
    Platform::Ui::UIObjects::Stretch(picture);
    auto* raw = picture.GetGameObject().AddComponent<Platform::Ui::RawImage>();
    // The picture is only for display and must not catch pointer input.
    raw->SetRaycastTarget(false);
    auto* avatarImage = avatar.GetGameObject().AddComponent<Game::UI::UserProfileImage>();
    avatarImage->image = raw;
    // The mask rectangle is the avatar square, the parent of the picture, so the picture can be
    // sized against the area that clips it.
    avatarImage->maskRectTransform = &avatar;
    avatarImage->offset = 0.0f;
    plate->avatarImage = avatarImage;
    plate->nameLabel = AddLabel(shown, "Name");
    plate->currentGradeLabel = AddLabel(shown, "CurrentGrade");
    plate->totalXpEarnedLabel = AddLabel(shown, "TotalXpEarned");
    plate->currentStreakLabel = AddLabel(shown, "CurrentStreak");
    return plate;
}

Platform::Ui::Canvas& TowerOwnersContent::BuildRecommendedArrows(Platform::Ui::RectTransform& canvas) {
    Platform::Ui::RectTransform& root = Platform::Ui::UIObjects::Create(RecommendedArrowsCanvasName, canvas);
    // Filling the given canvas makes the arrows' container cover the same area as its parent.
    Platform::Ui::UIObjects::Stretch(root);
    auto* arrowsCanvas = root.GetGameObject().AddComponent<Platform::Ui::Canvas>();
    auto* drawer = root.GetGameObject().AddComponent<RecommendedBlocksDrawer>();
    drawer->itemTemplate = &CreateArrowView;
    drawer->itemsContainer = &root;
    return *arrowsCanvas;
}

Platform::Engine::GameObject& TowerOwnersContent::BuildOwnerPlates(Platform::Engine::Scene& scene) {
    Platform::Ui::RectTransform& root = Platform::Ui::UIObjects::Create(scene, TowerOwnersObjectName);
    auto* drawer = root.GetGameObject().AddComponent<StandaloneTowersOwnersInfoDrawer>();
    // The drawer reads both fields each time it makes a plate, so setting them after AddComponent
    // is in time as long as no plate has been requested yet.
    drawer->itemTemplate = &CreateOwnerPlate;
    drawer->itemsContainer = &root;
    return root.GetGameObject();
}

}  // namespace Game::Tower
