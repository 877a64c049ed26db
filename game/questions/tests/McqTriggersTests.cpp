/*
 * Exercises the triggers that open question runs (world entities, attribute refills and lesson
 * rows) in a scene of the stepped engine, with fakes around them. A published interaction, a
 * refill request or a button click makes a trigger publish a start message, which the fixture
 * collects. From there the tests play the popup's part: they hand choices to ProcessChoiceAsync,
 * which judges them and returns the next step, and ask GetNextMcqStartEventArgs for the message
 * that follows. Objects are put together first and injected afterwards. The fakes are shared
 * between the fixture and the container, so a test can change the character, the tower or the
 * texts between two steps.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <string>
#include <typeinfo>
#include <vector>

#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Scene.h"
#include "Platform/Engine/SceneManager.h"
#include "Platform/Ui/Button.h"
#include "Platform/Ui/EventData.h"
#include "game/character/api/CharacterEventArgs.h"
#include "game/character/api/testing/FakeRoamingPlayer.h"
#include "game/questions/Triggers/AttributeRefillMcqRewardTrigger.h"
#include "game/questions/Triggers/LessonRowMcqTrigger.h"
#include "game/questions/Triggers/McqTriggersContent.h"
#include "game/questions/Triggers/WorldEntityMcqTrigger.h"
#include "game/questions/api/testing/FakeMcqTowerService.h"
#include "game/questions/tests/QuestionWorld.h"
#include "game/tower/api/testing/FakeBlockLearningRow.h"
#include "game/ui/api/Localization/LocalizationDatabase.h"
#include "game/ui/api/testing/RecordingNotifications.h"
#include "game/world/api/Interactions/InteractionEventArgs.h"
#include "game/world/api/testing/FakeInteractableWorldElement.h"

namespace Game::Questions::Testing {
namespace {

using Game::Character::CharacterAttributeModifyFlags;
using Game::Character::RequestCharacterAttributeRefillEventArgs;
using Game::Character::Testing::FakeRoamingPlayer;
using Game::PlatformData::LumenspireStackStandard;
using Game::Tower::Testing::FakeBlockLearningRow;
using Game::UI::NotificationFlags;
using Game::UI::NotificationType;
using Game::World::WorldElementInputInteractionEventArgs;
using Game::World::WorldElementInputInteractionType;
using Game::World::Testing::FakeInteractableWorldElement;
using Button = Platform::Ui::PointerEventData::InputButton;
using Intent = StandardBasedStudentRecommendationsIntent;
using Step = McqNextStep;

// A world entity that needs `required` correct answers and notes what it was told.
class CountingEntity final : public WorldEntityMcqTrigger<WorldEntityMcqStartEventArgs> {
public:
    int required = 3;
    bool restarts = false;
    // One entry for each answer the trigger judged, in order. An answer under another trigger's
    // id, or one after the entity is used up, leaves no entry.
    std::vector<bool> answers;
    // A count and not a flag, so that being told twice would show.
    int allAnswered = 0;

    int RequiredAnswers() const override { return required; }
    void SetRequiredAnswers(int value) override { required = value; }
    bool AutoRestart() const override { return restarts; }

protected:
    // Ends up in the start message as McqTriggerInternalName.
    std::string GetMcqTriggerInternalName() const override { return "Entity"; }
    // Finishes without suspending, so a delay seen in ProcessChoiceAsync comes from the base class
    // and not from this handler.
    Platform::Async::Task<void> HandleAnswerAsync(bool correct, Platform::Async::CancellationToken) override {
        answers.push_back(correct);
        co_return;
    }
    Platform::Async::Task<void> HandleAllQuestionsAnsweredAsync(Platform::Async::CancellationToken) override {
        ++allAnswered;
        co_return;
    }
};

// Triggers in a scene of the stepped engine, over the own tower recommending std-a then
// std-b for learning, with the local character's attributes, the core texts and the
// toasts recorded. Every start message published is kept (a copy), every end by its id.
class McqTriggersTest : public QuestionWorld {
public:
    // The subject, the stack and the texts are in place before Build, and the subscriber can be
    // resolved only after it. In StackOf the first list holds the standards of the stack and the
    // second the queue of recommendations, so std-c is in the stack but not recommended.
    McqTriggersTest() {
        // The scene starts empty; each test places the objects it needs.
        engine.Get().Scenes().RegisterScene("Triggers", [](Platform::Engine::Scene&) {});
        scene = &engine.Get().Scenes().LoadScene("Triggers");
        config->Subject = "Math";
        tower->activeStack = StackOf({{"std-a"}, {"std-b"}, {"std-c"}}, {"std-a", "std-b"});
        // The placeholder lets a test see which names were filled in, or that none were.
        texts->AttributeNotFoundMsg.defaultValue = "Not found: {0}";
        texts->AttributeMaxedMsg.defaultValue = "{0} already at maximum.";
        Build();
        // Start and end messages travel under the same base type, so one subscription sees both,
        // in the order they are published.
        subscriptions.Add(Resolve<Platform::Bus::ISubscriber<McqPhaseChangeEventArgs>>()->Subscribe(
            [this](const McqPhaseChangeEventArgs& message) {
                if (const auto* start = dynamic_cast<const McqStartEventArgs*>(&message)) {
                    // The reference is good only during the call, so a copy is kept. Clone
                    // preserves the derived type, which the dynamic_cast and typeid checks in the
                    // tests depend on.
                    starts.push_back(start->Clone());
                } else {
                    // Whatever is not a start message is taken for the end of a run.
                    ends.push_back(message.SourceId);
                }
            }));
    }
    // Registers the fixture's own shared pointers, so what a test changes on a fake later is what
    // the triggers see. The tower service, the notifications and the player go in under their
    // interfaces, the texts under their own type.
    void Register(Platform::Di::ContainerBuilder& builder) override {
        const Platform::Bus::MessageBusOptions bus;
        Platform::Bus::RegisterMessageBroker<McqPhaseChangeEventArgs>(builder, bus);
        Platform::Bus::RegisterMessageBroker<WorldElementInputInteractionEventArgs>(builder, bus);
        Platform::Bus::RegisterMessageBroker<RequestCharacterAttributeRefillEventArgs>(builder, bus);
        builder.RegisterInstance(towerService).As<IMcqTowerService>();
        builder.RegisterInstance(notifications).As<Game::UI::INotificationService>();
        builder.RegisterInstance(texts);
        builder.RegisterInstance(player).As<Game::Character::IRoamingPlayer>();
    }

    // A world entity with its clickable element on a child object, injected.
    CountingEntity& PlaceEntity(int required = 3, bool restarts = false) {
        Platform::Engine::GameObject& object = scene->CreateGameObject("Entity");
        Platform::Engine::GameObject& model = scene->CreateGameObject("Model", &object.GetTransform());
        model.AddComponent<FakeInteractableWorldElement>();
        auto& entity = *object.AddComponent<CountingEntity>();
        entity.required = required;
        entity.restarts = restarts;
        // Comes last, when the clickable child exists and the entity's settings are final, so
        // nothing read during injection can be out of date.
        container->InjectGameObject(object);
        return entity;
    }
    // Expects an entity made by PlaceEntity: the element sits on the model child and is
    // dereferenced without a check.
    static FakeInteractableWorldElement& ElementOf(const CountingEntity& entity) {
        return *entity.GetComponentInChildren<FakeInteractableWorldElement>();
    }
    // Replaces the rewards that come with the content by three known ones. "Missing" is an
    // ordinary attribute name; each test decides whether the character has it.
    AttributeRefillMcqRewardTrigger& PlaceRefill() {
        AttributeRefillMcqRewardTrigger& trigger = McqTriggersContent::BuildAttributeRefillTrigger(*scene);
        trigger.attributeRewards = {{"Energy", 25.0f}, {"Luck", 1.0f}, {"Missing", 5.0f}};
        container->InjectGameObject(trigger.GetGameObject());
        return trigger;
    }
    // Goes over the message bus instead of calling a trigger, so the trigger's own filter on
    // element, type and button takes part in the test. Placed entities see each other's clicks
    // too.
    void Interact(FakeInteractableWorldElement& element,
                  WorldElementInputInteractionType type = WorldElementInputInteractionType::PointerClick,
                  Button button = Button::Left) {
        Platform::Ui::PointerEventData pointer;
        pointer.button = button;
        Publish(WorldElementInputInteractionEventArgs(type, &element, pointer));
    }

    // Of the option only the correct flag is set, and the question belongs to std-a in each case.
    // The source id is what ties the choice to a run.
    static std::shared_ptr<const McqChoiceSelectEventArgs> Choice(const std::string& sourceId, bool correct) {
        McqOption option;
        option.Correct = correct;
        return std::make_shared<const McqChoiceSelectEventArgs>(sourceId, option, QuestionOf("std-a"), "2 + 2?");
    }
    // Runs the task to its end. A test that wants to look at the state halfway calls
    // ProcessChoiceAsync itself and keeps the task.
    Step Answer(ICustomMcqHandler& trigger, const std::string& sourceId, bool correct) {
        auto task = trigger.ProcessChoiceAsync(Choice(sourceId, correct), Platform::Async::CancellationToken::None());
        return Run(task);
    }
    // Answers under the trigger's own id, without which the choice would not be judged.
    template <class T>
    Step Answer(T& trigger, bool correct) {
        return Answer(trigger, trigger.McqId, correct);
    }
    // Hands back the task without running it, so a test can look at what happens before it
    // completes.
    Platform::Async::Task<std::shared_ptr<const McqStartEventArgs>> Next(ICustomMcqHandler& trigger,
                                                                         Intent intent = Intent::Learn) {
        return trigger.GetNextMcqStartEventArgs(QuestionOf("std-a"), nullptr, intent,
                                                Platform::Async::CancellationToken::None());
    }
    // Throws for a name the character lacks, so a mistyped attribute cannot pass as zero.
    float Value(const std::string& name) { return player->attributes.attributes.at(name).value; }

    // Not owned: it points to the scene that the engine loaded.
    Platform::Engine::Scene* scene = nullptr;
    std::shared_ptr<FakeMcqTowerService> towerService = std::make_shared<FakeMcqTowerService>();
    std::shared_ptr<Game::UI::Testing::RecordingNotifications> notifications =
        std::make_shared<Game::UI::Testing::RecordingNotifications>();
    std::shared_ptr<Game::UI::LocalizationDatabase> texts = std::make_shared<Game::UI::LocalizationDatabase>();
    std::shared_ptr<FakeRoamingPlayer> player = std::make_shared<FakeRoamingPlayer>();
    std::vector<std::shared_ptr<const McqStartEventArgs>> starts;
    std::vector<std::string> ends;
};

// Follows one run with three required answers: one and two of three go on by themselves, the third
// ends it. After that the entity is used up, and ResetState makes it clickable again with the
// count back at 0.
TEST_F(McqTriggersTest, AWorldEntityCountsCorrectAnswersInARowUpToItsEnd) {
    CountingEntity& entity = PlaceEntity(3);
    entity.title = "Chest";
    Interact(ElementOf(entity));
    ASSERT_EQ(starts.size(), 1u);
    // The cast also shows that the kept copy is still the entity's own kind of message, with its
    // progress fields.
    const auto* start = dynamic_cast<const WorldEntityMcqStartEventArgs*>(starts[0].get());
    ASSERT_NE(start, nullptr);
    EXPECT_EQ(start->SourceId, entity.McqId);
    EXPECT_EQ(start->McqPhase, McqPhase::InProgress);
    EXPECT_EQ(start->Subject, "Math");
    EXPECT_EQ(start->ContentTypeId, "MCQ Math");
    EXPECT_EQ(start->PlatformStandardId, "std-a");
    EXPECT_EQ(start->Intent, Intent::Learn);
    // The message leads back to the very entity that has to judge the answers.
    EXPECT_EQ(start->LiveCustomBehaviour(), &entity);
    EXPECT_EQ(start->CustomTitle, "Chest");
    EXPECT_EQ(start->McqTriggerInternalName, "Entity");
    EXPECT_EQ(start->AnsweredCount, 0);
    EXPECT_EQ(start->RequiredCount, 3);

    EXPECT_EQ(Answer(entity, true), Step::AutoGoNext);
    // The next start message carries the progress when it is built.
    auto next = Next(entity);
    const auto following = Run(next);
    ASSERT_NE(dynamic_cast<const WorldEntityMcqStartEventArgs*>(following.get()), nullptr);
    EXPECT_EQ(dynamic_cast<const WorldEntityMcqStartEventArgs&>(*following).AnsweredCount, 1);
    EXPECT_EQ(starts.size(), 1u) << "a next start message goes to the popup only";

    EXPECT_EQ(Answer(entity, true), Step::AutoGoNext);
    // The third of three: the end step, the notice that everything is answered and the used-up
    // state come together.
    EXPECT_EQ(Answer(entity, true), Step::End);
    EXPECT_EQ(entity.answers, (std::vector<bool>{true, true, true}));
    EXPECT_EQ(entity.allAnswered, 1);
    EXPECT_TRUE(entity.Consumed());
    entity.Close();
    // Comparing the whole list shows that the run ended with exactly one message; finishing the
    // last question did not publish another.
    EXPECT_EQ(ends, std::vector<std::string>{entity.McqId});

    // Used up: clicks do nothing until it is reset.
    Interact(ElementOf(entity));
    EXPECT_EQ(starts.size(), 1u);
    entity.ResetState();
    EXPECT_EQ(entity.ConsecutiveCorrectAnswers, 0);
    Interact(ElementOf(entity));
    ASSERT_EQ(starts.size(), 2u);
    EXPECT_EQ(dynamic_cast<const WorldEntityMcqStartEventArgs&>(*starts[1]).AnsweredCount, 0);
}

// The same right and wrong answers are given to two entities that differ only in whether they
// restart. The first is used up by the mistake, the second clears its count, waits and goes on.
TEST_F(McqTriggersTest, AWrongAnswerUsesAWorldEntityUpUnlessItRestartsByItself) {
    CountingEntity& entity = PlaceEntity(3);
    EXPECT_EQ(Answer(entity, true), Step::AutoGoNext);
    EXPECT_EQ(Answer(entity, false), Step::None);
    EXPECT_TRUE(entity.Consumed());
    // Without a restart the count stays where the mistake found it, at 1, and is not cleared.
    EXPECT_EQ(entity.ConsecutiveCorrectAnswers, 1);
    EXPECT_EQ(entity.answers, (std::vector<bool>{true, false}));
    EXPECT_EQ(entity.allAnswered, 0);
    // A question fetched after the spoiling one (a report replaced it) counts for nothing.
    EXPECT_EQ(Answer(entity, true), Step::None);
    EXPECT_EQ(Answer(entity, true), Step::None);
    EXPECT_EQ(entity.ConsecutiveCorrectAnswers, 1);
    EXPECT_EQ(entity.answers, (std::vector<bool>{true, false}));
    EXPECT_EQ(entity.allAnswered, 0);

    CountingEntity& restarting = PlaceEntity(3, true);
    EXPECT_EQ(Answer(restarting, true), Step::AutoGoNext);
    // The task is kept and not run, because the checks that follow look at the entity during its
    // wait.
    auto wrong =
        restarting.ProcessChoiceAsync(Choice(restarting.McqId, false), Platform::Async::CancellationToken::None());
    // The count is cleared before the wait begins, not after it. The handler has been told of the
    // wrong answer by now as well.
    EXPECT_EQ(restarting.ConsecutiveCorrectAnswers, 0);
    EXPECT_FALSE(restarting.Consumed());
    EXPECT_EQ(restarting.answers, (std::vector<bool>{true, false}));
    // The next question comes two seconds of the frame clock later.
    engine.Steps(19, 0.1);
    // 19 steps of 0.1 make 1.9 seconds, just short of the two.
    EXPECT_FALSE(wrong.IsCompleted());
    // Two more steps reach 2.1 seconds. Going one step past the mark keeps the test independent of
    // rounding, as 0.1 has no exact binary form.
    engine.Steps(2, 0.1);
    ASSERT_TRUE(wrong.IsCompleted());
    EXPECT_EQ(wrong.GetResult(), Step::AutoGoNext);
    EXPECT_EQ(Answer(restarting, true), Step::AutoGoNext);
    // Counting began again from 0, so this is 1 and not 2.
    EXPECT_EQ(restarting.ConsecutiveCorrectAnswers, 1);
}

TEST_F(McqTriggersTest, AnAnswerOfAnotherRunIsNotJudged) {
    // One required answer, so if the right answer under the foreign id were judged, it would end
    // the run at once and show in the checks.
    CountingEntity& entity = PlaceEntity(1);
    EXPECT_EQ(Answer(entity, "another-trigger", true), Step::None);
    EXPECT_EQ(Answer(entity, "another-trigger", false), Step::None);
    EXPECT_EQ(entity.ConsecutiveCorrectAnswers, 0);
    EXPECT_FALSE(entity.Consumed());
    EXPECT_TRUE(entity.answers.empty());
}

// With two entities in the scene, a click on the other one is a valid click that must not open
// this entity's run.
TEST_F(McqTriggersTest, OnlyAPrimaryClickOnItsOwnElementOpensARun) {
    CountingEntity& entity = PlaceEntity();
    CountingEntity& other = PlaceEntity();
    struct Case {
        const char* name;
        bool own;
        WorldElementInputInteractionType type;
        Button button;
    };
    // Each row departs from an accepted click in one respect only, so a failure names the
    // condition that was not checked.
    const Case ignored[] = {
        {"another element", false, WorldElementInputInteractionType::PointerClick, Button::Left},
        {"a pointer enter", true, WorldElementInputInteractionType::PointerEnter, Button::Left},
        {"a drop", true, WorldElementInputInteractionType::Drop, Button::Left},
        {"the right button", true, WorldElementInputInteractionType::PointerClick, Button::Right},
        {"the middle button", true, WorldElementInputInteractionType::PointerClick, Button::Middle},
    };
    for (const Case& c : ignored) {
        Interact(ElementOf(c.own ? entity : other), c.type, c.button);
        // Looks for this entity's id and not for an empty list, since the first row rightly opens
        // a run of the other entity.
        const bool entityOpened = std::any_of(starts.begin(), starts.end(),
                                              [&entity](const auto& start) { return start->SourceId == entity.McqId; });
        EXPECT_FALSE(entityOpened) << c.name;
        // Drops the other entity's start message, which would otherwise upset the later checks.
        starts.clear();
    }
    // The accepted click comes last and proves that the entity could have opened a run all along.
    Interact(ElementOf(entity));
    ASSERT_EQ(starts.size(), 1u);
    EXPECT_EQ(starts[0]->SourceId, entity.McqId);
}

// Takes the same trigger through four states of the character: everything full, full with one
// attribute missing, one below its maximum, and no attributes at all. Toasts and starts add up
// over the test, so the counts and indexes go on from the step before.
TEST_F(McqTriggersTest, ARefillRequestOpensARunOnlyWhenARewardedAttributeIsBelowItsMaximum) {
    PlaceRefill();
    // The request names Energy alone, yet the trigger looks at the whole list of its rewards, as
    // the first notice shows.
    const RequestCharacterAttributeRefillEventArgs request("Energy", "StaminaBar");

    // Every rewarded attribute full: one notice naming all the entries, no run.
    player->attributes.Add("Energy", 0, 100, 100);
    // The last two numbers are the maximum and the current value: 10 of 10 is full.
    player->attributes.Add("Luck", 0, 10, 10);
    player->attributes.Add("Missing", 0, 10, 10);
    Publish(request);
    ASSERT_EQ(notifications->Toasts.size(), 1u);
    EXPECT_EQ(notifications->Toasts[0].Type, NotificationType::Info);
    // The names replace the placeholder, joined by commas in the order of the rewards.
    EXPECT_EQ(notifications->Toasts[0].Message, "Energy, Luck, Missing already at maximum.");
    EXPECT_EQ(notifications->Toasts[0].Flags, NotificationFlags::All);
    EXPECT_FALSE(notifications->Toasts[0].Lifetime.has_value());
    EXPECT_TRUE(starts.empty());

    // Full but for an attribute the character lacks: that one is named as not found.
    player->attributes.attributes.erase("Missing");
    Publish(request);
    // One more toast and not two: the error takes the place of the notice about the maximum.
    ASSERT_EQ(notifications->Toasts.size(), 2u);
    EXPECT_EQ(notifications->Notices()[1], "Error: Not found: Missing");
    EXPECT_TRUE(starts.empty());

    // One below its maximum beside a missing one: a run, named after the request's sender,
    // on the tower's recommendation.
    player->attributes.Add("Luck", 0, 10, 4);
    Publish(RequestCharacterAttributeRefillEventArgs("Energy", "StaminaOverlay"));
    // The count has not moved: with something left to refill, the missing attribute is passed over
    // without a notice.
    EXPECT_EQ(notifications->Toasts.size(), 2u);
    ASSERT_EQ(starts.size(), 1u);
    // Compares the exact type, because a cast would accept a derived message too; a refill uses
    // the plain one.
    EXPECT_EQ(typeid(*starts[0]), typeid(McqStartEventArgs));
    EXPECT_EQ(starts[0]->McqTriggerInternalName, "StaminaOverlay");
    EXPECT_EQ(starts[0]->PlatformStandardId, "std-a");
    EXPECT_EQ(starts[0]->CustomTitle, "Answer to refill your energy");

    // Without a character's attributes: the text as it stands, no run.
    player->hasAttributes = false;
    Publish(request);
    ASSERT_EQ(notifications->Toasts.size(), 3u);
    EXPECT_EQ(notifications->Notices()[2], "Error: Not found: {0}");
    EXPECT_EQ(notifications->Toasts[2].Flags, NotificationFlags::All);
    // Still the one run from the step before.
    EXPECT_EQ(starts.size(), 1u);
}

// The first correct answer takes Energy from 60 to 85 and Luck from 9 to 10. The second fills
// Energy, and with nothing left below its maximum the run ends. The character has no "Missing"
// here, which keeps neither the rewards nor the end from happening.
TEST_F(McqTriggersTest, ARefillRunRewardsCorrectAnswersAndEndsWhenTheLastAttributeIsFull) {
    AttributeRefillMcqRewardTrigger& trigger = PlaceRefill();
    player->attributes.Add("Energy", 0, 100, 60);
    player->attributes.Add("Luck", 0, 10, 9);

    // Something can still be refilled, so a wrong answer goes on, but by hand and without a
    // reward.
    EXPECT_EQ(Answer(trigger, false), Step::ManualGoNext);
    EXPECT_TRUE(player->attributes.changes.empty());
    EXPECT_EQ(Answer(trigger, true), Step::AutoGoNext);
    EXPECT_FLOAT_EQ(Value("Energy"), 85.0f);
    EXPECT_FLOAT_EQ(Value("Luck"), 10.0f);
    // Two changes for three rewards: no change is sent for the attribute the character lacks.
    ASSERT_EQ(player->attributes.changes.size(), 2u);
    for (const auto& change : player->attributes.changes) {
        EXPECT_FALSE(change.Relative) << change.Name;
        EXPECT_EQ(change.Flags,
                  CharacterAttributeModifyFlags::ForceChange | CharacterAttributeModifyFlags::IsClientAuthored);
    }
    // Changes carry the new value and not the difference: 60 + 25 = 85, where a relative change
    // would say 25.
    EXPECT_FLOAT_EQ(player->attributes.changes[0].Amount, 85.0f);
    // The answer that fills the last one is rewarded and ends the run.
    EXPECT_EQ(Answer(trigger, true), Step::End);
    // 85 + 25 would be 110; the value stops at the maximum of 100.
    EXPECT_FLOAT_EQ(Value("Energy"), 100.0f);
    // All full already: a wrong answer ends it too, and so does a character without attributes.
    EXPECT_EQ(Answer(trigger, false), Step::End);
    player->hasAttributes = false;
    EXPECT_EQ(Answer(trigger, true), Step::End);
}

TEST_F(McqTriggersTest, ALessonRowLearnsItsOwnBlockWhateverTheTowerRecommends) {
    // The tower recommends std-b, for a test. Whatever says std-a and Learn below can therefore
    // only come from the row.
    tower->activeStack = StackOf({{"std-a"}, {"std-b"}}, {"std-b"}, "Test");
    // A reference into the active stack, so the stack must not be replaced while the row points to
    // this standard.
    LumenspireStackStandard& standard = *tower->activeStack->GetStandard("std-a").Standard;
    standard.ThirdPartyLevelId = "level-a";
    player->attributes.Add("Energy", 0, 100, 50);

    Platform::Engine::GameObject& rowObject = scene->CreateGameObject("LearningRow");
    Platform::Engine::GameObject& buttonObject = scene->CreateGameObject("Learn", &rowObject.GetTransform());
    auto* button = buttonObject.AddComponent<Platform::Ui::Button>();
    auto* row = rowObject.AddComponent<FakeBlockLearningRow>();
    // Set before the triggers are added, because the trigger takes its buttons from the row.
    row->buttons = {button};
    const std::vector<LessonRowMcqTrigger*> triggers = McqTriggersContent::AddLessonRowTriggers(rowObject);
    ASSERT_EQ(triggers.size(), 1u);
    LessonRowMcqTrigger& trigger = *triggers[0];
    // Injected after the trigger was added, so that the new component is served too.
    container->InjectGameObject(rowObject);

    // A row that shows no block has nothing to ask about.
    button->GetOnClick().Invoke();
    EXPECT_TRUE(starts.empty());

    // The row's standard is looked up at the click: the same button now opens a run without new
    // wiring or injection.
    row->standard = &standard;
    button->GetOnClick().Invoke();
    ASSERT_EQ(starts.size(), 1u);
    const auto* lesson = dynamic_cast<const LessonMcqStartEventArgs*>(starts[0].get());
    ASSERT_NE(lesson, nullptr);
    EXPECT_EQ(lesson->BlockStandardId, "std-a");
    EXPECT_EQ(lesson->PlatformStandardId, "std-a");
    EXPECT_EQ(lesson->ThirdPartyLevelId, "level-a");
    EXPECT_EQ(lesson->Intent, Intent::Learn);
    EXPECT_EQ(lesson->McqTriggerInternalName, "TowerBlock");
    EXPECT_EQ(lesson->CustomTitle, "Learn");
    EXPECT_EQ(lesson->LiveCustomBehaviour(), &trigger);

    EXPECT_EQ(Answer(trigger, false), Step::ManualGoNext);
    // A wrong answer leaves Energy at 50; the correct one after it adds 5, giving 55.
    EXPECT_FLOAT_EQ(Value("Energy"), 50.0f);
    EXPECT_EQ(Answer(trigger, true), Step::AutoGoNext);
    EXPECT_FLOAT_EQ(Value("Energy"), 55.0f);
    // The run stays on the row's block after each answer.
    auto next = Next(trigger, Intent::Learn);
    const auto following = Run(next);
    ASSERT_NE(following, nullptr);
    EXPECT_EQ(following->PlatformStandardId, "std-a");
    EXPECT_EQ(following->Intent, Intent::Learn);
    // Without attributes a correct answer still moves on.
    player->hasAttributes = false;
    EXPECT_EQ(Answer(trigger, true), Step::AutoGoNext);
}

TEST_F(McqTriggersTest, TheNextStartMessageComesAfterTheTowerWasMovedOn) {
    CountingEntity& entity = PlaceEntity();
    // While this source is open the fake's refresh does not finish, which lets the test stop
    // between the refresh and the next message.
    towerService->pending = std::make_shared<Platform::Async::TaskCompletionSource<void>>();
    auto next = Next(entity, Intent::Test);
    // The refresh is asked for at once, before a frame has passed, with the question and the
    // intent given to the call.
    ASSERT_EQ(towerService->Refreshes.size(), 1u);
    EXPECT_EQ(towerService->Refreshes[0].Content->PlatformStandardId, "std-a");
    EXPECT_EQ(towerService->Refreshes[0].Intent, Intent::Test);
    Frames();
    EXPECT_FALSE(next.IsCompleted());
    // What the refresh did to the recommendation is what the next message follows.
    tower->activeStack->Recommendation.ProcessNextRecommendation(*tower->activeStack);
    // The recommendation was moved on while the refresh was still open. Had the trigger read it
    // before waiting, the message would name std-a.
    towerService->pending->TrySetResult();
    const auto following = Run(next);
    ASSERT_NE(following, nullptr);
    EXPECT_EQ(following->PlatformStandardId, "std-b");

    // Keeping the same start message: the tower still moves on, the popup keeps its message.
    entity.keepSameArgs = true;
    // Without a source the fake's refresh does not wait.
    towerService->pending = nullptr;
    auto kept = Next(entity);
    // Null tells the caller to keep the start message it has.
    EXPECT_EQ(Run(kept), nullptr);
    EXPECT_EQ(towerService->Refreshes.size(), 2u);

    // A failed refresh fails the call with its exception.
    towerService->pending = std::make_shared<Platform::Async::TaskCompletionSource<void>>();
    // The entity still keeps its message here, so the failure gets through even when no new
    // message would be built.
    auto failing = Next(entity);
    towerService->pending->TrySetException(std::make_exception_ptr(std::runtime_error("refresh failed")));
    Frames();
    ASSERT_TRUE(failing.IsFaulted());
    // GetResult throws the stored exception again with its own type.
    EXPECT_THROW(failing.GetResult(), std::runtime_error);
}

TEST_F(McqTriggersTest, TheContentPutsALessonTriggerOnEveryLearningRowAndARefillTriggerInTheScene) {
    // Neither recommended nor first in the stack, so a start message with std-c must come from the
    // second row.
    LumenspireStackStandard& second = *tower->activeStack->GetStandard("std-c").Standard;
    Platform::Engine::GameObject& popup = scene->CreateGameObject("Popup");
    std::vector<FakeBlockLearningRow*> rows;
    for (const char* name : {"Row1", "Row2"}) {
        Platform::Engine::GameObject& object = scene->CreateGameObject(name, &popup.GetTransform());
        Platform::Engine::GameObject& button = scene->CreateGameObject("Learn", &object.GetTransform());
        rows.push_back(object.AddComponent<FakeBlockLearningRow>());
        rows.back()->buttons = {button.AddComponent<Platform::Ui::Button>()};
    }
    // An inactive row has to be found as well; a search over active objects alone would leave it
    // without a trigger.
    rows[1]->GetGameObject().SetActive(false);
    rows[1]->standard = &second;
    // The triggers are expected in the order of the rows, which is what lets the loop compare them
    // by index.
    const std::vector<LessonRowMcqTrigger*> triggers = McqTriggersContent::AddLessonRowTriggers(popup);
    ASSERT_EQ(triggers.size(), 2u);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        EXPECT_EQ(triggers[i]->row, rows[i]);
        EXPECT_EQ(&triggers[i]->GetGameObject(), &rows[i]->GetGameObject());
        ASSERT_EQ(triggers[i]->triggerBtns.size(), 1u);
        // Each trigger must hold the button of its own row and not one found elsewhere under the
        // popup.
        EXPECT_EQ(triggers[i]->triggerBtns[0].Get(), rows[i]->buttons[0].Get());
    }
    container->InjectGameObject(popup);
    rows[1]->buttons[0].Get()->GetOnClick().Invoke();
    ASSERT_EQ(starts.size(), 1u);
    // The click on the second row must come from the second trigger; the first stays silent.
    EXPECT_EQ(starts[0]->SourceId, triggers[1]->McqId);
    EXPECT_EQ(starts[0]->PlatformStandardId, "std-c");

    // Not injected, since only the rewards it is built with are looked at. The amount is checked
    // to be above zero and is otherwise free to change.
    AttributeRefillMcqRewardTrigger& refill = McqTriggersContent::BuildAttributeRefillTrigger(*scene);
    ASSERT_EQ(refill.attributeRewards.size(), 1u);
    EXPECT_EQ(refill.attributeRewards[0].AttributeName, "Energy");
    EXPECT_GT(refill.attributeRewards[0].Value, 0.0f);
}

}  // namespace
}  // namespace Game::Questions::Testing
