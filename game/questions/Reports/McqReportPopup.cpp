/*
 * Runs the report form from the event that opens it to the answer that closes it. A start event
 * stores the question's id and resets the form, choosing a reason shows its explanation and
 * enables the submit button, and submitting starts a detached coroutine that reports back through
 * OnReportAnswered. The busy flag, the chosen index and the validator together decide whether the
 * button works. The cancellation source exists only while a report is on its way, and whoever
 * cancels it is also responsible for the form's next state.
 */
#include "game/questions/Reports/McqReportPopup.h"

#include <cstddef>
#include <utility>

#include "Platform/Log/Debug.h"
#include "game/questions/Reports/McqReportReasonValidator.h"

namespace Game::Questions {

// Cuts the text at each newline. With "a\n\nb" the cuts fall at 1 and 2, giving the styled pieces
// "a", "" and "b"; an empty explanation still gives one empty styled piece.
std::string McqReportPopup::FormatExplanation(const std::string& explanation, const std::string& style) {
    std::string text = "Use this reason when:\n";
    std::size_t start = 0;
    while (true) {
        const std::size_t end = explanation.find('\n', start);
        // Passing npos as the length makes substr take everything that is left, which is how the
        // last line is read.
        const std::size_t length = end == std::string::npos ? std::string::npos : end - start;
        text += "<style=" + style + ">" + explanation.substr(start, length) + "</style>";
        if (end == std::string::npos) break;
        text += "\n";
        start = end + 1;
    }
    return text;
}

void McqReportPopup::OnConstruct() {
    _reports = Resolver().Resolve<Platform::Bus::ISubscriber<McqReportEventArgs>>();
    _reportPublisher = Resolver().Resolve<Platform::Bus::IPublisher<McqReportEventArgs>>();
    _config = Resolver().Resolve<MCQConfig>();
    _database = Resolver().Resolve<IMcqDatabaseService>();
    _validator = Resolver().Resolve<McqReportReasonValidator>();
    _notifications = Resolver().Resolve<Game::UI::INotificationService>();
    _localization = Resolver().Resolve<Game::UI::LocalizationDatabase>();

    if (Game::UI::ExtendedDropdown* dropdown = reasonDropdown.Get()) {
        std::vector<Platform::Ui::Dropdown::OptionData> options;
        // Options go in the order of ReportReasons, so a dropdown index is also an index into that
        // list; OnReasonChosen and OnSubmit depend on it.
        for (const ReportReason& reason : _config->ReportReasons) options.push_back({reason.Title, nullptr});
        dropdown->SetOptions(std::move(options));
        dropdown->SetValidator(_validator);
    }
    ClearForm();
    // The lookups and options above are redone on each call, but the listeners are added once; a
    // second set would handle every click twice.
    if (_bound) return;
    _bound = true;
    if (Game::UI::ExtendedDropdown* dropdown = reasonDropdown.Get())
        (void)dropdown->GetOnValueChanged().AddListener([this](int index) { OnReasonChosen(index); });
    if (Platform::Ui::Button* button = submitButton.Get())
        (void)button->GetOnClick().AddListener([this] { OnSubmit(); });
}

std::vector<Platform::Bus::Subscription> McqReportPopup::SubscribeToEvents() {
    std::vector<Platform::Bus::Subscription> subscriptions;
    subscriptions.push_back(_reports->Subscribe([this](const McqReportEventArgs& args) { OnReport(args); }));
    return subscriptions;
}

void McqReportPopup::OnDestroy() {
    CompositeSubscriberComponent::OnDestroy();
    CancelReport();
}

void McqReportPopup::OnReport(const McqReportEventArgs& args) {
    // The completion this popup publishes has the same base type, so without this test a finished
    // report would open the form again.
    if (dynamic_cast<const McqReportStartEventArgs*>(&args) == nullptr) return;
    // The form now belongs to this question: a report still on its way for the last one
    // must not close it or show its answer here.
    CancelReport();
    _generatedContentId = args.GeneratedContentId;
    // Also releases the busy state of a report cancelled just above, because its coroutine returns
    // without touching the form.
    ClearForm();
    if (Game::UI::UIPopup* window = popup.Get()) window->Toggle(true);
}

// The dropdown is reset before SetBusy(false), which reads its value: at -1 the submit button ends
// up disabled until a reason is chosen.
void McqReportPopup::ClearForm() {
    if (Game::UI::ExtendedDropdown* dropdown = reasonDropdown.Get()) dropdown->SetValue(-1);
    if (Game::UI::ExtendedInputField* note = reasonOther.Get()) note->SetText("");
    if (Platform::Ui::Label* error = errorText.Get()) error->SetText("");
    if (Platform::Ui::Label* explanation = explanationText.Get()) explanation->SetText("");
    SetBusy(false);
}

// Swaps the error area and the sending notice, and recomputes the button from both conditions, so
// leaving the busy state does not enable it without a valid reason.
void McqReportPopup::SetBusy(bool busy) {
    _busy = busy;
    if (Platform::Engine::GameObject* errors = errorContainer.Get()) errors->SetActive(!busy);
    if (Platform::Engine::GameObject* loading = loadingContainer.Get()) loading->SetActive(busy);
    if (Platform::Ui::Button* button = submitButton.Get()) button->SetInteractable(!busy && SubmissionAllowed());
}

// True guarantees that the dropdown exists and that its value is within ReportReasons; OnSubmit
// dereferences and indexes on the strength of that.
bool McqReportPopup::SubmissionAllowed() const {
    const Game::UI::ExtendedDropdown* dropdown = reasonDropdown.Get();
    if (dropdown == nullptr || dropdown->GetValue() < 0) return false;
    return _validator && _validator->Validate(dropdown->GetValue()).IsValid;
}

void McqReportPopup::OnReasonChosen(int index) {
    if (index < 0) {
        if (Platform::Ui::Label* explanation = explanationText.Get()) explanation->SetText("");
        return;
    }
    if (Platform::Ui::Label* explanation = explanationText.Get()) {
        const auto position = static_cast<std::size_t>(index);
        // An index past the list shows no text instead of reading out of range: with three
        // reasons, index 3 clears the label.
        explanation->SetText(position < _config->ReportReasons.size()
                                 ? FormatExplanation(_config->ReportReasons[position].Explanation, explanationStyle)
                                 : std::string());
    }
    // Not while a report is on its way: the busy state holds the button.
    if (Platform::Ui::Button* button = submitButton.Get()) button->SetInteractable(!_busy && SubmissionAllowed());
}

void McqReportPopup::OnSubmit() {
    if (!SubmissionAllowed()) return;
    // Set before the send starts, so that an answer arriving at once can still clear it
    // afterwards.
    SetBusy(true);
    CancelReport();
    _reportCts.emplace();
    // Copied, because the coroutine needs the reason after this method has returned.
    const ReportReason reason = _config->ReportReasons[static_cast<std::size_t>(reasonDropdown.Get()->GetValue())];
    const Game::UI::ExtendedInputField* note = reasonOther.Get();
    std::string notes = note && !note->GetText().empty() ? note->GetText() : std::string();
    Platform::Async::Forget(SendReportAsync(Platform::Engine::ObjectHandle<McqReportPopup>(this), _database,
                                            _generatedContentId, reason, std::move(notes), _reportCts->Token()));
}

void McqReportPopup::CancelReport() {
    if (!_reportCts) return;
    _reportCts->Cancel();
    _reportCts.reset();
}

// Static, with its arguments held by value, so the coroutine can outlive the popup; the handle is
// looked up only after the wait.
Platform::Async::Task<void> McqReportPopup::SendReportAsync(Platform::Engine::ObjectHandle<McqReportPopup> self,
                                                            std::shared_ptr<IMcqDatabaseService> database,
                                                            std::string generatedContentId, ReportReason reason,
                                                            std::string notes,
                                                            Platform::Async::CancellationToken token) {
    // An empty note goes out as "" rather than being left out.
    Platform::Async::Task<McqResponse<GeneratedContentFeedbackAPIResponse>> sending =
        database->GeneratedContentFeedbackAsync(generatedContentId, std::optional<std::string>(std::move(notes)),
                                                reason.Type, token);
    const McqResponse<GeneratedContentFeedbackAPIResponse> response = co_await sending;
    McqReportPopup* owner = self.Get();
    if (token.IsCancellationRequested() || response.Cancelled() || owner == nullptr) {
        // Uses the coroutine's own copy of the id, since the popup may be gone or already hold
        // another question.
        Platform::Log::Debug::Log("McqReportPopup: the report of question " + generatedContentId +
                                  " was cancelled; the form was left as it is.");
        // Leaves _busy and _reportCts alone: after a resubmission they belong to the newer report.
        co_return;
    }
    owner->OnReportAnswered(response, generatedContentId, reason);
}

void McqReportPopup::OnReportAnswered(const McqResponse<GeneratedContentFeedbackAPIResponse>& response,
                                      const std::string& generatedContentId, const ReportReason& reason) {
    // The report is over, so its source is dropped first; a form reopened in response to the event
    // below then has nothing to cancel.
    _reportCts.reset();
    SetBusy(false);
    if (response.Success()) {
        // Carries the id that was sent with the report, not the form's current one.
        _reportPublisher->Publish(McqReportCompleteEventArgs(generatedContentId, reason));
        _notifications->Success(_localization->SubmitReportIssueMessage.GetValue(),
                                Game::UI::NotificationFlags::AutoDismiss, std::nullopt);
        if (Game::UI::UIPopup* window = popup.Get()) window->Toggle(false);
        return;
    }
    const std::string error = response.Error().value_or("");
    _notifications->Error(error, Game::UI::NotificationFlags::AutoDismiss, std::nullopt);
    // The reason and note are kept, and SetBusy(false) above has enabled the button again, so the
    // student can resend as is.
    if (Platform::Ui::Label* label = errorText.Get()) label->SetText(error);
}

}  // namespace Game::Questions
