/*
 * Paints one answer option on a button and carries its click over the message bus. OnClick marks
 * the clicked button at once and publishes; the same message then comes back to each subscribed
 * button, the clicked one included, and OnChoiceSelected locks it and reveals what it has to show.
 * The buttons hold no references to each other: they find their question by the shared pointer
 * Repaint gave them. _result is the guard against a second click, and RepaintAsync clears it one
 * frame after Repaint.
 */
#include "game/questions/Popup/McqChoiceComponent.h"

#include <utility>

#include "Platform/Async/FrameWaits.h"
#include "Platform/Async/OperationCanceledException.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Ui/Button.h"
#include "Platform/Ui/Image.h"
#include "base/utils/StringUtils.h"
#include "game/questions/Popup/FormulaText.h"

namespace Game::Questions {

namespace {

void SetActive(Platform::Engine::GameObject* gameObject, bool active) {
    if (gameObject) gameObject->SetActive(active);
}

// The same choice: the message carries a copy of the option.
bool SameOption(const McqOption& a, const McqOption& b) {
    // The explanation is not compared, and two options equal in these four fields count as one.
    return a.Id == b.Id && a.Answer == b.Answer && a.Correct == b.Correct && a.Skipped == b.Skipped;
}

}  // namespace

void McqChoiceComponent::OnConstruct() {
    _choicePublisher = Resolver().Resolve<Platform::Bus::IAsyncPublisher<McqChoiceSelectEventArgs>>();
    _choiceSubscriber = Resolver().Resolve<Platform::Bus::IAsyncSubscriber<McqChoiceSelectEventArgs>>();
    if (button) button->GetOnClick().AddListener([this] { OnClick(); });
}

std::vector<Platform::Bus::Subscription> McqChoiceComponent::SubscribeToEvents() {
    std::vector<Platform::Bus::Subscription> subscriptions;
    subscriptions.push_back(SubscribeAsync<McqChoiceSelectEventArgs>(
        *_choiceSubscriber,
        [this](std::shared_ptr<const McqChoiceSelectEventArgs> choice, Platform::Async::CancellationToken) {
            if (choice) OnChoiceSelected(*choice);
            // The reaction is finished before this returns, so a button adds no wait of its own to
            // the publication.
            return Platform::Async::CompletedTask();
        }));
    return subscriptions;
}

void McqChoiceComponent::OnDisable() {
    CompositeSubscriberComponent::OnDisable();
    // A button switched off, as the popup's pool does on release, must not have its old repaint
    // run a frame later.
    CancelRepaint();
}

void McqChoiceComponent::Repaint(McqOption option, std::shared_ptr<const GeneratedContent> question,
                                 std::string questionText, std::string triggerId) {
    _option = std::move(option);
    _question = std::move(question);
    _questionText = std::move(questionText);
    _triggerId = std::move(triggerId);
    if (explanationText) explanationText->SetText(_option.Explanation);
    // Cancelled before the new source is emplaced: replacing the source alone would not tell the
    // earlier RepaintAsync to stop, and it would clear the button a second time.
    CancelRepaint();
    _repaintCts.emplace(
        Platform::Async::CancellationTokenSource::CreateLinkedTokenSource({GetDestroyCancellationToken()}));
    if (choiceText) choiceText->SetText(_option.Answer);
    RepaintAsync(_repaintCts->Token()).Forget();
}

Platform::Async::Task<void> McqChoiceComponent::RepaintAsync(Platform::Async::CancellationToken cancellation) {
    // A frame for the new answer to lay out before the button is shown clean.
    try {
        co_await Platform::Async::NextFrame(Platform::Async::PlayerLoopTiming::Update, cancellation);
    } catch (const Platform::Async::OperationCanceledException&) {
        co_return;
    }
    // Until here an answered button still holds its last result, which makes OnClick ignore it.
    SetResult(McqChoiceResult::None);
    if (button) button->SetInteractable(true);
    SetActive(explanationContainer, false);
    SetActive(iconsContainer, false);
    SetActive(correctIcon, false);
    SetActive(wrongIcon, false);
    if (resultIndicator) resultIndicator->SetColor(_option.Skipped ? IDontKnowColor : Platform::Engine::Color::White());
}

void McqChoiceComponent::CancelRepaint() {
    if (!_repaintCts) return;
    _repaintCts->Cancel();
    _repaintCts.reset();
}

bool McqChoiceComponent::Interactable() const { return button && button->GetInteractable(); }

void McqChoiceComponent::OnClick() {
    // _result changes before the message goes out, so a second click stops here even before the
    // button is made non-interactable.
    if (_result != McqChoiceResult::None) return;
    SetResult(_option.Correct ? McqChoiceResult::Correct : McqChoiceResult::Wrong);
    // The skip answer is not a correct one, so it takes the wrong result above but gets neither
    // icon.
    if (!_option.Skipped) {
        SetActive(iconsContainer, true);
        SetActive(correctIcon, _option.Correct);
        SetActive(wrongIcon, !_option.Correct);
    }
    auto choice = std::make_shared<const McqChoiceSelectEventArgs>(_triggerId, _option, _question, _questionText);
    PublishChoiceAsync(std::move(choice)).Forget();
}

Platform::Async::Task<void> McqChoiceComponent::PublishChoiceAsync(
    std::shared_ptr<const McqChoiceSelectEventArgs> choice) {
    // Without a cancellation: the handling of an answer runs to its end whatever happens
    // to the popup meanwhile.
    Platform::Async::Task<void> publication =
        _choicePublisher->PublishAsync(std::move(choice), Platform::Async::CancellationToken::None());
    co_await publication;
}

void McqChoiceComponent::OnChoiceSelected(const McqChoiceSelectEventArgs& choice) {
    // Only the buttons of the answered question.
    if (!_question || choice.GeneratedContent != _question) return;
    // Runs on each button of the question, chosen or not, so no further answer can be clicked.
    if (button) button->SetInteractable(false);
    if (_option.Correct) SetResult(McqChoiceResult::Correct);
    const bool hasExplanation = !Base::Utils::StringUtils::IsNullOrWhiteSpace(_option.Explanation);
    // With A correct and B and C wrong: choosing B opens B's explanation only, choosing the skip
    // answer opens A's, and choosing A opens none.
    const bool reveal =
        choice.Option.Skipped ? _option.Correct : !_option.Correct && SameOption(choice.Option, _option);
    if (reveal && hasExplanation) SetActive(explanationContainer, true);
}

void McqChoiceComponent::SetResult(McqChoiceResult result) {
    // Stored before the indicator check, because OnClick relies on it even on a button without an
    // indicator.
    _result = result;
    if (!resultIndicator) return;
    switch (result) {
        case McqChoiceResult::Correct:
            resultIndicator->SetOverrideSprite(correctSprite);
            break;
        case McqChoiceResult::Wrong:
            resultIndicator->SetOverrideSprite(wrongSprite);
            break;
        case McqChoiceResult::None:
            resultIndicator->SetOverrideSprite(noResultSprite);
            break;
    }
}

}  // namespace Game::Questions
