/*
 * Forward-declares the log types for headers that need only their names.
 */
#pragma once

namespace Platform::Log {

class ConsoleLogHandler;
class Debug;
struct ExceptionInfo;
class ILogContext;
class ILogHandler;
class LoggedErrorException;
class ScopedLogHandler;

}  // namespace Platform::Log
