#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "Platform/Async/CancellationToken.h"
#include "Platform/Async/Task.h"
#include "Platform/Bus/Interfaces.h"
#include "Platform/Engine/Fwd.h"
#include "Platform/Engine/ObjectHandle.h"
#include "Platform/Ui/Fwd.h"
#include "base/math/Random.h"
#include "base/pools/ExtendedObjectPool.h"
#include "base/results/UtcDateTime.h"
#include "game/platformdata/api/LumenspireStack.h"
#include "game/questions/Popup/McqPopupEnums.h"
#include "game/questions/api/GeneratedContent.h"
#include "game/questions/api/IMcqGeneratedContentService.h"
#include "game/questions/api/MCQConfig.h"
#include "game/questions/api/MCQLocalizationDatabase.h"
#include "game/questions/api/McqEventArgs.h"
#include "game/tower/api/IPlayerTower.h"
#include "game/ui/api/UIPopup.h"
#include "game/world/api/Components/CompositeSubscriberComponent.h"

namespace Game::Questions {

class FormulaText;
class McqChoiceComponent;
class McqFullscreenQuestion;
class McqQuestionImage;
class McqQuestionPopupLayoutManager;

// The one screen of every question run.
//   inputs: start messages (a run opens; one arriving while a run is open first ends that
//           run), answers (McqChoiceSelectEventArgs, awaited by the answer button),
//           completed reports, the retry, next, report and full-screen buttons, and the
//           window's hide event (the run ends);
//   state:  the run's start message and what the last fetch copied from it (standard,
//           intent, trigger id, handler), the level id held across runs, the question shown
//           with the time it appeared, the cancellation of the question fetch, and counters
//           of runs and fetches that tell an answer's handling whether the popup moved on;
//   output: the question with its answer buttons, the answer sent for the question it was
//           given on, the trigger asked for the next step, McqLevelChangeEventArgs,
//           McqReportStartEventArgs, and the trigger's Close when the run ends.
// An answer's handling runs to its end whatever the popup does meanwhile, but acts on the
// screen only while the popup still shows that answer's question in the same run.
class McqQuestionPopup : public Game::World::CompositeSubscriberComponent {
public:
    // Builds one answer button under the parent, not yet injected.
    using ChoiceTemplate = std::function<McqChoiceComponent&(Platform::Ui::RectTransform& parent)>;

    // Content.
    Game::UI::UIPopup* popup = nullptr;
    McqQuestionPopupLayoutManager* layoutManager = nullptr;
    Platform::Engine::GameObject* nextQuestionPlaceholder = nullptr;
    Platform::Engine::GameObject* loadingContainer = nullptr;
    Platform::Ui::Label* titleText = nullptr;
    Platform::Ui::Label* errorText = nullptr;
    Platform::Ui::Label* masteryText = nullptr;
    Platform::Engine::GameObject* masteryPercentParent = nullptr;
    Platform::Ui::Slider* masteryPercentSlider = nullptr;
    Platform::Ui::Label* masteryPercentText = nullptr;
    FormulaText* questionText = nullptr;
    Platform::Engine::GameObject* questionImageContainer = nullptr;
    McqQuestionImage* questionImage = nullptr;
    McqFullscreenQuestion* fullscreenQuestion = nullptr;
    Platform::Engine::GameObject* contentView = nullptr;
    Platform::Engine::GameObject* loadingView = nullptr;
    Platform::Engine::GameObject* errorView = nullptr;
    Platform::Ui::Button* retryButton = nullptr;
    Platform::Ui::Button* nextQuestionButton = nullptr;
    Platform::Ui::Button* reportButton = nullptr;
    Platform::Ui::Button* showFullscreenQuestionButton = nullptr;
    ChoiceTemplate choiceTemplate;
    Platform::Ui::RectTransform* choiceContainer = nullptr;

    // Cancels the question being fetched and fetches the next one for the run's start
    // message; fire and forget.
    void FetchNextQuestion();
    // The question enlarged over the screen.
    void ShowFullscreenQuestion();
    // Asks for a report of the question shown.
    void ReportQuestion();

    bool IsRunOpen() const { return _runOpen; }
    McqPopupViewType ViewType() const { return _viewType; }
    bool IsBusy() const;
    const std::shared_ptr<const GeneratedContent>& CurrentQuestion() const { return _question; }
    const std::shared_ptr<const McqStartEventArgs>& CurrentStartArgs() const { return _startArgs; }
    // The answer buttons of the question shown, in order.
    std::vector<McqChoiceComponent*> Choices() const;

protected:
    void OnConstruct() override;
    std::vector<Platform::Bus::Subscription> SubscribeToEvents() override;

private:
    struct PooledChoice {
        McqChoiceComponent* Choice = nullptr;
        Platform::Engine::ObjectHandle<McqChoiceComponent> Handle;
        bool operator==(const PooledChoice& other) const { return Choice == other.Choice; }
    };
    // What an answer is sent with, taken when it arrives.
    struct AnswerContext {
        std::shared_ptr<const GeneratedContent> Question;
        std::string TriggerId;
        Game::PlatformData::StandardBasedStudentRecommendationsIntent Intent =
            Game::PlatformData::StandardBasedStudentRecommendationsIntent::Learn;
        Base::Results::UtcDateTime ShownAt{};
        std::shared_ptr<const McqStartEventArgs> HandlerArgs;
        std::uint64_t Run = 0;
        std::uint64_t Fetch = 0;
    };

    void OnPhaseChanged(const McqPhaseChangeEventArgs& args);
    void OnReport(const McqReportEventArgs& args);
    void OnWindowHidden();
    // Ends the open run: the fetch stops, the trigger is told, the enlarged question goes.
    void CloseRun();
    Platform::Async::Task<void> FetchNextQuestionAsync();
    Platform::Async::Task<void> HandleChoiceAsync(std::shared_ptr<const McqChoiceSelectEventArgs> choice,
                                                  Platform::Async::CancellationToken cancellation);
    void CopyRunSettings();
    void SetTitle(const std::string& title);
    void Display(std::shared_ptr<const GeneratedContent> question, const IMcqContent& content);
    void ShowMasteryLabel(Game::PlatformData::StandardBasedStudentRecommendationsIntent intent,
                          const std::string& label, const std::string& percentageText, float percentage);
    void SetView(McqPopupViewType view);
    void ShowError(const std::string& text);
    void SetBusy(bool busy);
    void SetNextButtonVisible(bool visible);
    void CancelQuestionFetch();
    // The popup still shows the answer's question in the answer's run.
    bool IsCurrent(const AnswerContext& context) const;
    bool IsSameRun(const AnswerContext& context) const { return _runOpen && context.Run == _runId; }
    PooledChoice CreateChoice();
    std::shared_ptr<Game::PlatformData::LumenspireStack> ActiveStack() const;

    std::shared_ptr<Platform::Bus::ISubscriber<McqPhaseChangeEventArgs>> _phaseSubscriber;
    std::shared_ptr<Platform::Bus::IAsyncSubscriber<McqChoiceSelectEventArgs>> _choiceSubscriber;
    std::shared_ptr<Platform::Bus::ISubscriber<McqReportEventArgs>> _reportSubscriber;
    std::shared_ptr<Platform::Bus::IPublisher<McqReportEventArgs>> _reportPublisher;
    std::shared_ptr<Platform::Bus::IPublisher<McqLevelChangeEventArgs>> _levelChangePublisher;
    std::shared_ptr<IMcqGeneratedContentService> _contentService;
    std::shared_ptr<const MCQConfig> _config;
    std::shared_ptr<const MCQLocalizationDatabase> _localization;
    std::shared_ptr<Game::Tower::IPlayerTower> _playerTower;
    std::shared_ptr<Base::Math::Random> _random;
    std::unique_ptr<Base::Pools::ExtendedObjectPool<PooledChoice>> _choicePool;

    std::shared_ptr<const McqStartEventArgs> _startArgs;
    // Copied from the start message by the last fetch.
    std::shared_ptr<const McqStartEventArgs> _handlerArgs;
    std::string _subject;
    std::string _contentTypeId;
    std::string _platformStandardId;
    std::string _triggerId;
    Game::PlatformData::StandardBasedStudentRecommendationsIntent _intent =
        Game::PlatformData::StandardBasedStudentRecommendationsIntent::Learn;
    // Kept across runs: the first question of a later run on another level announces it.
    std::string _levelId;
    Base::Results::UtcDateTime _shownAt{};
    std::shared_ptr<const GeneratedContent> _question;
    std::optional<Platform::Async::CancellationTokenSource> _questionCts;
    McqPopupViewType _viewType = McqPopupViewType::Loading;
    bool _runOpen = false;
    std::uint64_t _runId = 0;
    std::uint64_t _fetchId = 0;
};

}  // namespace Game::Questions
