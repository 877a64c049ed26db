/*
 * Declares the area's types by name, so that headers which only point or refer to them need not
 * include the full definitions. Code that creates one, calls its methods or needs its size must
 * include the defining header. The service configuration at the end is meant only for the area's
 * own headers and the composition root.
 */
#pragma once

namespace Game::World {

class AbsentRoamingPlayer;
struct CameraActivatedEventArgs;
class CharacterAttributeListener;
class CompositeSubscriberComponent;
class EntityPreSpawnEventArgs;
class EntitySpawnEventArgs;
class EntitySpawnEventArgsExtensions;
class GameEnvironmentInitializedEventArgs;
class GameViewModeTogglables;
class ICameraRigEvents;
class IGameItemPreviewService;
class IInteractableWorldElement;
class IInteractableWorldElementsFactory;
class IModelPreviewRenderer;
class InteractableFeedbackEventArgs;
struct InteractionFeedback;
class IPlayerBaseInfo;
class IPlayerInfo;
class IPlayerMetadata;
struct ModelPreviewSettings;
class PlayerIdentity;
class PlayerInfoUpdateEventArgs;
class PlayerLeavingBaseEventArgs;
class IPositionEntitySpawner;
template <class T>
class ISpawnedObject;
template <class T>
class ISpawner;
class IWorldEntitySpawner;
class PlayerMetadata;
class PlayerMetadataListUpdateEventArgs;
class PlayerSpawnEventArgs;
class PlayerStatusChangeRequestEventArgs;
class PlayerStatusChangedEventArgs;
class PreviewPicture;
class PreviewTexture;
template <typename TStatus>
class StatusChangeRequestEventArgs;
template <typename TStatus>
class StatusChangedEventArgs;
class TimeTrackingData;
class WorldCamera;
class WorldElementInputInteractionEventArgs;
// An enum can be declared ahead only with its underlying type; the int must match the definition.
enum class WorldElementInputInteractionType : int;

// Internal to the area (the implementation): for its own headers and the composition root.
struct GraphicsServiceConfig;

}  // namespace Game::World
