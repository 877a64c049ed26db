/*
 * Declares the input types by name, so that a header which merely holds pointers or references to
 * them need not include their definitions.
 */
#pragma once

namespace Game::Input {

class BaseCursorReceiver;
class BlockInputEventArgs;
struct GameViewModeInputActionMapName;
class GradeStackInputEventArgs;
class ICursorReceiver;
class IGameCursorManager;
class IInputAction;
class IInputManager;
class IInputPauser;
class ILoadingScreenInputActions;
class IRoamingModeInputActions;
class ITowerModeInputActions;
class IUIActions;
class InputActionAdapter;
struct InputConfig;
class InputManager;
class InputPauseEventArgs;
class InputPauserChangedEventArgs;
class InputUtils;
class KorvoInput;
class KorvoInputAsset;
// A template's forward declaration repeats its parameter list; code that creates a view or calls
// into one still needs the full definition.
template <class TCallbacks>
class KorvoInputMapView;
class LoadingScreenInputActions;
class MobileInputStateChangedEventArgs;
class RoamingModeInputActions;
class TowerDragStateChangeEventArgs;
class TowerModeInputActions;
class UIActions;
class WorldInputEventArgs;

}  // namespace Game::Input
