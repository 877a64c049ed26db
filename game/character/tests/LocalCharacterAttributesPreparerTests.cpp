/*
 * Runs the local player's preparing requests with two handlers, the attributes preparer and the
 * prosperity service, and checks what they answer and what the character has afterwards. The
 * fixture creates the handlers in the order in which they have to answer, since prosperity needs
 * the attributes that the preparer adds.
 */
#include <gtest/gtest.h>

#include <gmock/gmock.h>

#include "game/character/Attributes/AbilityAttributeCostHandler.h"
#include "game/character/Attributes/CharacterAttributes.h"
#include "game/character/Attributes/LocalCharacterAttributesPreparer.h"
#include "game/character/Prosperity/ProsperityService.h"
#include "game/character/api/testing/FakePlayerTimeTrackingService.h"
#include "game/character/tests/AttributesWorld.h"

namespace Game::Character::Testing {
namespace {

using ::testing::ElementsAre;

class LocalCharacterAttributesPreparerTest : public AttributesWorld {
public:
    LocalCharacterAttributesPreparerTest() {
        Build([this](Platform::Di::ContainerBuilder& builder) {
            // The container shares this instance with the fixture, so a test can still change the
            // template before it calls Prepare.
            builder.RegisterInstance(attributeSet);
            builder.RegisterInstance(timeTracking).As<IPlayerTimeTrackingService>();
        });
        // Created before the prosperity service: the tests take answers[0] to be the preparer's
        // and answers[1] to be prosperity's.
        preparer = std::make_unique<LocalCharacterAttributesPreparer>(*container);
        prosperity = std::make_unique<ProsperityService>(*container);
    }
    ~LocalCharacterAttributesPreparerTest() override {
        // Destroyed in reverse order, and both ahead of the base fixture, whose container they
        // were constructed with.
        prosperity.reset();
        preparer.reset();
    }

    std::vector<Game::Startup::PrepareLocalPlayerRequestOutput> Prepare(Platform::Engine::GameObject* character) {
        return Run(Resolve<PrepareFanOut>()->InvokeAllAsync(Game::Startup::PrepareLocalPlayerRequestInput(character),
                                                            Platform::Async::CancellationToken::None()));
    }

    std::shared_ptr<CharacterAttributeSetConfig> attributeSet = std::make_shared<CharacterAttributeSetConfig>();
    std::shared_ptr<FakePlayerTimeTrackingService> timeTracking = std::make_shared<FakePlayerTimeTrackingService>();
    std::unique_ptr<LocalCharacterAttributesPreparer> preparer;
    std::unique_ptr<ProsperityService> prosperity;
};

TEST_F(LocalCharacterAttributesPreparerTest, GivesABareCharacterTheTemplatesAttributesBeforeProsperityReadsThem) {
    attributeSet->EnergyFatigueThreshold = 30;
    Platform::Engine::GameObject& character = scene->CreateGameObject("Character");
    const auto answers = Prepare(&character);
    // Fatal, because the lines below index both answers.
    ASSERT_EQ(answers.size(), 2u);
    EXPECT_TRUE(answers[0].Success());
    EXPECT_TRUE(answers[1].Success()) << "prosperity found the attributes";

    auto* attributes = character.GetComponent<CharacterAttributes>();
    ASSERT_NE(attributes, nullptr);
    ASSERT_NE(character.GetComponent<AbilityAttributeCostHandler>(), nullptr);
    // 30 is the threshold set on the template above, so the value came from there and not from a
    // default of the new component.
    EXPECT_FLOAT_EQ(attributes->EnergyFatigueThreshold(), 30);
    std::vector<std::string> names;
    for (const CharacterAttribute* attribute : attributes->GetAllAttributes()) names.push_back(attribute->Name());
    EXPECT_THAT(names, ElementsAre("Energy", "Luck", "Prosperity"));
    // Drops what the preparation announced, so that the change below is the single message left.
    TakeMessages();
    // The message reads new value, then change: the energy was at 100, and 100 - 10 = 90.
    EXPECT_TRUE(attributes->TryChangeAttributeValue("Energy", -10, CharacterAttributeModifyFlags::None));
    EXPECT_THAT(TakeMessages(), ElementsAre("Energy 90 -10 value")) << "injected: it announces";
}

TEST_F(LocalCharacterAttributesPreparerTest, KeepsWhatTheCharacterHasAndRefusesNoCharacter) {
    // This character already has attributes with Energy 7. Had the preparer replaced them, the
    // energy would be back at the template's 100.
    Platform::Engine::GameObject& character = MakeCharacter(7, 0, 0);
    EXPECT_TRUE(Prepare(&character).at(0).Success());
    const CharacterAttribute* energy = nullptr;
    ASSERT_TRUE(character.GetComponent<CharacterAttributes>()->TryGetEnergyAttribute(energy));
    EXPECT_FLOAT_EQ(energy->Value(), 7);

    // A null character gives a failed answer that asks for the load to be aborted; it does not
    // throw.
    const auto answers = Prepare(nullptr);
    EXPECT_FALSE(answers.at(0).Success());
    EXPECT_TRUE(answers.at(0).AbortLoadIfFailed());
}

}  // namespace
}  // namespace Game::Character::Testing
