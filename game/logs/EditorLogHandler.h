#pragma once

#include <atomic>

#include "game/logs/api/BaseLogHandler.h"

namespace Game::Logs {

// The handler inside the authoring editor: no prefix, and it reports only once the root
// scope has given it the error-reporting options asset with CaptureInEditor on. Until
// then every line reaches the console exactly as it was logged.
class EditorLogHandler final : public BaseLogHandler {
public:
    EditorLogHandler(std::shared_ptr<IErrorReportClient> client, UtcTimeSource clock = SystemUtcTimeSource());
    ~EditorLogHandler() override;

    std::string Prefix() const override { return ""; }
    bool LogToSentry() const override { return _captureInEditor.load(); }

protected:
    // Resolves the options asset (SentryOptions), when registered.
    void OnConstruct() override;

private:
    // Read by lines logged on any thread, set once on the main thread.
    std::atomic<bool> _captureInEditor{false};
};

}  // namespace Game::Logs
