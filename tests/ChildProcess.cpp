/*
 * Starts a program with fork and execve, gathers its two output streams and reports how it ended.
 * The constructor prepares the argument and environment arrays, makes two pipes and forks.
 * ReadSome then does one poll round, and both ReadUntil and WaitForExit loop over it. A descriptor
 * of -1 means that the stream has ended, and a _pid of -1 means that there is no child left to
 * signal or wait for; Reap sets it, so a second call returns a default status.
 */
#include "tests/ChildProcess.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <system_error>

extern char** environ;

namespace App::Testing {

namespace {

// Reads errno at the moment of the call, so it has to come before anything else that may change
// it.
std::system_error SystemError(const char* what) { return std::system_error(errno, std::generic_category(), what); }

std::vector<std::string> ChildEnvironment(const ChildProcess::EnvironmentChanges& changes) {
    std::map<std::string, std::string> variables;
    for (char** entry = environ; entry && *entry; ++entry) {
        const std::string text(*entry);
        const auto equals = text.find('=');
        // Splits at the first equals sign only: "A=b=c" gives the name "A" and the value "b=c". An
        // entry without one is dropped.
        if (equals != std::string::npos) variables[text.substr(0, equals)] = text.substr(equals + 1);
    }
    for (const auto& [name, value] : changes) {
        if (value) {
            variables[name] = *value;
        } else {
            variables.erase(name);
        }
    }
    std::vector<std::string> lines;
    for (const auto& [name, value] : variables) lines.push_back(name + "=" + value);
    return lines;
}

// The pointers lead into the strings' own buffers, so `texts` must stay alive and unchanged until
// execve. The closing null marks the array's end, as execve requires.
std::vector<char*> Pointers(std::vector<std::string>& texts) {
    std::vector<char*> pointers;
    for (auto& text : texts) pointers.push_back(text.data());
    pointers.push_back(nullptr);
    return pointers;
}

void CloseIfOpen(int& fd) {
    if (fd >= 0) ::close(fd);
    fd = -1;
}

}  // namespace

ChildProcess::ChildProcess(const std::string& program, const std::vector<std::string>& arguments,
                           const EnvironmentChanges& environment) {
    // Everything the child needs is made before the fork: after it, only async-signal-safe
    // calls are allowed in the child.
    std::vector<std::string> argumentTexts = arguments;
    std::vector<std::string> environmentTexts = ChildEnvironment(environment);
    std::vector<char*> argv = Pointers(argumentTexts);
    std::vector<char*> envp = Pointers(environmentTexts);

    int output[2];
    int errors[2];
    // O_CLOEXEC closes the pipe ends at exec, while the copies dup2 makes do not inherit the flag,
    // so the new program keeps them as its standard streams.
    if (::pipe2(output, O_CLOEXEC) != 0) throw SystemError("pipe");
    if (::pipe2(errors, O_CLOEXEC) != 0) {
        ::close(output[0]);
        ::close(output[1]);
        throw SystemError("pipe");
    }
    _pid = ::fork();
    if (_pid < 0) {
        for (int fd : {output[0], output[1], errors[0], errors[1]}) ::close(fd);
        throw SystemError("fork");
    }
    // execve returns only on failure; _exit then ends the child without running the exit handlers
    // or flushing the stdio buffers it copied from the parent.
    if (_pid == 0) {
        const int nothing = ::open("/dev/null", O_RDONLY);
        if (nothing >= 0) ::dup2(nothing, STDIN_FILENO);
        ::dup2(output[1], STDOUT_FILENO);
        ::dup2(errors[1], STDERR_FILENO);
        ::execve(program.c_str(), argv.data(), envp.data());
        ::_exit(127);
    }
    ::close(output[1]);
    ::close(errors[1]);
    // The parent's write ends are closed by now; while it held them, the reads would never see the
    // end of the stream.
    _outputPipe = output[0];
    _errorPipe = errors[0];
}

ChildProcess::~ChildProcess() {
    if (_pid > 0) {
        ::kill(_pid, SIGKILL);
        Reap(true);
    }
    CloseIfOpen(_outputPipe);
    CloseIfOpen(_errorPipe);
}

bool ChildProcess::ReadSome(Clock::time_point deadline) {
    pollfd fds[2];
    nfds_t count = 0;
    for (int fd : {_outputPipe, _errorPipe}) {
        if (fd >= 0) fds[count++] = pollfd{fd, POLLIN, 0};
    }
    if (count == 0) return false;
    // Rounds down to whole milliseconds, so 0.9 ms left counts as a passed deadline.
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
    if (left <= 0) return false;
    // The cap keeps the value within an int. A poll that times out still returns true below, and
    // the caller's next round looks at the deadline again.
    const int ready = ::poll(fds, count, static_cast<int>(std::min<long long>(left, 60'000)));
    if (ready < 0) {
        if (errno == EINTR) return true;
        throw SystemError("poll");
    }
    for (nfds_t i = 0; i < count; ++i) {
        if (!(fds[i].revents & (POLLIN | POLLHUP | POLLERR))) continue;
        const bool isOutput = fds[i].fd == _outputPipe;
        char buffer[4096];
        const ssize_t read = ::read(fds[i].fd, buffer, sizeof buffer);
        if (read > 0) {
            (isOutput ? _output : _errors).append(buffer, static_cast<std::size_t>(read));
        } else if (read == 0 || errno != EINTR) {
            // A read of 0 is the end of the stream. A pipe that has hung up may still hold data,
            // so it is closed on that read and not on POLLHUP.
            CloseIfOpen(isOutput ? _outputPipe : _errorPipe);
        }
    }
    return true;
}

bool ChildProcess::ReadUntil(const std::function<bool()>& done, Clock::time_point deadline) {
    while (!done()) {
        if (!ReadSome(deadline)) return done();
    }
    return true;
}

ExitStatus ChildProcess::WaitForExit(Clock::time_point deadline) {
    while (ReadSome(deadline)) {}
    const bool closed = _outputPipe < 0 && _errorPipe < 0;
    if (!closed) ::kill(_pid, SIGKILL);
    return Reap(!closed);
}

void ChildProcess::SendSignal(int signal) {
    // Without the _pid check, a reaped child's -1 would make kill signal every process this one
    // may signal.
    if (_pid > 0 && ::kill(_pid, signal) != 0) throw SystemError("kill");
}

void ChildProcess::SendSignalToGroup(int signal) {
    if (_pid > 0 && ::kill(-_pid, signal) != 0) throw SystemError("kill");
}

ExitStatus ChildProcess::Reap(bool timedOut) {
    ExitStatus status;
    status.TimedOut = timedOut;
    if (_pid <= 0) return status;
    int raw = 0;
    pid_t reaped = -1;
    do {
        reaped = ::waitpid(_pid, &raw, 0);
    } while (reaped < 0 && errno == EINTR);
    // Once reaped, the number may be given to another process, so it is forgotten at once.
    _pid = -1;
    if (reaped < 0) return status;
    if (WIFEXITED(raw)) {
        status.Exited = true;
        status.Code = WEXITSTATUS(raw);
    } else if (WIFSIGNALED(raw)) {
        status.Signal = WTERMSIG(raw);
    }
    return status;
}

}  // namespace App::Testing
