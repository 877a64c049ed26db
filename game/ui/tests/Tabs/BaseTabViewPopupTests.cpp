/*
 * Checks which tab pages a popup paints and cleans up, and in what order. Each tab ties a toggle
 * and a page to a recording view, and the views write to one shared log that TakeViews empties
 * between steps. Opening the popup or switching a toggle on goes over the tabs, cleans up those
 * that are off and repaints the one that is on; the tests compare the log with that sequence.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Platform/Ui/Toggle.h"
#include "Platform/Ui/UIObjects.h"
#include "game/ui/api/Tabs/BaseTabViewPopup.h"
#include "game/ui/api/testing/PopupFixture.h"

namespace Game::UI::Testing {
namespace {

// A page that notes what its tab asked of it.
class RecordingView final : public Game::Shop::IInGameItemsShopView {
public:
    RecordingView(std::string name, Messages& log) : _name(std::move(name)), _log(log) {}
    void Repaint() override { _log.push_back("Repaint " + _name); }
    void CleanUp() override { _log.push_back("CleanUp " + _name); }

private:
    std::string _name;
    Messages& _log;
};

class TabPopup final : public BaseTabViewPopup {};

// A popup with three tabs, each a toggle, a page and a recording view; nothing on yet.
class TabViewPopupTest : public PopupTest {
protected:
    TabViewPopupTest() {
        UIPopup& window = MakePopup("tabs", UIPopup::DefaultFlags, false);
        tabPopup = window.GetGameObject().AddComponent<TabPopup>();
        tabPopup->popup = &window;
        for (std::size_t i = 0; i < views.size(); ++i) {
            Platform::Ui::RectTransform& view =
                *window.ViewTransform()->GetGameObject().GetComponent<Platform::Ui::RectTransform>();
            auto* toggle =
                Platform::Ui::UIObjects::Create("Tab", view).GetGameObject().AddComponent<Platform::Ui::Toggle>();
            // Off without notice, so no change call-back runs while the tabs are still being put
            // together.
            toggle->SetIsOnWithoutNotify(false);
            Platform::Engine::GameObject& page = Platform::Ui::UIObjects::Create("Page", view).GetGameObject();
            // Stores the address of a vector element, so views mustn't grow or be reassigned after
            // this.
            tabPopup->tabs.push_back({toggle, Game::Shop::InGameShopType::Avatars, &page, &views[i]});
        }
        // Injected once the tabs are filled in; whatever that writes to the log is then thrown
        // away, so tests start from an empty one.
        program.container->InjectGameObject(window.GetGameObject());
        TakeViews();
    }
    Messages TakeViews() { return std::exchange(viewLog, {}); }
    Platform::Ui::Toggle& Toggle(std::size_t i) { return *tabPopup->tabs[i].Toggle; }
    Platform::Engine::GameObject& Page(std::size_t i) { return *tabPopup->tabs[i].Content; }

    // Declared above views, whose elements hold a reference to it, so it is built before them and
    // outlives them.
    Messages viewLog;
    std::vector<RecordingView> views{{"A", viewLog}, {"B", viewLog}, {"C", viewLog}};
    TabPopup* tabPopup = nullptr;
};

TEST_F(TabViewPopupTest, OpenedOnItsSecondTabItPaintsThatOneAndCleansItOnHiding) {
    Toggle(1).SetIsOnWithoutNotify(true);
    tabPopup->popup->Toggle(true);
    // B's repaint follows both clean-ups although B sits between A and C.
    EXPECT_EQ(TakeViews(), (Messages{"CleanUp A", "CleanUp C", "Repaint B"}));
    EXPECT_EQ(tabPopup->CurrentView(), &views[1]);
    EXPECT_FALSE(Page(0).IsActiveSelf());
    EXPECT_TRUE(Page(1).IsActiveSelf());

    tabPopup->popup->Toggle(false);
    Settle();
    EXPECT_EQ(TakeViews(), Messages{"CleanUp B"});
    EXPECT_EQ(tabPopup->CurrentView(), &views[1]) << "it stays the current view";
}

TEST_F(TabViewPopupTest, SwitchingATabOnRepaintsItAndSwitchingOffDoesNothingByItself) {
    Toggle(0).SetIsOnWithoutNotify(true);
    tabPopup->popup->Toggle(true);
    TakeViews();
    // The fixture puts the toggles in no group, so changing tabs takes two steps; reacting only to
    // the second repaints once.
    Toggle(0).SetIsOn(false);
    EXPECT_TRUE(TakeViews().empty());
    Toggle(2).SetIsOn(true);
    EXPECT_EQ(TakeViews(), (Messages{"CleanUp A", "CleanUp B", "Repaint C"}));
    EXPECT_EQ(tabPopup->CurrentView(), &views[2]);
}

TEST_F(TabViewPopupTest, WithEveryTabOffShowingCleansThemAllAndKeepsTheCurrentView) {
    Toggle(2).SetIsOnWithoutNotify(true);
    // Makes C the current view while the popup is still closed.
    tabPopup->UpdateViews();
    TakeViews();
    Toggle(2).SetIsOnWithoutNotify(false);
    tabPopup->popup->Toggle(true);
    EXPECT_EQ(TakeViews(), (Messages{"CleanUp A", "CleanUp B", "CleanUp C"}));
    EXPECT_EQ(tabPopup->CurrentView(), &views[2]);
    for (std::size_t i = 0; i < 3; ++i) EXPECT_FALSE(Page(i).IsActiveSelf());
}

}  // namespace
}  // namespace Game::UI::Testing
