#pragma once

namespace Game::Avatar {

struct AvatarCustomizationConfig;
struct WorldAvatar;
class AvatarCustomizationStateChangeEventArgs;
class IAvatarBodyMeshModifier;
class IAvatarBodyMeshModifierFactory;
class IAvatarCustomizationService;
class IAvatarReskinService;
class INewUserTaskProvider;
class INewUserTasksRegistry;

}  // namespace Game::Avatar
