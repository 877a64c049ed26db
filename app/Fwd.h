/*
 * Declares the App types by name, so headers that only point or refer to them need not include
 * their definitions.
 */
#pragma once

namespace App {

struct BootSceneServices;
struct ClientLaunchOptions;
struct CommandLineOption;
class CommandLineSignInForm;
struct ContentSearch;
class DataFolder;
struct GameContent;
class GameProgram;
struct GameProgramOptions;
class GameScreenshots;
class GracefulStop;
class LinkHandOff;
class ProfileLock;
struct ProgramStopConfig;
class RuntimeMainLifetimeScope;
class StopSignals;

}  // namespace App
