/*
 * Turns the argument list into a ClientLaunchOptions record, or throws std::invalid_argument with
 * a one-line reason. Parse keeps the values that have a field here; an option it knows only from
 * OptionTable is checked for a following value and stepped over. The same table feeds the
 * unknown-option test, the hint about "=" and the help text, so a new option needs a row there
 * even when Parse has a branch for it. Rules that join two options, and the probing of output
 * files, wait until the whole list is read.
 */
#include "app/ClientLaunchOptions.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <charconv>
#include <cstring>
#include <stdexcept>
#include <system_error>

#include "Platform/Audio/AudioOutputText.h"
#include "game/auth/api/Cognito/ServerCredentials.h"
#include "game/multiplayer/Session/MultiplayerApplicationSettingsService.h"

#ifdef KORVO_SCRIPTED_PLAYER
#include "app/Testing/PlayerScript.h"
#endif

namespace App {

namespace {

using Game::Auth::ServerCredentials;

using Game::Multiplayer::MultiplayerApplicationSettingsService;

#ifdef KORVO_SCRIPTED_PLAYER
// Must equal the number of rows in the table. A count too small does not compile, but one too
// large does, and leaves rows with null pointers that FindOption and HelpText would read as
// strings.
constexpr std::size_t OptionCount = 19;
#else
constexpr std::size_t OptionCount = 18;
#endif

// The order of the rows is the order of the help. A switch has an empty Value, not a null one,
// because Parse and HelpText look at its first character to learn whether a value follows.
constexpr std::array<CommandLineOption, OptionCount> OptionTable{{
    {ClientLaunchOptions::HelpFlag, "", "show this text and end without starting"},
    {ClientLaunchOptions::BatchModeFlag, "", "run as the dedicated server, without a window"},
    {ClientLaunchOptions::HeadlessFlag, "", "run a player without a window (it signs in with -userName)"},
    {ClientLaunchOptions::ProfileOption, "NAME",
     "keep this player's preferences and sign-in under profiles/NAME of the data folder"},
    {ClientLaunchOptions::ScreenshotOption, "FILE", "write frame --frames (the first without it) to FILE as a PNG"},
    {ClientLaunchOptions::FramesOption, "N", "run N frames in a window, then end"},
    {ClientLaunchOptions::ReadyScreenshotOption, "FILE",
     "write the first frame that shows the game ready to FILE as a PNG, then end"},
    {ClientLaunchOptions::AudioOption, "OUTPUT",
     "play the sound on OUTPUT: device, device:NAME, none, or wav:FILE (the mix written to FILE)"},
    {ServerCredentials::UserNameCLA, "NAME", "the account to sign in with"},
    {ServerCredentials::PasswordCLA, "PASSWORD",
     "its password (any user of the machine sees it: prefer -passwordFile or KORVO_SERVER_PASSWORD)"},
    {ServerCredentials::PasswordFileCLA, "FILE", "read the password from FILE, which only its owner may read"},
    {MultiplayerApplicationSettingsService::DedicatedServerFlag, "", "the server runs the session as its only host"},
    {MultiplayerApplicationSettingsService::ServerHostingFlag, "", "the session is found by name on the game services"},
    {MultiplayerApplicationSettingsService::MatchmakingFlag, "", "the session's players come from the matchmaker"},
    {MultiplayerApplicationSettingsService::SessionNameOption, "NAME",
     "the session to run, or for a player on a hosting server without matchmaking, to join"},
    {MultiplayerApplicationSettingsService::MaxPlayersOption, "N", "the most players the server's session takes"},
    {MultiplayerApplicationSettingsService::RegionOption, "REGION", "the server's region"},
    {MultiplayerApplicationSettingsService::EnvironmentNameOption, "NAME", "the server's environment name"},
#ifdef KORVO_SCRIPTED_PLAYER
    {Testing::PlayerScript::ScriptOption, "FILE",
     "test builds: play the timed actions of FILE on this player's character (docs/scripted-player.md)"},
#endif
}};

// Matches the whole name, case included, so "--Frames" is unknown. The pointer leads into the
// constant table and stays valid for the whole run; null means no such option.
const CommandLineOption* FindOption(const std::string& name) {
    const auto found = std::find_if(OptionTable.begin(), OptionTable.end(),
                                    [&name](const CommandLineOption& option) { return name == option.Name; });
    return found == OptionTable.end() ? nullptr : &*found;
}

// The option's name as an error may show it: a value glued on with "=" may be a secret
// ("--password=..."), so it is left out.
std::string ShownName(const std::string& argument) { return argument.substr(0, argument.find('=')); }

// The name becomes one folder name, so neither "/" nor "." may pass: "test-1" is accepted, "../x"
// fails at its first character. The ranges are spelled out so that the answer does not depend on
// the locale, as std::isalnum would.
bool IsProfileName(const std::string& name) {
    if (name.empty() || name.size() > ClientLaunchOptions::MaxProfileNameLength) return false;
    return std::all_of(name.begin(), name.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_';
    });
}

// The value after the option at `i` (which then points at it); an option that is last, or
// followed by another option, has none.
std::string ValueAfter(const std::vector<std::string>& arguments, std::size_t& i, const std::string& missing) {
    // Only a double dash marks the next argument as an option, so "--screenshot --frames" is
    // refused while a file called "-shot.png" is taken. An empty argument counts as no value.
    if (i + 1 >= arguments.size() || arguments[i + 1].empty() || arguments[i + 1].starts_with("--")) {
        throw std::invalid_argument(missing);
    }
    // Moves the caller's index as well: with i at 3 this returns argument 4 and leaves i at 4, so
    // the loop in Parse goes on at 5 and never reads the value as an option.
    return arguments[++i];
}

int FrameCount(const std::string& text) {
    int count = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), count);
    // All three tests are needed. "12x" parses as 12 but stops before the "x", "99999999999"
    // reports out of range, and "0" or "-3" parse cleanly yet are no frame count. "+5" fails too,
    // since from_chars takes no plus sign.
    if (error != std::errc() || end != text.data() + text.size() || count <= 0) {
        throw std::invalid_argument("--frames needs a positive whole number, not " + text);
    }
    return count;
}

std::string Reason(int error) { return std::strerror(error); }

// Why the file cannot be written, empty when it can. The file is opened for writing as
// the screenshot will be, without truncating one that is there; one this check created is
// removed at once. Nothing else is made: a missing folder stays missing.
std::string WriteProblem(const std::filesystem::path& file) {
    // A bare name such as "shot.png" has an empty parent path, which stands for the current
    // folder.
    const std::filesystem::path folder = file.has_parent_path() ? file.parent_path() : std::filesystem::path(".");
    std::error_code error;
    const auto status = std::filesystem::status(folder, error);
    if (!std::filesystem::exists(status)) return "the folder " + folder.string() + " does not exist";
    if (!std::filesystem::is_directory(status)) return folder.string() + " is not a folder";
    if (std::filesystem::is_directory(file, error)) return "it is a folder";

    // O_EXCL makes the call succeed only when it creates the file itself, which is how the code
    // knows later whether the file is its own to remove.
    int descriptor = ::open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    const bool created = descriptor >= 0;
    // The file was there before: open it again without O_CREAT or O_TRUNC, so the check tests the
    // permission and leaves the old content alone.
    if (!created && errno == EEXIST) descriptor = ::open(file.c_str(), O_WRONLY | O_CLOEXEC);
    // errno belongs to whichever open failed last, so it has to be read before another call can
    // change it.
    if (descriptor < 0) return Reason(errno);
    ::close(descriptor);
    // Only a file made by this check is removed; unlinking without the test would delete a user's
    // earlier screenshot.
    if (created) ::unlink(file.c_str());
    return {};
}

// An option that was not given passes. Otherwise the reason is put behind the option and the file,
// as in "--screenshot: cannot write out/a.png: the folder out does not exist".
void CheckWritable(const char* option, const std::optional<std::filesystem::path>& file) {
    if (!file) return;
    const std::string problem = WriteProblem(*file);
    if (!problem.empty()) {
        throw std::invalid_argument(std::string(option) + ": cannot write " + file->string() + ": " + problem);
    }
}

}  // namespace

ClientLaunchOptions ClientLaunchOptions::Parse(const std::vector<std::string>& arguments) {
    ClientLaunchOptions options;
    bool batchMode = false;
    // Argument 0 is the program's own name. An empty list is fine too and gives the defaults.
    for (std::size_t i = 1; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        // Returns before the checks after the loop, so "--screenshot missing/a.png --help" still
        // shows the help. A faulty argument that stands before "--help" is reported instead.
        if (argument == HelpFlag) {
            options.Help = true;
            return options;
        }
        if (argument == HeadlessFlag) {
            options.Headless = true;
        } else if (argument == BatchModeFlag) {
            batchMode = true;
        } else if (argument == ProfileOption) {
            // Does not use ValueAfter, so an empty name gets past this test and is refused by
            // IsProfileName, with the message that tells which names are allowed.
            if (i + 1 >= arguments.size() || arguments[i + 1].starts_with("--")) {
                throw std::invalid_argument("--profile needs a profile name");
            }
            const std::string& name = arguments[++i];
            if (!IsProfileName(name)) {
                throw std::invalid_argument("The profile name \"" + name +
                                            "\" may hold only letters, digits, '-' and '_' (at most 64)");
            }
            options.Profile = name;
        } else if (argument == ScreenshotOption) {
            options.Screenshot = ValueAfter(arguments, i, "--screenshot needs the file to write");
        } else if (argument == ReadyScreenshotOption) {
            options.ReadyScreenshot = ValueAfter(arguments, i, "--ready-screenshot needs the file to write");
        } else if (argument == AudioOption) {
            const std::string text = ValueAfter(arguments, i, "--audio needs its output (device, none or wav:FILE)");
            std::string error;
            // ParseAudioOutput gives no value for text it cannot read, and its error text then
            // becomes the reason. If the option is repeated, the last one counts.
            options.AudioOutput = Platform::Audio::ParseAudioOutput(text, error);
            if (!options.AudioOutput) throw std::invalid_argument("--audio: " + error);
        } else if (argument == FramesOption) {
            // Only the end of the list is tested here; in "--frames --help" the second word goes
            // to FrameCount, which refuses it as no number.
            if (i + 1 >= arguments.size()) throw std::invalid_argument("--frames needs a positive whole number");
            options.Frames = FrameCount(arguments[++i]);
#ifdef KORVO_SCRIPTED_PLAYER
        } else if (argument == Testing::PlayerScript::ScriptOption) {
            const std::filesystem::path file = ValueAfter(arguments, i, "--script needs the script's file");
            // A bad script never starts the program: its first bad line is the reason.
            const Testing::PlayerScriptResult script = Testing::PlayerScript::Load(file);
            if (!script.Succeeded()) throw std::invalid_argument("--script: " + script.Error);
            options.Script = file;
#endif
        } else if (const CommandLineOption* option = FindOption(argument)) {
            // Read where it is used, whatever the next argument is (a password may begin
            // with "-"); here it only has to be there.
            if (*option->Value && i + 1 >= arguments.size()) {
                throw std::invalid_argument(argument + " needs its " + option->Value);
            }
            // Steps over the value. Without this, a password that begins with "-" would be
            // examined as an option and refused, and its text would be shown in the error.
            if (*option->Value) ++i;
        } else if (argument.starts_with("-")) {
            // From here on only the part before "=" may reach a message. "--frames=5" is cut to
            // "--frames", which is known, so the user is told to pass the value separately;
            // "--foo=1" becomes the unknown option "--foo".
            const std::string name = ShownName(argument);
            if (name != argument && FindOption(name)) {
                throw std::invalid_argument(name + " takes its value as the next argument, not after '='");
            }
            throw std::invalid_argument("unknown option " + name + " (--help lists the options)");
        }
    }
    // Done after the loop so that the order of the two options does not matter: "--screenshot
    // a.png" alone gives frame 1, and with "--frames 30" on either side it stays 30.
    if (options.Screenshot && options.Frames == 0) options.Frames = 1;
    if (options.Headless && batchMode) {
        throw std::invalid_argument("--headless runs a player without a window; -batchmode runs the server: not both");
    }
    // The probes come last because they briefly create files; a command line refused for another
    // reason does not get that far.
    CheckWritable(ScreenshotOption, options.Screenshot);
    CheckWritable(ReadyScreenshotOption, options.ReadyScreenshot);
    // Only an output with a wave file has something to probe.
    if (options.AudioOutput && !options.AudioOutput->WaveFile.empty()) {
        CheckWritable(AudioOption, options.AudioOutput->WaveFile);
    }
    return options;
}

std::span<const CommandLineOption> ClientLaunchOptions::Options() { return OptionTable; }

std::string ClientLaunchOptions::HelpText(const std::string& program) {
    std::size_t width = 0;
    for (const CommandLineOption& option : OptionTable) {
        // The widest name and placeholder set the column: "--frames N" takes 8 + 1 + 1 = 10
        // characters, and a switch takes its name alone.
        width = std::max(width, std::strlen(option.Name) + (*option.Value ? 1 + std::strlen(option.Value) : 0));
    }
    std::string text = "Usage: " + program + " [OPTION]... [LINK]...\n" +
                       "Runs the game; a LINK of the game's own scheme is handed to the game as the desktop does.\n";
    for (const CommandLineOption& option : OptionTable) {
        std::string shown = option.Name;
        if (*option.Value) shown += std::string(" ") + option.Value;
        // Pads with spaces and never cuts, since width is the largest of these lengths.
        shown.resize(width, ' ');
        text += "  " + shown + "  " + option.Description + "\n";
    }
    return text;
}

// Only builds the path, so the folder may not exist yet: profile "ann" under /data gives
// /data/profiles/ann.
std::filesystem::path ClientLaunchOptions::DataDirectory(const std::filesystem::path& dataDirectory) const {
    return Profile ? dataDirectory / "profiles" / *Profile : dataDirectory;
}

}  // namespace App
