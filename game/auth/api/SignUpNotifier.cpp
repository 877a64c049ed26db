#include "game/auth/api/SignUpNotifier.h"

namespace Game::Auth {

SignUpNotifier::SignUpNotifier(Platform::Di::IObjectResolver& resolver)
    : _publisher(resolver.Resolve<Platform::Bus::IPublisher<SignUpEventArgs>>()) {}

void SignUpNotifier::NotifySignUp(std::optional<std::string> referredByUsername, std::exception_ptr error,
                                  std::string email, std::string password, SignUpEventType type) {
    SignUpEventArgs args;
    args.ReferrerUsername = std::move(referredByUsername);
    args.Email = std::move(email);
    args.Password = std::move(password);
    args.Error = std::move(error);
    args.EventType = type;
    _publisher->Publish(args);
}

}  // namespace Game::Auth
