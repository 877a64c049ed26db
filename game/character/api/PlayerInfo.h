#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/auth/api/IAuthenticationService.h"
#include "game/auth/api/IAuthenticationServiceCollection.h"
#include "game/world/api/Components/CompositeSubscriberComponent.h"
#include "game/world/api/IPlayerInfo.h"

namespace Game::Character {

// The identity of the single-player character: whoever is signed in. Every getter reads
// the sign-in state when called and gives the empty string when no one is signed in or
// the value is missing; the setters ignore their value, since the sign-in decides.
class PlayerInfo final : public Game::World::CompositeSubscriberComponent, public Game::World::IPlayerInfo {
public:
    // The student id of the main sign-in service's current user.
    std::string StudentId() const override;
    void SetStudentId(std::string) override {}
    // The first player id any sign-in service can give.
    std::string PlayerId() const override;
    void SetPlayerId(std::string) override {}
    // The current user's preferred name.
    std::string Username() const override;
    void SetUsername(std::string) override {}
    std::string UserId() const override;
    void SetUserId(std::string) override {}

protected:
    void OnConstruct() override;
    std::vector<Platform::Bus::Subscription> SubscribeToEvents() override { return {}; }

private:
    std::shared_ptr<Game::Auth::IAuthUser> CurrentUser() const;

    std::shared_ptr<Game::Auth::IAuthenticationServiceCollection> _authServices;
    std::shared_ptr<Game::Auth::IAuthenticationService> _mainAuthService;
};

}  // namespace Game::Character
