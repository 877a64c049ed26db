#include "game/platformdata/api/StudentTransactionEventArgs.h"

#include <utility>

namespace Game::PlatformData {

namespace {

std::optional<std::string> StudentOf(const PurchaseResult* result) {
    if (!result) return std::nullopt;
    if (result->CurrencyTransaction) return result->CurrencyTransaction->StudentId;
    if (result->AssetTransaction && !result->AssetTransaction->empty())
        return result->AssetTransaction->front().StudentId;
    return std::nullopt;
}

}  // namespace

StudentTransactionEventArgs::StudentTransactionEventArgs(std::shared_ptr<const PurchaseResult> purchaseResult,
                                                         std::string predictionId)
    : _studentId(StudentOf(purchaseResult.get())),
      _purchaseResult(std::move(purchaseResult)),
      _predictionId(std::move(predictionId)) {}

StudentTransactionEventArgs::StudentTransactionEventArgs(std::optional<std::string> studentId,
                                                         std::optional<std::string> error, bool cancelled,
                                                         std::string predictionId)
    : _studentId(std::move(studentId)),
      _error(std::move(error)),
      _cancelled(cancelled),
      _predictionId(std::move(predictionId)) {}

}  // namespace Game::PlatformData
