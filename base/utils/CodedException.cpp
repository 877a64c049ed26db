/*
 * Recovers the type behind an exception_ptr by rethrowing and catching it, because the pointer
 * itself cannot be inspected.
 */
#include "base/utils/CodedException.h"

namespace Base::Utils {

int ExceptionCode(const std::exception_ptr& exception) {
    if (!exception) return 0;
    try {
        std::rethrow_exception(exception);
    } catch (const CodedException& coded) {
        return coded.Code();
    } catch (...) {
        return 0;
    }
}

}  // namespace Base::Utils
