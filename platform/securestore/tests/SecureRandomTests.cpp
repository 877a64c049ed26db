#include <algorithm>
#include <cerrno>
#include <cstring>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Platform/SecureStore/SecureRandom.h"

namespace Platform::SecureStore {
namespace {

TEST(SecureRandomTest, FillsEveryByteAndTwoDrawsDiffer) {
    // 64 bytes are more than a single request of some sources gives and far too many for
    // two draws to agree by chance.
    std::vector<unsigned char> first(64, 0);
    std::vector<unsigned char> second(64, 0);
    std::string error;
    ASSERT_TRUE(SecureRandom::Fill(first, error)) << error;
    ASSERT_TRUE(SecureRandom::Fill(second, error)) << error;
    EXPECT_NE(first, second);
    EXPECT_FALSE(std::all_of(first.begin(), first.end(), [](unsigned char byte) { return byte == 0; }));
    EXPECT_TRUE(error.empty());

    std::vector<unsigned char> none;
    EXPECT_TRUE(SecureRandom::Fill(none, error));
}

// A source that gives what its script says, one step per request, writing 0xAB into what it fills.
struct ScriptedSource {
    struct Step {
        std::ptrdiff_t Count;  // bytes filled, at most what is asked for; -1 for a failure
        int Error;             // errno with a failure
    };
    std::vector<Step> Steps;
    std::size_t Requests = 0;

    SecureRandom::Source AsSource() {
        return [this](std::span<unsigned char> bytes) -> std::ptrdiff_t {
            const Step step = Steps.at(std::min(Requests++, Steps.size() - 1));
            if (step.Count < 0) {
                errno = step.Error;
                return -1;
            }
            const std::size_t count = std::min(bytes.size(), static_cast<std::size_t>(step.Count));
            std::fill_n(bytes.begin(), count, static_cast<unsigned char>(0xAB));
            return static_cast<std::ptrdiff_t>(count);
        };
    }
};

TEST(SecureRandomTest, ContinuesShortFillsAndInterruptionsAndReportsTheSourcesFailure) {
    struct Case {
        const char* Name;
        std::vector<ScriptedSource::Step> Steps;
        bool Filled;
        std::size_t Requests;
        std::string Error;
    };
    const Case cases[] = {
        {"one request fills all", {{16, 0}}, true, 1, ""},
        {"short fills are continued", {{5, 0}, {5, 0}, {6, 0}}, true, 3, ""},
        {"an interruption is asked again", {{-1, EINTR}, {-1, EINTR}, {16, 0}}, true, 3, ""},
        {"a failure stops at once", {{4, 0}, {-1, EIO}}, false, 2, std::strerror(EIO)},
        {"a missing source is a failure", {{-1, ENOSYS}}, false, 1, std::strerror(ENOSYS)},
        {"a source that gives nothing", {{0, 0}}, false, 1, "the random source gave no bytes"},
    };
    for (const Case& c : cases) {
        ScriptedSource source{c.Steps};
        std::vector<unsigned char> bytes(16, 0);
        std::string error;
        EXPECT_EQ(SecureRandom::Fill(bytes, source.AsSource(), error), c.Filled) << c.Name;
        EXPECT_EQ(source.Requests, c.Requests) << c.Name;
        EXPECT_EQ(error, c.Error) << c.Name;
        if (c.Filled) {
            EXPECT_EQ(bytes, std::vector<unsigned char>(16, 0xAB)) << c.Name;
        }
    }
}

}  // namespace
}  // namespace Platform::SecureStore
