#pragma once

namespace Game::Logs {

class BaseLogHandler;
struct Breadcrumb;
class ClientLogHandler;
class ErrorReporting;
class IErrorReportClient;
class IGameLogHandler;
struct SentryEvent;
struct SentryExceptionValue;
struct SentryUser;
struct UserFeedback;
class UtcTimeFormat;

// Internal to the area (the implementation): for its own headers and the composition root.
class LoggerFactory;
struct SentryOptions;
class SentryRuntimeConfiguration;

}  // namespace Game::Logs
