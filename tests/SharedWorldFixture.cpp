/*
 * Runs the server and player programs as child processes on shared, edited content and lets a test
 * wait on what they log. Start adds each program to _programs, and the waits go through WaitUntil,
 * which has ReadRound read the open programs in turn until a condition holds. Two flags steer
 * this: _closed, set once a program's output is taken to have ended, and _reaped, set once its
 * exit status is held. TearDown ends whatever a test left running before the base fixture goes
 * down.
 */
#include "tests/SharedWorldFixture.h"

#include <algorithm>
#include <csignal>
#include <string>
#include <utility>

#include <nlohmann/json.hpp>

namespace App::Testing {

namespace {

// Each open program is read this long in a round before the next one's turn.
constexpr std::chrono::milliseconds ReadSlice{15};
// A read that ends this long before its slice ran out ended because both pipes closed.
constexpr std::chrono::milliseconds ClosedMargin{3};
// What a failure's message shows of each log.
constexpr std::size_t DescribedTail = 6000;

std::filesystem::path ProgramPath() { return BuiltProgramPath("korvo"); }

std::string Tail(const std::string& text) {
    if (text.size() <= DescribedTail) return text;
    // Keeps the end, where a failure usually shows: of 6500 characters the first 500 give way to
    // the dots.
    return "..." + text.substr(text.size() - DescribedTail);
}

}  // namespace

// Built on the first call and kept until the process ends, so callers may hold the reference.
const SharedWorldAccount& AdaAccount() {
    static const SharedWorldAccount account{StudentEmail, StudentPassword, StudentId, "Ada", "ada"};
    return account;
}

const SharedWorldAccount& BenAccount() {
    static const SharedWorldAccount account{"ben.student@example.org", "Tower-Blocks-43", "student-ben", "Ben", "ben"};
    return account;
}

const SharedWorldAccount& MaxAccount() {
    static const SharedWorldAccount account{"max.student@example.org", "Tower-Blocks-45", "student-max",
                                            "Maximiliana Evangeline Featherstonehaugh", "max"};
    return account;
}

const SharedWorldAccount& ServerAccount() {
    static const SharedWorldAccount account{"server@example.org", "Dedicated-Server-1", "student-server",
                                            "Korvo Server", "server"};
    return account;
}

SharedWorldProgram::SharedWorldProgram(std::string name, const std::string& program,
                                       const std::vector<std::string>& arguments,
                                       const ChildProcess::EnvironmentChanges& environment)
    : _name(std::move(name)), _process(program, arguments, environment) {}

// Searches everything read so far, so a line logged long before the call counts too. Each stream
// is searched on its own.
bool SharedWorldProgram::Logged(const std::string& text) const {
    return _process.Output().find(text) != std::string::npos || _process.Errors().find(text) != std::string::npos;
}

std::size_t SharedWorldProgram::Occurrences(const std::string& text) const {
    std::size_t count = 0;
    for (const std::string* stream : {&_process.Output(), &_process.Errors()}) {
        // Matches do not overlap: "aa" is found twice in "aaaa". The text must not be empty,
        // because the search moves on by its length.
        for (auto at = stream->find(text); at != std::string::npos; at = stream->find(text, at + text.size())) ++count;
    }
    return count;
}

// The content is edited before any program starts, since Start hands its folder to each one.
void SharedWorldFixture::SetUp() {
    StandinProcessTest::SetUp();
    // Set here, never taken from the shipped files: their social mode changes on its own.
    content.Edit("config/GameScenesConfig.json",
                 [](nlohmann::json& config) { config["GameSocialMode"] = "Multiplayer"; });
    content.UseNamedSessions();
    content.Edit("config/TowerSpawnPositions.json", [](nlohmann::json& config) {
        nlohmann::json slots = nlohmann::json::array();
        // The list is replaced whole by two slots: slot 0 stands at FirstSlotX, slot 1 one
        // SlotSpacing further along x.
        for (int slot = 0; slot < 2; ++slot) {
            slots.push_back(
                {{"Position", {{"x", FirstSlotX + SlotSpacing * static_cast<float>(slot)}, {"y", 0.0}, {"z", SlotZ}}},
                 {"RotationY", 180.0}});
        }
        config["SpawnPoints"] = std::move(slots);
    });
}

// Programs a test has already stopped or killed are passed over, so their exit codes are not
// judged here.
void SharedWorldFixture::TearDown() {
    // Asked first, all at once, so that the players do not wait on one another's stops.
    for (auto& program : _programs) {
        if (!program._reaped && !program._closed) program._process.SendSignal(SIGTERM);
    }
    for (auto& program : _programs) {
        if (program._reaped) continue;
        // One still running ends as a stopped program does, its data saved.
        const ExitStatus status = WaitForExit(program, std::chrono::seconds(20));
        // An expectation, not an assertion, so that one bad exit does not keep the remaining
        // programs from being reaped.
        EXPECT_TRUE(status.Exited && status.Code == 0)
            << program._name << " did not end cleanly when stopped (signal " << status.Signal << ", code "
            << status.Code << ")" << Describe();
    }
    _programs.clear();
    StandinProcessTest::TearDown();
}

SharedWorldProgram& SharedWorldFixture::Start(std::string name, std::vector<std::string> arguments,
                                              const std::string& password) {
    ChildProcess::EnvironmentChanges environment = Environment();
    const auto [variable, folder] = content.EnvironmentVariable();
    environment[variable] = folder;
    // The password travels in the environment and stays off the command line.
    environment["KORVO_SERVER_PASSWORD"] = password;
    arguments.insert(arguments.begin(), "korvo");
    // Tests hold the returned reference while starting more programs, so _programs must be a
    // container that does not move its elements when it grows.
    return _programs.emplace_back(std::move(name), ProgramPath().string(), arguments, environment);
}

SharedWorldProgram& SharedWorldFixture::StartServer(int maxPlayers, std::vector<std::string> extraArguments) {
    std::vector<std::string> arguments = {
        "-batchmode",  "-dedicatedServer",         "-serverHosting", "-sessionName",       SessionName,
        "-maxPlayers", std::to_string(maxPlayers), "-userName",      ServerAccount().Email};
    arguments.insert(arguments.end(), extraArguments.begin(), extraArguments.end());
    return Start("server", std::move(arguments), ServerAccount().Password);
}

SharedWorldProgram& SharedWorldFixture::StartPlayer(const SharedWorldAccount& account,
                                                    std::vector<std::string> extraArguments, std::string profile) {
    // An empty profile means the account's own. The profile also names the program in failure
    // messages.
    if (profile.empty()) profile = account.Profile;
    std::vector<std::string> arguments = {"--headless",  "--profile",    profile,    "-userName",
                                          account.Email, "-sessionName", SessionName};
    arguments.insert(arguments.end(), extraArguments.begin(), extraArguments.end());
    return Start(profile, std::move(arguments), account.Password);
}

// Gives each open program one slice, so a quiet one costs the round its full 15 ms. It stops early
// once the condition holds or the deadline passes.
void SharedWorldFixture::ReadRound(const std::function<bool()>& condition, Clock::time_point deadline) {
    for (auto& program : _programs) {
        if (program._closed || program._reaped) continue;
        const auto sliceEnd = std::min(Clock::now() + ReadSlice, deadline);
        if (program._process.ReadUntil(condition, sliceEnd)) return;
        // A read back after 4 ms has 11 ms left, more than the margin, so the program is marked
        // closed. One back after 13 ms looks like a slice that ran out, and a later round notices
        // the closing.
        if (Clock::now() + ClosedMargin < sliceEnd) program._closed = true;
        if (Clock::now() >= deadline) return;
    }
}

// The condition is tested before any reading, so one that already holds returns at once. The wait
// can also fail well before its time is up, when no program is left open.
bool SharedWorldFixture::WaitUntil(const std::function<bool()>& condition, std::chrono::seconds within) {
    const auto deadline = Clock::now() + within;
    while (!condition()) {
        const bool anyOpen = std::any_of(_programs.begin(), _programs.end(),
                                         [](const SharedWorldProgram& p) { return !p._closed && !p._reaped; });
        // Nothing more will be written: the logs are what they are.
        if (!anyOpen || Clock::now() >= deadline) return condition();
        ReadRound(condition, deadline);
    }
    return true;
}

bool SharedWorldFixture::WaitForLine(SharedWorldProgram& program, const std::string& text,
                                     std::chrono::seconds within) {
    return WaitUntil([&program, &text] { return program.Logged(text); }, within);
}

// Counts from the program's start, not from this call: to await one more line, pass the earlier
// count plus one.
bool SharedWorldFixture::WaitForOccurrences(SharedWorldProgram& program, const std::string& text, std::size_t count,
                                            std::chrono::seconds within) {
    return WaitUntil([&program, &text, count] { return program.Occurrences(text) >= count; }, within);
}

bool SharedWorldFixture::WaitForReady(SharedWorldProgram& program, std::chrono::seconds within) {
    return WaitForLine(program, "Settings game state to ready.", within);
}

ExitStatus SharedWorldFixture::WaitForExit(SharedWorldProgram& program, std::chrono::seconds within) {
    if (program._reaped) return program._status;
    // The other programs are read during this wait too, so none of them stalls on a full pipe.
    WaitUntil([&program] { return program._closed; }, within);
    // Closed, it is reaped at once; still open, it is killed.
    program._status = program._process.WaitForExit(program._closed ? Clock::now() + ChildGuard : Clock::now());
    // Both flags are set even after a forced end: later rounds then skip the program, and another
    // call returns the stored status.
    program._reaped = true;
    program._closed = true;
    return program._status;
}

ExitStatus SharedWorldFixture::Stop(SharedWorldProgram& program, std::chrono::seconds within) {
    if (!program._reaped && !program._closed) program._process.SendSignal(SIGTERM);
    return WaitForExit(program, within);
}

ExitStatus SharedWorldFixture::Kill(SharedWorldProgram& program) {
    // Unlike Stop, this signals a program marked closed as well, since a process can close its
    // pipes and still run.
    if (!program._reaped) program._process.SendSignal(SIGKILL);
    return WaitForExit(program, std::chrono::seconds(10));
}

std::string SharedWorldFixture::Describe() const {
    std::string text;
    for (const auto& program : _programs) {
        text += "\n==== " + program._name + " stdout:\n" + Tail(program._process.Output());
        text += "\n==== " + program._name + " stderr:\n" + Tail(program._process.Errors());
    }
    return text;
}

}  // namespace App::Testing
