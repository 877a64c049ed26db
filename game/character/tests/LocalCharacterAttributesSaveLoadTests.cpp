/*
 * Takes the game through its load states and checks which attribute values are restored to the
 * local character and which changes are written to the profile. A restore runs on reaching
 * GameReady, reads the stored profile or else the default one, and announces whether it worked.
 * Changes are saved after a successful restore until the state changes again. The tests read both
 * directions as lists: restores from the fake player, writes from the fake profile store.
 */
#include <gtest/gtest.h>

#include <gmock/gmock.h>

#include "game/character/Persistence/LocalCharacterAttributesSaveLoad.h"
#include "game/character/tests/AttributesWorld.h"

namespace Game::Character::Testing {
namespace {

using Game::Profile::AttributeValueEntry;
using Game::Profile::BaseProfileData;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// The local character has Energy 50, Luck 0 and Prosperity 0; the default profile saves
// Energy (100) and Luck (0), not Prosperity. Restores are recorded as text, and so is the
// restored announcement.
class LocalCharacterAttributesSaveLoadTest : public AttributesWorld {
public:
    LocalCharacterAttributesSaveLoadTest() {
        // Set before Build and before the service exists, so the defaults are in place for the
        // first restore.
        defaultProfile->BaseProfileData.Attributes = std::vector<AttributeValueEntry>{{"Energy", 100}, {"Luck", 0}};
        Build();
        player->character = &MakeCharacter();
        player->Set("Energy", 50);
        player->Set("Luck", 0);
        player->Set("Prosperity", 0);
        // Goes into the same message list that TakeMessages empties, so each restore announcement
        // is checked just once.
        subscriptions.Add(Resolve<Platform::Bus::ISubscriber<LocalCharacterAttributesRestoredEventArgs>>()->Subscribe(
            [this](const LocalCharacterAttributesRestoredEventArgs& args) {
                messages.push_back(args.Restored() ? "restored" : "not restored");
            }));
        service = std::make_unique<LocalCharacterAttributesSaveLoad>(*container);
    }
    // The service goes before the base fixture, whose container it was constructed with.
    ~LocalCharacterAttributesSaveLoadTest() override { service.reset(); }

    std::vector<std::string> Restores() {
        std::vector<std::string> lines;
        for (const auto& change : player->attributes.changes) {
            // The suffix appears just when the flags are exactly these two together; a missing or
            // an additional flag leaves the bare name and amount, and the comparison fails.
            lines.push_back(change.Name + " " + Number(change.Amount) +
                            (change.Flags == (CharacterAttributeModifyFlags::ForceChange |
                                              CharacterAttributeModifyFlags::IsClientAuthored)
                                 ? " forced client"
                                 : ""));
        }
        // Emptied on reading, so the next call reports just the restores that came after this one.
        player->attributes.changes.clear();
        return lines;
    }
    // The local character's value moves and the change is announced as the attributes do.
    void Change(const std::string& name, float value) {
        FakeAttribute& attribute = player->attributes.attributes.at(name);
        attribute.value = value;
        // The announced amount is 0 although the value moved, so a saved 40 must have been read
        // from the attribute itself. The value therefore has to be set before publishing.
        Publish(AttributeChangeEventArgs(player->character, &attribute, 0, CharacterAttributeModifyFlags::None));
    }
    std::vector<AttributeValueEntry> Saved() const {
        // Gives an empty list both when no profile is stored and when the profile has no
        // attributes.
        auto stored = profiles->Stored<BaseProfileData>();
        return stored && stored->Attributes ? *stored->Attributes : std::vector<AttributeValueEntry>{};
    }
    void StoreAttributes(std::vector<AttributeValueEntry> entries) {
        BaseProfileData data;
        data.Attributes = std::move(entries);
        // Puts the data in place without an entry in Writes, so the tests can still expect Writes
        // to be empty after a restore.
        profiles->Store(data);
    }

    std::unique_ptr<LocalCharacterAttributesSaveLoad> service;
};

TEST_F(LocalCharacterAttributesSaveLoadTest, AFirstTimeStudentStartsFromTheDefaultsAndSavesOnlyTheirAttributes) {
    Ready();
    EXPECT_THAT(Restores(), ElementsAre("Energy 100 forced client", "Luck 0 forced client"));
    EXPECT_THAT(TakeMessages(), ElementsAre("restored"));
    EXPECT_THAT(profiles->Writes, IsEmpty()) << "the default is copied, not stored";

    Change("Energy", 40);
    // Saving writes the full list: Luck is there with its default although just Energy changed.
    EXPECT_THAT(Saved(), ElementsAre(AttributeValueEntry{"Energy", 40}, AttributeValueEntry{"Luck", 0}));
    profiles->Writes.clear();
    Change("Prosperity", 7);
    Change("Energy", 40.000001f);
    EXPECT_THAT(profiles->Writes, IsEmpty()) << "an attribute without an entry, a change within the tolerance";
    EXPECT_THAT(defaultProfile->BaseProfileData.Attributes.value(),
                ElementsAre(AttributeValueEntry{"Energy", 100}, AttributeValueEntry{"Luck", 0}))
        << "the default profile itself is never changed";
}

TEST_F(LocalCharacterAttributesSaveLoadTest, RestoresTheStoredValuesAndRepairsAnArrayWithAMissingEntry) {
    // Luck has no stored entry and is left alone; defaults are not mixed into a usable stored
    // list.
    StoreAttributes({{"Energy", 30}, {"Mana", 3}});
    Ready();
    EXPECT_THAT(Restores(), ElementsAre("Energy 30 forced client")) << "Mana is not the character's";
    EXPECT_THAT(profiles->Writes, IsEmpty());

    Preparing();
    profiles->Restart();
    // One broken entry discards the whole list: Energy comes back as the default 100 and not as
    // the stored 30, and Luck is there again.
    StoreAttributes({{"Energy", 30}, {"", 0}});
    Ready();
    EXPECT_THAT(Restores(), ElementsAre("Energy 100 forced client", "Luck 0 forced client"));
    EXPECT_THAT(Saved(), ElementsAre(AttributeValueEntry{"Energy", 100}, AttributeValueEntry{"Luck", 0}))
        << "stored at once";
}

TEST_F(LocalCharacterAttributesSaveLoadTest, SavesOnlyBetweenACompletedRestoreAndTheNextStateChange) {
    Joining();
    // Saving before the restore would overwrite the stored values with those the character
    // happened to start with.
    Change("Energy", 10);
    EXPECT_THAT(profiles->Writes, IsEmpty()) << "before the restore";
    Ready();
    Change("Energy", 20);
    EXPECT_EQ(Saved().at(0).Value, 20);
    Error();
    Change("Energy", 30);
    EXPECT_EQ(Saved().at(0).Value, 20) << "after leaving GameReady";
    Platform::Engine::GameObject& other = MakeCharacter();
    Ready();
    // It has the same name as a saved attribute, so just the character in the message tells the
    // two apart.
    FakeAttribute foreign("Energy", 0, 100, 90);
    Publish(AttributeChangeEventArgs(&other, &foreign, 0, CharacterAttributeModifyFlags::None));
    EXPECT_EQ(Saved().at(0).Value, 20) << "another character's change";
}

TEST_F(LocalCharacterAttributesSaveLoadTest, ACharacterWithoutAttributesOrAFailedReadRestoresNothing) {
    player->hasAttributes = false;
    Ready();
    EXPECT_THAT(TakeMessages(), ElementsAre("not restored"));
    player->hasAttributes = true;
    profiles->ReadsFail = true;
    // Leaves GameReady first, so that the next Ready is a new arrival and triggers another
    // restore.
    Error();
    Ready();
    EXPECT_THAT(TakeMessages(), ElementsAre("not restored"));
    EXPECT_THAT(Restores(), IsEmpty());
    profiles->ReadsFail = false;
    // Reads work again, but the last restore failed, so saving stays off and the unrestored values
    // cannot replace the stored ones.
    Change("Energy", 5);
    EXPECT_THAT(profiles->Writes, IsEmpty());
}

}  // namespace
}  // namespace Game::Character::Testing
