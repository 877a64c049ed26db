/*
 * Runs the click service over a fake profile manager whose current student, stored records and
 * read or write failures are set by the tests. Both helpers block on the returned task, so one
 * step is finished before the next starts. A read has three outcomes: true, false, and no value
 * when the record could not be read.
 */
#include <memory>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "Platform/Async/CancellationToken.h"
#include "Platform/Async/OperationCanceledException.h"
#include "game/profile/FirstClick/ClickedUIElementsService.h"
#include "game/profile/api/ClickedUIElementsSaveData.h"
#include "game/profile/api/testing/FakeUserProfileManager.h"

namespace Game::Profile {
namespace {

using Game::Profile::Testing::FakeUserProfileManager;

class ClickedUIElementsServiceTest : public ::testing::Test {
protected:
    std::optional<bool> IsClicked(const std::string& id) { return service.IsClickedAsync(id, {}).GetResult(); }
    bool Record(const std::string& id) { return service.RecordClickAsync(id, {}).GetResult(); }

    // Must stay above the service, whose initialiser copies this pointer; members are built in
    // declaration order.
    std::shared_ptr<FakeUserProfileManager> store = std::make_shared<FakeUserProfileManager>();
    ClickedUIElementsService service{store};
};

TEST_F(ClickedUIElementsServiceTest, AClickIsSavedForThatStudentOnlyInTheOrderOfFirstClicks) {
    EXPECT_EQ(IsClicked("shop"), false) << "no record yet";
    EXPECT_TRUE(Record("shop"));
    EXPECT_TRUE(Record("avatar"));
    EXPECT_TRUE(Record("shop"));
    store->Restart();
    EXPECT_EQ(IsClicked("shop"), true) << "read back from storage";
    const auto saved = store->Stored<ClickedUIElementsSaveData>();
    ASSERT_TRUE(saved && saved->ClickedUIElements);
    // The third click, on "shop" again, reported success yet adds no entry and does not move the
    // first one.
    EXPECT_EQ(Platform::Json::Document(*saved->ClickedUIElements).dump(), R"(["shop","avatar"])");

    store->CurrentStudent = "student-bo";
    EXPECT_EQ(IsClicked("shop"), false) << "another student's record";
}

TEST_F(ClickedUIElementsServiceTest, FailuresAreReportedAndNeverTakenForAClick) {
    store->Store(ClickedUIElementsSaveData{});
    EXPECT_EQ(IsClicked("shop"), false) << "a record saved without a set";
    EXPECT_FALSE(Record("  ")) << "a blank id is not recorded";
    store->WritesLeftToFail = 1;
    EXPECT_FALSE(Record("shop")) << "a write that did not reach storage";
    store->ReadsFail = true;
    EXPECT_EQ(IsClicked("shop"), std::nullopt) << "an unreadable record is not an unclicked element";
    EXPECT_FALSE(Record("shop"));

    // Reads work again before the last check, so the exception can only come from the cancelled
    // token. It surfaces from GetResult, as the call itself is outside EXPECT_THROW.
    store->ReadsFail = false;
    Platform::Async::CancellationTokenSource cancelled;
    cancelled.Cancel();
    auto reading = service.IsClickedAsync("shop", cancelled.Token());
    EXPECT_THROW(reading.GetResult(), Platform::Async::OperationCanceledException);
}

}  // namespace
}  // namespace Game::Profile
