/*
 * Tests how HUD elements find their section, keep their order, and are shown or hidden by group.
 * Elements and sections are created under the canvas, given their fields and then injected from
 * the program's container. Joining a section takes frames, so the tests step the engine before
 * they look at the result. A subscription records each registration and removal as text, which
 * lets a test compare the whole history. The last test covers group visibility and a handler that
 * can refuse it.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Platform/Engine/GameObject.h"
#include "Platform/Ui/UIObjects.h"
#include "game/hud/Framework/HudElementFactory.h"
#include "game/hud/Framework/HudElementGroupsService.h"
#include "game/hud/Framework/HudSection.h"
#include "game/hud/Framework/HudSectionElement.h"
#include "game/hud/Framework/TogglableHudElement.h"
#include "game/ui/api/testing/PresentationProgram.h"

namespace Game::Hud::Testing {
namespace {

Game::UI::Testing::ProgramOptions HudOptions() {
    Game::UI::Testing::ProgramOptions options;
    options.Register = [](Platform::Di::ContainerBuilder& builder, const Platform::Bus::MessageBusOptions& bus) {
        Platform::Bus::RegisterMessageBroker<HudElementChangedEventArgs>(builder, bus);
        builder.Register<HudElementFactory>(Platform::Di::Lifetime::Singleton).As<IHudElementFactory>();
        // Registered under its own type as well as its interface, because the visibility test
        // resolves the concrete class.
        builder.Register<HudElementGroupsService>(Platform::Di::Lifetime::Singleton)
            .As<IHudElementGroupsService>()
            .AsSelf();
    };
    return options;
}

class HudFrameworkTest : public ::testing::Test {
protected:
    HudFrameworkTest() : program(HudOptions()) {
        // Subscribed before any element exists, so the recorded history starts with the first
        // registration.
        subscription = program.container->Resolve<Platform::Bus::ISubscriber<HudElementChangedEventArgs>>()->Subscribe(
            [this](const HudElementChangedEventArgs& change) {
                // Writes "+Name" for a registration and "-Name" for a removal.
                changes.push_back((change.IsRegisterEvent() ? "+" : "-") + change.HudElement()->GetName());
            });
    }
    HudSection& Section(HudSectionType type) {
        Platform::Ui::RectTransform& rect = Platform::Ui::UIObjects::Create("Section", *program.canvasRect);
        auto* section = rect.GetGameObject().AddComponent<HudSection>();
        // The fields are set before injection, so the section knows its type when its services
        // arrive.
        section->sectionType = type;
        section->sectionTransform = &rect;
        program.container->InjectGameObject(rect.GetGameObject());
        return *section;
    }
    HudSectionElement& Element(const char* name, HudSectionType type, int order) {
        // Each element starts as a child of the canvas and moves under its section on a later
        // frame.
        Platform::Ui::RectTransform& rect = Platform::Ui::UIObjects::Create(name, *program.canvasRect);
        auto* element = rect.GetGameObject().AddComponent<HudSectionElement>();
        element->HudSection = type;
        element->OrderInSection = order;
        program.container->InjectGameObject(rect.GetGameObject());
        return *element;
    }
    // Reads the names from the transform's children, which is the real order in the scene and not
    // the section's own list.
    static std::vector<std::string> Children(const HudSection& section) {
        std::vector<std::string> names;
        const Platform::Engine::Transform& own = section.GetTransform();
        for (int i = 0; i < own.ChildCount(); ++i) names.push_back(own.GetChild(i)->GetGameObject().GetName());
        return names;
    }
    void Frames(int frames = 2) { program.engine.Steps(frames, 0.02); }

    Game::UI::Testing::PresentationProgram program;
    Platform::Bus::Subscription subscription;
    std::vector<std::string> changes;
};

TEST_F(HudFrameworkTest, ElementsOfASectionAreOrderedByTheirPlaceTiesInTheOrderTaken) {
    HudSection& section = Section(HudSectionType::TopRightSection);
    Element("Two", HudSectionType::TopRightSection, 2);
    // "Two" is placed alone first, so the later elements have to go in front of it and not just be
    // appended.
    Frames();
    Element("One", HudSectionType::TopRightSection, 1);
    Element("AlsoOne", HudSectionType::TopRightSection, 1);
    // Has the lowest order of the four but another section type, so it shows up in the changes and
    // not among the children.
    Element("Elsewhere", HudSectionType::ButtonMenu, 0);
    Frames();
    EXPECT_EQ(Children(section), (std::vector<std::string>{"One", "AlsoOne", "Two"}));
    EXPECT_EQ(changes, (std::vector<std::string>{"+Two", "+One", "+AlsoOne", "+Elsewhere"}));
}

TEST_F(HudFrameworkTest, AnElementWaitsForItsSectionAndASectionReenabledHoldsEachOnce) {
    HudSectionElement& early = Element("Early", HudSectionType::BottomLeftSection, 0);
    Frames();
    // With no section of its type, the element registers but keeps the canvas as its parent.
    EXPECT_EQ(early.GetTransform().GetParent(), &program.canvasRect->GetTransform());

    HudSection& section = Section(HudSectionType::BottomLeftSection);
    Frames();
    EXPECT_EQ(Children(section), (std::vector<std::string>{"Early"}));

    section.GetGameObject().SetActive(false);
    // Created while the section is inactive, so the section has to pick it up when it is enabled
    // again. The count of 2 shows that "Early" was not taken a second time.
    Element("WhileAway", HudSectionType::BottomLeftSection, 5);
    Frames();
    section.GetGameObject().SetActive(true);
    Frames();
    EXPECT_EQ(section.Elements().size(), 2u);
    EXPECT_EQ(Children(section), (std::vector<std::string>{"Early", "WhileAway"}));
}

TEST_F(HudFrameworkTest, ADestroyedElementLeavesItsSectionAndTheFactory) {
    HudSection& section = Section(HudSectionType::MiddleLeftSection);
    HudSectionElement& doomed = Element("Doomed", HudSectionType::MiddleLeftSection, 0);
    Element("Stays", HudSectionType::MiddleLeftSection, 1);
    Frames();
    // No frame runs before the next check, so the section must drop the element during the
    // destruction itself. The doomed reference must not be used after this line.
    Platform::Engine::GameObject::DestroyImmediate(doomed.GetGameObject());
    EXPECT_EQ(section.Elements().size(), 1u);
    section.RefreshElements(true);
    EXPECT_EQ(Children(section), (std::vector<std::string>{"Stays"}));
    EXPECT_EQ(changes.back(), "-Doomed");
}

TEST_F(HudFrameworkTest, ADisabledElementUnregistersAndComesBackOnItsNextFrame) {
    HudSection& section = Section(HudSectionType::ButtonMenu);
    HudSectionElement& element = Element("Button", HudSectionType::ButtonMenu, 0);
    Frames();
    element.SetEnabled(false);
    // Disabling unregisters at once, while enabling takes effect on a later frame; that is why
    // Frames is called before the next check.
    EXPECT_FALSE(element.IsRegistered());
    element.SetEnabled(true);
    Frames();
    EXPECT_TRUE(element.IsRegistered());
    EXPECT_EQ(section.Elements().size(), 1u) << "a re-registered element is not added twice";
    EXPECT_EQ(changes, (std::vector<std::string>{"+Button", "-Button", "+Button"}));
}

// Refuses showing the group it handles while its event runs.
class EventHandler : public IHudGroupCustomVisibilityHandler {
public:
    std::string handled;
    std::vector<std::string> asked;
    // Records the question first, then allows hiding and refuses showing.
    bool CanToggleGroup(const std::string& group, bool visible) override {
        asked.push_back(group);
        return !visible;
    }
    bool ShouldHandleGroup(const std::string& group) override { return group == handled; }
};

TEST_F(HudFrameworkTest, AHandlerVetoesShowingItsGroupAndIsNotAskedAboutOthers) {
    auto& groups = *program.container->Resolve<HudElementGroupsService>();
    // Builds a hidden element, with alpha 0, in the named group; the group and canvas group are
    // set before injection.
    auto make = [this](const char* group) {
        Platform::Engine::GameObject& object =
            Platform::Ui::UIObjects::Create(group, *program.canvasRect).GetGameObject();
        auto* alpha = object.AddComponent<Platform::Ui::CanvasGroup>();
        alpha->SetAlpha(0.0f);
        auto* element = object.AddComponent<TogglableHudElement>();
        element->group = group;
        element->canvasGroup = alpha;
        program.container->InjectGameObject(object);
        return element;
    };
    TogglableHudElement* quest = make("Quests");
    TogglableHudElement* chat = make("Chat");
    EventHandler handler;
    handler.handled = "Quests";
    // The handler is a local object, so it has to be unregistered before the test ends; the
    // program is a fixture member and lives longer.
    groups.RegisterGroupCustomVisibilityHandler(handler);

    groups.SetGroupVisible("Quests", true);
    EXPECT_FALSE(quest->IsVisible());
    quest->SetVisible(true);
    EXPECT_FALSE(quest->IsVisible()) << "the element's own SetVisible asks too";
    groups.SetGroupVisible("Chat", true);
    EXPECT_TRUE(chat->IsVisible());
    // One question comes from SetGroupVisible and one from the element's SetVisible. The chat
    // group adds none, because ShouldHandleGroup turns it down.
    EXPECT_EQ(handler.asked, (std::vector<std::string>{"Quests", "Quests"}));

    groups.UnregisterGroupCustomVisibilityHandler(handler);
    // The same call that was refused before now succeeds, so the handler was the only obstacle.
    groups.SetGroupVisible("Quests", true);
    EXPECT_TRUE(quest->IsVisible());
    // A null element is answered with false, and a group name nobody registered is accepted
    // without effect.
    EXPECT_FALSE(groups.CanToggleElement(nullptr, true));
    groups.SetGroupVisible("NeverRegistered", true);

    Platform::Engine::GameObject::DestroyImmediate(chat->GetGameObject());
    // Destroying its only element leaves the group with a size of 0, with no frame needed in
    // between.
    EXPECT_EQ(groups.GroupSize("Chat"), 0u);
}

}  // namespace
}  // namespace Game::Hud::Testing
