/*
 * Checks the events a character's parts send one another by name. A name is tied to the argument
 * types it was first declared with, and a handler hears it as long as its connection exists. Each
 * character has a hub of its own, and there is a global one besides; an event run on one hub is
 * not heard on another.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CharacterFixture.h"
#include "Platform/Character/CharacterEvents.h"

namespace Platform::Character::Testing {
namespace {

class CharacterEventsTest : public CharacterWorld {};

TEST_F(CharacterEventsTest, AHandlerHearsItsNameWithItsTypesWhileItsConnectionLives) {
    TestCharacter c = MakeCharacter({5, 0, 5});
    std::vector<bool> heard;
    {
        // The inner block ends the connection's life, so the value run after it must not be heard.
        Engine::EventConnection connection = CharacterEvents::Of(*c.Object).Register<bool>(
            "OnShowUI", std::function<void(bool)>([&heard](bool value) { heard.push_back(value); }));
        CharacterEvents::Of(*c.Object).Execute<bool>("OnShowUI", true);
        CharacterEvents::Of(*c.Object).Execute<bool>("OnOther", true);  // no one declared it
    }
    CharacterEvents::Of(*c.Object).Execute<bool>("OnShowUI", false);
    EXPECT_EQ(heard, std::vector<bool>{true});
    // The declaration outlasts its handler: the name keeps its type after the connection is gone.
    EXPECT_TRUE(CharacterEvents::Of(*c.Object).IsDeclaredWith<bool>("OnShowUI"));
}

TEST_F(CharacterEventsTest, ANameKeepsTheTypesItWasDeclaredWith) {
    CharacterEventHub& hub = CharacterEvents::Global();
    int heard = 0;
    Engine::EventConnection vector = hub.Register<Engine::Vector3>(
        "OnPushed", std::function<void(Engine::Vector3)>([&heard](Engine::Vector3) { ++heard; }));
    // Adds 100 where the rightful handler adds 1, so a wrongly accepted handler would show in the
    // final count and not just in the connection.
    Engine::EventConnection refused =
        hub.Register<bool>("OnPushed", std::function<void(bool)>([&heard](bool) { heard += 100; }));
    EXPECT_FALSE(refused.IsConnected());
    // The name exists but with a vector, so running it with a bool reaches nobody.
    hub.Execute<bool>("OnPushed", true);
    EXPECT_FALSE(hub.Declare<bool>("OnPushed"));
    EXPECT_FALSE(hub.IsDeclaredWith<bool>("OnPushed"));
    hub.Execute<Engine::Vector3>("OnPushed", Engine::Vector3{1, 2, 3});
    EXPECT_EQ(heard, 1);
    EXPECT_TRUE(_log.Contains(Log::LogType::Error, "Character event \"OnPushed\" is declared with arguments"));
}

TEST_F(CharacterEventsTest, EachCharacterHasItsOwnEventsAndTheEngineItsGlobalOnes) {
    TestCharacter a = MakeCharacter({5, 0, 5});
    TestCharacter b = MakeCharacter({8, 0, 5});
    int heardA = 0, heardGlobal = 0;
    Engine::EventConnection onA =
        CharacterEvents::Of(*a.Object).Register<>("OnCharacterSnap", std::function<void()>([&heardA] { ++heardA; }));
    Engine::EventConnection global = CharacterEvents::Global().Register<>(
        "OnCharacterSnap", std::function<void()>([&heardGlobal] { ++heardGlobal; }));
    // The other character goes first: if hubs were shared, the count for the first character would
    // be 2 and not 1.
    CharacterEvents::Of(*b.Object).Execute<>("OnCharacterSnap");
    CharacterEvents::Of(*a.Object).Execute<>("OnCharacterSnap");
    EXPECT_EQ(heardA, 1);
    EXPECT_EQ(heardGlobal, 0);
    CharacterEvents::Global().Execute<>("OnCharacterSnap");
    EXPECT_EQ(heardGlobal, 1);
}

}  // namespace
}  // namespace Platform::Character::Testing
