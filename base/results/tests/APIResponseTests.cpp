#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>

#include "Platform/Async/OperationCanceledException.h"
#include "base/results/APIResponse.h"

namespace Base::Results {
namespace {

struct Record {
    int Id = 0;
};
enum class Outcome { None = 0, Done = 1 };

TEST(UtcDateTime, TheZeroIsTheFirstDayOfYearOne) {
    using namespace std::chrono;
    const auto days = floor<std::chrono::days>(ZeroDateTime);
    const year_month_day date{sys_days{days.time_since_epoch()}};
    EXPECT_EQ(date, year{1} / January / 1);
    EXPECT_EQ(ZeroDateTime - days, UtcTicks{0});
    // Ticks of 100 ns from the zero (0001-01-01) to 1970-01-01.
    EXPECT_EQ((sys_days{year{1970} / January / 1} - ZeroDateTime).count(), 621355968000000000LL);
}

void ExpectFailure(const APIResponse<>& response, bool cancelled, const std::string& error) {
    EXPECT_FALSE(response.Success());
    EXPECT_EQ(response.Cancelled(), cancelled);
    EXPECT_EQ(response.Error(), error);
    EXPECT_NE(response.Exception(), nullptr);
    EXPECT_EQ(response.Time(), ZeroDateTime);
}

TEST(APIResponse, FactoriesOfTheResultWithoutData) {
    const auto before = UtcNow();
    const auto success = APIResponse<>::FromSuccess();
    EXPECT_TRUE(success.Success());
    EXPECT_FALSE(success.Cancelled());
    EXPECT_FALSE(success.Error().has_value());
    EXPECT_EQ(success.Exception(), nullptr);
    EXPECT_GE(success.Time(), before);
    EXPECT_LE(success.Time(), UtcNow());

    const UtcDateTime given = ZeroDateTime + std::chrono::hours(5);
    EXPECT_EQ(APIResponse<>::FromSuccess(given).Time(), given);

    ExpectFailure(APIResponse<>::FromError("The operation was canceled."), false, "The operation was canceled.");
    ExpectFailure(APIResponse<>::FromCancelled(), true, "The operation was canceled.");
    ExpectFailure(APIResponse<>::FromException(std::make_exception_ptr(Platform::Async::TaskCanceledException())), true,
                  "A task was canceled.");
    ExpectFailure(APIResponse<>::FromException(std::make_exception_ptr(std::logic_error("broken"))), false, "broken");
}

TEST(APIResponse, ExceptionsAreKeptAsGiven) {
    const auto exception = std::make_exception_ptr(std::out_of_range("range"));
    const auto response = APIResponse<>::FromException(exception);
    EXPECT_EQ(response.Exception(), exception);
    EXPECT_THROW(std::rethrow_exception(APIResponse<>::FromError("x").Exception()), std::runtime_error);
    EXPECT_THROW(std::rethrow_exception(APIResponse<>::FromCancelled().Exception()),
                 Platform::Async::OperationCanceledException);
}

TEST(APIResponse, DataIsTheResultOnSuccessAndTheDefaultOtherwise) {
    EXPECT_EQ(APIResponse<std::int64_t>::FromResult(7).Data(), 7);
    EXPECT_EQ(APIResponse<std::int64_t>::FromError("no").Data(), 0);
    EXPECT_EQ(APIResponse<std::chrono::seconds>::FromCancelled().Data(), std::chrono::seconds(0));
    EXPECT_EQ(APIResponse<Outcome>::FromError("no").Data(), Outcome::None);
    EXPECT_EQ(APIResponse<std::shared_ptr<Record>>::FromError("no").Data(), nullptr);

    const auto empty = APIResponse<std::shared_ptr<Record>>::FromResult(nullptr);
    EXPECT_TRUE(empty.Success());
    EXPECT_EQ(empty.Data(), nullptr);

    const auto cancelled = APIResponse<std::shared_ptr<Record>>::FromException(
        std::make_exception_ptr(Platform::Async::TaskCanceledException("stopped")));
    ExpectFailure(cancelled, true, "stopped");
    EXPECT_EQ(cancelled.Data(), nullptr);
}

TEST(APIResponse, ATypedResultIsUsableAsTheResultWithoutData) {
    const APIResponse<int> typed(ZeroDateTime, std::make_exception_ptr(std::runtime_error("e")), 3);
    const APIResponse<>& plain = typed;
    ExpectFailure(plain, false, "e");
    EXPECT_EQ(typed.Data(), 3);
    const APIResponse<int> fresh(4);
    EXPECT_TRUE(fresh.Success());
    EXPECT_NE(fresh.Time(), ZeroDateTime);
}

}  // namespace
}  // namespace Base::Results
