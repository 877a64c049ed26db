/*
 * Calls an element's pointer call-backs directly and compares them with the events heard on the
 * bus. The publisher sits between the two and tests whether the local character is within reach:
 * an enter out of range waits in a pending list that is tried again as the world steps, while
 * clicks and drags out of range are dropped. Exits, drag ends and drops that follow their own
 * beginning skip the test, so that listeners aren't left with something that never ends. Disabling
 * the element ends its hover and empties the list.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Platform/Log/ILogHandler.h"
#include "game/world/tests/Interactions/InteractionsWorld.h"

namespace Game::World::Testing {
namespace {

using Type = WorldElementInputInteractionType;
using Platform::Engine::Vector2;

class InputPublisher : public ::testing::Test {
protected:
    InteractionsWorld world;
    BasicInteractableWorldElement& element = world.Element("Chest", {20, 0, 20});
    InputInteractionEventPublisher& publisher = InteractionsWorld::PublisherOf(element);

    // Reduces the heard events to their types in order of arrival, so one comparison checks the
    // kind, the number and the sequence.
    std::vector<Type> Types() const {
        std::vector<Type> types;
        for (const Heard& heard : world.Events) types.push_back(heard.Type);
        return types;
    }
};

TEST_F(InputPublisher, AnEnterOutOfRangeWaitsAndIsPublishedOnceWhenTheCharacterComesWithinFiveUnits) {
    world.PlaceCharacter({26, 0, 20});  // 6 units along x; the default reach is 5 each way
    auto pointer = InteractionsWorld::Pointer(100, 200);
    publisher.OnPointerEnter(pointer);
    world.Step();
    world.Step();
    EXPECT_TRUE(world.Events.empty());
    ASSERT_EQ(publisher.PendingEvents().size(), 1u);

    // From x 26 to 25 with the element at x 20: the distance drops from 6 to exactly 5, which
    // still counts as within reach.
    world.PlaceCharacter({25, 0, 20});  // on the cube's face: bounds count
    world.Step();
    ASSERT_EQ(Types(), std::vector<Type>{Type::PointerEnter});
    EXPECT_EQ(world.Events[0].Element, &element);
    // The event carries the pointer position of the original enter, although it is published
    // frames later.
    EXPECT_EQ(world.Events[0].Position, Vector2(100, 200));
    world.Step();
    world.Step();
    EXPECT_EQ(world.Events.size(), 1u) << "published once";
    EXPECT_TRUE(publisher.IsMouseOver());
}

TEST_F(InputPublisher, AnExitAfterAQueuedEnterIsPublishedUncheckedAndTheEnterNever) {
    world.PlaceCharacter({40, 0, 20});
    auto in = InteractionsWorld::Pointer(1, 1);
    auto out = InteractionsWorld::Pointer(2, 2);
    publisher.OnPointerEnter(in);
    // The character is 20 units away, so this exit would fail a range test. It goes out because an
    // enter came before it, even though that enter was still waiting and is now withdrawn.
    publisher.OnPointerExit(out);
    EXPECT_TRUE(publisher.PendingEvents().empty());
    ASSERT_EQ(Types(), std::vector<Type>{Type::PointerExit});
    EXPECT_EQ(world.Events[0].Position, Vector2(2, 2));

    // Brings the character within reach and steps, which would publish the enter if it were still
    // pending.
    world.PlaceCharacter({20, 0, 20});
    world.Step();
    EXPECT_EQ(world.Events.size(), 1u) << "the withdrawn enter stays withdrawn";
    EXPECT_FALSE(publisher.IsMouseOver());
}

TEST_F(InputPublisher, KeepsOnePendingEventPerTypeTheLatest) {
    world.PlaceCharacter({40, 0, 20});
    auto first = InteractionsWorld::Pointer(1, 1);
    auto second = InteractionsWorld::Pointer(7, 7);
    publisher.OnPointerEnter(first);
    // Replaces the waiting enter instead of joining it, so the position published later is (7, 7)
    // and (1, 1) is lost.
    publisher.OnPointerEnter(second);
    ASSERT_EQ(publisher.PendingEvents().size(), 1u);

    world.PlaceCharacter({20, 0, 20});
    world.Step();
    ASSERT_EQ(Types(), std::vector<Type>{Type::PointerEnter});
    EXPECT_EQ(world.Events[0].Position, Vector2(7, 7));
}

TEST_F(InputPublisher, AnExitWithoutAnEnterIsRangeChecked) {
    world.PlaceCharacter({40, 0, 20});
    auto pointer = InteractionsWorld::Pointer(0, 0);
    // With no enter before it there is nothing to end, so the exit needs the character within
    // reach: it stays unheard from 20 units away and is heard from the element's own position.
    publisher.OnPointerExit(pointer);
    EXPECT_TRUE(world.Events.empty());
    world.PlaceCharacter({20, 0, 20});
    publisher.OnPointerExit(pointer);
    EXPECT_EQ(Types(), std::vector<Type>{Type::PointerExit});
}

// Each row: the call-backs made, whether the character stands within reach, what is heard.
TEST(InputPublisherRanges, ClicksDragsAndDropsFollowTheirRangeRules) {
    struct Row {
        const char* name;
        std::vector<Type> calls;
        bool inRange;
        std::vector<Type> heard;
    };
    // A drag counts as begun even when its BeginDrag was out of range and not published. That is
    // why the end and the drop are heard in rows where the begin isn't. EndDrag clears the mark,
    // so a drop after it is range checked again and dropped.
    const Row rows[] = {
        {"a click out of range is dropped", {Type::PointerClick}, false, {}},
        {"a click in range is published", {Type::PointerClick}, true, {Type::PointerClick}},
        {"drags out of range are dropped", {Type::BeginDrag, Type::Drag}, false, {}},
        {"a drag in range is published", {Type::BeginDrag, Type::Drag}, true, {Type::BeginDrag, Type::Drag}},
        {"the end of a begun drag is published out of range", {Type::BeginDrag, Type::EndDrag}, false, {Type::EndDrag}},
        {"an end without a drag is range checked", {Type::EndDrag}, false, {}},
        {"a drop during a drag is published out of range", {Type::BeginDrag, Type::Drop}, false, {Type::Drop}},
        {"a drop after the drag ended is range checked",
         {Type::BeginDrag, Type::EndDrag, Type::Drop},
         false,
         {Type::EndDrag}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // A new world for each row, so neither a begun drag nor an event carries over from the row
        // before.
        InteractionsWorld fresh;
        InputInteractionEventPublisher& each = InteractionsWorld::PublisherOf(fresh.Element("Pet", {0, 0, 0}));
        // The element is at the origin with a reach of 5 each way: (1, 0, 1) is inside, and 9
        // along x is outside.
        fresh.PlaceCharacter(row.inRange ? Platform::Engine::Vector3{1, 0, 1} : Platform::Engine::Vector3{9, 0, 0});
        for (Type call : row.calls) {
            auto pointer = InteractionsWorld::Pointer(3, 4);
            switch (call) {
                case Type::PointerClick:
                    each.OnPointerClick(pointer);
                    break;
                case Type::BeginDrag:
                    each.OnBeginDrag(pointer);
                    break;
                case Type::Drag:
                    each.OnDrag(pointer);
                    break;
                case Type::EndDrag:
                    each.OnEndDrag(pointer);
                    break;
                case Type::Drop:
                    each.OnDrop(pointer);
                    break;
                // A row that uses a type without a call-back here fails the test instead of being
                // skipped silently.
                default:
                    FAIL();
            }
        }
        std::vector<Type> heard;
        for (const Heard& event : fresh.Events) heard.push_back(event.Type);
        EXPECT_EQ(heard, row.heard);
    }
}

TEST_F(InputPublisher, WithoutALocalCharacterEveryRangeTestFails) {
    auto pointer = InteractionsWorld::Pointer(0, 0);
    // The click is dropped for good while the enter is queued, so only the enter is heard once a
    // character exists.
    publisher.OnPointerClick(pointer);
    publisher.OnPointerEnter(pointer);
    world.Step();
    EXPECT_TRUE(world.Events.empty());
    EXPECT_FALSE(publisher.IsInRange());
    world.PlaceCharacter({20, 0, 20});
    world.Step();
    EXPECT_EQ(Types(), std::vector<Type>{Type::PointerEnter}) << "the queued enter waits for a character";
}

// A pooled element put away while hovered must not stay hovered for the cursor, the
// outline, the text and the click starter.
TEST_F(InputPublisher, DisablingAHoveredElementPublishesItsExitWithoutTheRangeCheck) {
    world.PlaceCharacter({20, 0, 20});
    auto pointer = InteractionsWorld::Pointer(5, 6);
    publisher.OnPointerEnter(pointer);
    // 70 units away on x and z, so the exit below can't have passed a range test.
    world.PlaceCharacter({90, 0, 90});
    element.GetGameObject().SetActive(false);
    ASSERT_EQ(Types(), (std::vector<Type>{Type::PointerEnter, Type::PointerExit}));
    EXPECT_EQ(world.Events[1].Element, &element);
    EXPECT_EQ(world.Events[1].Position, Vector2(5, 6)) << "the exit carries the pointer of the enter";
    EXPECT_FALSE(publisher.IsMouseOver());

    // Enabling must not bring the hover back. The second disabling then confirms it: an element
    // still marked as hovered would publish a third event.
    element.GetGameObject().SetActive(true);
    world.Step();
    EXPECT_EQ(world.Events.size(), 2u) << "a recycled element starts unhovered";
    element.GetGameObject().SetActive(false);
    EXPECT_EQ(world.Events.size(), 2u) << "no exit for an element the pointer was not over";
}

TEST_F(InputPublisher, DisablingEmptiesThePendingListAndKeepsThePublisherReady) {
    world.PlaceCharacter({90, 0, 90});
    auto pointer = InteractionsWorld::Pointer(0, 0);
    publisher.OnPointerEnter(pointer);
    element.GetGameObject().SetActive(false);
    EXPECT_TRUE(publisher.PendingEvents().empty());
    EXPECT_TRUE(publisher.IsReady());
    // Emptied so that the last check covers just what happens after the element is enabled again.
    // With the character within reach by then, a surviving enter would be published.
    world.Events.clear();
    element.GetGameObject().SetActive(true);
    world.PlaceCharacter({20, 0, 20});
    world.Step();
    EXPECT_TRUE(world.Events.empty());
}

TEST(InputPublisherWithoutElement, LogsItsErrorAndNeverPublishes) {
    InteractionsWorld world;
    Platform::Engine::GameObject& object = world.Create("Loose");
    auto* publisher = object.AddComponent<InputInteractionEventPublisher>();
    world.Container->InjectGameObject(object);
    // A character exists, so the missing element and not a missing character explains why nothing
    // is heard.
    world.PlaceCharacter({0, 0, 0});
    auto pointer = InteractionsWorld::Pointer(0, 0);
    publisher->OnPointerClick(pointer);
    EXPECT_FALSE(publisher->IsReady());
    EXPECT_TRUE(world.Events.empty());
    EXPECT_EQ(world.Log.Count(Platform::Log::LogType::Error,
                              "There is no IInteractableWorldElement component on Loose or any of its parents."),
              1u);
}

TEST(InputPublisherOnAChild, FindsTheElementOnItsParent) {
    InteractionsWorld world;
    Platform::Engine::GameObject& object = world.Create("Shopkeeper");
    auto* element = object.AddComponent<BasicInteractableWorldElement>();
    Platform::Engine::GameObject& child = world.Create("Body", &object.GetTransform());
    auto* publisher = child.AddComponent<InputInteractionEventPublisher>();
    // Injecting the parent object also reaches the component on its child, which then searches
    // upwards for the element. Both components have to be in place before this call.
    world.Container->InjectGameObject(object);
    EXPECT_EQ(publisher->WorldElement(), element);
}

}  // namespace
}  // namespace Game::World::Testing
