#pragma once

#include <memory>
#include <string>
#include <utility>

#include "game/avatar/api/AvatarCustomizationEnums.h"
#include "game/avatar/api/WorldAvatar.h"

namespace Game::Avatar {

// The customisation announcements; one broker of this type carries all three, and
// subscribers tell them apart by State and by class.
class AvatarCustomizationStateChangeEventArgs {
public:
    virtual ~AvatarCustomizationStateChangeEventArgs() = default;

    AvatarCustomizationState State() const { return _state; }
    const std::shared_ptr<WorldAvatar>& Avatar() const { return _avatar; }

protected:
    AvatarCustomizationStateChangeEventArgs(AvatarCustomizationState state, std::shared_ptr<WorldAvatar> avatar)
        : _state(state), _avatar(std::move(avatar)) {}

private:
    AvatarCustomizationState _state;
    std::shared_ptr<WorldAvatar> _avatar;
};

class AvatarCustomizationStartEventArgs final : public AvatarCustomizationStateChangeEventArgs {
public:
    explicit AvatarCustomizationStartEventArgs(std::shared_ptr<WorldAvatar> avatar)
        : AvatarCustomizationStateChangeEventArgs(AvatarCustomizationState::Start, std::move(avatar)) {}
};

// One change of the customisation's copy; UpdatedAvatarComponent is the JSON member name
// of the changed field ("hair").
class AvatarCustomizationUpdateEventArgs final : public AvatarCustomizationStateChangeEventArgs {
public:
    AvatarCustomizationUpdateEventArgs(std::shared_ptr<WorldAvatar> avatar, AvatarCustomizationUpdateSection section,
                                       std::string updatedAvatarComponent)
        : AvatarCustomizationStateChangeEventArgs(AvatarCustomizationState::Update, std::move(avatar)),
          _section(section),
          _updatedAvatarComponent(std::move(updatedAvatarComponent)) {}

    AvatarCustomizationUpdateSection Section() const { return _section; }
    const std::string& UpdatedAvatarComponent() const { return _updatedAvatarComponent; }

private:
    AvatarCustomizationUpdateSection _section;
    std::string _updatedAvatarComponent;
};

// A customisation ended, saved or cancelled. StartState is the record object the avatar
// held when it began, so a listener compares before and after.
class AvatarCustomizationEndEventArgs final : public AvatarCustomizationStateChangeEventArgs {
public:
    AvatarCustomizationEndEventArgs(std::shared_ptr<WorldAvatar> avatar,
                                    std::shared_ptr<Game::Profile::AvatarCustomizationData> startState)
        : AvatarCustomizationStateChangeEventArgs(AvatarCustomizationState::End, std::move(avatar)),
          _startState(std::move(startState)) {}

    const std::shared_ptr<Game::Profile::AvatarCustomizationData>& StartState() const { return _startState; }

private:
    std::shared_ptr<Game::Profile::AvatarCustomizationData> _startState;
};

}  // namespace Game::Avatar
