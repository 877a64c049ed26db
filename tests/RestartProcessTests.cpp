#include <gtest/gtest.h>
#include <sqlite3.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "tests/ChildProcess.h"
#include "tests/StandinProcessTest.h"
#include "tests/restart/RestartScenario.h"

namespace App::Testing {
namespace {

using Clock = ChildProcess::Clock;

// The first autosave pass comes this long after GameReady: a stop sooner than this after
// the in-place change finds it written nowhere but by the stop itself.
constexpr std::chrono::seconds AutosavePeriod{20};

std::filesystem::path DriverPath() { return BuiltProgramPath("korvo-restart-driver"); }

// One value of the game-services database, read while (or after) the program uses it:
// the database runs in WAL mode, so a reader never waits for the program's writes.
std::optional<std::string> QueryText(const std::filesystem::path& database, const std::string& sql,
                                     const std::string& parameter) {
    sqlite3* raw = nullptr;
    if (sqlite3_open_v2(database.c_str(), &raw, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
        ADD_FAILURE() << "cannot open " << database << ": " << (raw ? sqlite3_errmsg(raw) : "out of memory");
        sqlite3_close(raw);
        return std::nullopt;
    }
    std::unique_ptr<sqlite3, decltype(&sqlite3_close)> db(raw, sqlite3_close);
    sqlite3_stmt* rawStatement = nullptr;
    if (sqlite3_prepare_v2(db.get(), sql.c_str(), -1, &rawStatement, nullptr) != SQLITE_OK) {
        ADD_FAILURE() << sql << ": " << sqlite3_errmsg(db.get());
        return std::nullopt;
    }
    std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)> statement(rawStatement, sqlite3_finalize);
    sqlite3_bind_text(statement.get(), 1, parameter.c_str(), -1, SQLITE_TRANSIENT);
    if (sqlite3_step(statement.get()) != SQLITE_ROW) return std::nullopt;
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement.get(), 0));
    return text ? std::optional<std::string>(text) : std::nullopt;
}

// The database's write lock, taken as another process of the machine takes it for a
// write, until this goes.
class DatabaseWriteLock {
public:
    explicit DatabaseWriteLock(const std::filesystem::path& database) {
        if (sqlite3_open_v2(database.c_str(), &_db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) return;
        _held = sqlite3_exec(_db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) == SQLITE_OK;
    }
    ~DatabaseWriteLock() {
        if (_held) sqlite3_exec(_db, "ROLLBACK", nullptr, nullptr, nullptr);
        sqlite3_close(_db);
    }
    DatabaseWriteLock(const DatabaseWriteLock&) = delete;
    DatabaseWriteLock& operator=(const DatabaseWriteLock&) = delete;

    bool Held() const { return _held; }

private:
    sqlite3* _db = nullptr;
    bool _held = false;
};

// The record's JSON from its stored text, decoded by the very command a developer types:
// echo <stored value> | base64 -d | gzip -d. The value reaches the shell as a variable,
// never as command text.
nlohmann::json DecodeWithShell(const std::string& storedValue) {
    ChildProcess shell("/bin/sh", {"sh", "-c", "echo \"$KORVO_STORED_VALUE\" | base64 -d | gzip -d"},
                       {{"KORVO_STORED_VALUE", storedValue}});
    const ExitStatus status = shell.WaitForExit(Clock::now() + ChildGuard);
    EXPECT_TRUE(status.Exited && status.Code == 0) << shell.Errors();
    return nlohmann::json::parse(shell.Output(), nullptr, false);
}

// The saved Energy in a decoded BaseProfileData, none when it holds none.
std::optional<float> SavedEnergy(const nlohmann::json& profile) {
    const auto attributes = profile.find("Attributes");
    if (attributes == profile.end() || !attributes->is_array()) return std::nullopt;
    for (const auto& entry : *attributes) {
        if (entry.value("AttributeName", "") == RestartScenario::EnergyAttribute) return entry.value("Value", 0.0f);
    }
    return std::nullopt;
}

bool Contains(const nlohmann::json& list, const std::string& value) {
    if (!list.is_array()) return false;
    for (const auto& item : list) {
        if (item.is_string() && item.get<std::string>() == value) return true;
    }
    return false;
}

// The coins the game-services fixture gives Ada's first sign-in
// (tools/standin/fixtures/gameservices.json).
constexpr int FixtureCoins = 250;

std::string ExpectedCoins() {
    return std::to_string(FixtureCoins + RestartScenario::FirstRewardCoins - RestartScenario::ItemPrice +
                          RestartScenario::SecondRewardCoins);
}

class RestartProcess : public StandinProcessTest {
protected:
    // A player without a window, in a profile of its own; the driver's first run signs in
    // with the fixture's password, the second restores the stored session.
    std::vector<std::string> Arguments(const std::string& mode, bool signIn) {
        std::vector<std::string> arguments = {"korvo-restart-driver", mode, "--headless", "--profile", "ada"};
        if (signIn) arguments.insert(arguments.end(), {"-userName", StudentEmail});
        return arguments;
    }

    // The shipped streaming-assets file names the environment "development".
    std::filesystem::path Database() const { return data.Path() / "GameServices" / "development.sqlite3"; }

    // The stored text of one of the student's records.
    std::optional<std::string> Stored(const std::string& saveKey) {
        return QueryText(Database(), "SELECT value FROM cloud_save WHERE key = ?1",
                         std::string(StudentId) + "_" + saveKey);
    }

    // Whether the stored first-click record holds the driver's click.
    bool StoredClick() {
        const auto stored = Stored("ClickedUIElementsSaveData");
        if (!stored) return false;
        const nlohmann::json record = DecodeWithShell(*stored);
        return record.is_object() && Contains(record["ClickedUIElements"], RestartScenario::ClickedElement);
    }

    // Starts the driver's play run and waits until it has bought, earned and changed the
    // records; checks that the changes made in place are in memory only so far.
    void StartPlaying() {
        environment = Environment();
        environment["KORVO_SERVER_PASSWORD"] = StudentPassword;
        play.emplace(DriverPath(), Arguments("play", true), environment);
        ChildProcess& program = *play;
        const bool done = program.ReadUntil(
            [&program] {
                return program.Output().find(RestartScenario::PlayedLine) != std::string::npos ||
                       program.Output().find(RestartScenario::FailedLine) != std::string::npos;
            },
            Clock::now() + ChildGuard);
        changedAt = Clock::now();
        ASSERT_TRUE(done) << "stdout:\n" << program.Output() << "\nstderr:\n" << program.Errors();
        const std::string played = std::string(RestartScenario::PlayedLine) + " item " + RestartScenario::ItemId +
                                   ", coins " + ExpectedCoins() + ", Energy 42.5, clicked " +
                                   RestartScenario::ClickedElement;
        ASSERT_NE(program.Output().find(played), std::string::npos) << program.Output();

        // The purchase wrote the profile at once; the Energy and the click changed in
        // place since are in memory only.
        const auto before = Stored("BaseProfileData");
        ASSERT_TRUE(before.has_value()) << "the purchase saved the profile";
        const nlohmann::json profile = DecodeWithShell(*before);
        EXPECT_TRUE(Contains(profile["Inventory"], RestartScenario::ItemId)) << profile.dump();
        // What the character's attributes held when the profile was written, not the
        // Energy set in place after.
        EXPECT_NE(SavedEnergy(profile), std::optional<float>(RestartScenario::SavedEnergy)) << profile.dump();
        EXPECT_FALSE(StoredClick());
    }

    // Waits for the play run to end after its stop: on its own, with exit code 0, well
    // within one autosave period of the changes.
    void ExpectStoppedBySaving() {
        ChildProcess& program = *play;
        const ExitStatus status = program.WaitForExit(Clock::now() + ChildGuard);
        EXPECT_LT(Clock::now() - changedAt, AutosavePeriod) << "the stop came after an autosave could have run";
        EXPECT_TRUE(status.Exited) << "ended by signal " << status.Signal;
        EXPECT_EQ(status.Code, 0) << "stdout:\n" << program.Output() << "\nstderr:\n" << program.Errors();
        const auto stopping = program.Output().find("Stop requested: the program ends once its data is saved");
        EXPECT_NE(stopping, std::string::npos) << program.Output();
        EXPECT_LT(stopping, program.Output().find("the application is quitting")) << "it quits after saving";
    }

    // What the stop left in the store, as a developer would look at it, and what the next
    // start over the same data finds.
    void ExpectSavedAndRestored() {
        const auto stored = Stored("BaseProfileData");
        ASSERT_TRUE(stored.has_value());
        const nlohmann::json profile = DecodeWithShell(*stored);
        ASSERT_TRUE(profile.is_object()) << *stored;
        EXPECT_TRUE(Contains(profile["Inventory"], RestartScenario::ItemId)) << profile.dump(2);
        EXPECT_EQ(SavedEnergy(profile), RestartScenario::SavedEnergy) << profile.dump(2);
        EXPECT_TRUE(StoredClick());
        EXPECT_EQ(QueryText(Database(), "SELECT balance FROM balances WHERE currency_id = ?1", "COINS"),
                  ExpectedCoins());

        environment["KORVO_SERVER_PASSWORD"] = std::nullopt;
        ChildProcess check(DriverPath(), Arguments("check", false), environment);
        const ExitStatus status = check.WaitForExit(Clock::now() + ChildGuard);
        EXPECT_TRUE(status.Exited && status.Code == 0) << "stdout:\n"
                                                       << check.Output() << "\nstderr:\n"
                                                       << check.Errors();
        const std::string checked = std::string(RestartScenario::CheckedLine) + " owned yes, coins " + ExpectedCoins() +
                                    ", Energy 42.5, clicked " + RestartScenario::ClickedElement;
        EXPECT_NE(check.Output().find(checked), std::string::npos) << check.Output();
    }

    // Plays, then stops with `signals` SIGTERMs while another process holds the store's
    // write lock from before the first to the end.
    void ExpectAStopThatCannotSave(int signals) {
        ASSERT_NO_FATAL_FAILURE(StartPlaying());
        const auto purchased = Stored("BaseProfileData");
        DatabaseWriteLock lock(Database());
        ASSERT_TRUE(lock.Held());
        ChildProcess& program = *play;
        program.SendSignal(SIGTERM);
        ASSERT_TRUE(
            program.ReadUntil([&program] { return program.Output().find("Stop requested") != std::string::npos; },
                              Clock::now() + ChildGuard));
        if (signals > 1) program.SendSignal(SIGTERM);
        const ExitStatus status = program.WaitForExit(Clock::now() + ChildGuard);
        EXPECT_TRUE(status.Exited) << "ended by signal " << status.Signal;
        EXPECT_EQ(status.Code, 1) << "stdout:\n" << program.Output() << "\nstderr:\n" << program.Errors();
        const std::string said = program.Output() + program.Errors();
        const auto line = said.find("The program ends without saving ");
        ASSERT_NE(line, std::string::npos) << said;
        const std::string named = said.substr(line, said.find('\n', line) - line);
        EXPECT_NE(named.find(std::string(StudentId) + "_BaseProfileData"), std::string::npos) << named;
        EXPECT_NE(named.find(std::string(StudentId) + "_ClickedUIElementsSaveData"), std::string::npos) << named;
        EXPECT_EQ(Stored("BaseProfileData"), purchased);
    }

    ChildProcess::EnvironmentChanges environment;
    std::optional<ChildProcess> play;
    Clock::time_point changedAt;
};

// Bought, earned and changed in memory, then stopped by SIGTERM well within one autosave
// period of the changes: the program saves before it ends, and its next start over the
// same data finds the item owned, the balance kept and the changes there.
TEST_F(RestartProcess, WhatWasBoughtEarnedAndChangedOutlivesAStopAndARestart) {
    ASSERT_NO_FATAL_FAILURE(StartPlaying());
    play->SendSignal(SIGTERM);
    ExpectStoppedBySaving();
    ExpectSavedAndRestored();
}

// Another process of the machine (a server sharing the database) holds its write lock
// when the stop comes: the program waits for its writes instead of ending first. The lock
// goes once the program says it is saving, or, should it never say so, once it has ended.
TEST_F(RestartProcess, AStopWaitsForWritesHeldUpByAnotherProcess) {
    ASSERT_NO_FATAL_FAILURE(StartPlaying());
    {
        DatabaseWriteLock lock(Database());
        ASSERT_TRUE(lock.Held());
        play->SendSignal(SIGTERM);
        ChildProcess& program = *play;
        // Also ends once the program has closed its output, that is, ended.
        program.ReadUntil([&program] { return program.Output().find("Stop requested") != std::string::npos; },
                          Clock::now() + ChildGuard);
    }
    ExpectStoppedBySaving();
    ExpectSavedAndRestored();
}

// Another process holds the write lock all through the stop, so the program cannot save:
// it names the records it did not save and ends with a failure, and the store keeps what
// the purchase wrote.
TEST_F(RestartProcess, ASecondStopEndsAStopThatCannotSaveAtOnceAndSaysWhatWasLost) { ExpectAStopThatCannotSave(2); }

// The same with one signal: the program ends by itself once its grace time has passed.
TEST_F(RestartProcess, AStopThatCannotSaveEndsWithinItsGraceTimeAndSaysWhatWasLost) { ExpectAStopThatCannotSave(1); }

}  // namespace
}  // namespace App::Testing
