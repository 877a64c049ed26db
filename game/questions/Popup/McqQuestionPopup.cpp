/*
 * Runs the question popup from a start message until its window closes. OnPhaseChanged opens a run
 * and fetches; Display paints the question and its pooled buttons; a click comes back over the bus
 * to HandleChoiceAsync, which lets a custom handler judge it, records it and then fetches again,
 * waits for the player or closes. These steps wait on services, so state can change under them:
 * _runId changes when a run opens or closes, _fetchId with each fetch, and an answer keeps its own
 * copies to tell whether it still concerns the screen.
 */
#include "game/questions/Popup/McqQuestionPopup.h"

#include <exception>
#include <span>

#include "Platform/Async/FrameWaits.h"
#include "Platform/Async/OperationCanceledException.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Log/Debug.h"
#include "Platform/Ui/Button.h"
#include "Platform/Ui/Label.h"
#include "Platform/Ui/RectTransform.h"
#include "Platform/Ui/Slider.h"
#include "base/sceneobjects/ArrayShuffler.h"
#include "base/utils/CompositeFormat.h"
#include "base/utils/StringUtils.h"
#include "game/questions/Popup/FormulaText.h"
#include "game/questions/Popup/McqChoiceComponent.h"
#include "game/questions/Popup/McqFullscreenQuestion.h"
#include "game/questions/Popup/McqQuestionImage.h"
#include "game/questions/Popup/McqQuestionPopupLayoutManager.h"
#include "game/questions/api/ICustomMcqHandler.h"

namespace Game::Questions {

using Game::PlatformData::StandardBasedStudentRecommendationsIntent;
using Platform::Log::Debug;

namespace {

void SetActive(Platform::Engine::GameObject* gameObject, bool active) {
    if (gameObject) gameObject->SetActive(active);
}

bool IsBlank(const std::string& text) { return Base::Utils::StringUtils::IsNullOrWhiteSpace(text); }

// Null when there is no start message or it gives no live handler. Callers ask again for each use
// and hold no handler pointer across a wait.
ICustomMcqHandler* HandlerOf(const std::shared_ptr<const McqStartEventArgs>& args) {
    return args ? args->LiveCustomBehaviour() : nullptr;
}

// A question can be answered when it offers an option and one of them is right.
bool IsAnswerable(const IMcqContent& content) {
    for (const McqOption& option : content.Options()) {
        if (option.Correct) return true;
    }
    return false;
}

std::string DisplayNameOf(const GeneratedContent& question) {
    if (question.StandardName && !question.StandardName->empty()) return *question.StandardName;
    return question.StandardId.value_or("");
}

}  // namespace

void McqQuestionPopup::OnConstruct() {
    Platform::Di::IObjectResolver& resolver = Resolver();
    _phaseSubscriber = resolver.Resolve<Platform::Bus::ISubscriber<McqPhaseChangeEventArgs>>();
    _choiceSubscriber = resolver.Resolve<Platform::Bus::IAsyncSubscriber<McqChoiceSelectEventArgs>>();
    _reportSubscriber = resolver.Resolve<Platform::Bus::ISubscriber<McqReportEventArgs>>();
    _reportPublisher = resolver.Resolve<Platform::Bus::IPublisher<McqReportEventArgs>>();
    _levelChangePublisher = resolver.Resolve<Platform::Bus::IPublisher<McqLevelChangeEventArgs>>();
    _contentService = resolver.Resolve<IMcqGeneratedContentService>();
    _config = resolver.Resolve<MCQConfig>();
    _localization = resolver.Resolve<MCQLocalizationDatabase>();
    _playerTower = resolver.Resolve<Game::Tower::IPlayerTower>();
    // The game's shared generator when there is one; the order of the options is not a
    // secret, any source will do.
    _random = resolver.TryResolve<Base::Math::Random>();
    if (!_random) _random = std::make_shared<Base::Math::Random>();

    // The last three callbacks reach the button through its handle and skip one that the handle no
    // longer resolves to.
    _choicePool = std::make_unique<Base::Pools::ExtendedObjectPool<PooledChoice>>(
        [this] { return CreateChoice(); },
        [](const PooledChoice& item) {
            if (McqChoiceComponent* choice = item.Handle.Get()) choice->GetGameObject().SetActive(true);
        },
        [](const PooledChoice& item) {
            if (McqChoiceComponent* choice = item.Handle.Get()) choice->GetGameObject().SetActive(false);
        },
        [](const PooledChoice& item) {
            if (McqChoiceComponent* choice = item.Handle.Get())
                Platform::Engine::GameObject::Destroy(choice->GetGameObject());
        },
        Base::Pools::ObjectPoolSettings{});

    if (popup) popup->onHide.AddListener([this] { OnWindowHidden(); });
    if (retryButton) retryButton->GetOnClick().AddListener([this] { FetchNextQuestion(); });
    if (nextQuestionButton) nextQuestionButton->GetOnClick().AddListener([this] { FetchNextQuestion(); });
    if (reportButton) reportButton->GetOnClick().AddListener([this] { ReportQuestion(); });
    if (showFullscreenQuestionButton)
        showFullscreenQuestionButton->GetOnClick().AddListener([this] { ShowFullscreenQuestion(); });
}

std::vector<Platform::Bus::Subscription> McqQuestionPopup::SubscribeToEvents() {
    std::vector<Platform::Bus::Subscription> subscriptions;
    subscriptions.push_back(
        _phaseSubscriber->Subscribe([this](const McqPhaseChangeEventArgs& args) { OnPhaseChanged(args); }));
    subscriptions.push_back(SubscribeAsync<McqChoiceSelectEventArgs>(
        *_choiceSubscriber,
        [this](std::shared_ptr<const McqChoiceSelectEventArgs> choice, Platform::Async::CancellationToken token) {
            return HandleChoiceAsync(std::move(choice), std::move(token));
        }));
    subscriptions.push_back(_reportSubscriber->Subscribe([this](const McqReportEventArgs& args) { OnReport(args); }));
    return subscriptions;
}

McqQuestionPopup::PooledChoice McqQuestionPopup::CreateChoice() {
    if (!choiceTemplate || !choiceContainer)
        throw std::logic_error("McqQuestionPopup: the answer button template or its container is not set");
    McqChoiceComponent& choice = choiceTemplate(*choiceContainer);
    // The button resolves its bus publisher and subscriber for itself, so it is injected before
    // the pool hands it out.
    Resolver().InjectGameObject(choice.GetGameObject());
    return {&choice, Platform::Engine::ObjectHandle<McqChoiceComponent>(&choice)};
}

std::vector<McqChoiceComponent*> McqQuestionPopup::Choices() const {
    std::vector<McqChoiceComponent*> choices;
    if (!_choicePool) return choices;
    for (const PooledChoice& item : _choicePool->GetActiveItems()) {
        if (McqChoiceComponent* choice = item.Handle.Get()) choices.push_back(choice);
    }
    return choices;
}

// -- the run --

void McqQuestionPopup::OnPhaseChanged(const McqPhaseChangeEventArgs& args) {
    const auto* start = dynamic_cast<const McqStartEventArgs*>(&args);
    if (!start) return;
    // One popup, one run: a run of another trigger still open is closed as the new one takes
    // the popup, so its trigger hears that it ended. A trigger that starts again goes on
    // with its run: an end of it now would read as the end of the run just begun.
    if (_runOpen && !(_startArgs && _startArgs->SourceId == start->SourceId)) CloseRun();
    // A copy of its own, since the message is only lent to this call and later fetches of the run
    // read it again.
    _startArgs = start->Clone();
    _runOpen = true;
    // Answers still being handled carry the old id, so they can no longer act on this run. This
    // matters when the same trigger starts again, as CloseRun is not called then.
    ++_runId;
    if (popup) popup->Toggle(true);
    FetchNextQuestion();
}

void McqQuestionPopup::OnReport(const McqReportEventArgs& args) {
    // ReportQuestion publishes its start message under the same event type, so the popup hears
    // itself; only a completed report moves on.
    if (!dynamic_cast<const McqReportCompleteEventArgs*>(&args)) return;
    if (!_runOpen) return;
    FetchNextQuestion();
}

void McqQuestionPopup::OnWindowHidden() {
    if (_runOpen) {
        CloseRun();
    } else if (fullscreenQuestion) {
        fullscreenQuestion->Hide(true);
    }
}

void McqQuestionPopup::CloseRun() {
    // Cleared before the handler is called: if its Close hides the window, OnWindowHidden then
    // finds no open run and does not come back here.
    _runOpen = false;
    ++_runId;
    CancelQuestionFetch();
    // Uses the handler the latest question was fetched with; _startArgs may already hold the
    // settings for the next one.
    if (ICustomMcqHandler* handler = HandlerOf(_handlerArgs)) {
        try {
            handler->Close();
        } catch (...) {
            // A handler that throws is only logged, so the fullscreen view is still hidden and a
            // new run waiting in OnPhaseChanged still begins.
            Debug::LogException(std::current_exception(), this);
        }
    }
    if (fullscreenQuestion) fullscreenQuestion->Hide(true);
}

void McqQuestionPopup::CancelQuestionFetch() {
    if (!_questionCts) return;
    // The fetch holds its own copy of the token and checks it after its wait, so it learns of the
    // cancellation though the source is dropped here.
    _questionCts->Cancel();
    _questionCts.reset();
}

// -- fetching --

void McqQuestionPopup::FetchNextQuestion() { FetchNextQuestionAsync().Forget(); }

Platform::Async::Task<void> McqQuestionPopup::FetchNextQuestionAsync() {
    CancelQuestionFetch();
    _questionCts.emplace(
        Platform::Async::CancellationTokenSource::CreateLinkedTokenSource({GetDestroyCancellationToken()}));
    const Platform::Async::CancellationToken token = _questionCts->Token();
    // _question stays the old one until Display, so this count is what tells an answer in progress
    // that the popup has moved on.
    ++_fetchId;
    SetView(McqPopupViewType::Loading);
    if (!_startArgs) {
        ShowError(_localization->McqInvalidContentTooltip.GetValue());
        co_return;
    }
    CopyRunSettings();
    // Copies, because a newer fetch can overwrite the members while this one waits.
    const std::string contentTypeId = _contentTypeId;
    const std::string standardId = _platformStandardId;
    const int maxInvalid = _config->MaxConsecutiveInvalidQuestions;

    // Inputs: the run's content type and standard. State: the questions passed over in a
    // row. Output: a question shown, or the error view; a cancelled fetch ends silently.
    for (int invalid = 0;;) {
        ContentResponse response = ContentResponse::FromCancelled();
        try {
            Platform::Async::Task<ContentResponse> fetching =
                _contentService->GenerateContentAsync(contentTypeId, standardId, token);
            response = co_await fetching;
        } catch (const Platform::Async::OperationCanceledException&) {
            co_return;
        } catch (...) {
            if (token.IsCancellationRequested()) co_return;
            Debug::LogException(std::current_exception(), this);
            ShowError(_localization->McqInvalidContentTooltip.GetValue());
            co_return;
        }
        // The service may still answer normally after this fetch was cancelled; showing that
        // answer would overwrite the view of a newer fetch.
        if (token.IsCancellationRequested() || response.Cancelled()) co_return;
        if (!response.Success()) {
            ShowError(response.Error().value_or(""));
            co_return;
        }
        const std::shared_ptr<const GeneratedContent> question = response.Data();
        const IMcqContent* content = question ? question->McqContent() : nullptr;
        if (!content) {
            ShowError(_localization->McqInvalidContentTooltip.GetValue());
            co_return;
        }
        if (IsAnswerable(*content)) {
            Display(question, *content);
            co_return;
        }
        ++invalid;
        Debug::LogWarning("McqQuestionPopup: question " + question->GeneratedContentId.value_or("") + " of " +
                              standardId + " has no correct option; passed over",
                          this);
        // With a limit of 3, the first two unanswerable questions lead to another request and the
        // third to the error view; a limit of 0 or 1 stops at the first.
        if (invalid >= maxInvalid) {
            ShowError(_localization->McqInvalidContentTooltip.GetValue());
            co_return;
        }
    }
}

// Moves the start message's settings into the members the screen uses. It needs _startArgs to be
// set, and runs only at a fetch, so settings that arrive while a question is up wait until the
// next one, apart from the title. SetTitle comes last because it reads the subject, standard and
// intent copied before it.
void McqQuestionPopup::CopyRunSettings() {
    const McqStartEventArgs& start = *_startArgs;
    _subject = start.Subject;
    _contentTypeId = start.ContentTypeId;
    _triggerId = start.SourceId;
    _handlerArgs = _startArgs;
    _platformStandardId = start.PlatformStandardId;
    _intent = start.Intent;
    // Ordinal.
    if (!IsBlank(_levelId) && _levelId != start.ThirdPartyLevelId)
        _levelChangePublisher->Publish(McqLevelChangeEventArgs{start.ThirdPartyLevelId});
    // Replaced after the comparison above, which needs the previous level. Going from blank to A
    // publishes nothing, from A to B publishes B, and from A to A is silent.
    _levelId = start.ThirdPartyLevelId;
    SetTitle(start.CustomTitle);
}

// A blank title falls back to the subject. When the intent is Learn and the standard is found in a
// grade, the grade's name goes in front: the subject Math in a grade named Grade 3 gives "Grade 3:
// Math".
void McqQuestionPopup::SetTitle(const std::string& title) {
    std::string text = IsBlank(title) ? _subject : title;
    if (_intent == StandardBasedStudentRecommendationsIntent::Learn) {
        if (const auto stack = ActiveStack()) {
            const Game::PlatformData::LumenspireStackStandardLocation found = stack->GetStandard(_platformStandardId);
            if (found.Standard && stack->Grades && found.GradeIndex >= 0 &&
                static_cast<std::size_t>(found.GradeIndex) < stack->Grades->size()) {
                text = (*stack->Grades)[static_cast<std::size_t>(found.GradeIndex)].DisplayName + ": " + text;
            }
        }
    }
    if (titleText) titleText->SetText(std::move(text));
}

std::shared_ptr<Game::PlatformData::LumenspireStack> McqQuestionPopup::ActiveStack() const {
    return _playerTower ? _playerTower->ActiveStack() : nullptr;
}

// -- showing a question --

void McqQuestionPopup::Display(std::shared_ptr<const GeneratedContent> question, const IMcqContent& content) {
    SetView(McqPopupViewType::Content);
    // A new question has no answer in progress.
    SetBusy(false);
    const auto stack = ActiveStack();
    const auto [percentage, percentageText] =
        stack ? stack->GetMasteryPercentage(question->PlatformStandardId.value_or(""))
              : std::pair<float, std::string>{0.0f, "0%"};
    ShowMasteryLabel(_intent, DisplayNameOf(*question), percentageText, percentage);
    if (layoutManager && questionText) layoutManager->Layout(content, *questionText);

    // Off before the new picture is requested, so that the box of the previous question does not
    // stay up while this one loads or when it has no picture.
    SetActive(questionImageContainer, false);
    const std::optional<StimulusImage>& picture = content.StimulusImage();
    if (questionImage) {
        if (picture && !IsBlank(picture->Url)) {
            questionImage->Repaint(Game::PlatformData::DownloadableImageContext::FromUrl(picture->Url));
        } else {
            // The previous question's picture must not arrive into this one.
            questionImage->Cancel();
        }
    }

    // Release comes before the Get calls below so that the buttons on screen can be reused. It
    // also switches them off, which cancels a repaint still pending from the last question.
    _choicePool->ReleaseAll();
    // The shuffled copy the screen shows; the question record keeps its own order.
    std::vector<McqOption> options = content.Options();
    Base::SceneObjects::ArrayShuffler::Shuffle(std::span<McqOption>(options), *_random);
    // Added after the shuffle so that the skip answer stays last: three options give four buttons,
    // the fourth being this one.
    if (!options.empty()) {
        McqOption skip;
        skip.Correct = false;
        skip.Skipped = true;
        skip.Answer = _localization->McqIDontKnow.GetValue();
        options.push_back(std::move(skip));
    }
    _shownAt = Base::Results::UtcNow();
    // The buttons and the popup share this very pointer; answers are matched to the question by
    // it, not by content.
    _question = question;
    for (McqOption& option : options) {
        const PooledChoice item = _choicePool->Get();
        McqChoiceComponent* choice = item.Handle.Get();
        if (!choice) continue;
        // A reused button keeps its old place among its siblings; moving each to the end in turn
        // gives the order of the list.
        if (auto* rect = choice->GetComponent<Platform::Ui::RectTransform>()) rect->SetAsLastSibling();
        choice->Repaint(std::move(option), question, content.Question(), _triggerId);
    }
    SetNextButtonVisible(false);
}

void McqQuestionPopup::ShowMasteryLabel(StandardBasedStudentRecommendationsIntent intent, const std::string& label,
                                        const std::string& percentageText, float percentage) {
    if (intent == StandardBasedStudentRecommendationsIntent::Learn) {
        SetActive(masteryPercentParent, true);
        if (masteryPercentText)
            masteryPercentText->SetText(_localization->McqMasteryPrefix.GetValue() + percentageText);
        // The percentage is out of 100 and the slider takes a fraction: 45 becomes 0.45.
        if (masteryPercentSlider) masteryPercentSlider->SetValue(percentage / 100.0f);
        if (masteryText) masteryText->SetText(label);
        return;
    }
    SetActive(masteryPercentParent, false);
    if (masteryText) masteryText->SetText(_localization->McqAdaptivePlacementTitle.GetValue());
}

void McqQuestionPopup::SetView(McqPopupViewType view) {
    _viewType = view;
    SetActive(contentView, view == McqPopupViewType::Content);
    SetActive(loadingView, view == McqPopupViewType::Loading);
    SetActive(errorView, view == McqPopupViewType::Error);
}

void McqQuestionPopup::ShowError(const std::string& text) {
    if (errorText) errorText->SetText(text);
    SetView(McqPopupViewType::Error);
}

void McqQuestionPopup::SetBusy(bool busy) { SetActive(loadingContainer, busy); }

bool McqQuestionPopup::IsBusy() const { return loadingContainer && loadingContainer->IsActiveSelf(); }

// Showing the button also ends the busy state, since the player can now go on; hiding it leaves
// that state as it is.
void McqQuestionPopup::SetNextButtonVisible(bool visible) {
    SetActive(nextQuestionPlaceholder, visible);
    if (nextQuestionButton) nextQuestionButton->GetGameObject().SetActive(visible);
    if (visible) SetBusy(false);
}

// -- buttons --

void McqQuestionPopup::ReportQuestion() {
    if (!_question) return;
    // Only announces the report; the next question is fetched when the completion message reaches
    // OnReport.
    _reportPublisher->Publish(McqReportStartEventArgs(_question->GeneratedContentId.value_or("")));
}

void McqQuestionPopup::ShowFullscreenQuestion() {
    if (!fullscreenQuestion || !questionText) return;
    // The image can still hold an earlier question's texture when this one has no picture, so the
    // container must be visible as well.
    const bool hasPicture = questionImageContainer && questionImageContainer->IsActiveSelf() && questionImage;
    // Hands over the text with its commands and the unscaled size, because the fullscreen text
    // applies the size commands itself. At 36 with an opening large command it shows 43.2; given
    // the already scaled 43.2 it would show 51.84.
    fullscreenQuestion->Show(questionText->Text(), hasPicture ? questionImage->Texture() : nullptr,
                             questionText->FontSize());
}

// -- answers --

bool McqQuestionPopup::IsCurrent(const AnswerContext& context) const {
    // The run, the fetch and the question must all still match. IsSameRun alone is enough for
    // taking over new settings, but not for moving on to another question.
    return IsSameRun(context) && context.Fetch == _fetchId && context.Question == _question;
}

// Judging, recording and choosing the next step each wait, and the popup can be closed, destroyed
// or moved on in between. After each wait the method first checks that the popup is still alive,
// then checks IsCurrent or IsSameRun before it changes anything. An answer is still recorded when
// only the question on screen has changed.
Platform::Async::Task<void> McqQuestionPopup::HandleChoiceAsync(std::shared_ptr<const McqChoiceSelectEventArgs> choice,
                                                                Platform::Async::CancellationToken cancellation) {
    // Only answers to the question on screen; taken now, before anything can replace it.
    if (!choice || !_question || choice->GeneratedContent != _question) co_return;
    // What the later steps need is copied before the first wait, as the members may describe
    // another question after it.
    AnswerContext context;
    context.Question = _question;
    context.TriggerId = choice->SourceId;
    context.Intent = _intent;
    context.ShownAt = _shownAt;
    context.HandlerArgs = _handlerArgs;
    context.Run = _runId;
    context.Fetch = _fetchId;
    // Read after every wait: what the popup awaits is not bound to its life.
    const Platform::Async::CancellationToken life = GetDestroyCancellationToken();
    const float delay = _config->DelayAfterCorrectAnswer;
    const std::string answeredName = DisplayNameOf(*context.Question);

    SetBusy(true);
    McqNextStep step = McqNextStep::None;
    try {
        if (ICustomMcqHandler* handler = HandlerOf(context.HandlerArgs)) {
            Platform::Async::Task<McqNextStep> judging = handler->ProcessChoiceAsync(choice, cancellation);
            step = co_await judging;
            if (life.IsCancellationRequested()) co_return;
        }
        MasteryTestQuestionResult result = MasteryTestQuestionResult::Incorrect;
        // The skip answer is built as not correct, so it reaches the second branch and is recorded
        // apart from a wrong answer.
        if (choice->Option.Correct) {
            result = MasteryTestQuestionResult::Correct;
        } else if (choice->Option.Skipped) {
            result = MasteryTestQuestionResult::Skipped;
        }
        Platform::Async::Task<MasteryResponse> sending = _contentService->UpsertLumenspireQuestionAsync(
            context.ShownAt, context.TriggerId, result, context.Question, context.Intent, cancellation);
        const MasteryResponse response = co_await sending;
        if (life.IsCancellationRequested()) co_return;
        if (!response.Success()) {
            // Not sent again: the error stays on screen until a new question is fetched.
            Debug::LogError("McqQuestionPopup: the answer was not recorded: " + response.Error().value_or(""), this);
            if (IsCurrent(context)) {
                ShowError(response.Error().value_or(""));
                SetBusy(false);
            }
            co_return;
        }
        const std::shared_ptr<const UpsertMasteryOutput>& mastery = response.Data();
        float percentage = 0.0f;
        if (mastery && mastery->LevelProgress && mastery->LevelProgress->MasteryPercentage)
            percentage = *mastery->LevelProgress->MasteryPercentage;
        // Rounded to a whole number: 66.7 gives 67%.
        const std::string percentageText = Base::Utils::CompositeFormat::Format("{0:F0}%", percentage);
        if (IsCurrent(context)) ShowMasteryLabel(context.Intent, answeredName, percentageText, percentage);

        ICustomMcqHandler* handler = HandlerOf(context.HandlerArgs);
        // Without a handler a correct answer goes straight to the next question, with no delay,
        // while a wrong or skipped one waits for the next button.
        if (!handler) {
            if (!IsCurrent(context)) co_return;
            const bool correct = result == MasteryTestQuestionResult::Correct;
            SetNextButtonVisible(!correct);
            if (correct) FetchNextQuestion();
            SetBusy(false);
            co_return;
        }
        Platform::Async::Task<std::shared_ptr<const McqStartEventArgs>> asking =
            handler->GetNextMcqStartEventArgs(context.Question, mastery, context.Intent, cancellation);
        const std::shared_ptr<const McqStartEventArgs> next = co_await asking;
        if (life.IsCancellationRequested()) co_return;
        // The run's new settings, unless another run has the popup by now.
        if (next && IsSameRun(context)) {
            // Read as a whole by CopyRunSettings at the next fetch; only the title changes now.
            _startArgs = next;
            SetTitle(next->CustomTitle);
        }
        // Shown before the delay, so the player may press it during the wait; the fetch it starts
        // makes this answer no longer current, and the rest is dropped.
        if (IsCurrent(context)) SetNextButtonVisible(step == McqNextStep::ManualGoNext);
        co_await Platform::Async::Delay(static_cast<double>(delay), Platform::Async::DelayType::DeltaTime,
                                        Platform::Async::PlayerLoopTiming::Update, cancellation);
        if (life.IsCancellationRequested()) co_return;
        // The step belongs to the question answered: once the run closed or the popup
        // moved on to another question (a report, a new run), it is dropped.
        if (!IsCurrent(context)) co_return;
        if (step == McqNextStep::AutoGoNext) {
            FetchNextQuestion();
        } else if (step == McqNextStep::End) {
            // Hiding the window is enough: its hide event leads to OnWindowHidden, which closes
            // the run.
            if (popup) popup->Toggle(false);
        }
        SetBusy(false);
    } catch (const Platform::Async::OperationCanceledException&) {
        co_return;
    } catch (...) {
        // Once the popup is destroyed its members must not be read, not even for the log.
        if (life.IsCancellationRequested()) co_return;
        // The handling of this answer ends here; the popup can still be closed.
        Debug::LogException(std::current_exception(), this);
        if (IsCurrent(context)) SetBusy(false);
    }
}

}  // namespace Game::Questions
