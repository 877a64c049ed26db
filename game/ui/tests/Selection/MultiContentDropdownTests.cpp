/*
 * Checks a dropdown that opens on a click, closes on a click elsewhere or on one of its items, and
 * is found by group id in a shared registry. The component tests run in a PresentationProgram
 * whose container holds that registry; MakeDropdown builds menu, panel and item, and injection
 * connects them to it. An item's click reaches its dropdown through the registry by group id. The
 * last test drives a bare registry with counting fakes.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Platform/Engine/GameObject.h"
#include "Platform/Ui/Canvas.h"
#include "Platform/Ui/CanvasGroup.h"
#include "Platform/Ui/EventData.h"
#include "Platform/Ui/GraphicRaycaster.h"
#include "Platform/Ui/Image.h"
#include "Platform/Ui/UIObjects.h"
#include "game/ui/Selection/MultiContentDropdown.h"
#include "game/ui/Selection/MultiContentDropdownItem.h"
#include "game/ui/Selection/MultiContentDropdownRegistry.h"
#include "game/ui/api/testing/PresentationProgram.h"

namespace Game::UI {
namespace {

using Game::UI::Testing::PresentationProgram;
using Game::UI::Testing::ProgramOptions;
using Platform::Engine::GameObject;
using Platform::Engine::Vector2;
using Platform::Ui::PointerEventData;
using Platform::Ui::RectTransform;
using Platform::Ui::UIObjects;

// One singleton is registered under both its interface and its own type, so the registry the
// components use and the one Registry() resolves are the same object.
ProgramOptions WithRegistry() {
    ProgramOptions options;
    options.Register = [](Platform::Di::ContainerBuilder& builder, const Platform::Bus::MessageBusOptions&) {
        builder.Register<MultiContentDropdownRegistry>(Platform::Di::Lifetime::Singleton)
            .As<IMultiDropdownRegistry>()
            .AsSelf();
    };
    return options;
}

// With anchors and pivot in the bottom-left corner, the position is the offset from the parent's
// bottom-left corner to the rect's own. The Image gives pointer raycasts something to hit.
RectTransform& Rect(const std::string& name, RectTransform& parent, Vector2 position, Vector2 size) {
    RectTransform& rect = UIObjects::Create(name, parent);
    rect.SetAnchorMin({0.0f, 0.0f});
    rect.SetAnchorMax({0.0f, 0.0f});
    rect.SetPivot({0.0f, 0.0f});
    rect.SetSizeDelta(size);
    rect.SetAnchoredPosition(position);
    rect.GetGameObject().AddComponent<Platform::Ui::Image>();
    return rect;
}

// Serves direct calls of OnPointerClick, which skip the raycast, so the button is the only field
// filled in.
PointerEventData Click(PointerEventData::InputButton button) {
    PointerEventData data(nullptr);
    data.button = button;
    return data;
}

// A menu button at the top left whose panel (200 x 200 at the centre of the screen)
// holds one item of the menu's group.
class MultiContentDropdownTest : public ::testing::Test {
protected:
    MultiContentDropdown& MakeDropdown(const std::string& groupId) {
        RectTransform& menu = Rect("Menu " + groupId, *program.canvasRect, {0, 550}, {100, 50});
        // Keeps the components from waking before groupId and the panel are set.
        menu.GetGameObject().SetActive(false);
        auto* dropdown = menu.GetGameObject().AddComponent<MultiContentDropdown>();
        dropdown->groupId = groupId;
        RectTransform& panel = Rect("Panel", menu, {300, 200}, {200, 200});
        panel.GetGameObject().AddComponent<Platform::Ui::Canvas>()->SetSortingOrder(10);
        panel.GetGameObject().AddComponent<Platform::Ui::GraphicRaycaster>();
        panel.GetGameObject().AddComponent<Platform::Ui::CanvasGroup>();
        dropdown->dropdown = &panel.GetGameObject();
        // Each call overwrites the item field, so a test that makes two dropdowns has to save the
        // first item before the second call.
        item = Rect("Item", panel, {10, 10}, {180, 40}).GetGameObject().AddComponent<MultiContentDropdownItem>();
        item->dropdownGroupId = groupId;
        menu.GetGameObject().SetActive(true);
        // Injection comes after the whole tree is built, so that the item inside the panel is
        // there to be reached along with the menu.
        program.container->InjectGameObject(menu.GetGameObject());
        return *dropdown;
    }
    // Open means both signs together, an alpha of exactly 1 and an enabled canvas; a panel with
    // only one of them counts as closed.
    static bool IsOpen(const MultiContentDropdown& dropdown) {
        return dropdown.dropdown.Get()->GetComponent<Platform::Ui::CanvasGroup>()->GetAlpha() == 1.0f &&
               dropdown.dropdown.Get()->GetComponent<Platform::Ui::Canvas>()->IsEnabled();
    }
    // Goes through the input module, so whatever lies under the point receives the click, unlike
    // the direct calls of OnPointerClick. The step lets the frame finish before the test looks at
    // the result.
    void ClickScreen(Vector2 at) {
        program.inputModule->PointerMoved(1, at);
        program.inputModule->PointerPressed(1);
        program.inputModule->PointerReleased(1);
        program.engine.Step();
    }
    MultiContentDropdownRegistry& Registry() { return *program.container->Resolve<MultiContentDropdownRegistry>(); }

    PresentationProgram program{WithRegistry()};
    MultiContentDropdownItem* item = nullptr;
};

TEST_F(MultiContentDropdownTest, StartsClosedOpensOnAPrimaryClickAndClosesOnAClickOutside) {
    MultiContentDropdown& dropdown = MakeDropdown("menu");
    EXPECT_FALSE(IsOpen(dropdown));
    auto right = Click(PointerEventData::InputButton::Right);
    dropdown.OnPointerClick(right);
    EXPECT_FALSE(IsOpen(dropdown)) << "only the primary button opens it";
    auto left = Click(PointerEventData::InputButton::Left);
    dropdown.OnPointerClick(left);
    EXPECT_TRUE(IsOpen(dropdown));
    // An ASSERT, because the next line dereferences the blocker.
    ASSERT_TRUE(dropdown.HasBlocker());
    EXPECT_EQ(dropdown.Blocker()->GetName(), "Blocker");
    dropdown.OnPointerClick(left);
    program.engine.Step();
    // The two children are the menu and one blocker; a second blocker would make three.
    EXPECT_EQ(program.canvasRect->GetTransform().ChildCount(), 2) << "a second opening keeps one blocker";

    // Well away from the menu button, which covers x 0 to 100 and y 550 to 600.
    ClickScreen({700, 50});
    EXPECT_FALSE(IsOpen(dropdown)) << "the click outside the panel landed on the blocker";
    EXPECT_FALSE(dropdown.HasBlocker());
}

TEST_F(MultiContentDropdownTest, AnItemOfTheGroupClosesItsDropdownAndNoOther) {
    MultiContentDropdown& menu = MakeDropdown("menu");
    MultiContentDropdownItem* menuItem = item;
    MultiContentDropdown& other = MakeDropdown("other");
    menu.Toggle(true);
    other.Toggle(true);
    auto left = Click(PointerEventData::InputButton::Left);
    menuItem->OnPointerClick(left);
    EXPECT_FALSE(IsOpen(menu));
    EXPECT_TRUE(IsOpen(other));
}

TEST_F(MultiContentDropdownTest, ABlankGroupIdIsNeverRegisteredSoNoItemClosesIt) {
    // An id made of spaces counts as blank too. With nothing registered under it, the item's click
    // finds no dropdown and the panel stays open.
    for (const std::string blank : {"", "  "}) {
        MultiContentDropdown& dropdown = MakeDropdown(blank);
        EXPECT_FALSE(Registry().IsRegistered(blank));
        dropdown.Toggle(true);
        auto left = Click(PointerEventData::InputButton::Left);
        item->OnPointerClick(left);
        EXPECT_TRUE(IsOpen(dropdown));
    }
}

TEST_F(MultiContentDropdownTest, ADestroyedDropdownLeavesTheRegistryAndIsNeverToggled) {
    MultiContentDropdown& dropdown = MakeDropdown("menu");
    GameObject& menu = dropdown.GetGameObject();
    // Destroy takes effect at the end of the frame, so the dropdown can still be read until the
    // step below. A blocker made in that gap would outlast its dropdown, with nobody left to
    // remove it.
    GameObject::Destroy(menu);
    Registry().ToggleDropdown("menu", true);
    EXPECT_FALSE(dropdown.HasBlocker()) << "a dropdown on its way out makes no blocker";
    // After this step the references dropdown and menu dangle, so the test goes on through the
    // registry and the canvas alone.
    program.engine.Step();
    EXPECT_FALSE(Registry().IsRegistered("menu"));
    Registry().ToggleDropdown("menu", true);  // would reach freed memory before
    EXPECT_EQ(program.canvasRect->GetTransform().ChildCount(), 0);

    MultiContentDropdown& again = MakeDropdown("menu");
    EXPECT_TRUE(Registry().IsRegistered("menu")) << "the group id is free for a new dropdown";
    Registry().ToggleDropdown("menu", true);
    EXPECT_TRUE(IsOpen(again));
}

class CountingDropdown final : public IMultiContentDropdown {
public:
    explicit CountingDropdown(std::string id) : _id(std::move(id)) {}
    const std::string& GroupId() const override { return _id; }
    // The argument is ignored, so opening and closing count alike.
    void Toggle(bool) override { ++toggles; }
    int toggles = 0;

private:
    std::string _id;
};

TEST(MultiContentDropdownRegistryTest, ASecondDropdownOfAGroupIsRefusedAndUnregisteringTakesOnlyTheOneGiven) {
    MultiContentDropdownRegistry registry;
    CountingDropdown first("a");
    CountingDropdown second("a");
    registry.RegisterDropdown(first);
    registry.RegisterDropdown(second);
    registry.ToggleDropdown("a", true);
    EXPECT_EQ(first.toggles, 1);
    EXPECT_EQ(second.toggles, 0);
    // Removal goes by the dropdown itself and not by its id alone: both fakes answer "a", and a
    // match on the id would take out the first.
    registry.UnregisterDropdown(second);
    EXPECT_TRUE(registry.IsRegistered("a")) << "the refused one does not take the first one out";
    registry.UnregisterDropdown(first);
    // Group "a" is empty by now and "unknown" was never registered. Neither call may reach a
    // dropdown, so the count of the first stays at 1.
    registry.ToggleDropdown("a", true);
    registry.ToggleDropdown("unknown", true);
    EXPECT_EQ(first.toggles, 1);
}

}  // namespace
}  // namespace Game::UI
