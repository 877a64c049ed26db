/*
 * Ties the editor's log handler to its own lifetime, installing it on construction and
 * uninstalling it on destruction, and turns reporting on from the options.
 */
#include "game/logs/EditorLogHandler.h"

#include "game/logs/ErrorReports/SentryOptions.h"

namespace Game::Logs {

EditorLogHandler::EditorLogHandler(std::shared_ptr<IErrorReportClient> client, UtcTimeSource clock)
    : BaseLogHandler(std::move(client), std::move(clock)) {
    // Called in this body, when the base and the flag are built, so the overrides of this class
    // already apply.
    Install();
}

EditorLogHandler::~EditorLogHandler() { Uninstall(); }

void EditorLogHandler::OnConstruct() {
    const std::shared_ptr<SentryOptions> options = Resolver()->TryResolve<SentryOptions>();
    _captureInEditor = options && options->CaptureInEditor;
}

}  // namespace Game::Logs
