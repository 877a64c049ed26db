#pragma once

namespace Game::Logs {

// The level of a breadcrumb; Critical is what logged exceptions would map to.
enum class BreadcrumbLevel { Debug, Info, Warning, Error, Critical };

// "debug", "info", "warning", "error", and "fatal" for Critical (the service's name for it).
const char* ToWireName(BreadcrumbLevel level);

}  // namespace Game::Logs
