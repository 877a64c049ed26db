/*
 * Declares the area's types by name, so that a header which only points or refers to them can skip
 * their full definitions. Holding one by value, deriving from it, calling its members or deleting
 * it still needs the defining header. Enumerations such as ConditionsGroupType are not declared
 * here.
 */
#pragma once

namespace Game::Startup {

struct AppUpdateConfig;
class ApplicationFocusChangedEventArgs;
class ApplicationPausedEventArgs;
class ApplicationQuitEventArgs;
class AutoDependencyInjector;
class BaseLifetimeScope;
// Converts to its StudentCondition<bool> base only where the full definition is visible.
struct BooleanValueStudentCondition;
struct CompleteProfileRequestedEventArgs;
struct CursorConfig;
struct CursorConfigMetadata;
class DeepLinkEventArgs;
class GameAuthStateEventArgs;
class GameConfig;
class GameJoiningGameWorldEventArgs;
struct GameLoadConfig;
struct GameLoadErrorCodes;
class GameLoadErrorEventArgs;
class GameLoadStateChangeEventArgs;
class GameLoadingContextService;
class GameLoadingPlatformDataEventArgs;
class GameManager;
class GameReadyEventArgs;
struct GameSceneDescriptor;
struct GameScenesConfig;
class GameScenesLoader;
class GameSettingChangedEventArgs;
class GameSettings;
struct GameSettingsInitialConfig;
class GameStateContainer;
struct GeneralAppConstants;
struct GradeRange;
class IAppUpdateService;
class IApplicationUrlService;
class IGameLoadingContextService;
class IGameManager;
class IGameServices;
class IGameSettings;
// A template is declared with its parameter list, which has to agree with the definition in number
// and kind.
template <typename TValue>
class IProgressWithText;
class IStateContainer;
class IStudentDataLoader;
struct ImageSequencerConfig;
class InvariantCaseComparer;
class ModuleLifetimeScope;
class PreparingGameLoadEventArgs;
struct RestartGameWithStudentRequestEventArgs;
struct SchoolShopCategoryConditionGroup;
struct SoleShopCategoryStudentCondition;
class StudentBasedGameLoadStateChangeEventArgs;
// A default template argument may be given only once among the declarations a source file sees.
template <typename TConditionMetValue>
struct StudentCondition;
struct StudentsConfig;
class SubscriberComponentWithSettings;
// GameConfig holds two of these by value, so its header includes the definition instead of relying
// on this name.
struct TowerRepaintConfig;
class TriggerAdminEventArgs;
class UpdateCheckGameStateEventArgs;

// The game load's requests and the context they share.
class BaseGameLoadProcessRequestHandlerInput;
class BaseGameLoadProcessRequestHandlerOutput;
class GameInitializationResult;
class GameLoadPrepareRequestInput;
class GameLoadPrepareRequestOutput;
class JoinGameWorldRequestInput;
class JoinGameWorldRequestOutput;
class PrepareLocalPlayerRequestInput;
class PrepareLocalPlayerRequestOutput;

class GameLoadingContext;

// Internal to the area (the implementation): for its own headers and the composition root.
struct DesktopIntegrationConfig;
class IAuthViewService;

}  // namespace Game::Startup
