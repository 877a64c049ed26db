#pragma once

#include <memory>
#include <string>

#include "game/logs/api/ErrorReports/IErrorReportClient.h"

namespace Game::Logs {

// User feedback for the feedback service. Inside the editor it is only logged.
class SentryCaptureUtil {
public:
    SentryCaptureUtil(std::shared_ptr<IErrorReportClient> client, bool isEditor);

    // Sends `message` as a report of level info and attaches the feedback to it, with the
    // e-mail field set to `userId` (the caller passes the student's e-mail address).
    void CaptureUserFeedback(const std::string& message, const std::string& comments, const std::string& userId) const;

private:
    const std::shared_ptr<IErrorReportClient> _client;
    const bool _isEditor;
};

}  // namespace Game::Logs
