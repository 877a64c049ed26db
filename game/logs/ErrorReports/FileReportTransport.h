#pragma once

#include <mutex>
#include <string>

#include "game/logs/ErrorReports/IErrorReportTransport.h"

namespace Game::Logs {

// Appends each report and each feedback as one JSON line to a local file (the folder is
// made when missing): the record of errors when no service address is configured.
class FileReportTransport final : public IErrorReportTransport {
public:
    explicit FileReportTransport(std::string path);

    void SendEvent(const SentryEvent& event) override;
    void SendUserFeedback(const UserFeedback& feedback) override;
    std::string LocalFile() const override { return _path; }

    const std::string& Path() const { return _path; }

private:
    void AppendLine(const std::string& line);

    const std::string _path;
    std::mutex _mutex;
};

}  // namespace Game::Logs
