#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace Platform::Services {

// An identity provider whose ID tokens sign players in: the name a client signs in with
// ("oidc-" and the provider's own name), the issuer its tokens carry in "iss" (the key set is read from
// Issuer + "/.well-known/jwks.json") and the client ids a token's "aud" must name one of.
// The issuer must be https, or http on 127.0.0.1 or localhost (the local stand-in).
struct OpenIdProvider {
    std::string Name;
    std::string Issuer;
    std::vector<std::string> ClientIds;
};

// Set when this process is a dedicated server build: its matchmaker tickets open a match
// instead of looking for one (the client library of a hosted matchmaker knows the same
// of the build it runs in). The match's queue is the ticket's, its application version
// the ticket's "appversion" attribute, so a server and its players name them alike.
struct MatchmakerServerBuild {
    // Players the match takes at most, the server's own MaxPlayers.
    int MaxPlayers = 0;
};

// The embedded backend's settings. Paths are the program's own (never outside input).
struct EmbeddedServicesOptions {
    // One database per environment in this folder: "<environment>.sqlite3".
    std::filesystem::path DataFolder;
    // The seed data a fresh database is filled from (docs/wire/game-services.md).
    std::filesystem::path FixturePath;
    std::vector<OpenIdProvider> Providers;

    // Milliseconds a call waits for another process's lock on the database before it
    // fails with ServiceUnavailable. Writes of a few values take well under a millisecond;
    // five seconds outlasts any burst of the other processes of one machine.
    int BusyTimeoutMilliseconds = 5000;
    // Seconds between two looks at the balance-change counter, for the balance-updated
    // notification of changes made elsewhere: quick enough that a server's grant shows on
    // the client within a second, rare enough to cost nothing.
    double BalancePollIntervalSeconds = 1.0;
    // Change records kept per database; older ones are removed as new ones come. A poll
    // reads only records newer than its last, so a few thousand cover any gap between
    // two polls.
    int BalanceChangeLogLimit = 4096;

    // Seconds a fetch of an issuer's key set may take (the stand-in answers at once).
    double KeySetTimeoutSeconds = 10;
    // Seconds a fetched key set is used before it is fetched again; a token naming a key
    // the set lacks fetches it again at once (a provider's key rotation), at most once
    // per this many seconds.
    double KeySetCacheSeconds = 3600;
    double KeySetRefetchMinSeconds = 30;
    // Seconds of clock difference tolerated between the provider and this machine when
    // the token's "exp" and "iat" are checked.
    double ClockSkewSeconds = 60;
    // Bytes: tokens and key sets larger than this are refused unread.
    std::size_t MaxTokenBytes = 16 * 1024;
    std::size_t MaxKeySetBytes = 64 * 1024;

    // Seconds a session lasts after its sign-in before it expires (the Expired
    // notification); 0: a session lasts until it is signed out. An ID token's own expiry
    // is only checked at the sign-in, as a hosted backend does.
    double SessionLifetimeSeconds = 0;

    // Cloud-save limits, those of the hosted service: a key of 1 to 255 characters of
    // letters, digits, "-" and "_"; a value up to 5 MiB; 2000 keys per player.
    std::size_t MaxKeyLength = 255;
    std::size_t MaxValueBytes = 5 * 1024 * 1024;
    int MaxKeysPerPlayer = 2000;
    // Characters of a player name, the "#" and its digits not counted.
    std::size_t MaxPlayerNameLength = 50;
    // Bytes of the fixture file read at most.
    std::size_t MaxFixtureBytes = 4 * 1024 * 1024;

    // The value of a sign-in token's "custom:role" claim (compared ignoring case) that
    // makes its sign-in a game server's: the fixture's server account carries it. Only
    // such a sign-in may make the calls a server makes for its students.
    std::string ServerRole = "server";

    // None: a player build, whose tickets look for a match.
    std::optional<MatchmakerServerBuild> ServerBuild;
    // Seconds a published session stays live without a refresh: three refreshes may be
    // missed (a frame hitch, a busy database) before a running server's session counts as
    // gone, and a killed server's session is gone within this long. A match also closes
    // once its session has not been live for this long after it opened.
    double SessionExpirySeconds = 15;
    // Seconds between two refreshes of this object's published sessions.
    double SessionRefreshSeconds = 5;
    // Seconds a join ticket can be redeemed after it was issued: a client connects within
    // a second or two of asking for it.
    double JoinTicketSeconds = 30;
    // Bytes: a longer join ticket is no ticket of ours and is refused unread.
    std::size_t MaxJoinTicketBytes = 256;
    // Seconds a decided matchmaker ticket nobody deleted is kept before it is removed.
    double TicketRetentionSeconds = 3600;
    // The time of the matchmaker's, the directory's and the join tickets' checks, in Unix
    // milliseconds; read on the main thread only. Unset: this machine's clock. Tests set
    // a clock they step, so that expiry is seen without waiting.
    std::function<std::int64_t()> Clock;
};

}  // namespace Platform::Services
