/*
 * Drives the server-side economy calls (inventory read, debit, purchase) through real backend
 * objects that share one SQLite file, and checks both the answers and the state left behind. The
 * fixture signs in a server; tests sign in students and pass a join ticket from student to server,
 * which must come before the server can act for that student. Balances are then read back through
 * the student's own backend, so a server's write has to travel through the database to be seen.
 * Some tests reach behind the backend with raw SQL to force a failed write or an older schema. The
 * last test needs no sign-in: it feeds broken fixtures to the start itself.
 */
#include <sqlite3.h>

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "ServicesTestSupport.h"

namespace Platform::Services::Testing {
namespace {

// Admit issues and redeems its tickets under this one name.
constexpr const char* SessionName = "mm-pets";
// The fixture's students, by their user pool subjects.
constexpr const char* AdaSubject = "7d1f3c2a-0b1e-4c55-9a6e-1f00a0000001";
constexpr const char* BenSubject = "7d1f3c2a-0b1e-4c55-9a6e-1f00a0000002";

// Builds the token claims for one student. Server calls address the student by the
// custom:studentID claim, so Student("ada") is "student-ada" whatever subject signs in with it. An
// empty role leaves the claim out altogether instead of sending an empty one.
nlohmann::json Student(const std::string& student, const std::string& role = "") {
    nlohmann::json claims = {{"custom:studentID", "student-" + student}, {"custom:userID", "user-" + student}};
    if (!role.empty()) claims["custom:role"] = role;
    return claims;
}

// Runs statements on a connection of its own, past the backend's checks. The ASSERT needs a void
// function and on failure returns from this helper alone, not from the test that called it.
void Sql(const std::filesystem::path& file, const std::string& sql) {
    sqlite3* raw = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &raw), SQLITE_OK);
    const std::unique_ptr<sqlite3, int (*)(sqlite3*)> database(raw, sqlite3_close);
    char* error = nullptr;
    // EXPECT rather than ASSERT, so that a failed statement still reaches the sqlite3_free below;
    // that call accepts the null left by a success.
    EXPECT_EQ(sqlite3_exec(raw, sql.c_str(), nullptr, nullptr, &error), SQLITE_OK) << (error ? error : "");
    sqlite3_free(error);
}

// A server's backend and its students' on one database: each student joins through a
// join ticket the server redeems, as a session's admission does.
class ServerEconomyTest : public ::testing::Test {
protected:
    ServerEconomyTest() : Server(Harness.Make()) {
        Harness.Await(Server->InitializeAsync({"local", "Server"}, {}));
        Harness.Await(Server->SignInWithOpenIdConnectAsync(
            ProviderName, MintIdToken("sub-server", Student("server", "Server")), {true}, {}));
    }

    // A student's own backend, signed in.
    std::unique_ptr<EmbeddedGameServices> SignIn(const std::string& subject, const nlohmann::json& claims) {
        // Make() uses the harness's default options, so this backend opens the same data folder as
        // Server. The {true} lets the sign-in create a player for a subject not seen before.
        auto services = Harness.Make();
        Harness.Await(services->InitializeAsync({"local", "Player"}, {}));
        Harness.Await(services->SignInWithOpenIdConnectAsync(ProviderName, MintIdToken(subject, claims), {true}, {}));
        return services;
    }
    // Makes the student known to the server: the student's backend issues the ticket and the other
    // one redeems it for the same session. A redemption without an identity is reported here, but
    // the calling test runs on.
    void Admit(EmbeddedGameServices& player, EmbeddedGameServices& server) {
        const std::string ticket = Harness.Await(player.IssueJoinTicketAsync(SessionName, {}));
        ASSERT_TRUE(Harness.Await(server.RedeemJoinTicketAsync(ticket, SessionName, {})).Identity);
    }
    std::int64_t Balance(EmbeddedGameServices& player, const std::string& currency) {
        return Harness.Await(player.GetBalanceAsync(currency, {})).Balance;
    }
    // Reads as the server, so the student must have been admitted first; otherwise the call fails
    // and Await throws.
    std::vector<std::string> Inventory(const std::string& studentId) {
        return Harness.Await(Server->GetStudentInventoryAsync(studentId, {}));
    }

    // Declared before Server, so it is built first and destroyed last: Server is made from it and
    // runs on its loop.
    ServicesHarness Harness;
    std::unique_ptr<EmbeddedGameServices> Server;
};

// A student's sign-in (an administrator's too) may not spend or grant for anyone, itself
// included; a server may only for a student it admitted; nothing reaches the data.
TEST_F(ServerEconomyTest, OnlyAServerSignInMayCallAndOnlyForAStudentItAdmitted) {
    auto ada = SignIn("sub-ada", Student("ada"));
    // Enough for every call below: a debit of 10 from 50, and a pet-kitten at 200 from 500. No
    // refusal can therefore come from a short balance.
    Harness.Await(ada->SetBalanceAsync("PET_FOOD", 50, {}));
    Harness.Await(ada->SetBalanceAsync("COINS", 500, {}));
    auto ben = SignIn("sub-ben", Student("ben", "Admin"));
    // The redemption succeeds for ben, so his refusals below come from his role and not from a
    // missing admission.
    Admit(*ada, *ben);
    // Initialised but not signed in, so its calls get as far as NotSignedIn instead of stopping at
    // NotInitialized.
    auto unsigned_ = Harness.Make();
    Harness.Await(unsigned_->InitializeAsync({"local", "Server"}, {}));

    struct Case {
        const char* Name;
        EmbeddedGameServices* Caller;
        ServicesErrorReason Reason;
    };
    const Case cases[] = {
        {"no sign-in", unsigned_.get(), ServicesErrorReason::NotSignedIn},
        {"the student's own sign-in", ada.get(), ServicesErrorReason::PermissionDenied},
        {"an administrator who redeemed the student's ticket", ben.get(), ServicesErrorReason::PermissionDenied},
        {"a server that never admitted the student", Server.get(), ServicesErrorReason::NotFound},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        EXPECT_EQ(Harness.FailureOf(c.Caller->GetStudentInventoryAsync("student-ada", {})), c.Reason);
        EXPECT_EQ(Harness.FailureOf(c.Caller->DebitStudentBalanceAsync("student-ada", "PET_FOOD", 10, {})), c.Reason);
        EXPECT_EQ(Harness.FailureOf(c.Caller->PurchaseItemForStudentAsync("student-ada", "pet-kitten", {})), c.Reason);
    }
    EXPECT_EQ(Balance(*ada, "PET_FOOD"), 50);
    EXPECT_EQ(Balance(*ada, "COINS"), 500);

    // The same server that got NotFound above now gets an answer, and the empty list shows that
    // none of the refused purchases left an item.
    Admit(*ada, *Server);
    EXPECT_TRUE(Inventory("student-ada").empty());
    EXPECT_EQ(Harness.FailureOf(Server->GetStudentInventoryAsync("student-ben", {})), ServicesErrorReason::NotFound)
        << "admitting one student admits no other";
}

// A debit takes its amount and answers the new balance; a refusal says why and leaves the
// balance as it was.
TEST_F(ServerEconomyTest, ADebitTakesItsAmountOrIsRefusedAndChangesNothing) {
    auto ada = SignIn("sub-ada", Student("ada"));
    Harness.Await(ada->SetBalanceAsync("PET_FOOD", 25, {}));
    Admit(*ada, *Server);

    // 25 - 10 = 15, the balance that the refusals below must leave alone.
    const PlayerBalance taken = Harness.Await(Server->DebitStudentBalanceAsync("student-ada", "PET_FOOD", 10, {}));
    EXPECT_EQ(taken.CurrencyId, "PET_FOOD");
    EXPECT_EQ(taken.Balance, 15);
    struct Case {
        const char* Name;
        const char* Currency;
        std::int32_t Amount;
        ServicesErrorReason Reason;
    };
    // 16 is one more than the 15 left. If -50 were simply subtracted, the balance would rise to
    // 65.
    const Case cases[] = {
        {"more than the balance", "PET_FOOD", 16, ServicesErrorReason::BalanceOutOfRange},
        {"an unknown currency", "GEMS", 1, ServicesErrorReason::NotFound},
        {"nothing", "PET_FOOD", 0, ServicesErrorReason::InvalidArgument},
        {"a negative amount, which would grant", "PET_FOOD", -50, ServicesErrorReason::InvalidArgument},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        EXPECT_EQ(Harness.FailureOf(Server->DebitStudentBalanceAsync("student-ada", c.Currency, c.Amount, {})),
                  c.Reason);
        EXPECT_EQ(Balance(*ada, "PET_FOOD"), 15);
    }
    EXPECT_EQ(Harness.Await(Server->DebitStudentBalanceAsync("student-ada", "PET_FOOD", 15, {})).Balance, 0)
        << "the whole balance may go";
}

// A purchase pays the catalogue's price and adds the item together; an unknown item, one
// owned already or one the balance cannot pay changes neither balance nor inventory.
TEST_F(ServerEconomyTest, APurchasePaysAndAddsTogetherOrChangesNothing) {
    auto ada = SignIn("sub-ada", Student("ada"));
    Harness.Await(ada->SetBalanceAsync("PET_FOOD", 40, {}));
    // One less than the pet-kitten's price of 200, to test the limit exactly.
    Harness.Await(ada->SetBalanceAsync("COINS", 199, {}));
    Admit(*ada, *Server);

    const ItemPurchase bought = Harness.Await(Server->PurchaseItemForStudentAsync("student-ada", "pet-pup", {}));
    EXPECT_EQ(bought.ItemId, "pet-pup");
    EXPECT_EQ(bought.Balance.CurrencyId, "PET_FOOD");
    EXPECT_EQ(bought.Balance.Balance, 10) << "the fixture's price, 30";
    EXPECT_EQ(Inventory("student-ada"), std::vector<std::string>{"pet-pup"});

    struct Case {
        const char* Name;
        const char* Item;
        ServicesErrorReason Reason;
    };
    // The second pet-pup costs 30 with 10 left, yet the answer is Conflict: ownership is reported
    // ahead of a short balance.
    const Case cases[] = {
        {"owned already (a second click)", "pet-pup", ServicesErrorReason::Conflict},
        {"one coin short", "pet-kitten", ServicesErrorReason::BalanceOutOfRange},
        {"not in the catalogue", "pet-dragon", ServicesErrorReason::NotFound},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        EXPECT_EQ(Harness.FailureOf(Server->PurchaseItemForStudentAsync("student-ada", c.Item, {})), c.Reason);
        EXPECT_EQ(Balance(*ada, "PET_FOOD"), 10);
        EXPECT_EQ(Balance(*ada, "COINS"), 199);
        // Comparing the whole list also catches a second copy of the same item.
        EXPECT_EQ(Inventory("student-ada"), std::vector<std::string>{"pet-pup"});
    }
}

// A student's own sign-in reads its own items, what a server bought for it included, and
// never another student's; without a sign-in there is nothing to read.
TEST_F(ServerEconomyTest, AStudentReadsItsOwnItemsWhatTheServerBoughtIncluded) {
    // The fixture's own subjects, because ben's sword comes from the seeds tied to his subject.
    auto ada = SignIn(AdaSubject, Student("ada"));
    auto ben = SignIn(BenSubject, Student("ben"));
    Harness.Await(ada->SetBalanceAsync("PET_FOOD", 40, {}));
    Admit(*ada, *Server);
    EXPECT_TRUE(Harness.Await(ada->GetInventoryAsync({})).empty());

    Harness.Await(Server->PurchaseItemForStudentAsync("student-ada", "pet-pup", {}));
    EXPECT_EQ(Harness.Await(ada->GetInventoryAsync({})), std::vector<std::string>{"pet-pup"});
    // ben was not admitted to any server; reading one's own items takes no admission.
    EXPECT_EQ(Harness.Await(ben->GetInventoryAsync({})), std::vector<std::string>{"sword"}) << "the fixture's item";
    auto unsigned_ = Harness.Make();
    Harness.Await(unsigned_->InitializeAsync({"local", "Player"}, {}));
    EXPECT_EQ(Harness.FailureOf(unsigned_->GetInventoryAsync({})), ServicesErrorReason::NotSignedIn);
}

// When the item cannot be written after the price was taken, the price comes back with it:
// one transaction, never paid and not granted.
TEST_F(ServerEconomyTest, APurchaseWhoseItemCannotBeWrittenTakesNoPrice) {
    auto ada = SignIn("sub-ada", Student("ada"));
    Harness.Await(ada->SetBalanceAsync("COINS", 300, {}));
    Admit(*ada, *Server);
    // RAISE(ABORT) undoes the failing INSERT but leaves an open transaction standing, so the price
    // returns only if the backend rolls back the rest. The trigger is stored in the database, so
    // it also binds the server's connection.
    Sql(Server->DatabasePath("local"),
        "CREATE TRIGGER refuse_items BEFORE INSERT ON inventory_items BEGIN SELECT RAISE(ABORT, 'disk full'); END;");

    // Any standard exception will do, where FailureOf would insist on a ServicesException. 300
    // covers the price of 200, so without the trigger the purchase would succeed.
    try {
        Harness.Await(Server->PurchaseItemForStudentAsync("student-ada", "pet-kitten", {}));
        ADD_FAILURE() << "the purchase went through";
    } catch (const std::exception&) {}
    EXPECT_EQ(Balance(*ada, "COINS"), 300);
    EXPECT_TRUE(Inventory("student-ada").empty());
}

// The fixture's students start with their balances, items and saved looks at their first
// sign-in; a student it does not name starts with nothing; a later sign-in keeps what
// was spent.
TEST_F(ServerEconomyTest, TheFixtureSeedsItsStudentsAtTheirFirstSignIn) {
    auto ada = SignIn(AdaSubject, Student("ada"));
    auto ben = SignIn(BenSubject, Student("ben"));
    // A subject the fixture does not name, hence the zero balances and empty lists expected below.
    auto newcomer = SignIn("sub-new", Student("new"));
    Admit(*ada, *Server);
    Admit(*ben, *Server);
    Admit(*newcomer, *Server);

    EXPECT_EQ(Balance(*ada, "COINS"), 250);
    EXPECT_EQ(Balance(*ada, "PET_FOOD"), 80);
    EXPECT_EQ(Balance(*ben, "COINS"), 300);
    EXPECT_EQ(Balance(*ben, "PET_FOOD"), 60);
    EXPECT_EQ(Balance(*newcomer, "COINS"), 0);
    EXPECT_EQ(Balance(*newcomer, "PET_FOOD"), 0);
    EXPECT_TRUE(Inventory("student-ada").empty());
    EXPECT_EQ(Inventory("student-ben"), std::vector<std::string>{"sword"});
    EXPECT_TRUE(Inventory("student-new").empty());
    const auto adaLook = Harness.Await(ada->LoadAsync({"student-ada_AvatarCustomizationData"}, {}));
    const auto benLook = Harness.Await(ben->LoadAsync({"student-ben_AvatarCustomizationData"}, {}));
    // Checked with ASSERT because begin() is dereferenced below.
    ASSERT_EQ(adaLook.size(), 1u);
    ASSERT_EQ(benLook.size(), 1u);
    // rfind with position 0 can match only at the very start, so this is a prefix test.
    EXPECT_EQ(adaLook.begin()->second.rfind("H4sI", 0), 0u) << "Base64 of a gzip stream";
    EXPECT_NE(adaLook.begin()->second, benLook.begin()->second) << "looks of their own";
    EXPECT_TRUE(Harness.Await(newcomer->ListAllKeysAsync({})).empty());

    Harness.Await(Server->DebitStudentBalanceAsync("student-ada", "PET_FOOD", 30, {}));
    // A second backend for the same subject reaches the same player: 80 - 30 = 50, where seeding
    // again would show 80.
    auto again = SignIn(AdaSubject, Student("ada"));
    EXPECT_EQ(Balance(*again, "PET_FOOD"), 50) << "seeded once, at the player's making";
}

// A database of the version before the catalogue opens with its rows kept and gains the
// fixture's catalogue and player seeds.
TEST_F(ServerEconomyTest, AVersionTwoDatabaseGainsTheCatalogue) {
    // Kept outside the block, since the path is needed after ada's backend is gone.
    std::filesystem::path file;
    {
        auto ada = SignIn("sub-ada", Student("ada"));
        Harness.Await(ada->IncrementBalanceAsync("COINS", 42, {}));
        file = ada->DatabasePath("local");
    }
    // With ada's backend gone at the end of the block, this closes the remaining one, so the file
    // is altered with no backend on it and the next to open it meets the old version.
    Server.reset();
    // Recreates the older layout by dropping the catalogue and seed tables and setting the stored
    // version back to 2; the balance rows stay.
    Sql(file,
        "DROP TABLE catalogue_items; DROP TABLE inventory_items; DROP TABLE seed_balances; DROP TABLE seed_inventory; "
        "DROP TABLE seed_cloud_save; UPDATE meta SET value = '2' WHERE name = 'schema_version';");

    auto ada = SignIn("sub-ada", Student("ada"));
    EXPECT_EQ(Balance(*ada, "COINS"), 42);
    const std::vector<CatalogueItem> catalogue = Harness.Await(ada->GetCatalogueAsync({}));
    ASSERT_EQ(catalogue.size(), 2u);
    EXPECT_EQ(catalogue[0].Id, "pet-pup");
    EXPECT_EQ(catalogue[0].CurrencyId, "PET_FOOD");
    EXPECT_EQ(catalogue[0].Price, 30);
    EXPECT_EQ(catalogue[1].Id, "pet-kitten");
    EXPECT_EQ(catalogue[1].CurrencyId, "COINS");
    // ben first signs in after the upgrade, so his 300 can come only from seed rows that the
    // upgrade put back.
    auto ben = SignIn(BenSubject, Student("ben"));
    EXPECT_EQ(Balance(*ben, "COINS"), 300) << "the player seeds came along";
}

// A fixture whose catalogue or players break the rules fails the start, naming what.
TEST(ServerEconomyFixtureTest, ABrokenCatalogueOrPlayerSeedFailsTheStart) {
    // PET_FOOD's Max of 100 makes the 101 below the first balance past the limit.
    const nlohmann::json currencies = {{{"Id", "COINS"}}, {{"Id", "PET_FOOD"}, {"Max", 100}}};
    struct Case {
        const char* Name;
        nlohmann::json Economy;
        nlohmann::json Players;
        const char* Said;
    };
    // Each row breaks a single rule, and Said is a fragment of the message expected for it, so a
    // start that fails for another reason does not pass.
    const std::vector<Case> cases{
        {"an item in an unknown currency",
         {{"Currencies", currencies}, {"Items", {{{"Id", "a"}, {"Currency", "GEMS"}, {"Price", 1}}}}},
         nlohmann::json::array(),
         "priced in unknown currency GEMS"},
        {"a negative price",
         {{"Currencies", currencies}, {"Items", {{{"Id", "a"}, {"Currency", "COINS"}, {"Price", -1}}}}},
         nlohmann::json::array(),
         "with a Price outside 0 to 2147483647"},
        {"an item without an id",
         {{"Currencies", currencies}, {"Items", {{{"Id", ""}, {"Currency", "COINS"}, {"Price", 1}}}}},
         nlohmann::json::array(),
         "a catalogue item without an Id"},
        {"a balance past the maximum",
         {{"Currencies", currencies}},
         {{{"Subject", "s"}, {"Balances", {{"PET_FOOD", 101}}}}},
         "a balance of PET_FOOD outside 0 to its Max"},
        {"a balance of an unknown currency",
         {{"Currencies", currencies}},
         {{{"Subject", "s"}, {"Balances", {{"GEMS", 1}}}}},
         "unknown currency GEMS"},
        {"a player without a subject", {{"Currencies", currencies}}, {{{"Subject", ""}}}, "a player without a Subject"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // A new harness for each case gives it an empty data folder, so no database from an
        // earlier case is opened.
        ServicesHarness harness;
        auto options = harness.Options();
        options.FixturePath = harness.Folder.Path() / "fixture.json";
        WriteFile(options.FixturePath, nlohmann::json{{"Economy", c.Economy}, {"Players", c.Players}}.dump());
        auto services = harness.Make(options);
        std::string message;
        // The fixture is rejected while initialising, before any sign-in; FailureOf also hands
        // back the message for the check below.
        EXPECT_EQ(harness.FailureOf(services->InitializeAsync({"local", "Server"}, {}), &message),
                  ServicesErrorReason::InvalidArgument);
        EXPECT_NE(message.find(c.Said), std::string::npos) << message;
    }
}

}  // namespace
}  // namespace Platform::Services::Testing
