#pragma once

#include <memory>
#include <optional>
#include <string>

#include "game/platformdata/api/PurchaseLumenspireStoreItems.h"

namespace Game::PlatformData {

// Announces a purchase of store items with platform currency: the platform's result, or
// the failure. Published by the reward store, read by analytics.
class StudentTransactionEventArgs {
public:
    // A purchase the platform answered. The student is the payment's; a result without a
    // payment names the student of its first asset transaction, or none.
    StudentTransactionEventArgs(std::shared_ptr<const PurchaseResult> purchaseResult, std::string predictionId);
    // A purchase that failed or was cancelled.
    StudentTransactionEventArgs(std::optional<std::string> studentId, std::optional<std::string> error, bool cancelled,
                                std::string predictionId);

    const std::optional<std::string>& StudentId() const { return _studentId; }
    const std::shared_ptr<const PurchaseResult>& Result() const { return _purchaseResult; }
    // True exactly when there is a purchase result.
    bool Success() const { return _purchaseResult != nullptr; }
    const std::optional<std::string>& Error() const { return _error; }
    bool Cancelled() const { return _cancelled; }
    // A new GUID text per event, made by the publisher.
    const std::string& PredictionId() const { return _predictionId; }

private:
    std::optional<std::string> _studentId;
    std::shared_ptr<const PurchaseResult> _purchaseResult;
    std::optional<std::string> _error;
    bool _cancelled = false;
    std::string _predictionId;
};

}  // namespace Game::PlatformData
