/*
 * Passes captured exceptions of several kinds to the code lookup and expects the stored number for
 * coded ones, subclasses included, and 0 for anything else.
 */
#include <gtest/gtest.h>

#include <exception>
#include <stdexcept>
#include <string>

#include "Platform/Async/OperationCanceledException.h"
#include "base/utils/CodedException.h"

namespace Base::Utils {
namespace {

class JoinFailed final : public CodedException {
public:
    JoinFailed() : CodedException("join failed", 1008) {}
};

TEST(ExceptionCode, ReadsTheCodeOfACodedFailureAndZeroOtherwise) {
    struct Case {
        const char* Name;
        std::exception_ptr Failure;
        int Code;
    };
    // The last two rows hold a thrown int, which no handler for std::exception catches, and a null
    // pointer, which must not be rethrown. Both have to give 0.
    const Case cases[] = {
        {"coded", std::make_exception_ptr(CodedException("no match", 1004)), 1004},
        {"coded subclass", std::make_exception_ptr(JoinFailed()), 1008},
        {"plain", std::make_exception_ptr(std::runtime_error("boom")), 0},
        {"cancellation", std::make_exception_ptr(Platform::Async::OperationCanceledException()), 0},
        {"not a std::exception", std::make_exception_ptr(42), 0},
        {"no failure", nullptr, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        EXPECT_EQ(ExceptionCode(c.Failure), c.Code);
    }
}

}  // namespace
}  // namespace Base::Utils
