/*
 * Checks how Prosperity changes while the student is away and while the game is ready. Time
 * offline is turned into a gain during preparation, held, and added once the saved attributes have
 * been restored at GameReady. While the game stays ready, the value drops by a set amount at once
 * and then every period. The cases read both the live attribute and the recorded change messages,
 * since the order of restore and gain matters as much as the final number.
 */
#include <gtest/gtest.h>

#include <gmock/gmock.h>

#include <stdexcept>

#include "game/character/Attributes/CharacterAttributes.h"
#include "game/character/Persistence/LocalCharacterAttributesSaveLoad.h"
#include "game/character/Prosperity/ProsperityService.h"
#include "game/character/api/testing/FakePlayerTimeTrackingService.h"
#include "game/character/tests/AttributesWorld.h"

namespace Game::Character::Testing {
namespace {

using Game::Profile::AttributeValueEntry;
using Game::Profile::BaseProfileData;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

constexpr std::int64_t Minutes = 60;

// The local character has its own attributes (Prosperity 20 of 0 to 100); the student's
// saved Prosperity is 10. Changes of Prosperity are recorded as text.
class ProsperityServiceTest : public AttributesWorld {
public:
    // Three different values are in play so that a result shows its source: 0 in the default
    // profile, 10 in the save and 20 on the live character.
    ProsperityServiceTest() {
        defaultProfile->BaseProfileData.Attributes = std::vector<AttributeValueEntry>{{"Prosperity", 0}};
        BaseProfileData saved;
        saved.Attributes = std::vector<AttributeValueEntry>{{"Prosperity", 10}};
        profiles->Store(saved);
        Build([this](Platform::Di::ContainerBuilder& builder) {
            builder.RegisterInstance(timeTracking).As<IPlayerTimeTrackingService>();
        });
        player->character = &MakeCharacter(50, 0, 20);
        attributes = player->character->AddComponent<CharacterAttributes>();
        attributes->Construct(*container);
        player->characterAttributes = attributes;
    }
    // Taken down in the reverse order of Start.
    ~ProsperityServiceTest() override {
        prosperity.reset();
        saveLoad.reset();
    }

    // Builds the save-load before the prosperity service, matching the order the cases expect at
    // GameReady: first the restore, then the gain. Messages recorded up to here are thrown away.
    void Start() {
        saveLoad = std::make_unique<LocalCharacterAttributesSaveLoad>(*container);
        prosperity = std::make_unique<ProsperityService>(*container);
        TakeMessages();
    }
    Game::Startup::PrepareLocalPlayerRequestOutput Prepare(Platform::Engine::GameObject* character) {
        return Run(prosperity->InvokeAsync(Game::Startup::PrepareLocalPlayerRequestInput(character),
                                           Platform::Async::CancellationToken::None()));
    }
    // Gives -1 when the attribute is missing, a value outside the range 0 to 100 that no
    // expectation can match by accident.
    float Prosperity() const {
        const CharacterAttribute* attribute = nullptr;
        return attributes->TryGetAttribute("Prosperity", attribute) ? attribute->Value() : -1.0f;
    }
    // Keeps the lines that start with "Prosperity". Taking the messages empties the record, so
    // lines about other attributes are gone after this call too.
    std::vector<std::string> ProsperityMessages() {
        std::vector<std::string> lines;
        for (const std::string& line : TakeMessages()) {
            if (line.rfind("Prosperity", 0) == 0) lines.push_back(line);
        }
        return lines;
    }

    std::shared_ptr<FakePlayerTimeTrackingService> timeTracking = std::make_shared<FakePlayerTimeTrackingService>();
    CharacterAttributes* attributes = nullptr;
    std::unique_ptr<LocalCharacterAttributesSaveLoad> saveLoad;
    std::unique_ptr<ProsperityService> prosperity;
};

TEST(ProsperityService, TheOfflineGainIsWorkedOutInSinglePrecisionAndRoundedHalfToEven) {
    struct Case {
        std::int64_t Seconds;
        std::int32_t Gain;
    };
    // 30 minutes give just above 0.5, 150 just above 2.5: the constant is a little above 1/60.
    const Case cases[] = {{0, 0}, {29 * Minutes, 0}, {30 * Minutes, 1}, {90 * Minutes, 2}, {150 * Minutes, 3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Seconds);
        EXPECT_EQ(ProsperityService::CalculateOfflineGain(
                      c.Seconds, AttributeModifiersConfig{}.ProsperityOfflineTimeRateInMinutes),
                  c.Gain);
    }
}

TEST_F(ProsperityServiceTest, TheOfflineGainLandsOnTheRestoredValue) {
    modifiers->ProsperityUpdateAmount = 0;  // no online change in the way
    Start();
    timeTracking->offlineSeconds = 150 * Minutes;
    Joining();
    // Goes through the request fan-out instead of calling the service directly, so the single
    // answer also shows that the service registered itself as a handler.
    auto prepare = Resolve<PrepareFanOut>()->InvokeAllAsync(
        Game::Startup::PrepareLocalPlayerRequestInput(player->character), Platform::Async::CancellationToken::None());
    const auto answers = Run(std::move(prepare));
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_TRUE(answers[0].Success());
    EXPECT_FLOAT_EQ(Prosperity(), 20) << "held until the restore";

    Ready();
    // 150 minutes are worth 3, added to the restored 10 and not to the live 20. Added before the
    // restore, the gain would be overwritten by the forced 10.
    EXPECT_FLOAT_EQ(Prosperity(), 13);
    EXPECT_THAT(ProsperityMessages(), ElementsAre("Prosperity 10 0 forced client", "Prosperity 13 3 value client"));
    EXPECT_EQ(profiles->Stored<BaseProfileData>()->Attributes->at(0).Value, 13) << "and is saved";

    // The held gain is used up by the first restore. If it were kept, a second GameReady would
    // give 16.
    Error();
    Ready();
    EXPECT_FLOAT_EQ(Prosperity(), 13) << "a restore without a new preparation adds nothing";
}

TEST_F(ProsperityServiceTest, ANewLoadOrAnotherCharacterDropsAHeldGain) {
    modifiers->ProsperityUpdateAmount = 0;
    Start();
    timeTracking->offlineSeconds = 150 * Minutes;
    Joining();
    EXPECT_TRUE(Prepare(player->character).Success());
    // A new load begins between preparation and GameReady, so the held 3 is dropped and only the
    // saved 10 comes back.
    Preparing();
    Ready();
    EXPECT_FLOAT_EQ(Prosperity(), 10);

    Joining();
    EXPECT_TRUE(Prepare(player->character).Success());
    // The player's character is replaced after the preparation. The attributes pointer is moved to
    // the new object as well, so that Prosperity() reads the character now in play.
    Platform::Engine::GameObject& respawned = MakeCharacter(50, 0, 20);
    attributes = respawned.AddComponent<CharacterAttributes>();
    attributes->Construct(*container);
    player->character = &respawned;
    player->characterAttributes = attributes;
    Ready();
    EXPECT_FLOAT_EQ(Prosperity(), 10) << "the gain was worked out for the character that has gone";
}

TEST_F(ProsperityServiceTest, APreparationFailsWithoutAttributesOrOfflineTime) {
    Start();
    Platform::Engine::GameObject& bare = scene->CreateGameObject("Bare");
    auto answer = Prepare(&bare);
    EXPECT_FALSE(answer.Success());
    EXPECT_TRUE(answer.AbortLoadIfFailed());
    try {
        // Rethrown because the message inside an exception_ptr can only be read by catching it.
        std::rethrow_exception(answer.Exception());
    } catch (const std::exception& error) {
        EXPECT_STREQ(error.what(), "Character has no attributes.");
    }

    // A failure while asking for the offline time must also end in an unsuccessful answer that
    // aborts the load, with the exception passed along in it.
    timeTracking->failure = std::make_exception_ptr(std::runtime_error("clock gone"));
    answer = Prepare(player->character);
    EXPECT_FALSE(answer.Success());
    EXPECT_TRUE(answer.AbortLoadIfFailed());
    EXPECT_TRUE(answer.Exception());
}

TEST_F(ProsperityServiceTest, ChangesEveryPeriodWhileTheGameIsReady) {
    // Built without the save-load, so GameReady restores nothing and the count starts from the
    // live 20: the first drop gives 19.
    prosperity = std::make_unique<ProsperityService>(*container);
    TakeMessages();
    Ready();
    EXPECT_FLOAT_EQ(Prosperity(), 19) << "at once";
    // The period lies between 55 s and 65 s: nothing has changed at the first and one more drop
    // has happened by the second.
    Advance(55);
    EXPECT_FLOAT_EQ(Prosperity(), 19);
    Advance(10);
    EXPECT_FLOAT_EQ(Prosperity(), 18);

    Error();
    Advance(300, 60);
    EXPECT_FLOAT_EQ(Prosperity(), 18) << "stopped";
    Ready();
    EXPECT_FLOAT_EQ(Prosperity(), 17) << "back, at once";

    // Puts the value at its minimum by hand and discards the message that this causes. Two more
    // minutes would then bring further drops, but a change that leaves the value at 0 must not be
    // announced.
    attributes->TrySetAttributeValue("Prosperity", 0, CharacterAttributeModifyFlags::None);
    TakeMessages();
    Advance(120, 60);
    EXPECT_THAT(ProsperityMessages(), IsEmpty()) << "nothing announced at the minimum";
}

}  // namespace
}  // namespace Game::Character::Testing
