#pragma once

#include "game/logs/api/BaseLogHandler.h"

namespace Game::Logs {

// The handler on players' devices: always reports.
class ClientLogHandler final : public BaseLogHandler {
public:
    ClientLogHandler(std::shared_ptr<IErrorReportClient> client, UtcTimeSource clock = SystemUtcTimeSource());
    ~ClientLogHandler() override;

    std::string Prefix() const override { return "Client"; }
    bool LogToSentry() const override { return true; }
};

}  // namespace Game::Logs
