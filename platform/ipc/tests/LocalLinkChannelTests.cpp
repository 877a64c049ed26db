/*
 * Runs the link listener and sender against each other over a real Unix socket in a temporary
 * folder. The fixture holds the options both sides share and collects what the listener's handlers
 * receive; each test starts the listener itself, so it can first change the options or send with
 * nobody there. Where the sender would not produce the bytes needed, a raw client writes them and
 * returns the listener's literal answer. The handlers run on another thread, so the collected
 * lists are touched only under the mutex.
 */
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "IpcTestDirectory.h"
#include "Platform/Ipc/LocalLinkListener.h"
#include "Platform/Ipc/LocalLinkSender.h"

namespace Platform::Ipc {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

// A listener in this process and what reached its handlers (on its own thread). The
// listener answers only after it has handed every link on, so once a send returns, what
// it sent has been seen here.
class LinkChannel : public ::testing::Test {
protected:
    // The limits are small so that tests can cross them cheaply, and the expected refusal texts
    // repeat them: 64 bytes, 3 links, 150 ms. Change a value here and those texts must change too.
    void SetUp() override {
        options.SocketPath = directory.Path() / "links.sock";
        options.AcceptedPrefix = "game://";
        options.MaxLinkLength = 64;
        options.MaxLinksPerConnection = 3;
        options.ReadTimeout = std::chrono::milliseconds(150);
        options.ConnectAttempts = 1;
    }

    void StartListener() {
        std::string error;
        listener = LocalLinkListener::Start(
            options,
            [this](std::string link) {
                std::lock_guard lock(mutex);
                links.push_back(std::move(link));
            },
            [this](std::string reason) {
                std::lock_guard lock(mutex);
                refusals.push_back(std::move(reason));
            },
            error);
        ASSERT_NE(listener, nullptr) << error;
    }

    // Returns a copy made under the lock, so a matcher never walks the list while the listener's
    // thread appends to it.
    std::vector<std::string> Links() {
        std::lock_guard lock(mutex);
        return links;
    }
    std::vector<std::string> Refusals() {
        std::lock_guard lock(mutex);
        return refusals;
    }

    Testing::IpcTestDirectory directory;
    LocalLinkChannelOptions options;
    std::unique_ptr<LocalLinkListener> listener;
    std::mutex mutex;
    std::vector<std::string> links;
    std::vector<std::string> refusals;
};

// A raw client: connects, writes the bytes as they are, ends its side when asked, and
// reads the answer (empty when the listener closed without one).
std::string Exchange(const std::filesystem::path& socketPath, const std::string& bytes, bool endSide = true) {
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // Copies at most one byte less than the field holds, so the zeroed last byte stays as the
    // terminator.
    socketPath.native().copy(address.sun_path, sizeof(address.sun_path) - 1);
    if (::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) != 0) {
        ::close(fd);
        return "<no connection>";
    }
    // MSG_NOSIGNAL turns a write to a closed connection into an error instead of a SIGPIPE that
    // would end the test program. The result is ignored because the answer read below is what the
    // tests judge.
    if (!bytes.empty()) (void)::send(fd, bytes.data(), bytes.size(), MSG_NOSIGNAL);
    // Closes only the writing half: the listener sees the end of the message while the answer can
    // still come back.
    if (endSide) ::shutdown(fd, SHUT_WR);
    std::string answer;
    char buffer[64];
    for (;;) {
        pollfd waiting{fd, POLLIN, 0};
        if (::poll(&waiting, 1, 5000) <= 0) break;  // a guard against a hang, not a timing
        const ssize_t count = ::recv(fd, buffer, sizeof(buffer), 0);
        // Zero means the listener closed and a negative count means an error; either way, what has
        // arrived so far is the answer.
        if (count <= 0) break;
        answer.append(buffer, static_cast<std::size_t>(count));
    }
    ::close(fd);
    return answer;
}

TEST_F(LinkChannel, SentLinksArriveInOrderOverAnOwnerOnlySocket) {
    StartListener();
    struct stat info {};
    // lstat looks at the path itself, so a symbolic link to a socket would not pass.
    ASSERT_EQ(::lstat(options.SocketPath.c_str(), &info), 0);
    EXPECT_TRUE(S_ISSOCK(info.st_mode));
    EXPECT_EQ(info.st_mode & 0777, 0600u);

    const LinkSendResult sent = LocalLinkSender::Send(options, {"game://auth/signin/?code=1", "game://second"});
    ASSERT_TRUE(sent.Success) << sent.Error;
    EXPECT_THAT(Links(), ElementsAre("game://auth/signin/?code=1", "game://second"));
    EXPECT_THAT(Refusals(), IsEmpty());

    // The listener goes on to the next connection.
    ASSERT_TRUE(LocalLinkSender::Send(options, {"game://third"}).Success);
    EXPECT_EQ(Links().back(), "game://third");
}

// One message that must be refused: the bytes sent, the links still handed on before the refusal,
// and a part of the reason expected.
struct RefusedCase {
    const char* name;
    std::string bytes;
    std::vector<std::string> taken;
    const char* reason;
};

TEST_F(LinkChannel, WhatIsNotALinkOfOursIsRefusedAndNamedWithoutItsText) {
    StartListener();
    // 7 bytes of prefix and 64 letters make 71, over the limit of 64. The unfinished case sends it
    // twice, 142 bytes with no newline, so the limit must apply before a line ends.
    const std::string tooLong = "game://" + std::string(options.MaxLinkLength, 'a');
    const std::vector<RefusedCase> cases = {
        {"another scheme", "https://example.test/\n", {}, "without the accepted prefix"},
        {"the prefix in upper case", "GAME://auth\n", {}, "without the accepted prefix"},
        {"a control character", std::string("game://a\x01z\n"), {}, "control characters"},
        {"a line too long", tooLong + "\n", {}, "longer than 64 bytes"},
        {"a line too long, unfinished", tooLong + tooLong, {}, "longer than 64 bytes"},
        {"one link too many",
         "game://1\ngame://2\ngame://3\ngame://4\n",
         {"game://1", "game://2", "game://3"},
         "more than 3 links"},
        {"a good link beside a bad one",
         "game://ok\nfile:///etc/passwd\n",
         {"game://ok"},
         "without the accepted prefix"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        {
            // One listener serves all the cases, so what the previous one left is cleared first.
            std::lock_guard lock(mutex);
            links.clear();
            refusals.clear();
        }
        EXPECT_EQ(Exchange(options.SocketPath, c.bytes), "REFUSED\n");
        EXPECT_EQ(Links(), c.taken);
        const auto seen = Refusals();
        // One refusal for each connection. It is read right after the answer, so this also relies
        // on the listener reporting the refusal before it answers.
        ASSERT_EQ(seen.size(), 1u);
        EXPECT_THAT(seen.front(), HasSubstr(c.reason));
        // This bites in the last case, whose refused link contains "passwd": the reason must not
        // repeat what a sender wrote.
        EXPECT_THAT(seen.front(), ::testing::Not(HasSubstr("passwd")));
    }
}

TEST_F(LinkChannel, ALastLineWithoutItsNewlineAndCarriageReturnsAreTaken) {
    StartListener();
    // Three things at once: the carriage return is cut from the first link, the empty line is
    // skipped without a refusal, and the end of the stream completes the last link.
    EXPECT_EQ(Exchange(options.SocketPath, "game://one\r\n\ngame://two"), "OK\n");
    EXPECT_THAT(Links(), ElementsAre("game://one", "game://two"));
}

TEST_F(LinkChannel, ASilentSenderIsDroppedAfterTheReadTimeAndTheNextOneIsServed) {
    StartListener();
    // The writing side stays open and no newline comes, so only the read timeout can end this
    // connection. Had the side been closed, the same bytes would have counted as a complete line.
    EXPECT_EQ(Exchange(options.SocketPath, "game://never-ended", /*endSide=*/false), "REFUSED\n");
    EXPECT_THAT(Refusals(), ElementsAre(HasSubstr("no complete message within 150 ms")));
    EXPECT_THAT(Links(), IsEmpty()) << "a line is taken only once it is complete";

    ASSERT_TRUE(LocalLinkSender::Send(options, {"game://next"}).Success);
    EXPECT_THAT(Links(), ElementsAre("game://next"));
}

TEST_F(LinkChannel, TheSenderReportsARefusalAndNeverSendsALineBreak) {
    StartListener();
    const LinkSendResult refused = LocalLinkSender::Send(options, {"other://x"});
    EXPECT_FALSE(refused.Success);
    EXPECT_FALSE(refused.NoListener);
    EXPECT_THAT(refused.Error, HasSubstr("refused"));

    // Links travel one to a line, so this text would arrive as two links. The error names the line
    // break, and the empty list below shows that neither half was taken.
    const LinkSendResult split = LocalLinkSender::Send(options, {"game://a\ngame://b"});
    EXPECT_FALSE(split.Success);
    EXPECT_THAT(split.Error, HasSubstr("line break"));
    EXPECT_THAT(Links(), IsEmpty());
}

TEST_F(LinkChannel, WithNobodyListeningTheSenderSaysSo) {
    // No listener has been started yet, so there is not even a socket file at the path. After Stop
    // below, the sender must report the same.
    const LinkSendResult none = LocalLinkSender::Send(options, {"game://x"});
    EXPECT_FALSE(none.Success);
    EXPECT_TRUE(none.NoListener) << none.Error;

    StartListener();
    listener->Stop();
    EXPECT_FALSE(std::filesystem::exists(options.SocketPath)) << "the socket file goes with the listener";
    EXPECT_TRUE(LocalLinkSender::Send(options, {"game://x"}).NoListener);
}

TEST_F(LinkChannel, ASocketLeftByAnEndedRunIsReplacedButNothingElseAtThePath) {
    {
        std::string error;
        auto earlier = LocalLinkListener::Start(options, {}, {}, error);
        ASSERT_NE(earlier, nullptr) << error;
        // An ended run's file: the listener is gone but its socket stays behind.
        const auto kept = directory.Path() / "kept.sock";
        // Moving the socket aside keeps it from being removed when the listener goes. Moved back,
        // it is a socket file that nobody listens on, as a crash leaves behind.
        std::filesystem::rename(options.SocketPath, kept);
        earlier.reset();
        std::filesystem::rename(kept, options.SocketPath);
    }
    ASSERT_TRUE(std::filesystem::exists(options.SocketPath));
    StartListener();
    ASSERT_TRUE(LocalLinkSender::Send(options, {"game://after-a-crash"}).Success);
    // The listener must go first, taking its socket file with it: a socket cannot be opened as an
    // ordinary file, so the write below would fail.
    listener.reset();

    std::ofstream(options.SocketPath) << "not a socket";
    std::string error;
    EXPECT_EQ(LocalLinkListener::Start(options, {}, {}, error), nullptr);
    EXPECT_THAT(error, HasSubstr("is not a socket"));
    // The refused start must leave the file in place; only a leftover socket may be replaced.
    EXPECT_TRUE(std::filesystem::is_regular_file(options.SocketPath));
}

TEST_F(LinkChannel, APathTooLongForASocketAddressIsAnError) {
    // The name alone is 120 bytes, past the 107 an address holds, whatever the length of the
    // folder's path.
    options.SocketPath = directory.Path() / std::string(120, 's');
    std::string error;
    EXPECT_EQ(LocalLinkListener::Start(options, {}, {}, error), nullptr);
    EXPECT_THAT(error, HasSubstr("socket path"));
    EXPECT_FALSE(LocalLinkSender::Send(options, {"game://x"}).Success);
}

}  // namespace
}  // namespace Platform::Ipc
