#pragma once

#include <chrono>
#include <functional>
#include <list>
#include <string>
#include <vector>

#include "tests/ChildProcess.h"
#include "tests/ProgramContent.h"
#include "tests/StandinProcessTest.h"

namespace App::Testing {

// An account of the stand-in's user pool (tools/standin/fixtures/signin.json) and what the
// game shows of it.
struct SharedWorldAccount {
    std::string Email;
    std::string Password;
    std::string StudentId;
    std::string DisplayName;
    std::string Profile;  // the profile folder a player of it runs on by default
};

const SharedWorldAccount& AdaAccount();
const SharedWorldAccount& BenAccount();
// Maximiliana, whose display name has 40 characters.
const SharedWorldAccount& MaxAccount();
// The account a dedicated server signs in with.
const SharedWorldAccount& ServerAccount();

// One program of the shared world: the dedicated server or a headless player, with what
// it has written so far on its standard output and error.
class SharedWorldProgram {
public:
    SharedWorldProgram(std::string name, const std::string& program, const std::vector<std::string>& arguments,
                       const ChildProcess::EnvironmentChanges& environment);

    const std::string& Name() const { return _name; }
    ChildProcess& Process() { return _process; }
    // Its standard output: the log lines in the order written.
    const std::string& Output() const { return _process.Output(); }
    // Standard output then standard error: the log lines and the error lines.
    std::string Log() const { return _process.Output() + _process.Errors(); }
    bool Logged(const std::string& text) const;
    // How often the text stands in the log (lines that repeat, one per attempt).
    std::size_t Occurrences(const std::string& text) const;
    // Whether both of its pipes have closed (it has ended, or is ending).
    bool Closed() const { return _closed; }
    // The end, once WaitForExit or Kill has reaped it.
    const ExitStatus& Status() const { return _status; }
    bool Reaped() const { return _reaped; }

private:
    friend class SharedWorldFixture;

    std::string _name;
    ChildProcess _process;
    bool _closed = false;
    bool _reaped = false;
    ExitStatus _status;
};

// The shared world on one machine: the stand-in on loopback, one data folder for a
// dedicated server and its headless players, and a copy of the content in which the
// social mode is "Multiplayer", players join the session their -sessionName names on the
// hosting server (no matchmaker), and the tower slots are two, 20 units apart.
//
// Every program is read while any one is awaited, so that none stalls on a full pipe, and
// every wait has a deadline. The programs still running at the end are stopped as a
// service manager does, and must end cleanly; one that does not end is killed.
class SharedWorldFixture : public StandinProcessTest {
protected:
    using Clock = ChildProcess::Clock;

    // The session every program of a test names.
    static constexpr const char* SessionName = "shared-world-test";
    // The slots of the test content: the first slot, and the second 20 units along x.
    static constexpr float FirstSlotX = 500.0F;
    static constexpr float SlotZ = 560.0F;
    static constexpr float SlotSpacing = 20.0F;

    void SetUp() override;
    void TearDown() override;

    // The dedicated server of the session, signed in with the server's account.
    SharedWorldProgram& StartServer(int maxPlayers, std::vector<std::string> extraArguments = {});
    // A headless player of the account on the account's profile (or the one given).
    SharedWorldProgram& StartPlayer(const SharedWorldAccount& account, std::vector<std::string> extraArguments = {},
                                    std::string profile = {});

    // Reads every program until the condition holds or the time passes; whether it held.
    bool WaitUntil(const std::function<bool()>& condition, std::chrono::seconds within = ChildGuard);
    bool WaitForLine(SharedWorldProgram& program, const std::string& text, std::chrono::seconds within = ChildGuard);
    // Until the text stands `count` times in the program's log.
    bool WaitForOccurrences(SharedWorldProgram& program, const std::string& text, std::size_t count,
                            std::chrono::seconds within = ChildGuard);
    // The load road's end: "Settings game state to ready." with the student id (or, for
    // the server, with none).
    bool WaitForReady(SharedWorldProgram& program, std::chrono::seconds within = ChildGuard);
    // Reads every program until this one has ended by itself, then reaps it; past the
    // time it is killed (TimedOut).
    ExitStatus WaitForExit(SharedWorldProgram& program, std::chrono::seconds within = ChildGuard);
    // SIGTERM, as a service manager stops a program, and the wait for its end.
    ExitStatus Stop(SharedWorldProgram& program, std::chrono::seconds within = ChildGuard);
    // SIGKILL: gone without a word to anyone.
    ExitStatus Kill(SharedWorldProgram& program);

    // The tail of every program's log, for a failure's message.
    std::string Describe() const;

    ProgramContent content;

private:
    SharedWorldProgram& Start(std::string name, std::vector<std::string> arguments, const std::string& password);
    // One round of reads over the programs still open, at most `slice` each.
    void ReadRound(const std::function<bool()>& condition, Clock::time_point deadline);

    std::list<SharedWorldProgram> _programs;
};

}  // namespace App::Testing
