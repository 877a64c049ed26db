/*
 * Rethrows the stored failure and follows nested exceptions inward until one catch clause can give
 * the answer.
 */
#include "game/gameservices/api/CloudSave/SaveRefusal.h"

#include "Platform/Services/ServicesException.h"

namespace Game::GameServices {

using Platform::Services::ServicesErrorReason;

bool IsRefusedAsAWhole(const std::exception_ptr& failure) {
    for (std::exception_ptr current = failure; current;) {
        try {
            std::rethrow_exception(current);
        } catch (const Platform::Services::ServicesHttpException& http) {
            // The status alone decides: 413 gives true, 500 gives false.
            return http.StatusCode() == 413;
        } catch (const Platform::Services::ServicesException& error) {
            const ServicesErrorReason reason = error.Reason();
            return reason == ServicesErrorReason::TooLarge || reason == ServicesErrorReason::KeyLimitExceeded ||
                   reason == ServicesErrorReason::InvalidArgument;
        } catch (const std::nested_exception& compound) {
            // Moves on to the wrapped failure; a compound that wraps nothing leaves a null
            // pointer, which ends the loop with false.
            current = compound.nested_ptr();
        } catch (...) {
            return false;
        }
    }
    return false;
}

}  // namespace Game::GameServices
