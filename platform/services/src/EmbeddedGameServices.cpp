#include "Platform/Services/EmbeddedGameServices.h"

#include <algorithm>
#include <cctype>
#include <system_error>

#include "EmbeddedServicesImplementation.h"
#include "Platform/Async/CancellableWait.h"
#include "Platform/Async/FrameWaits.h"
#include "Platform/Async/OperationCanceledException.h"
#include "Platform/Services/ServicesException.h"
#include "Platform/Sqlite/SqliteTransaction.h"
#include "PlayerDirectory.h"
#include "RandomText.h"
#include "ServicesFixture.h"
#include "ServicesSchema.h"

namespace Platform::Services {

using Async::CancellationToken;
using Async::Task;
using Detail::DatabaseWorker;

namespace {

// Characters a player name may not hold: the "#" of the digits, and control characters.
bool IsValidPlayerName(const std::string& name, std::size_t maxLength) {
    if (name.empty() || name.size() > maxLength) return false;
    if (name.front() == ' ' || name.back() == ' ') return false;
    for (const char c : name) {
        if (c == '#' || static_cast<unsigned char>(c) < 0x20 || c == 0x7F) return false;
    }
    return true;
}

}  // namespace

EmbeddedGameServices::Implementation::Implementation(EmbeddedServicesOptions options,
                                                     std::shared_ptr<Http::IHttpClient> http)
    : Options(std::move(options)), Validator(std::move(http), Options), SourceId(Detail::RandomText::Hex(8)) {}

void EmbeddedGameServices::Implementation::RequireInitialized() const {
    if (State != ServicesState::Initialized) {
        throw ServicesException(ServicesErrorReason::NotInitialized, "The game services are not initialized");
    }
}

const EmbeddedGameServices::Implementation::Session& EmbeddedGameServices::Implementation::RequireSession() const {
    RequireInitialized();
    if (!CurrentSession) throw ServicesException(ServicesErrorReason::NotSignedIn, "No player is signed in");
    if (SessionExpired) throw ServicesException(ServicesErrorReason::NotSignedIn, "The player's session has expired");
    return *CurrentSession;
}

const EmbeddedGameServices::Implementation::Session& EmbeddedGameServices::Implementation::RequireServer() const {
    const Session& session = RequireSession();
    const std::string& role = session.Identity.Role;
    const std::string& serverRole = Options.ServerRole;
    const bool server =
        !serverRole.empty() && role.size() == serverRole.size() &&
        std::equal(role.begin(), role.end(), serverRole.begin(), [](char a, char b) {
            return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
        });
    if (!server) {
        throw ServicesException(ServicesErrorReason::PermissionDenied,
                                "Only a game server's sign-in may spend or grant for a student");
    }
    return session;
}

std::string EmbeddedGameServices::Implementation::AdmittedPlayer(const std::string& studentId) const {
    const auto found = AdmittedPlayers.find(studentId);
    if (found == AdmittedPlayers.end()) {
        throw ServicesException(ServicesErrorReason::NotFound,
                                "The student " + studentId + " has not joined a session of this server");
    }
    return found->second;
}

Sqlite::SqliteConnection& EmbeddedGameServices::Implementation::Database(DatabaseWorker::DatabaseSlot& slot) {
    if (!slot) throw ServicesException(ServicesErrorReason::NotInitialized, "The game-services data is not open");
    return *slot;
}

// Inputs: the options of the start. State: the worker's database, opened (again) here.
// Output: the database open, its tables made and, the first time, seeded from the fixture;
// or the failure, with the backend left Uninitialized.
Task<void> EmbeddedGameServices::Implementation::StartAsync(InitializationOptions options) {
    const std::filesystem::path folder = Options.DataFolder;
    const std::filesystem::path path = folder / (options.EnvironmentName + ".sqlite3");
    const std::filesystem::path fixture = Options.FixturePath;
    const std::size_t maxFixtureBytes = Options.MaxFixtureBytes;
    // The file as it is, for the look at its schema mark: nothing set that would write.
    Sqlite::SqliteConnectionOptions checking;
    checking.BusyTimeoutMilliseconds = Options.BusyTimeoutMilliseconds;
    checking.StopWaiting = Worker.StopWaiting();
    Sqlite::SqliteConnectionOptions connection = checking;
    // The journal mode sticks to the file; NORMAL synchronisation is durable in WAL mode
    // against a crash of the program (not of the machine), which is what a local stand-in
    // of a hosted backend needs. Readers of other processes never wait for a writer.
    connection.JournalMode = Sqlite::SqliteJournalMode::Wal;
    connection.Synchronous = Sqlite::SqliteSynchronous::Normal;
    connection.ForeignKeys = true;
    std::function<void(DatabaseWorker::DatabaseSlot&)> open = [=](DatabaseWorker::DatabaseSlot& slot) {
        slot.reset();
        std::error_code error;
        std::filesystem::create_directories(folder, error);
        if (error) {
            throw ServicesException(ServicesErrorReason::Unknown, "The game-services folder " + folder.string() +
                                                                      " cannot be made: " + error.message());
        }
        // A file this version cannot use is refused before anything (the journal mode
        // included) is written to it, so that it stays as it was for the version that can.
        if (std::filesystem::exists(path, error)) {
            Sqlite::SqliteConnection existing(path, checking);
            Detail::ServicesSchema::Check(existing, path);
        }
        auto database = std::make_unique<Sqlite::SqliteConnection>(path, connection);
        Sqlite::SqliteTransaction transaction(*database, Sqlite::SqliteTransactionKind::Immediate);
        const int previous = Detail::ServicesSchema::Apply(*database, path);
        // Checked inside the write lock: of two processes opening a fresh file, one seeds.
        if (!Detail::ServicesSchema::IsSeeded(*database)) {
            Detail::ServicesFixture::Load(fixture, maxFixtureBytes).Seed(*database);
            Detail::ServicesSchema::MarkSeeded(*database);
        } else if (previous > 0 && previous < Detail::ServicesSchema::Version) {
            // Seeded by an older version: only what it lacked is loaded.
            Detail::ServicesFixture::Load(fixture, maxFixtureBytes).SeedAdded(*database, previous);
        }
        transaction.Commit();
        slot = std::move(database);
    };
    Task<void> opening = Worker.RunAsync(std::move(open), Lifetime.Token());
    co_await opening;
}

Task<void> EmbeddedGameServices::Implementation::RunStartAsync(InitializationOptions options) {
    const std::shared_ptr<Async::TaskCompletionSource<void>> starting = Starting;
    const CancellationToken gone = Lifetime.Token();
    std::exception_ptr failure;
    try {
        Task<void> start = StartAsync(options);
        co_await start;
    } catch (...) {
        failure = std::current_exception();
    }
    // Destroyed meanwhile: the waiters end with the dropped source, and this object's
    // state is gone or going.
    if (gone.IsCancellationRequested()) co_return;
    Starting.reset();
    if (failure) {
        State = ServicesState::Uninitialized;
        LastStartFailure = failure;
        starting->TrySetException(failure);
        co_return;
    }
    Started = std::move(options);
    State = ServicesState::Initialized;
    starting->TrySetResult();
}

void EmbeddedGameServices::Implementation::EndSession() {
    if (CurrentSession && CurrentSession->Lifetime) CurrentSession->Lifetime->Cancel();
    CurrentSession.reset();
    SessionExpired = false;
}

Task<void> EmbeddedGameServices::Implementation::ExpireAfterAsync(double seconds, CancellationToken cancellation) {
    try {
        auto wait = Async::Delay(seconds, Async::DelayType::Realtime, Async::PlayerLoopTiming::Update, cancellation);
        co_await wait;
    } catch (const Async::OperationCanceledException&) {
        co_return;  // signed out, signed in again, or destroyed: nothing here to touch
    }
    SessionExpired = true;
    ExpiredEvent.Raise();
}

EmbeddedGameServices::EmbeddedGameServices(EmbeddedServicesOptions options, std::shared_ptr<Http::IHttpClient> http)
    : _impl(std::make_unique<Implementation>(std::move(options), std::move(http))) {}

EmbeddedGameServices::~EmbeddedGameServices() {
    _impl->Lifetime.Cancel();
    if (_impl->CurrentSession && _impl->CurrentSession->Lifetime) _impl->CurrentSession->Lifetime->Cancel();
}

std::filesystem::path EmbeddedGameServices::DatabasePath(const std::string& environmentName) const {
    return _impl->Options.DataFolder / (environmentName + ".sqlite3");
}

bool EmbeddedGameServices::IsValidEnvironmentName(const std::string& environmentName) {
    // 64: longer than any environment name a project uses, short enough for any file system.
    constexpr std::size_t MaxEnvironmentNameLength = 64;
    if (environmentName.empty() || environmentName.size() > MaxEnvironmentNameLength) return false;
    for (const char c : environmentName) {
        const bool allowed =
            (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_';
        if (!allowed) return false;
    }
    return true;
}

// Inputs: the options, the caller's token. State: the shared start in progress, if any.
// Output: completes when the backend is initialised for that environment; a caller's
// token only ends its own wait, never the start the others share.
Task<void> EmbeddedGameServices::InitializeAsync(InitializationOptions options, CancellationToken cancellation) {
    Implementation& impl = *_impl;
    if (impl.State == ServicesState::Initialized) {
        if (impl.Started.EnvironmentName == options.EnvironmentName) co_return;
        throw ServicesException(ServicesErrorReason::InvalidArgument,
                                "The game services run in environment " + impl.Started.EnvironmentName +
                                    " already; they cannot start in " + options.EnvironmentName);
    }
    if (!impl.Starting) {
        if (!IsValidEnvironmentName(options.EnvironmentName)) {
            throw ServicesException(
                ServicesErrorReason::InvalidArgument,
                "The environment name '" + options.EnvironmentName + "' is not 1 to 64 letters, digits, '-' or '_'");
        }
        impl.State = ServicesState::Initializing;
        impl.Starting = std::make_shared<Async::TaskCompletionSource<void>>();
        impl.RunStartAsync(options).Forget();
    }
    // The start may have ended already (a fixture that cannot be read fails at once).
    if (!impl.Starting) {
        if (impl.State == ServicesState::Initialized) co_return;
        std::rethrow_exception(impl.LastStartFailure);
    }
    Task<void> shared = impl.Starting->GetTask();
    Task<void> wait = Async::WaitWithCancellation(std::move(shared), cancellation);
    co_await wait;
    if (impl.Started.EnvironmentName != options.EnvironmentName) {
        throw ServicesException(ServicesErrorReason::InvalidArgument,
                                "The game services started in environment " + impl.Started.EnvironmentName);
    }
}

ServicesState EmbeddedGameServices::State() const { return _impl->State; }
const InitializationOptions& EmbeddedGameServices::Options() const { return _impl->Started; }

bool EmbeddedGameServices::IsSignedIn() const { return _impl->CurrentSession.has_value(); }
bool EmbeddedGameServices::IsAuthorized() const { return _impl->CurrentSession.has_value() && !_impl->SessionExpired; }
bool EmbeddedGameServices::IsExpired() const { return _impl->SessionExpired; }
std::string EmbeddedGameServices::AccessToken() const {
    return _impl->CurrentSession ? _impl->CurrentSession->AccessToken : std::string();
}
std::optional<PlayerInfo> EmbeddedGameServices::Player() const {
    if (!_impl->CurrentSession) return std::nullopt;
    return PlayerInfo{_impl->CurrentSession->PlayerId};
}

// Inputs: the provider's name, the ID token, the options, the token. State: the session,
// replaced on success. Output: signed in (SignedIn raised before completing), or the
// failure (SignInFailed raised with it first, the session left as it was).
Task<void> EmbeddedGameServices::SignInWithOpenIdConnectAsync(std::string providerName, std::string idToken,
                                                              SignInOptions options, CancellationToken cancellation) {
    Implementation& impl = *_impl;
    // The worker's answer may come after this object has gone: checked before impl is touched.
    const CancellationToken gone = impl.Lifetime.Token();
    std::exception_ptr failure;
    try {
        impl.RequireInitialized();
        Task<Detail::VerifiedIdentity> checking =
            impl.Validator.ValidateAsync(std::move(providerName), std::move(idToken), cancellation);
        const Detail::VerifiedIdentity identity = co_await checking;
        gone.ThrowIfCancellationRequested();
        const bool create = options.CreateAccount;
        std::function<Detail::PlayerRecord(DatabaseWorker::DatabaseSlot&)> find =
            [identity, create](DatabaseWorker::DatabaseSlot& slot) {
                return Detail::PlayerDirectory::FindOrCreate(Implementation::Database(slot), identity.Issuer,
                                                             identity.Subject, create);
            };
        Task<Detail::PlayerRecord> finding = impl.Worker.RunAsync(std::move(find), cancellation);
        const Detail::PlayerRecord player = co_await finding;
        gone.ThrowIfCancellationRequested();
        cancellation.ThrowIfCancellationRequested();
        impl.EndSession();
        auto lifetime = std::make_shared<Async::CancellationTokenSource>(
            Async::CancellationTokenSource::CreateLinkedTokenSource({impl.Lifetime.Token()}));
        impl.CurrentSession = Implementation::Session{player.Id, identity, Detail::RandomText::Hex(32), lifetime};
        if (impl.Options.SessionLifetimeSeconds > 0) {
            impl.ExpireAfterAsync(impl.Options.SessionLifetimeSeconds, lifetime->Token()).Forget();
        }
        impl.SignedInEvent.Raise();
        co_return;
    } catch (...) {
        failure = std::current_exception();
    }
    // Destroyed meanwhile (a failure can still arrive then): touch nothing.
    if (!gone.IsCancellationRequested() && !Async::IsCancellation(failure)) impl.SignInFailedEvent.Raise(failure);
    std::rethrow_exception(failure);
}

void EmbeddedGameServices::SignOut(bool) {
    if (!_impl->CurrentSession) return;
    _impl->EndSession();
    _impl->SignedOutEvent.Raise();
}

Task<std::string> EmbeddedGameServices::GetPlayerNameAsync(bool autoGenerate, CancellationToken cancellation) {
    const std::string playerId = _impl->RequireSession().PlayerId;
    std::function<std::string(DatabaseWorker::DatabaseSlot&)> read =
        [playerId, autoGenerate](DatabaseWorker::DatabaseSlot& slot) {
            return Detail::PlayerDirectory::Name(Implementation::Database(slot), playerId, autoGenerate).value_or("");
        };
    Task<std::string> reading = _impl->Worker.RunAsync(std::move(read), cancellation);
    std::string name = co_await reading;
    co_return name;
}

Task<std::string> EmbeddedGameServices::UpdatePlayerNameAsync(std::string name, CancellationToken cancellation) {
    const std::string playerId = _impl->RequireSession().PlayerId;
    if (!IsValidPlayerName(name, _impl->Options.MaxPlayerNameLength)) {
        throw ServicesException(ServicesErrorReason::InvalidArgument,
                                "A player name has 1 to " + std::to_string(_impl->Options.MaxPlayerNameLength) +
                                    " characters, no '#' and no blank at either end");
    }
    std::function<std::string(DatabaseWorker::DatabaseSlot&)> write = [playerId,
                                                                       name](DatabaseWorker::DatabaseSlot& slot) {
        return Detail::PlayerDirectory::SetName(Implementation::Database(slot), playerId, name);
    };
    Task<std::string> writing = _impl->Worker.RunAsync(std::move(write), cancellation);
    std::string stored = co_await writing;
    co_return stored;
}

ServicesEvent<>& EmbeddedGameServices::SignedIn() { return _impl->SignedInEvent; }
ServicesEvent<>& EmbeddedGameServices::SignedOut() { return _impl->SignedOutEvent; }
ServicesEvent<>& EmbeddedGameServices::Expired() { return _impl->ExpiredEvent; }
ServicesEvent<std::exception_ptr>& EmbeddedGameServices::SignInFailed() { return _impl->SignInFailedEvent; }

}  // namespace Platform::Services
