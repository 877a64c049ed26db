#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Platform/Async/CancellationToken.h"
#include "Platform/Async/Task.h"
#include "Platform/Bus/Interfaces.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/ObjectHandle.h"
#include "Platform/Ui/Button.h"
#include "Platform/Ui/Label.h"
#include "game/auth/api/IDataValidator.h"
#include "game/questions/api/IMcqDatabaseService.h"
#include "game/questions/api/MCQConfig.h"
#include "game/questions/api/McqEventArgs.h"
#include "game/ui/api/Forms/ExtendedDropdown.h"
#include "game/ui/api/Forms/ExtendedInputField.h"
#include "game/ui/api/INotificationService.h"
#include "game/ui/api/Localization/LocalizationDatabase.h"
#include "game/ui/api/UIPopup.h"
#include "game/world/api/Components/CompositeSubscriberComponent.h"

namespace Game::Questions {

// The form that reports the question on screen: a reason out of MCQConfig.ReportReasons
// (with when to use it), an optional note, sent as the question's feedback. It opens on a
// McqReportStartEventArgs for that question; once the platform took the report it
// announces McqReportCompleteEventArgs (the question popup then shows another question),
// thanks the student and closes. A failed report keeps the form open with the error.
//
// One report at a time: sending another, reopening the form or destroying it cancels the
// report on its way, whose answer then changes nothing on the form.
class McqReportPopup : public Game::World::CompositeSubscriberComponent {
public:
    Platform::Engine::ObjectHandle<Game::UI::UIPopup> popup;
    Platform::Engine::ObjectHandle<Game::UI::ExtendedDropdown> reasonDropdown;
    Platform::Engine::ObjectHandle<Game::UI::ExtendedInputField> reasonOther;
    Platform::Engine::ObjectHandle<Platform::Ui::Label> explanationText;
    Platform::Engine::ObjectHandle<Platform::Ui::Label> errorText;
    Platform::Engine::ObjectHandle<Platform::Ui::Button> submitButton;
    Platform::Engine::ObjectHandle<Platform::Engine::GameObject> errorContainer;
    Platform::Engine::ObjectHandle<Platform::Engine::GameObject> loadingContainer;
    // The rich-text style each line of a reason's explanation is shown in.
    std::string explanationStyle = "McqReportReasonExplanation";

    // "Use this reason when:\n", then each line of the explanation (split at "\n", empty
    // lines kept) wrapped in the style, the lines joined by "\n".
    static std::string FormatExplanation(const std::string& explanation, const std::string& style);

    const std::string& ReportedQuestionId() const { return _generatedContentId; }
    bool IsBusy() const { return _busy; }

protected:
    void OnConstruct() override;
    std::vector<Platform::Bus::Subscription> SubscribeToEvents() override;
    void OnDestroy() override;

private:
    void OnReport(const McqReportEventArgs& args);
    void ClearForm();
    void SetBusy(bool busy);
    bool SubmissionAllowed() const;
    void OnReasonChosen(int index);
    void OnSubmit();
    void CancelReport();
    void OnReportAnswered(const McqResponse<GeneratedContentFeedbackAPIResponse>& response,
                          const std::string& generatedContentId, const ReportReason& reason);
    static Platform::Async::Task<void> SendReportAsync(Platform::Engine::ObjectHandle<McqReportPopup> self,
                                                       std::shared_ptr<IMcqDatabaseService> database,
                                                       std::string generatedContentId, ReportReason reason,
                                                       std::string notes, Platform::Async::CancellationToken token);

    std::shared_ptr<Platform::Bus::ISubscriber<McqReportEventArgs>> _reports;
    std::shared_ptr<Platform::Bus::IPublisher<McqReportEventArgs>> _reportPublisher;
    std::shared_ptr<const MCQConfig> _config;
    std::shared_ptr<IMcqDatabaseService> _database;
    std::shared_ptr<const Game::Auth::IDataValidator<int>> _validator;
    std::shared_ptr<Game::UI::INotificationService> _notifications;
    std::shared_ptr<const Game::UI::LocalizationDatabase> _localization;
    std::string _generatedContentId;
    std::optional<Platform::Async::CancellationTokenSource> _reportCts;
    bool _busy = false;
    bool _bound = false;
};

}  // namespace Game::Questions
