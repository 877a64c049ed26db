#pragma once

namespace Platform::Log {

// Numeric values are the engine's and are read by the error-report rules.
enum class LogType { Error = 0, Assert = 1, Warning = 2, Log = 3, Exception = 4 };

const char* ToString(LogType type);

}  // namespace Platform::Log
