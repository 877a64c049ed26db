#pragma once

#include <sys/types.h>

#include <chrono>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace App::Testing {

// How a child process ended.
struct ExitStatus {
    bool TimedOut = false;  // the deadline passed first; the child was killed
    bool Exited = false;    // it returned from main or called exit
    int Code = -1;          // its exit code, when Exited
    int Signal = 0;         // the signal that ended it, when not Exited
};

// A program started with fork and exec, its standard output and error read through
// pipes (standard input is /dev/null). Every wait is bounded by a deadline: the reads
// block in poll on the pipes, never in a fixed sleep, and the exit is awaited once the
// child has closed both pipes (which it does by exiting). A child still running when
// this goes is killed and reaped.
class ChildProcess {
public:
    using Clock = std::chrono::steady_clock;
    // Variables to set (a value) or to remove (nullopt) in the child's copy of this
    // process's environment.
    using EnvironmentChanges = std::map<std::string, std::optional<std::string>>;

    // arguments[0] is the program's own name. Throws std::system_error when the pipes or
    // the fork fail; a failing exec shows as exit code 127.
    ChildProcess(const std::string& program, const std::vector<std::string>& arguments,
                 const EnvironmentChanges& environment);
    ~ChildProcess();
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    // Reads what the child writes until `done` holds (checked after every read), both
    // pipes have closed, or the deadline has passed; whether `done` held.
    bool ReadUntil(const std::function<bool()>& done, Clock::time_point deadline);
    // Reads until both pipes close, then reaps the child; past the deadline it is killed.
    ExitStatus WaitForExit(Clock::time_point deadline);
    void SendSignal(int signal);
    // To every process of the child's group, as a terminal's Ctrl-C does to its foreground
    // group; for a child that leads a group of its own (started through setsid).
    void SendSignalToGroup(int signal);

    const std::string& Output() const { return _output; }
    const std::string& Errors() const { return _errors; }

private:
    // One poll round over the open pipes, at most until the deadline; false when there
    // is nothing more to read (both closed, or the deadline passed).
    bool ReadSome(Clock::time_point deadline);
    ExitStatus Reap(bool timedOut);

    pid_t _pid = -1;
    int _outputPipe = -1;
    int _errorPipe = -1;
    std::string _output;
    std::string _errors;
};

}  // namespace App::Testing
