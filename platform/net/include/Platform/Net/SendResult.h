#pragma once

namespace Platform::Net {

// What became of a remote call or a reliable payload at its sender.
enum class SendResult {
    Sent,
    InvokedLocallyOnly,  // its only target was the sender itself, which ran it
    NotRunning,          // no session, or not connected
    UnknownCall,
    NoSourceAuthority,  // this peer may not send it
    TooLarge,           // past its limit
    TargetIsSelf,       // addressed to the sender's own player: not delivered
    TargetUnreachable,  // no such player in the session
};

}  // namespace Platform::Net
