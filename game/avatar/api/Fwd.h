/*
 * Declares the avatar types by name alone, so a header that merely points or refers to them can
 * compile without their definitions.
 */
#pragma once

namespace Game::Avatar {

struct AvatarCustomizationConfig;
struct AvatarMeshAdjustmentFactors;
struct AvatarPartTemplate;
struct WorldAvatar;
class AvatarCustomizationStateChangeEventArgs;
class IAvatarBodyMeshModifier;
class IAvatarBodyMeshModifierFactory;
class IAvatarCustomizationService;
class IAvatarHandItemOwnership;
class IAvatarReskinService;
class ICustomizableAvatarVariant;
class INewUserTaskProvider;
class INewUserTasksRegistry;

}  // namespace Game::Avatar
