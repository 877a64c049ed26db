/*
 * Passes a user's comments on as two linked calls to the client: a message report first, then the
 * feedback that refers to it.
 */
#include "game/logs/SentryCaptureUtil.h"

#include <fmt/format.h>

#include "Platform/Log/Debug.h"

namespace Game::Logs {

SentryCaptureUtil::SentryCaptureUtil(std::shared_ptr<IErrorReportClient> client, bool isEditor)
    : _client(std::move(client)), _isEditor(isEditor) {}

void SentryCaptureUtil::CaptureUserFeedback(const std::string& message, const std::string& comments,
                                            const std::string& userId) const {
    // Tested before the client, so the editor needs none; its log line leaves `message` out.
    if (_isEditor) {
        Platform::Log::Debug::Log(fmt::format("Feedback: {}\nUser: {}", comments, userId));
        return;
    }
    if (!_client) {
        Platform::Log::Debug::LogWarning("User feedback not sent: no error-reporting client");
        return;
    }
    UserFeedback feedback;
    // The report must be captured first, since its id is what ties the feedback to it. A dropped
    // report gives an empty id, and the client then does not send the feedback.
    feedback.EventId = _client->CaptureMessage(message, SentryLevel::Info);
    feedback.Email = userId;
    feedback.Comments = comments;
    _client->CaptureUserFeedback(std::move(feedback));
}

}  // namespace Game::Logs
