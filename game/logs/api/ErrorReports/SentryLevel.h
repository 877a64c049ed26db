#pragma once

namespace Game::Logs {

// The level of a report.
enum class SentryLevel { Debug, Info, Warning, Error, Fatal };

// "debug", "info", "warning", "error", "fatal".
const char* ToWireName(SentryLevel level);

}  // namespace Game::Logs
