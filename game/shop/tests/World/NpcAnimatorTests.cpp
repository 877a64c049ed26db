/*
 * Sends pointer interactions to a character and counts the triggers its animator was given. The
 * fixture's Interact delivers the event, NpcAnimator picks the trigger, and Triggers turns the
 * counts into a map to compare.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "Platform/Engine/Animator.h"
#include "Platform/Engine/GameObject.h"
#include "game/shop/World/NpcAnimator.h"
#include "game/shop/tests/World/WorldShopsFixture.h"

namespace Game::Shop::World::Testing {
namespace {

using Type = WorldElementInputInteractionType;

class NpcAnimatorTest : public WorldShopsTest {
protected:
    NpcAnimatorTest() {
        Platform::Engine::GameObject& object = program.scene->CreateGameObject("Npc");
        animator = object.AddComponent<Platform::Engine::Animator>();
        npcAnimator = object.AddComponent<NpcAnimator>();
        program.container->InjectGameObject(object);
        npc = &object;
    }

    // Leaves out triggers that were not set, so comparing the map also proves that none of the
    // other two fired.
    std::map<std::string, int> Triggers() const {
        std::map<std::string, int> times;
        for (const char* name : {"Hovered", "UnHovered", "Clicked"}) {
            if (animator->TimesSet(name) > 0) times[name] = animator->TimesSet(name);
        }
        return times;
    }

    Platform::Engine::GameObject* npc = nullptr;
    Platform::Engine::Animator* animator = nullptr;
    NpcAnimator* npcAnimator = nullptr;
};

TEST_F(NpcAnimatorTest, ThePointerOnTheCharacterSetsItsTriggers) {
    Platform::Engine::GameObject& other = program.scene->CreateGameObject("Other");
    struct Case {
        const char* what;
        // Null stands for the character made for the case, which does not exist yet when the table
        // is written.
        Platform::Engine::GameObject* target;
        Type type;
        std::map<std::string, int> expected;
    };
    const std::vector<Case> cases = {
        {"enter", nullptr, Type::PointerEnter, {{"Hovered", 1}}},
        {"exit", nullptr, Type::PointerExit, {{"UnHovered", 1}}},
        {"click", nullptr, Type::PointerClick, {{"Clicked", 1}}},
        {"a drag", nullptr, Type::Drag, {}},
        {"a begun drag", nullptr, Type::BeginDrag, {}},
        {"another object's click", &other, Type::PointerClick, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new character per case starts its counts at zero. The animator member has to be
        // pointed at it, because Triggers reads through that member.
        Platform::Engine::GameObject& object = program.scene->CreateGameObject("Npc");
        animator = object.AddComponent<Platform::Engine::Animator>();
        object.AddComponent<NpcAnimator>();
        program.container->InjectGameObject(object);
        Interact(c.target ? *c.target : object, c.type);
        EXPECT_EQ(Triggers(), c.expected);
    }
}

TEST_F(NpcAnimatorTest, ABlankTriggerNamePlaysNothing) {
    // The hover that follows shows that the blank name silences only the click and leaves the
    // component working.
    npcAnimator->clickedTriggerName = "";
    Interact(*npc, Type::PointerClick);
    Interact(*npc, Type::PointerEnter);
    EXPECT_EQ(Triggers(), (std::map<std::string, int>{{"Hovered", 1}}));
}

}  // namespace
}  // namespace Game::Shop::World::Testing
