#pragma once

namespace Platform::Character {

// What a character's parts ask about the session the character lives in, found on the
// character's object; a character without one is alone (single player) and acts on
// everything itself.
class INetworkInfo {
public:
    virtual ~INetworkInfo() = default;

    // The server decides what is not the owner's to decide (always, in this game).
    virtual bool IsServerAuthoritative() const = 0;
    virtual bool IsServer() const = 0;
    // The server or the character's owner.
    virtual bool HasAuthority() const = 0;
    // This peer's player owns the character (holds its input authority).
    virtual bool IsLocalPlayer() const = 0;
};

}  // namespace Platform::Character
