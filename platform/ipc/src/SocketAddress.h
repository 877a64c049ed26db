#pragma once

#include <sys/socket.h>
#include <sys/un.h>

#include <filesystem>
#include <string>

namespace Platform::Ipc::Detail {

// The socket address of a path. False, with the reason, when the path does not fit
// (a socket address holds 107 bytes and a terminator).
bool MakeSocketAddress(const std::filesystem::path& path, sockaddr_un& address, socklen_t& length, std::string& error);

}  // namespace Platform::Ipc::Detail
