/*
 * Accepts a reason index only if it points into the configured list, which lets the form enable
 * submission and index the list without a further check.
 */
#pragma once

#include <memory>

#include "Platform/Di/IObjectResolver.h"
#include "game/auth/api/IDataValidator.h"
#include "game/questions/api/MCQConfig.h"

namespace Game::Questions {

// The report form's reason choice: an index of MCQConfig.ReportReasons.
class McqReportReasonValidator final : public Game::Auth::IDataValidator<int> {
public:
    explicit McqReportReasonValidator(Platform::Di::IObjectResolver& resolver)
        : McqReportReasonValidator(resolver.Resolve<MCQConfig>()) {}
    explicit McqReportReasonValidator(std::shared_ptr<const MCQConfig> config) : _config(std::move(config)) {}

    // With three reasons 0 to 2 pass, while -1 (nothing chosen) and 3 fail; an empty list rejects
    // every index. The sign is tested before the cast to an unsigned type.
    Game::Auth::DataValidationResult Validate(const int& index) const override {
        if (index >= 0 && static_cast<std::size_t>(index) < _config->ReportReasons.size()) {
            return Game::Auth::DataValidationResult::Valid();
        }
        return Game::Auth::DataValidationResult::Invalid("Select an option from the available ones.");
    }

private:
    std::shared_ptr<const MCQConfig> _config;
};

}  // namespace Game::Questions
