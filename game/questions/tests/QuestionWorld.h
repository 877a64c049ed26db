/*
 * Supplies the data and wiring that question service tests run on. Free functions make students,
 * questions and stacks, the stacks by way of JSON text that is parsed back. The fixture keeps its
 * fakes as public members and registers those same instances, so a test can reach what the
 * services were given. The order is to construct the fixture, adjust the fakes, call Build, and
 * then use Resolve and Publish on the container or Run and Frames on the engine. Mastery
 * announcements collect in one list of strings for a test to read.
 */
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Platform/Bus/BusRegistration.h"
#include "Platform/Di/Container.h"
#include "Platform/Di/ContainerBuilder.h"
#include "Platform/Engine/Scene.h"
#include "Platform/Engine/SceneManager.h"
#include "Platform/Json/DocumentReader.h"
#include "Platform/Testing/SteppedEngine.h"
#include "game/auth/api/GameAuthStateChangeEventArgs.h"
#include "game/economy/api/testing/FakeCoinRewardService.h"
#include "game/platformdata/api/LumenspireStack.h"
#include "game/platformdata/api/LumenspireStudent.h"
#include "game/questions/api/MCQConfig.h"
#include "game/questions/api/MCQLocalizationDatabase.h"
#include "game/questions/api/McqEventArgs.h"
#include "game/questions/api/testing/FakeMcqDatabaseService.h"
#include "game/startup/api/Config/GameConfig.h"
#include "game/startup/api/testing/FakeStateContainer.h"
#include "game/tower/api/TowerEventArgs.h"
#include "game/tower/api/testing/FakeTower.h"
#include "game/tower/api/testing/FakeTowerRefreshService.h"

namespace Game::Questions::Testing {

using Game::PlatformData::LumenspireStack;
using Game::PlatformData::StandardBasedStudentRecommendationsIntent;

// One standard of a test stack: its id, its app mastery and whether it is learned.
struct StandardRow {
    // Serves both as platformStandardId and as the tail of the name: "S1" gives the name "Standard
    // S1".
    std::string Id;
    // Written as masteryPercentage and independent of Learned: a row with 100 and false still
    // reads LEARNING and NOT_PASSED.
    float Mastery = 0.0f;
    bool Learned = false;
    // Zero or less leaves masteryRewards out of the JSON instead of writing an amount of 0.
    int MasteryReward = 0;
};

// A stack read from the platform's JSON: one grade and course holding the standards (the
// first at the top), recommending `recommended` in order with the intent.
inline std::shared_ptr<LumenspireStack> StackOf(const std::vector<StandardRow>& standards,
                                                const std::vector<std::string>& recommended,
                                                const std::string& intent = "Learn") {
    // Made an array explicitly, because a default json value is null and an empty list of
    // standards would then be written as null rather than [].
    nlohmann::json list = nlohmann::json::array();
    for (const StandardRow& row : standards) {
        // In nlohmann a brace list made up of string-keyed pairs becomes an object and other lists
        // become arrays, so the number of braces here decides the shape. Learned sets state and
        // signal together, which keeps the two from contradicting each other.
        nlohmann::json standard = {{"name", "Standard " + row.Id},
                                   {"platformStandardId", row.Id},
                                   {"state", row.Learned ? "LEARNED" : "LEARNING"},
                                   {"dataSources",
                                    {{"app",
                                      {{"signal", row.Learned ? "PASSED" : "NOT_PASSED"},
                                       {"masteryPercentage", row.Mastery},
                                       {"timestamp", "2024-03-05T14:00:00Z"}}}}}};
        // The extra brace level makes currencyRewards an array: a reward of 5 yields one entry
        // whose amount is 5.
        if (row.MasteryReward > 0)
            standard["masteryRewards"] = {{"currencyRewards", {{{"amount", row.MasteryReward}}}}};
        list.push_back(std::move(standard));
    }
    // The ids are not matched against the rows, so a test can also recommend a standard that its
    // stack does not hold.
    nlohmann::json recommendations = nlohmann::json::array();
    for (const std::string& id : recommended) recommendations.push_back({{"platformStandardId", id}});
    // Grades, courses, domains and clusters are arrays of one object each; the rows keep their
    // order inside the single cluster.
    const nlohmann::json stack = {
        {"nextRecommendedSteps", {{"intent", intent}, {"type", "standard"}, {"recommendations", recommendations}}},
        {"grades",
         {{{"name", "Level 300"},
           {"courses",
            {{{"name", "Grade 3 Math"},
              {"domains", {{{"name", "D"}, {"clusters", {{{"name", "C"}, {"standards", list}}}}}}}}}}}}}};
    auto read = std::make_shared<LumenspireStack>();
    // Dumping to text and reading it back fills the stack through its JSON conversion, so a field
    // name changed there has to change in the literals above too.
    Platform::Json::ReadDocument(stack.dump()).get_to(*read);
    return read;
}

inline std::shared_ptr<Game::PlatformData::LumenspireStudent> StudentNamed(const std::string& id) {
    auto student = std::make_shared<Game::PlatformData::LumenspireStudent>();
    student->StudentId = id;
    return student;
}

// A question of course C1 for a standard.
inline std::shared_ptr<const GeneratedContent> QuestionOf(const std::string& standardId, const std::string& id = "q") {
    // Filled through a mutable pointer and handed out as pointer to const, so the fields must be
    // set before the return. Two calls without an id both give "q"; pass ids when a test has to
    // tell questions apart.
    auto question = std::make_shared<GeneratedContent>();
    question->ContentTypeId = "MCQ Math";
    question->GeneratedContentId = id;
    question->PlatformStandardId = standardId;
    question->PlatformCourseId = "C1";
    question->CourseName = "Grade 3 Math";
    return question;
}

// The brokers and fakes the question services talk to, on a stepped engine; the own tower
// is student-ada's and shows `tower.activeStack`.
class QuestionWorld : public ::testing::Test {
public:
    QuestionWorld() {
        state->Student = StudentNamed("student-ada");
        // The tower and the state container hold the same student object. Giving state->Student a
        // new object later leaves the tower with the old owner unless this is reassigned as well.
        tower->owner = state->Student;
        localization->McqNoQuestionsFoundTooltip.defaultValue = "No questions";
        localization->McqInvalidContentTypeTooltip.defaultValue = "Wrong type";
    }
    ~QuestionWorld() override {
        // The subscription made in Build captures this and writes to a member, so it ends before
        // the container is disposed. The container is null when a test never called Build.
        subscriptions.Dispose();
        if (container) container->Dispose();
    }

    // Not called by the constructor: a test calls it once its fakes are ready, and Register can
    // reach the override of a derived fixture, which a virtual call from the base constructor
    // would not.
    void Build() {
        Platform::Di::ContainerBuilder builder;
        const auto bus = Platform::Bus::RegisterMessageBus(builder);
        Platform::Bus::RegisterMessageBroker<Game::Auth::GameAuthStateChangeEventArgs>(builder, bus);
        Platform::Bus::RegisterMessageBroker<Game::Tower::TowerStatusChangedEventArgs>(builder, bus);
        Platform::Bus::RegisterMessageBroker<Game::Tower::TowerRecommendedStepChangeEventArgs>(builder, bus);
        Platform::Bus::RegisterMessageBroker<LevelMasteredEventArgs>(builder, bus);
        Platform::Bus::RegisterMessageBroker<McqRewardsEarnedEventArgs>(builder, bus);
        builder.RegisterInstance(database).As<IMcqDatabaseService>();
        builder.RegisterInstance(config);
        builder.RegisterInstance(localization);
        builder.RegisterInstance(gameConfig);
        builder.RegisterInstance(state).As<Game::Startup::IStateContainer>();
        builder.RegisterInstance(tower).As<Game::Tower::IPlayerTower>();
        builder.RegisterInstance(refresh).As<Game::Tower::ITowerRefreshService>();
        builder.RegisterInstance(coins).As<Game::Economy::ICoinRewardService>();
        // Has to come before builder.Build(), since what a derived fixture adds must be part of
        // the container created there.
        Register(builder);
        container = builder.Build();
        // Subscribed before Build returns, so masteries published by the test afterwards are
        // recorded from the first one on.
        subscriptions.Add(Resolve<Platform::Bus::ISubscriber<LevelMasteredEventArgs>>()->Subscribe(
            [this](const LevelMasteredEventArgs& args) {
                // A recommended mastery of "S1" with source "quiz" is stored as "S1 from quiz
                // recommended", and without the recommendation as "S1 from quiz". A question
                // without a standard id starts with " from".
                mastered.push_back(args.GeneratedContent->PlatformStandardId.value_or("") + " from " + args.SourceId +
                                   (args.WasRecommended ? " recommended" : ""));
            }));
    }

    // A test's own registrations.
    virtual void Register(Platform::Di::ContainerBuilder&) {}

    template <class T>
    std::shared_ptr<T> Resolve() {
        // Needs Build to have run, because the container pointer is null until then.
        return container->Resolve<T>();
    }
    template <class T>
    void Publish(const T& message) {
        Resolve<Platform::Bus::IPublisher<T>>()->Publish(message);
    }
    template <class T>
    T Run(Platform::Async::Task<T>& task) {
        // The engine is stepped here because the test itself drives the frames. The task is taken
        // by reference, so the caller keeps it in a named variable; T may be void, as a return of
        // a void expression is allowed.
        engine.StepUntil([&task] { return task.IsCompleted(); }, 20);
        // EXPECT is used because gtest's fatal ASSERT macros work only in functions returning
        // void.
        EXPECT_TRUE(task.IsCompleted());
        return task.GetResult();
    }
    void Frames(int count = 3) { engine.Steps(count); }
    // A scene for the components a test places, loaded when first asked for.
    Platform::Engine::Scene& Scene() {
        if (!scene) {
            // The scene gets an empty setup callback, so a test starts without objects from it.
            // Registration and loading happen once; later calls return the stored scene.
            engine.Get().Scenes().RegisterScene("Questions", [](Platform::Engine::Scene&) {});
            scene = &engine.Get().Scenes().LoadScene("Questions");
        }
        return *scene;
    }

    Platform::Testing::SteppedEngine engine;
    // Points at the scene that the engine's scene manager returned; the fixture never deletes it.
    // Null until Scene() is first called.
    Platform::Engine::Scene* scene = nullptr;
    std::shared_ptr<FakeMcqDatabaseService> database = std::make_shared<FakeMcqDatabaseService>();
    std::shared_ptr<MCQConfig> config = std::make_shared<MCQConfig>();
    std::shared_ptr<MCQLocalizationDatabase> localization = std::make_shared<MCQLocalizationDatabase>();
    std::shared_ptr<Game::Startup::GameConfig> gameConfig = std::make_shared<Game::Startup::GameConfig>();
    std::shared_ptr<Game::Startup::Testing::FakeStateContainer> state =
        std::make_shared<Game::Startup::Testing::FakeStateContainer>();
    std::shared_ptr<Game::Tower::Testing::FakeTower> tower = std::make_shared<Game::Tower::Testing::FakeTower>(true);
    std::shared_ptr<Game::Tower::Testing::FakeTowerRefreshService> refresh =
        std::make_shared<Game::Tower::Testing::FakeTowerRefreshService>();
    std::shared_ptr<Game::Economy::Testing::FakeCoinRewardService> coins =
        std::make_shared<Game::Economy::Testing::FakeCoinRewardService>();
    std::shared_ptr<Platform::Di::Container> container;
    // Filled in the order the announcements arrive and never cleared by the fixture.
    std::vector<std::string> mastered;
    Platform::Bus::SubscriptionBag subscriptions;
};

}  // namespace Game::Questions::Testing
