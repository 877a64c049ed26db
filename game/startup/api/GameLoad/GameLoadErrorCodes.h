#pragma once

namespace Game::Startup {

// The numeric codes of load failures shown to the user; a failure of another step
// carries its exception's own code.
struct GameLoadErrorCodes {
    static constexpr int StudentDataFailed = 1001;
    static constexpr int MissingStudentId = 1002;
    static constexpr int BlockedStudent = 1004;
    static constexpr int UpdateCheckFailed = 1008;
    static constexpr int AutomaticRestartsExhausted = 1010;
    // The hosted game services did not start; only a total restart can recover.
    static constexpr int GameServicesFailed = 1011;

    // Errors that a retry of the same load cannot mend.
    static constexpr bool IsPermanent(int code) { return code == MissingStudentId || code == BlockedStudent; }
};

}  // namespace Game::Startup
